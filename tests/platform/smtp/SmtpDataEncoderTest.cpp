/*
 * Checks that SmtpDataEncoder turns content into the SMTP DATA form: every CR, LF or CRLF becomes
 * CRLF, a dot that opens a line is doubled, and Finish closes any open line and adds the ".\r\n"
 * terminator. A table of named cases feeds fixed pieces through Encode and then Finish. A random
 * test compares the encoder, fed pieces of random length, with a byte-by-byte reference. Encode
 * must keep its state across calls, because line ends and leading dots fall across piece
 * boundaries.
 */
#include "platform/SmtpDataEncoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

struct Case {
    const char* name;
    std::vector<QByteArray> pieces;
    QByteArray sent;
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

// Each case's pieces go to Encode in order, then Finish. In "CarriageReturnsInARow", "\r\r\n" is a
// bare CR and then a CRLF, so it gives two line ends and then the terminator.
const Case kCases[] = {
    {"Empty", {}, ".\r\n"},
    {"PlainLines", {"a.b\r\nc\r\n"}, "a.b\r\nc\r\n.\r\n"},
    {"LastLineWithoutEnd", {"a"}, "a\r\n.\r\n"},
    {"DotAtTheStart", {".start\r\n"}, "..start\r\n.\r\n"},
    {"LoneDotLine", {"a\r\n.\r\nb\r\n"}, "a\r\n..\r\nb\r\n.\r\n"},
    {"DotsAfterEveryLineEnd", {"x\r\n..y\r\n.\r\n"}, "x\r\n...y\r\n..\r\n.\r\n"},
    {"LineEndSplitBetweenPieces", {"a\r", "\n", ".b"}, "a\r\n..b\r\n.\r\n"},
    {"DotStartsTheNextPiece", {"a\r\n", ".", "b"}, "a\r\n..b\r\n.\r\n"},
    {"BareLineFeed", {"a\n.b\n"}, "a\r\n..b\r\n.\r\n"},
    {"BareCarriageReturn", {"a\r.b"}, "a\r\n..b\r\n.\r\n"},
    {"EndsWithCarriageReturn", {"a\r"}, "a\r\n.\r\n"},
    {"CarriageReturnsInARow", {"\r\r\n"}, "\r\n\r\n.\r\n"},
    {"BareEndMarkersCannotEndTheMessage", {"a\n.\r\nb\r.\nc"}, "a\r\n..\r\nb\r\n..\r\nc\r\n.\r\n"},
};

class SmtpDataEncoding : public testing::TestWithParam<Case> {};

} // namespace

TEST_P(SmtpDataEncoding, StuffsDotsAndEndsLinesWithCrLf)
{
    SmtpDataEncoder encoder;
    QByteArray sent;
    // Only the joined output is compared, so a CR at the end of one piece must still pair with an
    // LF at the start of the next.
    for (const QByteArray& piece : GetParam().pieces)
        sent += encoder.Encode(piece);
    sent += encoder.Finish();
    EXPECT_EQ(sent, GetParam().sent);
}

INSTANTIATE_TEST_SUITE_P(Cases, SmtpDataEncoding, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

// The encoding written out byte by byte.
QByteArray PlainEncoding(const QByteArray& content)
{
    QByteArray sent;
    // Starting at a line start makes a leading dot doubled, and it makes empty content give
    // ".\r\n" alone.
    bool atLineStart = true;
    for (qsizetype i = 0; i < content.size(); ++i) {
        const char c = content[i];
        if (c == '\r' || c == '\n') {
            sent += "\r\n";
            atLineStart = true;
            // A CR followed by LF is one line end, so the LF is skipped rather than turned into a
            // second CRLF.
            if (c == '\r' && i + 1 < content.size() && content[i + 1] == '\n')
                ++i;
            continue;
        }
        if (atLineStart && c == '.')
            sent += '.';
        sent += c;
        atLineStart = false;
    }
    // The line end is added only when the last line is open. "a" becomes "a\r\n.\r\n", while
    // "a\r\n" gains only ".\r\n".
    return sent + (atLineStart ? "" : "\r\n") + ".\r\n";
}

} // namespace

TEST(SmtpDataEncoder, GivesTheByteByByteResultOnRandomPieces)
{
    // A fixed seed makes every run draw the same contents and cuts.
    std::mt19937 random(20261212);
    // The alphabet is kept to the bytes that affect stuffing and line ends, so their combinations
    // come up often.
    const char bytes[] = {'a', 'b', '.', '\r', '\n'};
    std::uniform_int_distribution<std::size_t> pick(0, std::size(bytes) - 1);
    for (int round = 0; round < 2000; ++round) {
        QByteArray content;
        for (int n = std::uniform_int_distribution<int>(0, 40)(random); n > 0; --n)
            content += bytes[pick(random)];
        SmtpDataEncoder encoder;
        QByteArray sent;
        for (qsizetype at = 0; at < content.size();) {
            const qsizetype length = std::uniform_int_distribution<qsizetype>(1, 8)(random);
            // The last slice is clipped to what remains; at may then pass the size, which still
            // ends the loop.
            sent += encoder.Encode(QByteArrayView(content).sliced(at, std::min(length, content.size() - at)));
            at += length;
        }
        sent += encoder.Finish();
        ASSERT_EQ(sent, PlainEncoding(content)) << content.toStdString();
    }
}
