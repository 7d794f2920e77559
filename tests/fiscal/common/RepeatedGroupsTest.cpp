#include "fiscal/common/RepeatedGroups.h"
#include "support/Repeat.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The content of each item ForEachRepeatedGroup gives for g at level 1.
std::vector<std::string> Items(const std::string& document)
{
    TLeitor leitor;
    leitor.SetArquivo(document);
    std::vector<std::string> items;
    ForEachRepeatedGroup(leitor, 1, u"g", [&](int item) {
        EXPECT_EQ(item, static_cast<int>(items.size()) + 1);
        items.emplace_back(leitor.Grupo());
    });
    return items;
}

TEST(RepeatedGroups, ReadsEveryItemOfWellFormedGroupsInOrder)
{
    EXPECT_EQ(Items("<r><g>1</g><x/><g a=\"2\">2</g><g>3</g:y></r>"),
              (std::vector<std::string>{"<g>1</g>", "<g a=\"2\">2</g>", "<g>3</g:"}));
    EXPECT_TRUE(Items("<r><h>1</h></r>").empty());
}

// Without "</g>" every item skips only a few characters, so the plain loop
// finds the same or overlapping groups again and again: as many items as
// characters, each holding most of the document.
TEST(RepeatedGroups, AGroupFoundAgainEndsTheList)
{
    EXPECT_EQ(Items("<r>" + Repeat("<g>v", 20000) + "</g:x></r>").size(), 1u);
    EXPECT_EQ(Items("<r><g>1</g><g>2" + Repeat("<g>v", 20000) + "</g:x></r>").size(), 2u);
}

} // namespace
