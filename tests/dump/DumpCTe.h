#pragma once

#include "dump/DumpWriter.h"
#include "fiscal/cte/pcteCTe.h"

namespace pcteCTe {

// The infCTeNorm group: its content groups and the transport modes.
void DumpInfCTeNorm(TDumpWriter& out, const TInfCTeNorm& norm, double versao);

}  // namespace pcteCTe
