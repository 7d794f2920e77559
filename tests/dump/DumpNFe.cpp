#include "dump/DumpLoad.h"
#include "dump/DumpWriter.h"
#include "dump/FiscalDump.h"
#include "fiscal/common/pcnSignature.h"
#include "fiscal/nfe/NFeHolder.h"
#include "fiscal/nfe/pcnNFeCampos.h"

namespace pcnNFe {
namespace {

void DumpLocal(TDumpWriter& out, std::u16string_view group, const TRetirada& local)
{
    TDumpGroup scope(out, group);
    out.Fields({}, CamposLocalParte, local);
    out.Fields({}, CamposEndereco, static_cast<const TenderEmit&>(local));
    out.Fields({}, CamposLocalContato, local);
}

void DumpNFe(TDumpWriter& out, const TNFe& nfe)
{
    const double versao = nfe.infNFe.Versao();
    {
        TDumpGroup scope(out, u"infNFe");
        out.Line(u"Id", nfe.infNFe.ID);
        out.Line(u"versao", FieldText(versao));
    }
    {
        TDumpGroup scope(out, u"ide");
        out.Fields({}, CamposIde, nfe.Ide, versao);
        out.List(u"NFref", nfe.Ide.NFref, [](TDumpWriter& item, const TNFrefCollectionItem& ref) {
            item.Fields({}, CamposNFref, ref);
            item.Fields(u"refNF", CamposRefNF, ref.RefNF);
            item.Fields(u"refNFP", CamposRefNFP, ref.RefNFP);
            item.Fields(u"refECF", CamposRefECF, ref.RefECF);
        });
    }
    {
        TDumpGroup scope(out, u"emit");
        out.Fields({}, CamposEmit, nfe.Emit);
        out.Fields(u"enderEmit", CamposEndereco, nfe.Emit.EnderEmit);
    }
    out.Fields(u"avulsa", CamposAvulsa, nfe.Avulsa);
    {
        TDumpGroup scope(out, u"dest");
        out.Fields({}, CamposDest, nfe.Dest, versao);
        out.Fields(u"enderDest", CamposEndereco, nfe.Dest.EnderDest);
    }
    DumpLocal(out, u"retirada", nfe.Retirada);
    DumpLocal(out, u"entrega", nfe.Entrega);
    out.List(u"autXML", nfe.autXML, [](TDumpWriter& item, const TautXMLCollectionItem& aut) {
        item.Fields({}, CamposAutXML, aut);
    });
    out.Fields(u"infRespTec", CamposInfRespTec, nfe.infRespTec);
    out.Fields(u"Signature", CamposSignature, nfe.signature);
    out.Fields(u"infNFeSupl", CamposInfNFeSupl, nfe.infNFeSupl);
    out.Fields(u"protNFe", CamposProtNFe, nfe.procNFe);
}

}  // namespace
}  // namespace pcnNFe

std::string DumpNFeFile(const std::filesystem::path& file)
{
    TNFeHolder holder;
    TNotasFiscais& notas = holder.NotasFiscais();
    return DumpLoad([&] { notas.LoadFromFile(file); },
                    [&](TDumpWriter& out) {
                        out.List(u"NFe", notas, [](TDumpWriter& item, const NotaFiscal& nota) {
                            pcnNFe::DumpNFe(item, nota.NFe);
                        });
                    });
}
