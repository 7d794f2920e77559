#pragma once

#include "fiscal/common/ReadBudget.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The positions of the "<" of a text, grouped by the name that follows each
// (up to the next ">", blank, ":" or "<", a-z taken as A-Z) and by whether a
// "/" comes first (an end tag, whose name starts after the "/"), so that the
// first occurrence of a tag in a stretch of the text is a lookup.
class TTagIndex {
public:
    // The pattern "<" Name Ending, or "</" Name Ending when Close; Ending is
    // ">", " " or ":".
    struct TTag {
        std::string_view Name;
        bool Close = false;
        char Ending = '>';

        // The same pattern, with a "/" that starts Name taken as Close.
        static TTag Of(std::string_view name, bool close, char ending);
        std::size_t Size() const { return Name.size() + (Close ? 3 : 2); }
        std::string Text() const;
    };
    // The "<" indexes, in text order, of the start and the end tags filed
    // under one name.
    struct TNamed {
        std::span<const std::uint32_t> Open;
        std::span<const std::uint32_t> Close;
    };

    // Indexes text, which must stay alive until the next Build; the
    // buffers of the former text are reused. What the index takes (per name
    // and per tag) is spent from the budget before it is taken.
    void Build(std::string_view text, TReadBudget& budget);

    // The tags filed under the name of the tags with the given Name (see
    // TTag::Of): none when no tag has it.
    TNamed Named(std::string_view name) const;
    // The first index from `from` on at which tag occurs whole before `to`,
    // npos when none; named is Named(tag.Name). ignoreCase ignores the case
    // of a-z.
    std::size_t Find(const TNamed& named, const TTag& tag, std::size_t from, std::size_t to, bool ignoreCase) const;

private:
    struct TSlot {
        std::uint64_t Hash = 0;  // 0 marks a free slot
        std::uint32_t Name = 0;  // the names numbered in order of appearance
    };

    // The slot of the hash, or the free slot where it would go.
    std::size_t SlotOf(std::uint64_t hash) const;
    // The number of the name with the hash, numbering it (spending from the
    // budget) when new.
    std::uint32_t Insert(std::uint64_t hash, TReadBudget& budget);
    // The number of the name with the hash, which is numbered.
    std::uint32_t NumberOf(std::uint64_t hash) const { return FSlots[SlotOf(hash)].Name; }

    std::string_view FText;
    std::vector<TSlot> FSlots;  // open addressing, at most half full
    std::uint32_t FNames = 0;
    // Tags numbered 2 * name (start tags) and 2 * name + 1 (end tags): tag k's
    // positions are FPositions[FBegin[k]] to FPositions[FBegin[k + 1]].
    std::vector<std::uint32_t> FBegin;
    std::vector<std::uint32_t> FPositions;
};
