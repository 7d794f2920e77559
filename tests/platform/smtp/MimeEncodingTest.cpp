/*
 * Tests the MIME helpers that encode header text, attachment parameters, base64 bodies and
 * addresses. Each encoder is fed the awkward names below, its output is checked against
 * ExpectSafeHeaderText's line rules, and then it is decoded back by small decoders written here
 * for the forms the encoders produce: RFC 2047 words for header text and RFC 2231 sections for
 * parameters.
 */
#include "platform/MimeEncoding.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// Each line: no control character, short enough to stay within 78 characters
// once placed after its field name or fold. Lines are separated by CRLF, and
// every line after the first is a fold (starts with a blank).
void ExpectSafeHeaderText(const QByteArray& text)
{
    // Splitting on LF leaves each line's CR at its end; every line but the last must carry one, so
    // a bare LF fails.
    const QList<QByteArray> lines = text.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QByteArray line = lines[i];
        if (i + 1 < lines.size()) {
            ASSERT_TRUE(line.endsWith('\r')) << text.constData();
            line.chop(1);
        }
        if (i > 0) {
            EXPECT_TRUE(line.startsWith(' ')) << text.constData();
        }
        EXPECT_LE(line.size(), 72) << line.constData();
        for (const char c : line)
            EXPECT_TRUE(c >= 0x20 && c < 0x7F) << text.constData();
    }
}

// The text of RFC 2047 encoded words of UTF-8 in base64.
QString DecodeWords(const QByteArray& text)
{
    // Only the UTF-8 base64 form is recognised; anything else in the text is skipped.
    static const QRegularExpression word("=\\?UTF-8\\?B\\?([A-Za-z0-9+/=]*)\\?=");
    QByteArray utf8;
    for (const auto& m : word.globalMatch(QString::fromLatin1(text)))
        utf8 += QByteArray::fromBase64(m.captured(1).toLatin1());
    return QString::fromUtf8(utf8);
}

// The value of an RFC 2231 parameter in the form MimeParameter writes.
QString DecodeParameter(const QByteArray& name, const QByteArray& text)
{
    // The quoted form is returned as written, without undoing escapes, so a value holding a quote
    // or backslash decodes back only if it was encoded.
    if (text.startsWith(name + "=\""))
        return QString::fromLatin1(text.mid(name.size() + 2).chopped(1));
    QByteArray encoded;
    // Matches both a lone extended value, name*=, and numbered sections, name*0*=, dropping the
    // optional charset prefix and taking the value up to the next ';' or blank.
    static const QRegularExpression section("\\*(?:\\d+\\*)?=(?:UTF-8'')?([^;\\s]*)");
    for (const auto& m : section.globalMatch(QString::fromLatin1(text)))
        encoded += m.captured(1).toLatin1();
    // The percent-encoded text of all sections is joined and decoded once.
    return QString::fromUtf8(QByteArray::fromPercentEncoding(encoded));
}

// Each name tests one rule: a long plain name, accents, LF, CR, a tab with quotes and a backslash,
// characters beyond 16 bits, a 200-character plain name, 90 two-byte characters and text that
// already looks like an encoded word.
const QString kAwkwardNames[] = {
    "NFe35200114200166000187550010000000071123456789.xml",
    "Nota de \u00E1gua e a\u00E7\u00E3o.xml",
    "line\nbreak.xml",
    "carriage\rreturn\r\n.xml",
    "tab\tand \"quotes\" and \\.xml",
    "emoji \U0001F600 \u4E2D.xml",
    QString(200, u'n') + ".xml",
    QString(90, u'\u00E7') + ".xml",
    "=?UTF-8?B?looks-encoded?=.xml",
};

} // namespace

TEST(MimeEncoding, PlainShortTextStaysAsItIs)
{
    EXPECT_EQ(MimeHeaderText("12345678000195"), "12345678000195");
    EXPECT_EQ(MimeHeaderText(""), "");
    EXPECT_EQ(MimeParameter("filename", "NFe123.xml"), "filename=\"NFe123.xml\"");
    EXPECT_EQ(MimeEncodedWordParameter("name", "NFe123.xml"), "name=\"NFe123.xml\"");
}

TEST(MimeEncoding, HeaderTextOfAnyCharactersIsSafeAndDecodesBack)
{
    for (const QString& text : kAwkwardNames) {
        const QByteArray encoded = MimeHeaderText(text);
        ExpectSafeHeaderText(encoded);
        // A text left plain must equal its Latin-1 bytes; any other output must decode back
        // exactly.
        if (encoded != text.toLatin1()) {
            EXPECT_EQ(DecodeWords(encoded), text);
        }
    }
}

