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

    // The address fields, read alike in addresses and in pick-up and delivery places.
    void LerCamposEndereco(TenderEmit& endereco);
    // An address: a missing country reads as Brazil.
    void LerEndereco(TenderEmit& endereco);
    void LerLocal(TRetirada& local);

    // Fields of the current group, as the model stores them.
    std::u16string LerTexto(std::u16string_view TAG);
    std::u16string LerEsp(std::u16string_view TAG);
    std::int32_t LerInteiro(std::u16string_view TAG);
    TDateTime LerData(TpcnTipoCampo Tipo, std::u16string_view TAG);
    Currency LerMoeda(TpcnTipoCampo Tipo, std::u16string_view TAG);
    // The field's code through its conversion; an unknown code gives the
    // conversion's value for a code it lacks.
    template <class E>
    E LerCodigo(E (*CodeTo)(bool& ok, std::u16string_view s), std::u16string_view TAG)
    {
        bool ok = false;
        return CodeTo(ok, LerTexto(TAG));
    }
};

}  // namespace pcnNFe
