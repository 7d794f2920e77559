#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// The positions of the "<" of a text, grouped by the name that follows each
// (up to the next ">", blank, ":" or "<", a-z taken as A-Z), so that the first
// occurrence of a tag in a stretch of the text is a lookup. Built in one pass.
class TTagIndex {
public:
    explicit TTagIndex(std::u16string_view text);

    // The first index from `from` on at which pattern occurs whole before
    // `to`, npos when none. pattern starts with "<" and holds a ">", blank,
    // ":" or "<" after it; ignoreCase ignores the case of a-z.
    std::size_t Find(std::u16string_view pattern, std::size_t from, std::size_t to, bool ignoreCase) const;

    // True when Find can answer for the pattern.
    static bool Indexes(std::u16string_view pattern);

private:
    struct TSlot {
        std::uint64_t Hash = 0;
        std::uint32_t Begin = 0;  // in FPositions
        std::uint32_t Count = 0;
    };

    // The slot of the hash, or the free slot where it would go.
    std::size_t SlotIndex(std::uint64_t hash) const;
    TSlot& Insert(std::uint64_t hash);

    std::u16string_view FText;
    std::vector<TSlot> FSlots;  // open addressing; Hash 0 marks a free slot
    std::size_t FUsed = 0;
    std::vector<std::uint32_t> FPositions;  // each slot's positions, in text order
};
