#pragma once

#include "fiscal/cfe/pcnCFe.h"
#include "fiscal/cfe/pcnCFeCanc.h"

// Holds the receipt and the cancellation models for the life of the program.
class TSATHolder {
public:
    TSATHolder() = default;
    TSATHolder(const TSATHolder&) = delete;
    TSATHolder& operator=(const TSATHolder&) = delete;

    pcnCFe::TCFe& CFe() { return FCFe; }
    const pcnCFe::TCFe& CFe() const { return FCFe; }
    pcnCFeCanc::TCFeCanc& CFeCanc() { return FCFeCanc; }
    const pcnCFeCanc::TCFeCanc& CFeCanc() const { return FCFeCanc; }

private:
    pcnCFe::TCFe FCFe;
    pcnCFeCanc::TCFeCanc FCFeCanc;
};
