/*
 * Writes the events of an NF-e event file as dump text. The event collection kept by a TNFeHolder
 * is read with LerXML inside DumpLoad, and each item is written through DumpEvento under the name
 * evento.
 */
#include "dump/DumpLoad.h"
#include "dump/DumpWriter.h"
#include "dump/FiscalDump.h"
#include "fiscal/common/CodePage.h"
#include "fiscal/common/ProcessFormats.h"
#include "fiscal/nfe/NFeHolder.h"
#include "fiscal/nfe/pcnEventoNFeCampos.h"

#include <functional>

namespace pcnEventoNFe {
namespace {

void DumpEvento(TDumpWriter& out, const TInfEventoCollectionItem& evento)
{
    const TInfEvento& infEvento = evento.InfEvento;
    {
        TDumpGroup scope(out, u"infEvento");
        out.Fields({}, CamposInfEvento, infEvento);
        out.Line(u"DescEvento", infEvento.DescEvento());
        const TDetEvento& detEvento = infEvento.detEvento;
        // detEvento opens inside the infEvento block and closes with it, so dest and autXML nest
        // under infEvento/detEvento.
        TDumpGroup detalhe(out, u"detEvento");
        out.Fields({}, CamposDetEvento, detEvento);
        out.Fields(u"dest", CamposDestinatario, detEvento.dest);
        out.FieldList(u"autXML", detEvento.autXML, CamposAutXML);
    }
    out.Fields(u"Signature", CamposSignature, evento.signature);
    // retEvento stays open to the end, so the XML line falls inside it; the raw XML bytes are
    // converted with AnsiBytesToText before they are written.
    TDumpGroup scope(out, u"retEvento");
    out.Fields({}, CamposRetInfEvento, evento.RetInfEvento);
    out.Line(u"XML", AnsiBytesToText(evento.RetInfEvento.XML));
}

}  // namespace
}  // namespace pcnEventoNFe

std::string DumpEventoNFeFile(const std::filesystem::path& file, TDumpOf of)
{
    const ProcessFormats formatos;  // the agent's: the event version is written with them
    TNFeHolder holder;
    pcnEventoNFe::TEventoNFe& eventos = holder.EventoNFe();
    return DumpLoad([&] { eventos.LerXML(file); },
                    [&](TDumpWriter& out) {
                        WriteDocuments(out, u"evento", of, eventos.Evento, std::identity(), &pcnEventoNFe::DumpEvento);
                    });
}
