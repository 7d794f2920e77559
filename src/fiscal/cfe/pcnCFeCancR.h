#pragma once

#include "fiscal/cfe/pcnCFeCanc.h"
#include "fiscal/common/pcnLeitor.h"

namespace pcnCFeCanc {

// Reads the cancellation text in Leitor into a model, which it clears first.
class TCFeCancR {
public:
    explicit TCFeCancR(TCFeCanc& AOwner) : CFeCanc(AOwner) {}

    TLeitor Leitor;
    TCFeCanc& CFeCanc;

    // Always true when it returns; raises the tag reader's conversion errors.
    bool LerXml();

private:
    void LerInfCFe();
    void LerIde();
    void LerEmit();
    void LerDest();
    void LerTotal();
    void LerInfAdic();
};

}  // namespace pcnCFeCanc
