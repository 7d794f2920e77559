#include "platform/MimeEncoding.h"

#include <QList>

#include <string_view>

namespace {

// Longest plain value kept unencoded, and longest encoded section on a line.
constexpr qsizetype kPlainLimit = 60;
constexpr qsizetype kSectionLimit = 50;
// UTF-8 bytes per encoded word: 56 base64 characters, a word of 68.
constexpr qsizetype kWordBytes = 42;
constexpr qsizetype kBase64Line = 76;

bool IsPrintableAscii(const QString& text)
{
    for (const QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() > 0x7E)
            return false;
    return true;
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

} // namespace

QByteArray MimeHeaderText(const QString& text)
{
    if (IsPrintableAscii(text) && text.size() <= kPlainLimit && !text.contains("=?"))
        return text.toLatin1();
    QList<QByteArray> words(1);
    for (const char32_t codePoint : text.toUcs4()) {
        const QByteArray bytes = QString::fromUcs4(&codePoint, 1).toUtf8();
        if (words.last().size() + bytes.size() > kWordBytes)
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

QByteArray MimeParameter(const QByteArray& name, const QString& value)
{
    if (IsPrintableAscii(value) && value.size() <= kPlainLimit && !value.contains(u'"') && !value.contains(u'\\'))
        return name + "=\"" + value.toLatin1() + "\"";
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

QByteArray MimeBase64Lines(QByteArrayView bytes)
{
    const QByteArray encoded = bytes.toByteArray().toBase64();
    QByteArray out;
    out.reserve(encoded.size() + (encoded.size() / kBase64Line + 1) * 2);
    for (qsizetype at = 0; at < encoded.size(); at += kBase64Line)
        out += encoded.mid(at, kBase64Line) + "\r\n";
    return out;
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
