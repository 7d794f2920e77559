/*
 * Turns doubles into text without a C or C++ locale. Both FloatToStr and FormatFloat start from
 * ToDecimalDigits, which takes the value's digits and power of ten from std::to_chars. Rounding
 * and padding then work on digit strings rather than on floating arithmetic. FormatFloat reads its
 * mask into a layout and rounds with RoundDigits to the mask's decimal places. It then joins
 * prefix, sign, grouped integer part, decimals and suffix; the other functions choose its
 * separators or mask.
 */
#include "fiscal/common/FiscalUtilFormat.h"

#include "fiscal/common/CodePage.h"
#include "fiscal/common/FiscalUtilStrings.h"
#include "fiscal/common/FormatSettings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace {

// A finite nonzero value as its decimal digits: value = 0.digits * 10^exponent.
struct DecimalDigits {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

// Precision significant - 1 in scientific form gives that many significant digits. For 1234.5 with
// 15, the text "1.23450000000000e+03" yields digits "12345" once trailing zeros go, and exponent 3
// + 1 = 4. Callers pass only finite nonzero values.
DecimalDigits ToDecimalDigits(double value, int significant)
{
    char buffer[64];
    const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof buffer, value,
                                                 std::chars_format::scientific, significant - 1);
    const std::string_view text(buffer, static_cast<std::size_t>(r.ptr - buffer));
    DecimalDigits d;
    std::size_t i = 0;
    if (text[i] == '-') {
        d.negative = true;
        ++i;
    }
    const std::size_t e = text.find('e');
    for (; i < e; ++i)
        if (text[i] != '.')
            d.digits.push_back(text[i]);
    int exponent = 0;
    const char* first = text.data() + e + 1;
    if (*first == '+')
        ++first;
    std::from_chars(first, text.data() + text.size(), exponent);
    // Scientific form has one digit before the point, so the 0.digits form needs one more power of
    // ten.
    d.exponent = exponent + 1;
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    return d;
}

// Keeps `kept` leading digits, rounding half away from zero.
void RoundDigits(DecimalDigits& d, int kept)
{
    // A negative count puts the first digit two or more places past the last kept one, below half
    // a unit, so the value rounds to zero and the digits are cleared.
    if (kept < 0) {
        d.digits.clear();
        return;
    }
    if (static_cast<std::size_t>(kept) >= d.digits.size())
        return;
    // Only the first dropped digit decides, and the sign is held apart, which makes this half away
    // from zero. "995" kept at 2 carries to "00", gets a leading "1" and a higher exponent; "6"
    // kept at 0 becomes "1" one power higher.
    const bool up = d.digits[static_cast<std::size_t>(kept)] >= '5';
    d.digits.resize(static_cast<std::size_t>(kept));
    if (!up)
        return;
    std::size_t i = d.digits.size();
    while (i > 0 && d.digits[i - 1] == '9')
        d.digits[--i] = '0';
    if (i == 0) {
        d.digits.insert(d.digits.begin(), '1');
        ++d.exponent;
    } else {
        ++d.digits[i - 1];
    }
}

void GroupThousands(const std::string& digits, char16_t separator, std::u16string& out)
{
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A separator goes before each group of three counted from the right: "1234567" gives
        // 1,234,567.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out.push_back(separator);
        out.push_back(static_cast<char16_t>(digits[i]));
    }
}

struct MaskLayout {
    std::u16string prefix;
    std::u16string suffix;
    bool thousands = false;
    int integerZeros = 0;
    int decimalZeros = 0;
    int decimalPlaces = 0;  // zeros and "#" after the decimal point
};

// Prefix and suffix are the text outside the first and last of '0', '#', '.' and ','. Between
// them, a ',' before the point turns on grouping and a '#' before it counts for nothing. So
// "$#,##0.0#" gives prefix "$", grouping, one integer zero and two decimal places, one of them
// required.
MaskLayout ReadMask(std::u16string_view mask)
{
    auto isFormatChar = [](char16_t c) { return c == u'0' || c == u'#' || c == u'.' || c == u','; };
    MaskLayout layout;
    std::size_t first = 0;
    while (first < mask.size() && !isFormatChar(mask[first]))
        ++first;
    std::size_t last = mask.size();
    while (last > first && !isFormatChar(mask[last - 1]))
        --last;
    layout.prefix = mask.substr(0, first);
    layout.suffix = mask.substr(last);
    bool afterPoint = false;
    for (const char16_t c : mask.substr(first, last - first)) {
        if (c == u'.')
            afterPoint = true;
        else if (c == u',' && !afterPoint)
            layout.thousands = true;
        else if (c == u'0' && !afterPoint)
            ++layout.integerZeros;
        else if ((c == u'0' || c == u'#') && afterPoint) {
            ++layout.decimalPlaces;
            layout.decimalZeros += c == u'0';
        }
    }
    return layout;
}

} // namespace

