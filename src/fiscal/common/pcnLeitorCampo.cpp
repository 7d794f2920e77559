/*
 * Turns a field's raw bytes into a FieldValue by its TpcnTipoCampo kind. Empty content first gets
 * the kind's empty value. Text is XML-decoded, decimal kinds are read as floats, date and time
 * kinds are cut at fixed character positions and encoded, and integer kinds are built from their
 * digits. Short ASCII content is widened without allocating. Kinds with no rule here raise
 * EFiscalException naming the tag.
 */
#include "fiscal/common/pcnLeitorCampo.h"

#include "fiscal/common/FiscalException.h"
#include "fiscal/common/FiscalUtilEncoding.h"
#include "fiscal/common/FiscalUtilMath.h"
#include "fiscal/common/FiscalUtilStrings.h"
#include "fiscal/common/FiscalUtilXMLHTML.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

namespace {

// Characters Start to Start+Length-1 (from 1) of a content; Length 0: absent.
struct TPart {
    std::size_t Start = 0;
    std::size_t Length = 0;
};

struct TDateTimeLayout {
    TPart Year, Month, Day, Hour, Minute, Second;
};

// Positions run from 1: kDat reads yyyy-mm-dd, with the year at characters 1 to 4, the month at 6
// and 7 and the day at 9 and 10.
constexpr TDateTimeLayout kDat{{1, 4}, {6, 2}, {9, 2}, {}, {}, {}};
constexpr TDateTimeLayout kDatHorIso{{1, 4}, {6, 2}, {9, 2}, {12, 2}, {15, 2}, {18, 2}};
// kDatHorSeparated reads dd/mm/yyyy, a separator at character 11, then hh:nn:ss; kDatHorJoined has
// no separator, so its hour starts at 11.
constexpr TDateTimeLayout kDatHorSeparated{{7, 4}, {4, 2}, {1, 2}, {12, 2}, {15, 2}, {18, 2}};
constexpr TDateTimeLayout kDatHorJoined{{7, 4}, {4, 2}, {1, 2}, {11, 2}, {14, 2}, {17, 2}};
constexpr TDateTimeLayout kHor{{}, {}, {}, {1, 2}, {4, 2}, {7, 2}};
// The CFe layouts have no separators: yyyymmdd, hhnnss and, below, yyyymmddhhnnss; kDatVcto reads
// dd/mm/yyyy and kDatBol ddmmyyyy.
constexpr TDateTimeLayout kDatCFe{{1, 4}, {5, 2}, {7, 2}, {}, {}, {}};
constexpr TDateTimeLayout kHorCFe{{}, {}, {}, {1, 2}, {3, 2}, {5, 2}};
constexpr TDateTimeLayout kDatVcto{{7, 4}, {4, 2}, {1, 2}, {}, {}, {}};
constexpr TDateTimeLayout kDatHorCFe{{1, 4}, {5, 2}, {7, 2}, {9, 2}, {11, 2}, {13, 2}};
constexpr TDateTimeLayout kDatBol{{5, 4}, {3, 2}, {1, 2}, {}, {}, {}};

std::u16string_view PartText(std::u16string_view content, TPart part)
{
    // For an absent part, Start 0 makes Start - 1 wrap to the largest size_t, so it reads as
    // empty, as does a part starting past the content.
    return part.Start - 1 < content.size() ? content.substr(part.Start - 1, part.Length) : std::u16string_view();
}

int PartNumber(std::u16string_view content, TPart part)
{
    return StrToInt(PartText(content, part));
}

// tcDatHor's seconds count 0 when they are not a number.
int LenientPartNumber(std::u16string_view content, TPart part)
{
    std::int32_t value = 0;
    return TryStrToInt(PartText(content, part), value) ? value : 0;
}

// A layout without a year gives a time alone, and one without an hour gives a date at midnight.
TDateTime ReadDateTime(std::u16string_view content, const TDateTimeLayout& layout, bool lenientSeconds)
{
    double value = 0;
    if (layout.Year.Length > 0) {
        const int year = PartNumber(content, layout.Year);
        const int month = PartNumber(content, layout.Month);
        const int day = PartNumber(content, layout.Day);
        value += EncodeDate(year, month, day).Value;
    }
    if (layout.Hour.Length > 0) {
        const int hour = PartNumber(content, layout.Hour);
        const int minute = PartNumber(content, layout.Minute);
        const int second =
            lenientSeconds ? LenientPartNumber(content, layout.Second) : PartNumber(content, layout.Second);
        value += EncodeTime(hour, minute, second).Value;
    }
    return TDateTime{value};
}

// With no "/" the content is ISO; with "/", a "T" or blank at index 10 means a separator follows
// the year.
const TDateTimeLayout& DatHorLayout(std::u16string_view content)
{
    if (content.find(u'/') == std::u16string_view::npos)
        return kDatHorIso;
    if (content.size() >= 11 && (content[10] == u'T' || content[10] == u' '))
        return kDatHorSeparated;
    return kDatHorJoined;
}

// The digits of content as a number (KeepDigits, then the conversion); 0
// without digits or beyond the type's range.
template <class Int>
Int DigitsOr0(std::u16string_view content)
{
    Int value = 0;
    bool digits = false;
    for (const char16_t c : content) {
        if (c < u'0' || c > u'9')
            continue;
        digits = true;
        // Returns 0 instead of overflowing: for int32 at the last digit of "2147483648", 214748364
        // exceeds (2147483647 - 8) / 10 = 214748363, while "2147483647" fits. Non-digits are
        // skipped, so "-5" reads 5.
        if (value > (std::numeric_limits<Int>::max() - (c - u'0')) / 10)
            return 0;
        value = static_cast<Int>(value * 10 + (c - u'0'));
    }
    return digits ? value : 0;
}

// A field's content as native text, without allocating when it is short
// ASCII, as numbers, codes and dates are.
class TNativeContent {
public:
    TNativeContent(std::string_view bytes, TTextEncoding encoding)
    {
        const bool ascii = std::all_of(bytes.begin(), bytes.end(), [](char c) { return c >= 0; });
        if (ascii && bytes.size() <= FShort.size()) {
            std::copy(bytes.begin(), bytes.end(), FShort.begin());
            FView = std::u16string_view(FShort.data(), bytes.size());
        } else {
            FLong = NativeText(bytes, encoding);
            FView = FLong;
        }
    }
    // Copying is deleted because FView points into this object's own FShort or FLong, and a copy
    // would still view the original.
    TNativeContent(const TNativeContent&) = delete;
    TNativeContent& operator=(const TNativeContent&) = delete;

