#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "dump/DumpWriter.h"
#include "fiscal/cte/pcteCTe.h"

namespace pcteCTe {

// Each item of a list whose items are the table's fields alone.
template <class L, class G, std::size_t N>
void DumpList(TDumpWriter& out, std::u16string_view name, const L& list, const std::array<FieldEntry<G>, N>& table,
              double versao = 0)
{
    out.List(name, list, [&](TDumpWriter& item, const G& values) { item.Fields({}, table, values, versao); });
}

// The infCTeNorm group: its content groups and the transport modes.
void DumpInfCTeNorm(TDumpWriter& out, const TInfCTeNorm& norm, double versao);

}  // namespace pcteCTe