TEST(MimeEncoding, ParameterOfAnyCharactersIsSafeAndDecodesBack)
{
    for (const QString& name : kAwkwardNames) {
        const QByteArray encoded = MimeParameter("filename", name);
        ExpectSafeHeaderText(encoded);
        EXPECT_EQ(DecodeParameter("filename", encoded), name) << encoded.constData();
    }
}

TEST(MimeEncoding, EncodedWordParameterOfAnyCharactersIsSafeAndDecodesBack)
{
    for (const QString& name : kAwkwardNames) {
        const QByteArray encoded = MimeEncodedWordParameter("name", name);
        ExpectSafeHeaderText(encoded);
        // Where MimeParameter keeps the value plain, this form stays plain too and needs no
        // decoding.
        if (encoded == MimeParameter("name", name))
            continue;  // plain in both forms
        ASSERT_TRUE(encoded.startsWith("name=\"=?UTF-8?B?") && encoded.endsWith("?=\"")) << encoded.constData();
        EXPECT_EQ(DecodeWords(encoded), name) << encoded.constData();
    }
}

TEST(MimeEncoding, LongValuesAreCutIntoNumberedSections)
{
    const QByteArray encoded = MimeParameter("filename", QString(200, u'n'));
    // A 200-character value is too long for one line, so it opens a numbered first section
    // carrying the charset and goes on in folded sections.
    EXPECT_TRUE(encoded.startsWith("filename*0*=UTF-8''nnn")) << encoded.constData();
    EXPECT_TRUE(encoded.contains(";\r\n filename*1*=nnn")) << encoded.constData();
    // A percent escape is never cut between two sections.
    for (const QByteArray& section : MimeParameter("name", QString(90, u'\u00E7')).split(';')) {
        QByteArray value = section.mid(section.indexOf('=') + 1);
        value.replace("UTF-8''", "");
        // Each ç is two UTF-8 bytes, each written as a three-character percent escape, so a value
        // with no escape cut has a length divisible by 3.
        EXPECT_EQ(value.size() % 3, 0) << section.constData();
    }
}

// Qt's base64 cut into lines: what MimeBase64Lines must write, of the size it foresees.
TEST(MimeEncoding, Base64LinesAreQtsBase64InLinesOfTheSizeForeseen)
{
    // Sizes sit around multiples of 57 bytes, which fill exactly one 76-character line since 57 ×
    // 4 / 3 = 76, plus empty input and a large size just past a whole number of lines.
    for (const int size : {0, 1, 2, 3, 4, 56, 57, 58, 113, 114, 115, 171, 1000, 57 * 1024 + 2}) {
        QByteArray bytes(size, '\0');
        for (int i = 0; i < size; ++i)
            bytes[i] = char(i * 37 + size);
        const QByteArray base64 = bytes.toBase64();
        QByteArray expected;
        for (qsizetype at = 0; at < base64.size(); at += 76)
            expected += base64.mid(at, 76) + "\r\n";
        const QByteArray lines = MimeBase64Lines(bytes);
        EXPECT_EQ(lines, expected) << size;
        // The forecast size must equal the real output, line ends included.
        EXPECT_EQ(MimeBase64LinesSize(size), lines.size()) << size;
    }
}

TEST(MimeEncoding, Base64LinesOf76CharactersDecodeBack)
{
    QByteArray bytes;
    // 57 × 2 + 1 = 115 bytes: two full lines and one byte left over, which base64 pads to four
    // characters.
    for (int i = 0; i < 57 * 2 + 1; ++i)
        bytes += char(i * 7);
    const QByteArray lines = MimeBase64Lines(bytes);
    const QList<QByteArray> split = lines.split('\n');
    ASSERT_EQ(split.size(), 4);  // three lines and what follows the last line end
    EXPECT_EQ(split[0].size(), 77);
    EXPECT_EQ(split[1].size(), 77);
    EXPECT_EQ(split[2].size(), 5);  // four characters and CR
    EXPECT_EQ(split[3], "");
    EXPECT_EQ(QByteArray::fromBase64(lines), bytes);
    EXPECT_EQ(MimeBase64Lines(""), "");
}

TEST(MimeEncoding, PlainAddresses)
{
    for (const char* good : {"12345678@example.test", "a.b+c@d"})
        EXPECT_TRUE(MimeIsPlainAddress(good)) << good;
    // Refused: the empty text, a blank, a CRLF followed by another command, angle brackets, list
    // separators and DEL.
    for (const char* bad : {"", "a b@c", "a@c\r\nRCPT TO:<x@y>", "<a@b>", "a@b,c@d", "a@b;c", "a@b\x7F"})
        EXPECT_FALSE(MimeIsPlainAddress(bad)) << bad;
    // A non-ASCII character is refused as well.
    EXPECT_FALSE(MimeIsPlainAddress(QString::fromUtf16(u"\u00E7@example.test")));
}
