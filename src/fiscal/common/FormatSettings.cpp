/*
 * Holds one process-wide TFormatSettings, created on the first call to FormatSettings(), which
 * SetBrazilianFormats overwrites in place. Reads made before that call see the defaults, such as
 * '.' as the decimal separator.
 */
#include "fiscal/common/FormatSettings.h"

TFormatSettings& FormatSettings()
{
    // A function-local static is initialized once, on first use, even with concurrent callers.
    static TFormatSettings settings;
    return settings;
}

void SetBrazilianFormats()
{
    TFormatSettings& s = FormatSettings();
    s.DecimalSeparator = u',';
    s.ThousandSeparator = u'.';
    s.DateSeparator = u'/';
    s.TimeSeparator = u':';
    s.ShortDateFormat = u"dd/mm/yyyy";
    s.LongMonthNames = {u"janeiro", u"fevereiro", u"março",    u"abril",   u"maio",     u"junho",
                        u"julho",   u"agosto",    u"setembro", u"outubro", u"novembro", u"dezembro"};
    s.ShortMonthNames = {u"jan", u"fev", u"mar", u"abr", u"mai", u"jun",
                         u"jul", u"ago", u"set", u"out", u"nov", u"dez"};
    s.LongDayNames = {u"domingo",      u"segunda-feira", u"terça-feira", u"quarta-feira",
                      u"quinta-feira", u"sexta-feira",   u"sábado"};
    s.ShortDayNames = {u"dom", u"seg", u"ter", u"qua", u"qui", u"sex", u"sáb"};
}
