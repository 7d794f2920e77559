#include "fiscal/common/TagIndex.h"

#include "fiscal/common/FiscalUtilStrings.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <numeric>

namespace {

constexpr std::size_t npos = std::string_view::npos;

// The next "<" from at on, or last.
const char* FindLess(const char* at, const char* last)
{
    const void* found = std::memchr(at, '<', static_cast<std::size_t>(last - at));
    return found ? static_cast<const char*>(found) : last;
}

constexpr bool EndsName(char c)
{
    return c == '>' || c == ' ' || c == ':' || c == '<';
}

// The hash of the name that starts at `at` and ends before `last` or at the
// first character that ends a name; at becomes the name's end.
std::uint64_t NameHash(const char*& at, const char* last)
{
    std::uint64_t hash = 5381;
    for (; at != last && !EndsName(*at); ++at)
        hash = (hash << 5) + hash + static_cast<unsigned char>(UpperAZ(*at));
    hash ^= hash >> 29;
    return hash | 1;  // never 0, which marks a free slot
}

bool EqualIgnoringCaseAZ(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return UpperAZ(x) == UpperAZ(y); });
}

// Calls found(position, hash, close) for each "<" of the text, in order.
template <class Found>
void ForEachTag(std::string_view text, Found found)
{
    const char* const first = text.data();
    const char* const last = first + text.size();
    for (const char* at = FindLess(first, last); at != last; at = FindLess(at, last)) {
        const auto position = static_cast<std::uint32_t>(at - first);
        const bool close = ++at != last && *at == '/';
        if (close)
            ++at;
        found(position, NameHash(at, last), close);
    }
}

} // namespace

TTagIndex::TTag TTagIndex::TTag::Of(std::string_view name, bool close, char ending)
{
    if (!close && name.starts_with('/'))
        return {name.substr(1), true, ending};
    return {name, close, ending};
}

std::string TTagIndex::TTag::Text() const
{
    std::string text(Close ? "</" : "<");
    text += Name;
    text += Ending;
    return text;
}

void TTagIndex::Build(std::string_view text, TReadBudget& budget)
{
    FText = text;
    FSlots.assign(64, TSlot{});
    FNames = 0;
    // Counted at FBegin[k + 2] for tag k, so that the running sums give
    // FBegin[k + 1] = the start of tag k, advanced as its positions are
    // placed; the names are hashed again then rather than kept per tag.
    FBegin.assign(2, 0);
    std::size_t tags = 0;
    ForEachTag(text, [&](std::uint32_t, std::uint64_t hash, bool close) {
        ++FBegin[2 * Insert(hash, budget) + (close ? 1 : 0) + 2];
        ++tags;
    });
    budget.Spend(tags * sizeof(std::uint32_t));
    std::partial_sum(FBegin.begin(), FBegin.end(), FBegin.begin());
    FPositions.resize(tags);
    ForEachTag(text, [&](std::uint32_t position, std::uint64_t hash, bool close) {
        FPositions[FBegin[2 * NumberOf(hash) + (close ? 1 : 0) + 1]++] = position;
    });
}

std::size_t TTagIndex::SlotOf(std::uint64_t hash) const
{
    const std::size_t mask = FSlots.size() - 1;
    std::size_t i = hash & mask;
    while (FSlots[i].Hash != hash && FSlots[i].Hash != 0)
        i = (i + 1) & mask;
    return i;
}

std::uint32_t TTagIndex::Insert(std::uint64_t hash, TReadBudget& budget)
{
    std::size_t i = SlotOf(hash);
    if (FSlots[i].Hash == hash)
        return FSlots[i].Name;
    // Its slot (the table at most half full) and its two lists' starts.
    budget.Spend(2 * sizeof(TSlot) + 2 * sizeof(std::uint32_t));
    if (2 * (FNames + std::size_t{1}) > FSlots.size()) {
        std::vector<TSlot> old(FSlots.size() * 2);
        old.swap(FSlots);
        for (const TSlot& slot : old)
            if (slot.Hash != 0)
                FSlots[SlotOf(slot.Hash)] = slot;
        i = SlotOf(hash);
    }
    FSlots[i] = TSlot{hash, FNames};
    FBegin.insert(FBegin.end(), 2, 0);
    return FNames++;
}

TTagIndex::TNamed TTagIndex::Named(std::string_view name) const
{
    if (FSlots.empty())
        return {};
    const char* at = name.data();
    const TSlot& slot = FSlots[SlotOf(NameHash(at, at + name.size()))];
    if (slot.Hash == 0)
        return {};
    const std::uint32_t* positions = FPositions.data();
    const std::uint32_t* begin = FBegin.data() + 2 * std::size_t{slot.Name};
    return {{positions + begin[0], positions + begin[1]}, {positions + begin[1], positions + begin[2]}};
}

std::size_t TTagIndex::Find(const TNamed& named, const TTag& tag, std::size_t from, std::size_t to,
                            bool ignoreCase) const
{
    const std::span<const std::uint32_t> candidates = tag.Close ? named.Close : named.Open;
    const std::size_t size = tag.Size();
    to = std::min(to, FText.size());
    for (auto it = std::lower_bound(candidates.begin(), candidates.end(), from);
         it != candidates.end() && *it + size <= to; ++it) {
        // The candidate's "<", and "/" for an end tag, are in place.
        const std::size_t nameAt = *it + (tag.Close ? 2 : 1);
        if (FText[nameAt + tag.Name.size()] != tag.Ending)
            continue;
        const std::string_view name = FText.substr(nameAt, tag.Name.size());
        if (ignoreCase ? EqualIgnoringCaseAZ(name, tag.Name) : name == tag.Name)
            return *it;
    }
    return npos;
}
