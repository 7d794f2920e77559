/*
 * Writes the events of a CT-e event file as dump text. DumpEventoCTeFile reads the file with
 * LerXML inside DumpLoad, records the boolean result, and writes each Evento item through
 * DumpEvento. Each event shows infEvento with its derived descriptions and detEvento, then the
 * signature and the return info.
 */
#include "dump/DumpLoad.h"
#include "dump/DumpWriter.h"
#include "dump/FiscalDump.h"
#include "fiscal/common/pcnSignature.h"
#include "fiscal/cte/pcteEnvEventoCTe.h"
#include "fiscal/cte/pcteEventoCTeCampos.h"

#include <functional>

namespace pcteEventoCTe {
namespace {

void DumpDetEvento(TDumpWriter& out, const TDetEvento& det)
{
    TDumpGroup scope(out, u"detEvento");
    out.Fields({}, CamposDetEvento, det);
    out.FieldList(u"infCorrecao", det.infCorrecao, CamposInfCorrecao);
    out.List(u"infGTV", det.infGTV, [](TDumpWriter& item, const TInfGTVCollectionItem& gtv) {
        item.Fields({}, CamposInfGTV, gtv);
        item.FieldList(u"infEspecie", gtv.infEspecie, CamposInfEspecie);
        item.Fields(u"rem", CamposInfRemDest, gtv.rem);
        item.Fields(u"dest", CamposInfRemDest, gtv.dest);
    });
    out.FieldList(u"infEntrega", det.infEntrega, CamposInfEntrega);
}

void DumpEvento(TDumpWriter& out, const TInfEventoCollectionItem& evento)
{
    {
        TDumpGroup scope(out, u"infEvento");
        out.Fields({}, CamposInfEvento, evento.InfEvento);
        // DescEvento and TipoEvento are method results rather than table fields, so they are
        // written as lines after the table.
        out.Line(u"DescEvento", evento.InfEvento.DescEvento());
        out.Line(u"TipoEvento", evento.InfEvento.TipoEvento());
        DumpDetEvento(out, evento.InfEvento.detEvento);
    }
    out.Fields(u"Signature", CamposSignature, evento.signature);
    out.Fields(u"retInfEvento", CamposRetInfEvento, evento.RetInfEvento);
}

}  // namespace
}  // namespace pcteEventoCTe

std::string DumpEventoCTeFile(const std::filesystem::path& file, TDumpOf of)
{
    pcteEventoCTe::TEventoCTe holder;
    // lido stays false when LerXML throws, because the assignment never completes; the LerXML line
    // then reads false beside the load error.
    bool lido = false;
    return DumpLoad([&] { lido = holder.LerXML(file); },
                    [&](TDumpWriter& out) {
                        out.Line(u"LerXML", lido ? u"true" : u"false");
                        // std::identity makes each list item its own model, so no member is
                        // selected.
                        WriteDocuments(out, u"Evento", of, holder.Evento, std::identity(), &pcteEventoCTe::DumpEvento);
                    });
}
