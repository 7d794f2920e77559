#include "platform/MimeEncoding.h"

#include <QList>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace {

// Longest plain value kept unencoded, and longest encoded section on a line.
constexpr qsizetype kPlainLimit = 60;
constexpr qsizetype kSectionLimit = 50;
// UTF-8 bytes per encoded word: 56 base64 characters, a word of 68.
constexpr qsizetype kWordBytes = 42;
// In a parameter a word shares its line with name=" or the closing quote:
// 52 base64 characters, a word of 64.
constexpr qsizetype kParameterWordBytes = 39;
// Base64 characters per line, and the bytes they carry.
constexpr qsizetype kBase64Line = 76;
constexpr qsizetype kBase64LineBytes = kBase64Line / 4 * 3;

constexpr char kBase64Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The two base64 characters of every 12-bit value: a group of three bytes is two look-ups.
constexpr std::array<std::array<char, 2>, 4096> kBase64Pairs = [] {
    std::array<std::array<char, 2>, 4096> pairs{};
    for (std::size_t value = 0; value < pairs.size(); ++value)
        pairs[value] = {kBase64Alphabet[value >> 6], kBase64Alphabet[value & 63]};
    return pairs;
}();

bool IsPrintableAscii(const QString& text)
{
    for (const QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() > 0x7E)
            return false;
    return true;
}

// A value written as it is: short printable ASCII that cannot be read as an
// encoded word.
bool IsPlainText(const QString& text)
{
    return IsPrintableAscii(text) && text.size() <= kPlainLimit && !text.contains(u"=?");
}

// A parameter value written as it is, in quotes (readers decode encoded words there too).
bool IsPlainParameter(const QString& value)
{
    return IsPlainText(value) && !value.contains(u'"') && !value.contains(u'\\');
}

// name="text"
QByteArray Quoted(const QByteArray& name, const QByteArray& text)
{
    return name + "=\"" + text + "\"";
}

// attribute-char of RFC 2231: what stays unescaped in an extended value.
bool IsAttributeChar(unsigned char c)
{
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
        return true;
    return std::string_view("!#$&+-.^_`|~").find(char(c)) != std::string_view::npos;
}

// The percent-encoded value cut into sections, never inside a %XX.
QList<QByteArray> EncodedSections(const QByteArray& utf8)
{
    QList<QByteArray> sections(1);
    for (const char ch : utf8) {
        const auto c = static_cast<unsigned char>(ch);
        const QByteArray unit = IsAttributeChar(c) ? QByteArray(1, ch)
                                                    : "%" + QByteArray::number(c, 16).toUpper().rightJustified(2, '0');
        if (sections.last().size() + unit.size() > kSectionLimit)
            sections.append(QByteArray());
        sections.last() += unit;
    }
    return sections;
}

// The text in UTF-8 encoded words of at most wordBytes bytes, never cutting a
// character, each word after the first on a folded line.
QByteArray EncodedWords(const QString& text, qsizetype wordBytes)
{
    QList<QByteArray> words(1);
    for (const char32_t codePoint : text.toUcs4()) {
        const QByteArray bytes = QString::fromUcs4(&codePoint, 1).toUtf8();
        if (words.last().size() + bytes.size() > wordBytes)
            words.append(QByteArray());
        words.last() += bytes;
    }
    QByteArray out;
    for (const QByteArray& word : words) {
        if (!out.isEmpty())
            out += "\r\n ";
        out += "=?UTF-8?B?" + word.toBase64() + "?=";
    }
    return out;
}

// Base64 of count whole groups of three bytes; returns where the output ends.
char* EncodeGroups(const unsigned char* in, qsizetype count, char* out)
{
    for (const unsigned char* const end = in + 3 * count; in < end; in += 3, out += 4) {
        const std::uint32_t group = std::uint32_t(in[0]) << 16 | std::uint32_t(in[1]) << 8 | in[2];
        std::memcpy(out, kBase64Pairs[group >> 12].data(), 2);
        std::memcpy(out + 2, kBase64Pairs[group & 0xFFF].data(), 2);
    }
    return out;
}

// Base64 of the last one or two bytes, padded with "=".
char* EncodeTail(const unsigned char* in, qsizetype count, char* out)
{
    const std::uint32_t group = std::uint32_t(in[0]) << 16 | (count == 2 ? std::uint32_t(in[1]) << 8 : 0);
    out[0] = kBase64Alphabet[group >> 18];
    out[1] = kBase64Alphabet[(group >> 12) & 63];
    out[2] = count == 2 ? kBase64Alphabet[(group >> 6) & 63] : '=';
    out[3] = '=';
    return out + 4;
}

} // namespace

QByteArray MimeHeaderText(const QString& text)
{
    if (IsPlainText(text))
        return text.toLatin1();
    return EncodedWords(text, kWordBytes);
}

QByteArray MimeParameter(const QByteArray& name, const QString& value)
{
    if (IsPlainParameter(value))
        return Quoted(name, value.toLatin1());
    const QList<QByteArray> sections = EncodedSections(value.toUtf8());
    if (sections.size() == 1)
        return name + "*=UTF-8''" + sections.first();
    QByteArray out;
    for (qsizetype i = 0; i < sections.size(); ++i) {
        if (i > 0)
            out += ";\r\n ";
        out += name + "*" + QByteArray::number(i) + "*=" + (i == 0 ? "UTF-8''" : "") + sections[i];
    }
    return out;
}

QByteArray MimeEncodedWordParameter(const QByteArray& name, const QString& value)
{
    return Quoted(name, IsPlainParameter(value) ? value.toLatin1() : EncodedWords(value, kParameterWordBytes));
}

QByteArray MimeBase64Lines(QByteArrayView bytes)
{
    QByteArray out(MimeBase64LinesSize(bytes.size()), Qt::Uninitialized);
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    char* at = out.data();
    for (qsizetype left = bytes.size(); left > 0;) {
        const qsizetype lineBytes = std::min(left, kBase64LineBytes);
        at = EncodeGroups(in, lineBytes / 3, at);
        if (lineBytes % 3 != 0)
            at = EncodeTail(in + lineBytes / 3 * 3, lineBytes % 3, at);
        *at++ = '\r';
        *at++ = '\n';
        in += lineBytes;
        left -= lineBytes;
    }
    return out;
}

qint64 MimeBase64LinesSize(qint64 bytes)
{
    const qint64 characters = (bytes + 2) / 3 * 4;
    const qint64 lines = (characters + kBase64Line - 1) / kBase64Line;
    return characters + 2 * lines;
}

bool MimeIsPlainAddress(const QString& address)
{
    if (address.isEmpty())
        return false;
    for (const QChar c : address) {
        const char16_t u = c.unicode();
        if (u <= 0x20 || u >= 0x7F || u == '<' || u == '>' || u == ',' || u == ';')
            return false;
    }
    return true;
}
