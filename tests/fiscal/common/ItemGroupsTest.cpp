#include "fiscal/common/ItemGroups.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Collects groups until Next gives an empty view, so an empty group would also end the list.
std::vector<std::string> Itens(std::string_view documento)
{
    TItemGroups itens(ItemGroupsText(documento));
    std::vector<std::string> cortados;
    for (std::string_view item = itens.Next(); !item.empty(); item = itens.Next())
        cortados.emplace_back(item);
    return cortados;
}

// Each group is cut from what the groups before it leave, the text between
// them included: a tag split around a group is whole once the group is out.
TEST(ItemGroups, EachGroupIsCutFromWhatTheFormerOnesLeave)
{
    using V = std::vector<std::string>;
    // The cases show that groups are given only when a "<total" follows them: none without it or
    // when it sits inside the group, and none after it. Interleaved text is rejoined once an inner
    // group is cut out.
    const struct {
        std::string documento;
        V itens;
    } casos[] = {
        {"<det nItem=\"1\">a</det> <det nItem=\"2\">b</det><total/>",
         V{"<det nItem=\"1\">a</det>", "<det nItem=\"2\">b</det>"}},
        {"<det nItem=\"1\">a</det><total/><det nItem=\"2\">b</det>", V{"<det nItem=\"1\">a</det>"}},
        {"<det nItem=\"1\">a</det>", V{}},
        {"<total/><det nItem=\"1\">a</det>", V{}},
        {"<det nItem=\"1\">a<total/></det>", V{}},
        {"<det nItem=\"1\">a</det></det><det nItem=\"2\">b</det><total/>", V{"<det nItem=\"1\">a</det>"}},
        {"<det nItem=\"1\">a</det><det nIt<det nItem=\"2\">b</det>em=\"3\">c</det><total/>",
         V{"<det nItem=\"1\">a</det>", "<det nItem=\"2\">b</det>", "<det nItem=\"3\">c</det>"}},
        {"<det nItem=\"1\">a</d<det nItem=\"2\">b</det>et><total/>",
         V{"<det nItem=\"1\">a</d<det nItem=\"2\">b</det>"}},
        {"<det nItem=\"1\">a</det>x</de<det nItem=\"2\">b</det>t><det nItem=\"3\">c</det><total/>",
         V{"<det nItem=\"1\">a</det>", "<det nItem=\"2\">b</det>"}},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(Itens(caso.documento), caso.itens) << caso.documento;
}

}  // namespace
