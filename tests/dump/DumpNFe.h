#pragma once

#include <array>
#include <string_view>

#include "dump/DumpWriter.h"
#include "fiscal/nfe/pcnNFe.h"

namespace pcnNFe {

// Every entry of a list, by the fields of its table.
template <class L, class T, std::size_t N>
void ListFields(TDumpWriter& out, std::u16string_view name, const L& list,
                const std::array<FieldEntry<T>, N>& campos)
{
    out.List(name, list, [&](TDumpWriter& item, const T& value) { item.Fields({}, campos, value); });
}

// One item with its product and taxes.
void DumpItem(TDumpWriter& out, const TDetCollectionItem& item, double versao);

}  // namespace pcnNFe
