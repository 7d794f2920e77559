#include "fiscal/nfe/pcnRetEnvEventoNFe.h"

#include "fiscal/common/CodePage.h"
#include "fiscal/common/DFeUtil.h"
#include "fiscal/nfe/pcnEventoNFeCampos.h"

namespace pcnEventoNFe {

bool TRetEventoNFe::LerXml() noexcept
{
    try {
        const bool evento = LerEvento();
        const bool retorno = LerRetorno();
        return evento || retorno;
    } catch (...) {
        return false;
    }
}

bool TRetEventoNFe::LerEvento()
{
    if (Leitor.rExtrai(1, u"evento").empty())
        return false;
    if (!Leitor.rExtrai(2, u"infEvento").empty()) {
        ReadFields(Leitor, CamposInfEvento, InfEvento);
        if (!Leitor.rExtrai(3, u"detEvento").empty()) {
            TDetEvento& detEvento = InfEvento.detEvento;
            ReadFields(Leitor, CamposDetEvento, detEvento);
            if (!Leitor.rExtrai(4, u"dest").empty())
                ReadFields(Leitor, CamposDestinatario, detEvento.dest);
            for (int i = 1; !Leitor.rExtrai(4, u"autXML", {}, i).empty(); ++i)
                ReadFields(Leitor, CamposAutXML, detEvento.autXML.New());
        }
    }
    if (!Leitor.rExtrai(2, u"Signature").empty())
        ReadSignature(Leitor, signature);
    return true;
}

bool TRetEventoNFe::LerRetorno()
{
    if (Leitor.rExtrai(1, u"retEnvEvento").empty() && Leitor.rExtrai(1, u"retEvento").empty())
        return false;
    ReadFields(Leitor, CamposRetEvento, *this);
    for (int i = 1;; ++i) {
        const std::u16string_view entrada = Leitor.rExtrai(2, u"infEvento", {}, i);
        if (entrada.empty())
            break;
        TRetInfEvento& retorno = retEvento.New().RetInfEvento;
        retorno.XML = TextToAnsiBytes(EncodeXmlAsUtf8(entrada));
        ReadFields(Leitor, CamposRetInfEvento, retorno);
        for (int j = 1; !Leitor.rExtrai(3, u"chNFePend", {}, j).empty(); ++j)
            ReadFields(Leitor, CamposChNFePend, retorno.chNFePend.New());
    }
    return true;
}

}  // namespace pcnEventoNFe
