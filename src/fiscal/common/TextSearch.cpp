#include "fiscal/common/TextSearch.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr std::size_t kBlock = 16;

// Nonzero when some of the kBlock positions from block holds first with final
// last characters further on. An unsigned sum in a function of its own is
// turned into vector code; inlined into the search loop, it is not.
template <class Char>
[[gnu::noinline]] unsigned Screen(const Char* block, std::size_t last, Char first, Char final)
{
    unsigned hits = 0;
    for (std::size_t k = 0; k < kBlock; ++k)
        hits |= static_cast<unsigned>(block[k] == first) & static_cast<unsigned>(block[k + last] == final);
    return hits;
}

// text.find(pattern, from), whole blocks of positions screened first.
template <class Char>
std::size_t Find(std::basic_string_view<Char> text, std::basic_string_view<Char> pattern, std::size_t from)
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

}  // namespace

std::size_t FindPattern(std::u16string_view text, std::u16string_view pattern, std::size_t from)
{
    return Find(text, pattern, from);
}

std::size_t FindBytes(std::string_view text, std::string_view pattern, std::size_t from)
{
#if defined(__SSE2__)
    // Sixteen positions at a time: those holding the first character with the
    // last one further on are compared whole.
    if (pattern.empty() || from > text.size())
        return text.find(pattern, from);
    const std::size_t last = pattern.size() - 1;
    const __m128i first = _mm_set1_epi8(pattern.front());
    const __m128i final = _mm_set1_epi8(pattern.back());
    for (; from + last + 16 <= text.size(); from += 16) {
        const char* block = text.data() + from;
        const __m128i starts = _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(block)), first);
        const __m128i ends = _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(block + last)), final);
        for (auto hits = static_cast<unsigned>(_mm_movemask_epi8(_mm_and_si128(starts, ends))); hits != 0;
             hits &= hits - 1) {
            const auto at = static_cast<std::size_t>(__builtin_ctz(hits));
            if (std::memcmp(block + at, pattern.data(), last) == 0)
                return from + at;
        }
    }
    return text.find(pattern, from);
#else
    return Find(text, pattern, from);
#endif
}
