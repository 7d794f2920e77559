#include "fiscal/cte/pcteRetEnvEventoCTe.h"

#include "fiscal/cte/pcteEventoCTeCampos.h"

namespace pcteEventoCTe {

bool TRetEventoCTe::LerXml() noexcept
{
    bool result = false;
    try {
        result = LerEvento();
        result = LerRetorno() || result;
    } catch (...) {
        return false;
    }
    return result;
}

bool TRetEventoCTe::LerEvento()
{
    if (Leitor.rExtrai(1, u"eventoCTe").empty() && Leitor.rExtrai(1, u"evento").empty())
        return false;
    if (!Leitor.rExtrai(2, u"infEvento").empty()) {
        InfEvento.Id = AsText(Leitor.rAtributo(u"Id=", u"infEvento"));
        ReadFields(Leitor, CamposInfEvento, InfEvento);
        if (!Leitor.rExtrai(3, u"detEvento").empty())
            LerDetEvento();
    }
    if (!Leitor.rExtrai(2, u"Signature").empty())
        ReadSignature(Leitor, signature);
    return true;
}

void TRetEventoCTe::LerDetEvento()
{
    InfEvento.versaoEvento = AsText(Leitor.rAtributo(u"versaoEvento", u"detEvento"));
    ReadFields(Leitor, CamposDetEvento, InfEvento.detEvento);
    LerInfCorrecao();
    LerInfGTV();
    LerInfEntrega();
}

void TRetEventoCTe::LerInfCorrecao()
{
    for (int i = 1; !Leitor.rExtrai(4, u"infCorrecao", {}, i).empty(); ++i)
        ReadFields(Leitor, CamposInfCorrecao, InfEvento.detEvento.infCorrecao.New());
}

void TRetEventoCTe::LerInfGTV()
{
    for (int i = 1; !Leitor.rExtrai(4, u"infGTV", {}, i).empty(); ++i) {
        TInfGTVCollectionItem& gtv = InfEvento.detEvento.infGTV.New();
        ReadFields(Leitor, CamposInfGTV, gtv);
        for (int j = 1; !Leitor.rExtrai(5, u"infEspecie", {}, j).empty(); ++j)
            ReadFields(Leitor, CamposInfEspecie, gtv.infEspecie.New());
        if (!Leitor.rExtrai(5, u"rem").empty())
            ReadFields(Leitor, CamposInfRemDest, gtv.rem);
        if (!Leitor.rExtrai(5, u"dest").empty())
            ReadFields(Leitor, CamposInfRemDest, gtv.dest);
    }
}

void TRetEventoCTe::LerInfEntrega()
{
    for (int i = 1; !Leitor.rExtrai(4, u"infEntrega", {}, i).empty(); ++i)
        ReadFields(Leitor, CamposInfEntrega, InfEvento.detEvento.infEntrega.New());
}

bool TRetEventoCTe::LerRetorno()
{
    if (Leitor.rExtrai(1, u"retEnvEvento").empty() && Leitor.rExtrai(1, u"retEventoCTe").empty() &&
        Leitor.rExtrai(1, u"retEvento").empty())
        return false;
    versao = AsText(Leitor.rAtributo(u"versao"));
    for (int i = 1;; ++i) {
        std::u16string entrada(Leitor.rExtrai(2, u"infEvento", {}, i));
        if (entrada.empty())
            break;
        TRetInfEvento& ret = retEvento.New().RetInfEvento;
        ret.XML = std::move(entrada);
        ret.Id = AsText(Leitor.rAtributo(u"Id", u"infEvento"));
        ReadFields(Leitor, CamposRetInfEvento, ret);
        tpAmb = ret.tpAmb;
        cStat = ret.cStat;
        xMotivo = ret.xMotivo;
    }
    if (retEvento.Count() == 0)
        retEvento.New();
    return true;
}

}  // namespace pcteEventoCTe
