#pragma once

#include "fiscal/common/FiscalObjectList.h"
#include "fiscal/common/pcnLeitor.h"

#include <functional>
#include <string_view>

// Calls read(item) for each item (from 1) of the repeated group tag cut at
// level nivel, in order; Grupo is the item's group. A group that starts
// before the previous item's group ends was found through a missing end tag
// (the cut then skips a few characters per item and finds the same or an
// overlapping group again): it ends the list, so the items never hold more
// text than the document.
template <class F>
void ForEachRepeatedGroup(TLeitor& Leitor, int nivel, std::u16string_view tag, F read)
{
    const char* previousEnd = nullptr;
    for (int item = 1; !Leitor.rExtrai(nivel, tag, {}, item).empty(); ++item) {
        const std::string_view group = Leitor.Grupo();
        if (previousEnd != nullptr && std::less<const char*>()(group.data(), previousEnd))
            return;
        previousEnd = group.data() + group.size();
        read(item);
    }
}

// A new item appended to a list, counted against the reader's budget.
template <class T>
T& NewItem(TLeitor& Leitor, TFiscalObjectList<T>& list)
{
    Leitor.SpendItem(sizeof(T));
    return list.New();
}
