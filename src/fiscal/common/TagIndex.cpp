#include "fiscal/common/TagIndex.h"

#include "fiscal/common/FiscalUtilStrings.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace {

constexpr std::size_t npos = std::u16string_view::npos;

constexpr bool EndsName(char16_t c)
{
    return c == u'>' || c == u' ' || c == u':' || c == u'<';
}

// The hash of the name that starts at text[at]; at becomes the index after it.
std::uint64_t NameHash(std::u16string_view text, std::size_t& at)
{
    std::uint64_t hash = 5381;
    for (; at < text.size() && !EndsName(text[at]); ++at)
        hash = (hash << 5) + hash + UpperAZ(text[at]);
    hash ^= hash >> 29;
    return hash | 1;  // never 0, which marks a free slot
}

bool MatchesAt(std::u16string_view text, std::size_t at, std::u16string_view pattern, bool ignoreCase)
{
    const std::u16string_view candidate = text.substr(at, pattern.size());
    if (!ignoreCase)
        return candidate == pattern;
    return std::equal(pattern.begin(), pattern.end(), candidate.begin(),
                      [](char16_t a, char16_t b) { return UpperAZ(a) == UpperAZ(b); });
}

} // namespace

TTagIndex::TTagIndex(std::u16string_view text)
    : FText(text), FSlots(std::bit_ceil(std::max<std::size_t>(64, text.size() / 32)))
{
    std::vector<std::pair<std::uint64_t, std::uint32_t>> tags;
    tags.reserve(text.size() / 16);
    for (std::size_t at = FindChar(text, u'<'); at != npos; at = FindChar(text, u'<', at)) {
        const auto position = static_cast<std::uint32_t>(at);
        const std::uint64_t hash = NameHash(text, ++at);
        tags.emplace_back(hash, position);
        ++Insert(hash).Count;
    }
    std::uint32_t begin = 0;
    for (TSlot& slot : FSlots) {
        slot.Begin = begin;
        begin += slot.Count;
        slot.Count = 0;
    }
    FPositions.resize(tags.size());
    for (const auto& [hash, position] : tags) {
        TSlot& slot = FSlots[SlotIndex(hash)];
        FPositions[slot.Begin + slot.Count++] = position;
    }
}

std::size_t TTagIndex::SlotIndex(std::uint64_t hash) const
{
    const std::size_t mask = FSlots.size() - 1;
    std::size_t i = hash & mask;
    while (FSlots[i].Hash != hash && FSlots[i].Hash != 0)
        i = (i + 1) & mask;
    return i;
}

TTagIndex::TSlot& TTagIndex::Insert(std::uint64_t hash)
{
    if (2 * (FUsed + 1) > FSlots.size()) {
        std::vector<TSlot> old(FSlots.size() * 2);
        old.swap(FSlots);
        for (const TSlot& slot : old)
            if (slot.Hash != 0)
                FSlots[SlotIndex(slot.Hash)] = slot;
    }
    TSlot& slot = FSlots[SlotIndex(hash)];
    if (slot.Hash == 0) {
        slot.Hash = hash;
        ++FUsed;
    }
    return slot;
}

bool TTagIndex::Indexes(std::u16string_view pattern)
{
    return pattern.size() > 1 && pattern[0] == u'<' &&
           std::find_if(pattern.begin() + 1, pattern.end(), EndsName) != pattern.end();
}

std::size_t TTagIndex::Find(std::u16string_view pattern, std::size_t from, std::size_t to, bool ignoreCase) const
{
    std::size_t nameEnd = 1;
    const TSlot& slot = FSlots[SlotIndex(NameHash(pattern, nameEnd))];
    if (slot.Hash == 0 || to > FText.size())
        return npos;
    const auto first = FPositions.begin() + slot.Begin;
    const auto last = first + slot.Count;
    for (auto it = std::lower_bound(first, last, from); it != last && *it + pattern.size() <= to; ++it)
        if (MatchesAt(FText, *it, pattern, ignoreCase))
            return *it;
    return npos;
}
