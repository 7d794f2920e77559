#pragma once

#include <string>

#include "fiscal/common/pcnConversao.h"

namespace pcteCTe {

// The substitution of an earlier document.
struct TInfCteSub {
    TIndicador indAlteraToma{};
};

// The content of a normal document (the infCTeNorm group).
struct TInfCTeNorm {
    TInfCteSub infCteSub;
    std::u16string refCTeCanc;
};

}  // namespace pcteCTe
