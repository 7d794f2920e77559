#include "fiscal/common/TextSearch.h"

#include <cstring>

namespace {

constexpr std::size_t kBlock = 16;

// Nonzero when some of the kBlock positions from block holds first with final
// last characters further on. An unsigned sum in a function of its own is
// turned into vector code; inlined into the search loop, it is not.
[[gnu::noinline]] unsigned Screen(const char16_t* block, std::size_t last, char16_t first, char16_t final)
{
    unsigned hits = 0;
    for (std::size_t k = 0; k < kBlock; ++k)
        hits |= static_cast<unsigned>(block[k] == first) & static_cast<unsigned>(block[k + last] == final);
    return hits;
}

}  // namespace

std::size_t FindPattern(std::u16string_view text, std::u16string_view pattern, std::size_t from)
{
    if (pattern.empty() || from > text.size())
        return text.find(pattern, from);
    const std::size_t last = pattern.size() - 1;
    for (; from + last + kBlock <= text.size(); from += kBlock) {
        if (Screen(text.data() + from, last, pattern.front(), pattern.back()) == 0)
            continue;
        for (std::size_t at = from; at < from + kBlock; ++at)
            if (text[at + last] == pattern.back() && text.substr(at, pattern.size()) == pattern)
                return at;
    }
    return text.find(pattern, from);
}

std::size_t FindBytes(std::string_view text, std::string_view pattern, std::size_t from)
{
    if (from > text.size() || pattern.size() > text.size() - from)
        return std::string_view::npos;
    if (pattern.empty())
        return from;
    const void* found = memmem(text.data() + from, text.size() - from, pattern.data(), pattern.size());
    return found ? static_cast<std::size_t>(static_cast<const char*>(found) - text.data()) : std::string_view::npos;
}
