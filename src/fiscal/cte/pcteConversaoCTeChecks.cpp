// The CT-e code tables, checked once.
#include "fiscal/common/ConversionChecks.h"
#include "fiscal/cte/pcteConversaoCTe.h"

// pcteConversaoCTe.h
static_assert(IsOneToOneTable(VersaoCTeCodes));
// Each assertion is evaluated at compile time, so a table that fails its check stops the build
// instead of misbehaving when a code is converted. Every table named here must therefore be usable
// in a constant expression.
static_assert(IsOneToOneTable(ModeloCTeCodes));
static_assert(IsOneToOneTable(FormaPagamentoCTeCodes));
static_assert(IsOneToOneTable(TipoCTeCodes));
static_assert(IsOneToOneTable(TipoServicoCodes));
static_assert(IsOneToOneTable(RetiraCodes));
static_assert(IsOneToOneTable(TomadorCodes));
static_assert(IsOneToOneTable(LotacaoCodes));
static_assert(IsOneToOneTable(DirecaoCodes));
static_assert(IsOneToOneTable(TipoTrafegoCodes));
static_assert(IsOneToOneTable(TipoDataPeriodoCodes));
static_assert(IsOneToOneTable(TipoHorarioIntervaloCodes));
static_assert(IsOneToOneTable(TipoDocumentoCodes));
static_assert(IsOneToOneTable(TipoDocumentoAnteriorCodes));
static_assert(IsOneToOneTable(TipoPropriedadeCodes));
static_assert(IsOneToOneTable(TrafegoMutuoCodes));
static_assert(IsOneToOneTable(IndNegociavelCodes));
static_assert(IsOneToOneTable(TipoVeiculoCodes));
static_assert(IsOneToOneTable(RspSegCodes));
static_assert(IsOneToOneTable(EspecieCodes));
static_assert(IsOneToOneTable(PInfManuCodes));
// This table is held to IsReadTable instead of IsOneToOneTable, and its size is pinned at 10.
// Adding or dropping an entry fails the build until this count is changed too.
static_assert(IsReadTable(PInfManuVe200Codes) && PInfManuVe200Codes.size() == 10);
static_assert(IsOneToOneTable(PUniMedCodes));
static_assert(IsOneToOneTable(TpFretamentoCodes));
static_assert(IsOneToOneTable(TpCompCodes));
static_assert(IsOneToOneTable(TpNumerarioCodes));
static_assert(IsOneToOneTable(CRTCTeCodes));
static_assert(IsOneToOneTable(TpMotivoCodes));
// Likewise pinned, at 14 entries, and the table must also pass AgreesWithEventCodeTable.
static_assert(IsReadTable(TpEventoCTeCodes) &&
              TpEventoCTeCodes.size() == 14 && AgreesWithEventCodeTable(TpEventoCTeCodes));
