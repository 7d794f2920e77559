#include "platform/SmtpDataEncoder.h"

#include <gtest/gtest.h>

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
    for (const QByteArray& piece : GetParam().pieces)
        sent += encoder.Encode(piece);
    sent += encoder.Finish();
    EXPECT_EQ(sent, GetParam().sent);
}

INSTANTIATE_TEST_SUITE_P(Cases, SmtpDataEncoding, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });
