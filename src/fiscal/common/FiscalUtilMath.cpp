/*
 * Reads numbers from UTF-16 text by hand instead of through a locale. ParseFloat scans floats,
 * checks their form and rewrites them as ASCII with '.' before std::from_chars converts them.
 * ParseInteger accumulates integers digit by digit. The Try functions return false and leave their
 * output untouched on failure, while the others throw EConvertError through NotANumber.
 * ParseFloatAnySeparator first normalizes mixed separators and then uses StrToFloat.
 */
#include "fiscal/common/FiscalUtilMath.h"

#include "fiscal/common/FiscalException.h"
#include "fiscal/common/FiscalUtilChars.h"
#include "fiscal/common/FiscalUtilStrings.h"
#include "fiscal/common/FormatSettings.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <optional>
#include <system_error>

namespace {

// Appends the digits at s[i...] to ascii; returns how many there were.
std::size_t TakeDigits(std::u16string_view s, std::size_t& i, std::string& ascii)
{
    const std::size_t start = i;
    for (; i < s.size() && IsDigitChar(s[i]); ++i)
        ascii.push_back(static_cast<char>(s[i]));
    return i - start;
}

// Each accepted piece is copied into ascii in from_chars's own form: '+' is dropped, the separator
// becomes '.', and the exponent marker becomes 'e'.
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
    // At least one digit is needed before or after the separator, so a lone separator or sign is
    // rejected here.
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
    // Anything left over, such as a thousands separator or trailing text, fails the whole parse;
    // "inf" and "nan" fail because only digits are read.
    if (i != s.size())
        return std::nullopt;
    double value = 0;
    const std::from_chars_result r = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    // from_chars reports values beyond the double range through ec, which also gives nullopt.
    if (r.ec != std::errc() || r.ptr != ascii.data() + ascii.size())
        return std::nullopt;
    return value;
}

[[noreturn]] void NotANumber(std::u16string_view s, std::u16string_view kind)
{
    throw EConvertError(Concat(u"'", s, u"' is not a valid ", kind));
}

std::optional<std::int64_t> ParseInteger(std::u16string_view s)
{
    std::size_t i = 0;
    while (i < s.size() && IsBlank(s[i]))
        ++i;
    const bool negative = i < s.size() && s[i] == u'-';
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-'))
        ++i;
    // Blank or sign-only text fails; trailing blanks also fail below, since only leading ones are
    // skipped.
    if (i == s.size())
        return std::nullopt;
    // Accumulated as a negative number, whose range reaches the int64 minimum.
    std::int64_t value = 0;
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    for (; i < s.size(); ++i) {
        if (!IsDigitChar(s[i]))
            return std::nullopt;
        const int digit = s[i] - u'0';
        // Tests value * 10 - digit >= kMin without overflowing: division truncates toward zero,
        // which for these negatives rounds up, matching the smallest allowed value.
        if (value < (kMin + digit) / 10)
            return std::nullopt;
        value = value * 10 - digit;
    }
    if (!negative) {
        // kMin has no positive counterpart, so "9223372036854775808" fails while
        // "-9223372036854775808" passes.
        if (value == kMin)
            return std::nullopt;
        value = -value;
    }
    return value;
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
    const std::u16string_view text = TrimView(s);
    auto isSeparator = [separator](char16_t c) { return c == u'.' || c == u',' || c == separator; };
    // The last '.', ',' or process separator, found from the right, is the decimal point and the
    // others are dropped. With ',' as process separator, "1.234,56" becomes "1234,56" and reads as
    // 1234.56.
    const auto last = std::find_if(text.rbegin(), text.rend(), isSeparator);
    const std::size_t lastSeparator = last == text.rend() ? std::u16string_view::npos
                                                          : static_cast<std::size_t>(text.rend() - last) - 1;
    // Every separator becomes the decimal one and only the last stays; short
    // texts, as numbers are, are kept in a buffer of their own.
    std::array<char16_t, 64> buffer;
    std::u16string longer;
    char16_t* kept = buffer.data();
    // Texts longer than 64 units use a heap string instead of the buffer.
    if (text.size() > buffer.size()) {
        longer.resize(text.size());
        kept = longer.data();
    }
    std::size_t length = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i == lastSeparator)
            kept[length++] = separator;
        else if (!isSeparator(text[i]))
            kept[length++] = text[i];
    }
    return StrToFloat(std::u16string_view(kept, length));
}

double ParseFloatOrDefault(std::u16string_view s, double fallback)
{
    // Only the untrimmed empty text is checked here; blank text still reaches the parser, fails,
    // and gives fallback through the caught EConvertError.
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
    // "5" with 2 decimals is padded to "005" and read as 0.05; decimals of 0 or less put the
    // separator at the end.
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
    // Values outside the int32 range fail like bad text and leave value unchanged.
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