    std::u16string_view View() const { return FView; }

private:
    std::array<char16_t, 64> FShort;
    std::u16string FLong;
    std::u16string_view FView;
};

std::optional<std::int16_t> ImpliedDecimals(TpcnTipoCampo kind)
{
    switch (kind) {
    case TpcnTipoCampo::tcDe2: return 2;
    case TpcnTipoCampo::tcDe3: return 3;
    case TpcnTipoCampo::tcDe4: return 4;
    case TpcnTipoCampo::tcDe5: return 5;
    case TpcnTipoCampo::tcDe6: return 6;
    case TpcnTipoCampo::tcDe7: return 7;
    case TpcnTipoCampo::tcDe8: return 8;
    case TpcnTipoCampo::tcDe10: return 10;
    default: return std::nullopt;
    }
}

const TDateTimeLayout* FixedDateLayout(TpcnTipoCampo kind)
{
    switch (kind) {
    case TpcnTipoCampo::tcDat: return &kDat;
    case TpcnTipoCampo::tcHor: return &kHor;
    case TpcnTipoCampo::tcDatCFe: return &kDatCFe;
    case TpcnTipoCampo::tcHorCFe: return &kHorCFe;
    case TpcnTipoCampo::tcDatVcto: return &kDatVcto;
    case TpcnTipoCampo::tcDatHorCFe: return &kDatHorCFe;
    case TpcnTipoCampo::tcDatBol: return &kDatBol;
    default: return nullptr;
    }
}

// The value of a kind's empty content; nullopt for the kinds that are not
// read, which raise for any content.
std::optional<FieldValue> EmptyValue(TpcnTipoCampo kind)
{
    switch (kind) {
    case TpcnTipoCampo::tcBoolStr:
    case TpcnTipoCampo::tcStrOrig:
    case TpcnTipoCampo::tcNumStr:
    case TpcnTipoCampo::tcDe1: return std::nullopt;
    case TpcnTipoCampo::tcStr:
    case TpcnTipoCampo::tcEsp: return FieldValue{std::u16string()};
    case TpcnTipoCampo::tcInt64: return FieldValue{std::int64_t{0}};
    // Decimal kinds give 0.0; all other kinds, dates included, give an int32 0.
    default: return ImpliedDecimals(kind) ? FieldValue{0.0} : FieldValue{std::int32_t{0}};
    }
}

} // namespace

FieldValue ConvertFieldContent(TpcnTipoCampo kind, std::string_view tag, std::string_view bytes,
                               bool floatIsIntString, TTextEncoding encoding)
{
    if (bytes.empty())
        if (std::optional<FieldValue> empty = EmptyValue(kind))
            return std::move(*empty);
    // tcStr is decoded straight from the bytes, before the widening that every later kind reads.
    if (kind == TpcnTipoCampo::tcStr)
        return DecodeXmlValue(bytes, encoding);
    const TNativeContent native(bytes, encoding);
    const std::u16string_view content = native.View();
    if (const std::optional<std::int16_t> decimals = ImpliedDecimals(kind))
        return floatIsIntString ? ImpliedDecimalsToFloat(content, *decimals) : ParseFloatOrDefault(content, 0);
    if (kind == TpcnTipoCampo::tcDatHor)
        return content.empty() ? FieldValue{std::int32_t{0}} : ReadDateTime(content, DatHorLayout(content), true);
    if (const TDateTimeLayout* layout = FixedDateLayout(kind))
        return content.empty() ? FieldValue{std::int32_t{0}} : ReadDateTime(content, *layout, false);
    switch (kind) {
    // tcEsp keeps the text as it is, without the XML decoding that tcStr gets.
    case TpcnTipoCampo::tcEsp: return std::u16string(content);
    case TpcnTipoCampo::tcInt: return DigitsOr0<std::int32_t>(content);
    case TpcnTipoCampo::tcInt64: return DigitsOr0<std::int64_t>(content);
    default:
        // Reached by tcBoolStr, tcStrOrig, tcNumStr, tcDe1 and any kind not handled above.
        throw EFiscalException(Concat(u"Tag <", UpperAZ(NativeText(tag, encoding)), u"> com conteúdo inválido. ", content));
    }
}