std::u16string FloatToStr(double value)
{
    if (std::isnan(value))
        return u"NAN";
    if (std::isinf(value))
        return value > 0 ? u"INF" : u"-INF";
    if (value == 0)
        return u"0";
    const DecimalDigits d = ToDecimalDigits(value, 15);
    const char16_t separator = FormatSettings().DecimalSeparator;
    std::u16string text = d.negative ? u"-" : u"";
    // Exponents of 16 and more, or -4 and less, use scientific form with a power one below
    // d.exponent: 1e-5 has digits "1" and exponent -4, giving "1E-5".
    if (d.exponent > 15 || d.exponent < -3) {
        text.push_back(static_cast<char16_t>(d.digits[0]));
        if (d.digits.size() > 1) {
            text.push_back(separator);
            text += AnsiBytesToText(std::string_view(d.digits).substr(1));
        }
        return Concat(text, u"E", IntToText(d.exponent - 1));
    }
    // 0.0123 (digits "123", exponent -1) gives "0", the separator and "0123".
    if (d.exponent <= 0) {
        text += u"0";
        text.push_back(separator);
        text.append(static_cast<std::size_t>(-d.exponent), u'0');
        return text + AnsiBytesToText(d.digits);
    }
    const auto integerDigits = static_cast<std::size_t>(d.exponent);
    std::string digits = d.digits;
    // 123000 has digits "123" and exponent 6, so zeros fill out the integer part.
    if (digits.size() < integerDigits)
        digits.resize(integerDigits, '0');
    text += AnsiBytesToText(std::string_view(digits).substr(0, integerDigits));
    if (digits.size() > integerDigits) {
        text.push_back(separator);
        text += AnsiBytesToText(std::string_view(digits).substr(integerDigits));
    }
    return text;
}

std::u16string FormatFloat(std::u16string_view mask, double value)
{
    const TFormatSettings& settings = FormatSettings();
    return FormatFloat(mask, value, settings.DecimalSeparator, settings.ThousandSeparator);
}

std::u16string FormatFloat(std::u16string_view mask, double value, char16_t decimalSeparator,
                           char16_t thousandSeparator)
{
    if (!std::isfinite(value))
        return FloatToStr(value);
    const MaskLayout layout = ReadMask(mask);
    DecimalDigits d;
    if (value != 0) {
        // Rounding keeps the integer digits plus the mask's places: 1234.5 with ",0.00" keeps 4 +
        // 2 = 6 digits, more than its five, so nothing changes.
        d = ToDecimalDigits(value, 17);
        RoundDigits(d, d.exponent + layout.decimalPlaces);
    }
    // Empty digits mean zero, whether given or rounded away, as with -0.001 under "0.00"; no sign
    // is written then.
    const bool zero = d.digits.empty();

    std::string integerDigits;
    std::string decimalDigits;
    if (!zero && d.exponent > 0) {
        integerDigits = d.digits.substr(0, static_cast<std::size_t>(d.exponent));
        // Padding keeps the integer part's length: 1200 has digits "12" and exponent 4.
        integerDigits.resize(static_cast<std::size_t>(d.exponent), '0');
        if (d.digits.size() > integerDigits.size())
            decimalDigits = d.digits.substr(integerDigits.size());
    } else if (!zero) {
        // Below 1, -exponent zeros lead: 0.05 (digits "5", exponent -1) has decimals "05".
        decimalDigits = std::string(static_cast<std::size_t>(-d.exponent), '0') + d.digits;
    }
    // Decimals are padded to the mask's places, then end zeros are dropped down to the required
    // '0' count: "5" becomes "50" under "0.00" but stays "5" under "0.0#".
    decimalDigits.resize(static_cast<std::size_t>(layout.decimalPlaces), '0');
    while (decimalDigits.size() > static_cast<std::size_t>(layout.decimalZeros) && decimalDigits.back() == '0')
        decimalDigits.pop_back();
    if (integerDigits.size() < static_cast<std::size_t>(layout.integerZeros))
        integerDigits.insert(0, static_cast<std::size_t>(layout.integerZeros) - integerDigits.size(), '0');

    std::u16string text = layout.prefix;
    if (d.negative && !zero)
        text.push_back(u'-');
    if (layout.thousands)
        GroupThousands(integerDigits, thousandSeparator, text);
    else
        text += AnsiBytesToText(integerDigits);
    if (!decimalDigits.empty()) {
        text.push_back(decimalSeparator);
        text += AnsiBytesToText(decimalDigits);
    }
    return text + layout.suffix;
}

// The thousands separator is removed only when it differs from the decimal one, since otherwise
// the decimal point would go too; then the decimal separator becomes separator.
std::u16string FormatFloatWithSeparator(double value, char16_t separator, std::u16string_view mask)
{
    const TFormatSettings& settings = FormatSettings();
    std::u16string text = mask.empty() ? FloatToStr(value) : FormatFloat(mask, value);
    if (settings.ThousandSeparator != settings.DecimalSeparator)
        std::erase(text, settings.ThousandSeparator);
    std::replace(text.begin(), text.end(), settings.DecimalSeparator, separator);
    return text;
}

std::u16string FormatFloatCommaDecimal(double value, std::u16string_view mask)
{
    // The separators are fixed here, so 1234.5 gives "1.234,50" whatever FormatSettings() holds.
    return FormatFloat(mask.empty() ? u",0.00" : mask, value, u',', u'.');
}

std::u16string DecimalMask(int decimals, bool thousands)
{
    if (decimals <= 0)
        return u"0";
    return Concat(thousands ? u"," : u"", u"0.", std::u16string(static_cast<std::size_t>(decimals), u'0'));
}
