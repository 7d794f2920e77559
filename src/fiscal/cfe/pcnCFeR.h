#pragma once

#include "fiscal/cfe/pcnCFe.h"
#include "fiscal/common/pcnLeitor.h"

#include <string_view>

namespace pcnCFe {

// Reads the receipt text in Leitor into a model. A SAT-issued receipt (one
// with "<nserieSAT>") clears the model first; otherwise the caller clears it.
class TCFeR {
public:
    explicit TCFeR(TCFe& AOwner) : CFe(AOwner) {}

    TLeitor Leitor;
    TCFe& CFe;

    // Always true when it returns; raises the tag reader's conversion errors
    // and EConvertError for an item number that is not a number.
    bool LerXml();

private:
    void LerInfCFe();
    void LerIde();
    void LerEmit();
    void LerDest();
    void LerEntrega();
    void LerItens(const TLeitor::TTexto& Documento);
    void LerItem(const TLeitor::TTexto& Documento, std::string_view Item);
    void LerProd(TProd& Prod);
    void LerImposto(TImposto& Imposto);
    void LerTotal();
    void LerPgto();
    void LerInfAdic();
    void LerObsFisco();
    void LerSignature();

    // The layout version in ten-thousandths, for the version gates.
    double Versao() const { return static_cast<double>(CFe.infCFe.versao.Units); }
};

}  // namespace pcnCFe
