/*
 * Writes a loaded TCFeCanc model as dump text in the same manner as the TCFe dump, reusing the
 * pcnCFe tables for ide, the emitter address and obsFisco. Files are loaded through DumpLoad and
 * WriteDocument.
 */
#include "dump/DumpLoad.h"
#include "dump/DumpWriter.h"
#include "dump/FiscalDump.h"
#include "fiscal/cfe/pcnCFeCancCampos.h"
#include "fiscal/common/pcnSignature.h"

namespace pcnCFeCanc {
namespace {

void DumpCFeCanc(TDumpWriter& out, const TCFeCanc& canc)
{
    out.Fields(u"infCFe", CamposInfCFe, canc.infCFe);
    {
        TDumpGroup scope(out, u"ide");
        out.Fields({}, pcnCFe::CamposIdeEmissao, canc.ide);
        out.Fields({}, pcnCFe::CamposIdeCaixa, canc.ide);
    }
    {
        TDumpGroup scope(out, u"emit");
        out.Fields({}, CamposEmit, canc.Emit);
        out.Fields(u"enderEmit", pcnCFe::CamposEnderEmit, canc.Emit.EnderEmit);
    }
    out.Fields(u"dest", CamposDest, canc.Dest);
    out.Fields(u"total", CamposTotal, canc.Total);
    // The slash path names obsFisco under infAdic without opening an infAdic group; nothing else
    // of infAdic is written.
    out.FieldList(u"infAdic/obsFisco", canc.InfAdic.obsFisco, pcnCFe::CamposObsFisco);
    out.Fields(u"Signature", CamposSignature, canc.signature);
}

}  // namespace
}  // namespace pcnCFeCanc

std::string DumpCFeCancFile(const std::filesystem::path& file, TDumpOf of)
{
    pcnCFeCanc::TCFeCanc canc;
    return DumpLoad([&] { canc.LoadFromFile(file); },
                    [&](TDumpWriter& out) { WriteDocument(out, of, canc, &pcnCFeCanc::DumpCFeCanc); });
}
