/*
 * Tests SingleInstanceMarker: Claim succeeds when no other live marker holds the name and fails
 * when one does, Held tells whether this marker got it, and destroying the holder frees the name
 * for a new claim.
 */
#include "platform/SingleInstance.h"

#include <gtest/gtest.h>

#include <string>
#include <unistd.h>

namespace {

std::string UniqueName(const char* suffix)
{
    // The process id keeps concurrent runs of the suite from claiming each other's names.
    return "TMTEST-" + std::to_string(::getpid()) + "-" + suffix;
}

}  // namespace

TEST(SingleInstanceMarker, OneHolderAtATimeAndTheNameIsFreedWithTheHolder)
{
    const std::string name = UniqueName("marker");
    {
        SingleInstanceMarker first;
        ASSERT_TRUE(first.Claim(name));
        EXPECT_TRUE(first.Held());

        SingleInstanceMarker second;
        EXPECT_FALSE(second.Claim(name));
        EXPECT_FALSE(second.Held());

        SingleInstanceMarker other;
        EXPECT_TRUE(other.Claim(UniqueName("other")));
    }
    SingleInstanceMarker again;
    // first was destroyed at the end of the block above, so its name is free again.
    EXPECT_TRUE(again.Claim(name));
}

TEST(SingleInstanceMarker, NamesThatCannotBeBoundAreRefused)
{
    SingleInstanceMarker marker;
    // An empty name and one of 200 characters are refused, and the failed claims leave the marker
    // holding nothing.
    EXPECT_FALSE(marker.Claim(""));
    EXPECT_FALSE(marker.Claim(std::string(200, 'X')));
    EXPECT_FALSE(marker.Held());
}
