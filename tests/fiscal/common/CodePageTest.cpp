/*
 * Checks the Windows-1252 conversions between bytes and UTF-16 text: every byte survives a round
 * trip, the code page's special characters map both ways, and narrowing writes '?' for characters
 * that have no byte.
 */
#include "fiscal/common/CodePage.h"

#include <gtest/gtest.h>

TEST(CodePage, EveryByteSurvivesWideningAndNarrowing)
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        all.push_back(char(b));
    EXPECT_EQ(TextToAnsiBytes(AnsiBytesToText(all)), all);
}

TEST(CodePage, MapsTheWindows1252Specials)
{
    // The undefined bytes 0x81 and 0x8D widen to the code points of the same value, while 0x80 and
    // 0x9F take their Windows-1252 characters.
    EXPECT_EQ(AnsiBytesToText("\x80\x81\x8D\x9F\xC1"), u"\u20AC\u0081\u008D\u0178\u00C1");
    EXPECT_EQ(TextToAnsiBytes(u"\u20AC\u0178\u00E7"), "\x80\x9F\xE7");
}

TEST(CodePage, NarrowingWritesQuestionMarkForMissingCharacters)
{
    // U+0080 has no byte because 0x80 holds the euro sign, and the emoji is a surrogate pair, so
    // it gives one '?' for each of its two UTF-16 units.
    EXPECT_EQ(TextToAnsiBytes(u"a\u4E2D\u0080b\U0001F600"), "a??b??");
}
