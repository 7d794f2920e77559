#pragma once

#include "dump/DumpWriter.h"
#include "fiscal/nfe/pcnNFe.h"

namespace pcnNFe {

// One item with its product and taxes.
void DumpItem(TDumpWriter& out, const TDetCollectionItem& item, double versao);

}  // namespace pcnNFe
