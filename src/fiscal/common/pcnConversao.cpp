#include "fiscal/common/pcnConversao.h"

#include <array>

namespace {

struct UFEntry {
    int Code;
    std::u16string_view Letters;
};

constexpr std::array<UFEntry, 27> UFTable{{
    {12, u"AC"}, {27, u"AL"}, {16, u"AP"}, {13, u"AM"}, {29, u"BA"}, {23, u"CE"}, {53, u"DF"},
    {32, u"ES"}, {52, u"GO"}, {21, u"MA"}, {51, u"MT"}, {50, u"MS"}, {31, u"MG"}, {15, u"PA"},
    {25, u"PB"}, {41, u"PR"}, {26, u"PE"}, {22, u"PI"}, {33, u"RJ"}, {24, u"RN"}, {43, u"RS"},
    {11, u"RO"}, {14, u"RR"}, {42, u"SC"}, {35, u"SP"}, {28, u"SE"}, {17, u"TO"},
}};

} // namespace

TSchemaDFe CodeToSchemaDFe(std::u16string_view s)
{
    std::u16string name(s.substr(0, s.find(u'_')));
    if (!name.starts_with(u"sch"))
        name.insert(0, u"sch");
    bool ok = false;
    const TSchemaDFe result = CodeToEnum(ok, name, SchemaDFeNames);
    if (!ok)
        throw ESchemaDFeException(u"\"" + name + u"\" não é um valor TSchemaDFe válido.");
    return result;
}

std::u16string UFCodeToLetters(int code)
{
    for (const UFEntry& entry : UFTable)
        if (entry.Code == code)
            return std::u16string(entry.Letters);
    return {};
}
