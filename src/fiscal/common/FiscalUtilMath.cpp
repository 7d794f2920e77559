#include "fiscal/common/FiscalUtilMath.h"

#include "fiscal/common/FiscalException.h"
#include "fiscal/common/FiscalUtilStrings.h"
#include "fiscal/common/FormatSettings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <system_error>

namespace {

bool IsDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// Appends the digits at s[i...] to ascii; returns how many there were.
std::size_t TakeDigits(std::u16string_view s, std::size_t& i, std::string& ascii)
{
    const std::size_t start = i;
    for (; i < s.size() && IsDigit(s[i]); ++i)
        ascii.push_back(static_cast<char>(s[i]));
    return i - start;
}

std::optional<double> ParseFloat(std::u16string_view s, char16_t decimalSeparator)
{
    s = TrimView(s);
    std::string ascii;
    std::size_t i = 0;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) {
        if (s[i] == u'-')
            ascii.push_back('-');
        ++i;
    }
    std::size_t mantissaDigits = TakeDigits(s, i, ascii);
    if (i < s.size() && s[i] == decimalSeparator) {
        ascii.push_back('.');
        ++i;
        mantissaDigits += TakeDigits(s, i, ascii);
    }
    if (mantissaDigits == 0)
        return std::nullopt;
    if (i < s.size() && (s[i] == u'E' || s[i] == u'e')) {
        ascii.push_back('e');
        ++i;
        if (i < s.size() && (s[i] == u'+' || s[i] == u'-'))
            ascii.push_back(static_cast<char>(s[i++]));
        if (TakeDigits(s, i, ascii) == 0)
            return std::nullopt;
    }
    if (i != s.size())
        return std::nullopt;
    double value = 0;
    const std::from_chars_result r = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    if (r.ec != std::errc() || r.ptr != ascii.data() + ascii.size())
        return std::nullopt;
    return value;
}

[[noreturn]] void NotANumber(std::u16string_view s, std::u16string_view kind)
{
    throw EConvertError(u"'" + std::u16string(s) + u"' is not a valid " + std::u16string(kind));
}

std::optional<std::int64_t> ParseInteger(std::u16string_view s)
{
    std::size_t i = 0;
    while (i < s.size() && IsBlank(s[i]))
        ++i;
    const bool negative = i < s.size() && s[i] == u'-';
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-'))
        ++i;
    if (i == s.size())
        return std::nullopt;
    // Accumulated as a negative number, whose range reaches the int64 minimum.
    std::int64_t value = 0;
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    for (; i < s.size(); ++i) {
        if (!IsDigit(s[i]))
            return std::nullopt;
        const int digit = s[i] - u'0';
        if (value < (kMin + digit) / 10)
            return std::nullopt;
        value = value * 10 - digit;
    }
    if (!negative) {
        if (value == kMin)
            return std::nullopt;
        value = -value;
    }
    return value;
}

// A finite nonzero value as its decimal digits: value = 0.digits * 10^exponent.
struct DecimalDigits {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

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
    d.exponent = exponent + 1;
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    return d;
}

std::u16string Widen(std::string_view ascii)
{
    return std::u16string(ascii.begin(), ascii.end());
}

// Keeps `kept` leading digits, rounding half away from zero.
void RoundDigits(DecimalDigits& d, int kept)
{
    if (kept < 0) {
        d.digits.clear();
        return;
    }
    if (static_cast<std::size_t>(kept) >= d.digits.size())
        return;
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

double StrToFloat(std::u16string_view s)
{
    double value = 0;
    if (!TryStrToFloat(s, value))
        NotANumber(s, u"floating point value");
    return value;
}

bool TryStrToFloat(std::u16string_view s, double& value)
{
    const std::optional<double> parsed = ParseFloat(s, FormatSettings().DecimalSeparator);
    if (parsed)
        value = *parsed;
    return parsed.has_value();
}

double ParseFloatAnySeparator(std::u16string_view s)
{
    const char16_t separator = FormatSettings().DecimalSeparator;
    std::u16string text = Trim(s);
    std::size_t lastSeparator = std::u16string::npos;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u'.' || text[i] == u',')
            text[i] = separator;
        if (text[i] == separator)
            lastSeparator = i;
    }
    std::u16string kept;
    kept.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] != separator || i == lastSeparator)
            kept.push_back(text[i]);
    return StrToFloat(kept);
}

