/*
 * Converts a UTF-16 message to UTF-8 for the standard what() text, parses schema file or value
 * names into TSchemaDFe, and maps a state's numeric code to its two letters by a linear scan of a
 * fixed table.
 */
#include "fiscal/common/pcnConversao.h"

#include <array>

namespace {

// UTF-8 form of a message for what(); an unpaired surrogate becomes U+FFFD.
std::string Utf8(std::u16string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        // A high surrogate followed by a low one combines into one code point, and the low unit is
        // skipped. Example: D83D DE00 gives (3D << 10) + 10000 + 200 = 1F600, which is written as
        // four bytes.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF)
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        else if (c >= 0xD800 && c <= 0xDFFF)
            c = 0xFFFD;
        // The branches write 1, 2, 3 or 4 bytes for code points below hexadecimal 80, below 800,
        // below 10000, and above.
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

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

ESchemaDFeException::ESchemaDFeException(std::u16string message)
    : std::runtime_error(Utf8(message)), message_(std::move(message))
{
}

TSchemaDFe CodeToSchemaDFe(std::u16string_view s)
{
    // Keeps everything before the first underscore, or the whole text when there is none. For
    // example, resNFe_v1.01.xsd becomes resNFe and then schresNFe.
    std::u16string name(s.substr(0, s.find(u'_')));
    // A name that already starts with sch is kept as is, so schprocCTe maps straight to its value.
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
    // Codes 90 and 91, and any other unlisted code, give an empty string.
    return {};
}
