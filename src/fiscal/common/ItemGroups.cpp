/*
 * Finds a document's item groups as views without copying the text. ItemGroupsText bounds the
 * region, and TItemGroups::Next cuts the first group out of what remains, again and again. Instead
 * of rebuilding the remainder, the cutter keeps FRest, the untouched text after the last group,
 * and FBefore, a few characters in front of it. Find and Piece treat the two as one text.
 */
#include "fiscal/common/ItemGroups.h"

#include "fiscal/common/TextSearch.h"

#include <algorithm>

namespace {

constexpr std::string_view kGroupStart = "<det nItem=";
constexpr std::string_view kGroupEnd = "</det>";
constexpr std::size_t npos = std::string_view::npos;

}  // namespace

std::string_view ItemGroupsText(std::string_view document)
{
    const std::size_t start = FindBytes(document, kGroupStart);
    const std::size_t total = FindBytes(document, "<total");
    if (start == npos || total == npos || total <= start)
        return {};
    return document.substr(start, total - start);
}

// The first occurrence of pattern in FBefore + FRest; FBefore holds none whole.
std::size_t TItemGroups::Find(std::string_view pattern) const
{
    // A match in joint must begin inside its FBefore part and, since FBefore holds no whole
    // pattern, run into FRest. It lies before any match wholly in FRest, so it is checked first.
    const std::size_t before = std::min(FBefore.size(), pattern.size() - 1);
    const std::string joint =
        FBefore.substr(FBefore.size() - before) + std::string(FRest.substr(0, pattern.size() - 1));
    if (const std::size_t at = FindBytes(joint, pattern); at != npos)
        return FBefore.size() - before + at;
    const std::size_t at = FindBytes(FRest, pattern);
    return at == npos ? npos : FBefore.size() + at;
}

std::string_view TItemGroups::Piece(std::size_t from, std::size_t to, std::string& buffer) const
{
    const std::size_t fromRest = std::max(from, FBefore.size()) - FBefore.size();
    const std::string_view rest =
        to > FBefore.size() ? FRest.substr(fromRest, to - FBefore.size() - fromRest) : std::string_view();
    if (from >= FBefore.size())
        return rest;
    buffer.assign(FBefore, from, to - from).append(rest);
    return buffer;
}

std::string_view TItemGroups::Next()
{
    const std::size_t start = Find(kGroupStart);
    const std::size_t endTag = Find(kGroupEnd);
    if (start == npos || endTag == npos || endTag < start) {
        FRest = {};
        FBefore.clear();
        return {};
    }
    const std::size_t end = endTag + kGroupEnd.size();
    const std::string_view group = Piece(start, end, FGroup);
    std::string buffer;
    // Keeps at most 10 characters before the group, one fewer than "<det nItem=". No whole tag
    // lies before start, but these characters may join text after the group to form a new tag.
    // They are copied before FBefore is replaced.
    std::string before(Piece(std::max(start, kGroupStart.size() - 1) - (kGroupStart.size() - 1), start, buffer));
    // end lies past FBefore, because FBefore holds no whole "</det>".
    FRest.remove_prefix(end - FBefore.size());
    FBefore = std::move(before);
    return group;
}