double ParseFloatOrDefault(std::u16string_view s, double fallback)
{
    if (s.empty())
        return fallback;
    try {
        return ParseFloatAnySeparator(s);
    } catch (const EConvertError&) {
        return fallback;
    }
}

double ImpliedDecimalsToFloat(std::u16string_view s, std::int16_t decimals)
{
    const std::size_t places = decimals > 0 ? static_cast<std::size_t>(decimals) : 0;
    std::u16string text(s);
    if (text.size() < places)
        text.insert(0, places - text.size(), u'0');
    text.insert(text.size() - places, 1, FormatSettings().DecimalSeparator);
    return StrToFloat(text);
}

bool TryStrToInt64(std::u16string_view s, std::int64_t& value)
{
    const std::optional<std::int64_t> parsed = ParseInteger(s);
    if (parsed)
        value = *parsed;
    return parsed.has_value();
}

bool TryStrToInt(std::u16string_view s, std::int32_t& value)
{
    std::int64_t wide = 0;
    if (!TryStrToInt64(s, wide) || wide < std::numeric_limits<std::int32_t>::min() ||
        wide > std::numeric_limits<std::int32_t>::max())
        return false;
    value = static_cast<std::int32_t>(wide);
    return true;
}

std::int32_t StrToInt(std::u16string_view s)
{
    std::int32_t value = 0;
    if (!TryStrToInt(s, value))
        NotANumber(s, u"integer value");
    return value;
}

std::int64_t StrToInt64(std::u16string_view s)
{
    std::int64_t value = 0;
    if (!TryStrToInt64(s, value))
        NotANumber(s, u"integer value");
    return value;
}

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
    if (d.exponent > 15 || d.exponent < -3) {
        text.push_back(static_cast<char16_t>(d.digits[0]));
        if (d.digits.size() > 1) {
            text.push_back(separator);
            text += Widen(std::string_view(d.digits).substr(1));
        }
        return text + u"E" + IntToText(d.exponent - 1);
    }
    if (d.exponent <= 0) {
        text += u"0";
        text.push_back(separator);
        text.append(static_cast<std::size_t>(-d.exponent), u'0');
        return text + Widen(d.digits);
    }
    const auto integerDigits = static_cast<std::size_t>(d.exponent);
    std::string digits = d.digits;
    if (digits.size() < integerDigits)
        digits.resize(integerDigits, '0');
    text += Widen(std::string_view(digits).substr(0, integerDigits));
    if (digits.size() > integerDigits) {
        text.push_back(separator);
        text += Widen(std::string_view(digits).substr(integerDigits));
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
        d = ToDecimalDigits(value, 17);
        RoundDigits(d, d.exponent + layout.decimalPlaces);
    }
    const bool zero = d.digits.empty();

    std::string integerDigits;
    std::string decimalDigits;
    if (!zero && d.exponent > 0) {
        integerDigits = d.digits.substr(0, static_cast<std::size_t>(d.exponent));
        integerDigits.resize(static_cast<std::size_t>(d.exponent), '0');
        if (d.digits.size() > integerDigits.size())
            decimalDigits = d.digits.substr(integerDigits.size());
    } else if (!zero) {
        decimalDigits = std::string(static_cast<std::size_t>(-d.exponent), '0') + d.digits;
    }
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
        text += Widen(integerDigits);
    if (!decimalDigits.empty()) {
        text.push_back(decimalSeparator);
        text += Widen(decimalDigits);
    }
    return text + layout.suffix;
}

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
    return FormatFloat(mask.empty() ? u",0.00" : mask, value, u',', u'.');
}

std::u16string DecimalMask(int decimals, bool thousands)
{
    if (decimals <= 0)
        return u"0";
    return std::u16string(thousands ? u"," : u"") + u"0." + std::u16string(static_cast<std::size_t>(decimals), u'0');
}

bool FloatIsZero(double value)
{
    return value == 0;
}

bool FloatIsNonZero(double value)
{
    return value != 0;
}

bool IntIsZero(std::int64_t value)
{
    return value == 0;
}
