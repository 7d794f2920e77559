#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "fiscal/common/pcnLeitor.h"
#include "fiscal/nfe/pcnNFe.h"

namespace pcnNFe {

// Reads the text in Leitor (one document: a bare NFe or one inside its
// protocol wrapper, entity-decoded and without the NF-e default namespace
// declaration) into a document.
class TNFeR {
public:
    explicit TNFeR(TNFe& AOwner) : NFe(AOwner) {}

    TLeitor Leitor;
    TNFe& NFe;

    // Always true when it returns. Raises EFiscalException when the document
    // has no key or no version, and the tag reader's conversion errors.
    bool LerXml();

private:
    void LerChaveEVersao();
    void LerIde();
    void LerNFref();
    void LerEmit();
    void LerAvulsa();
    void LerDest();
    void LerRetirada();
    void LerEntrega();
    void LerAutXML();
    void LerInfRespTec();
    void LerSignature();
    void LerInfNFeSupl();
    void LerProtNFe();

    // An address: a missing country reads as Brazil.
    void LerEndereco(TenderEmit& endereco);
    void LerLocal(TRetirada& local);
    // Whether the current group holds the field with a non-blank content.
    bool Presente(std::u16string_view TAG);
};

}  // namespace pcnNFe
