#include "fiscal/common/TextSearch.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

// Texts and patterns from a small alphabet, so that screened positions often
// hold near misses; every start position, across block ends.
TEST(TextSearch, FindsWhatFindFindsOnRandomTexts)
{
    std::mt19937 random(20261213);
    std::uniform_int_distribution<int> letter(0, 2);
    auto text = [&](int length) {
        std::u16string s;
        for (int i = 0; i < length; ++i)
            s.push_back(static_cast<char16_t>(u'a' + letter(random)));
        return s;
    };
    for (int round = 0; round < 2000; ++round) {
        const std::u16string haystack = text(std::uniform_int_distribution<int>(0, 70)(random));
        const std::u16string pattern = text(std::uniform_int_distribution<int>(0, 6)(random));
        for (std::size_t from = 0; from <= haystack.size() + 1; ++from)
            ASSERT_EQ(FindPattern(haystack, pattern, from), haystack.find(pattern, from))
                << std::string(haystack.begin(), haystack.end()) << " / " << std::string(pattern.begin(), pattern.end())
                << " from " << from;
    }
}
