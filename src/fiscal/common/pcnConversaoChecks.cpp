// The tables of the shared conversion module, checked once.
#include "fiscal/common/ConversionChecks.h"
#include "fiscal/common/pcnConversao.h"
#include "fiscal/common/pcnConversaoDocumento.h"
#include "fiscal/common/pcnConversaoEvento.h"
#include "fiscal/common/pcnConversaoImposto.h"
#include "fiscal/common/pcnConversaoPagamento.h"
#include "fiscal/common/pcnConversaoTransporte.h"

// pcnConversaoDocumento.h
static_assert(IsOneToOneTable(TipoAmbienteCodes));
// Each check runs at compile time, so editing a table in a way the check rejects stops the build
// rather than failing at run time.
static_assert(IsOneToOneTable(TipoNFeCodes));
static_assert(IsOneToOneTable(TipoEmissaoCodes));
static_assert(IsOneToOneTable(TipoImpressaoCodes));
static_assert(IsOneToOneTable(ProcessoEmissaoCodes));
static_assert(IsOneToOneTable(DestinoOperacaoCodes));
static_assert(IsOneToOneTable(ConsumidorFinalCodes));
static_assert(IsOneToOneTable(PresencaCompradorCodes));
static_assert(IsOneToOneTable(IndicadorPagamentoCodes));
static_assert(IsOneToOneTable(ECFModRefCodes));
static_assert(IsOneToOneTable(IndicadorProcessoCodes));
static_assert(IsOneToOneTable(IndicadorCodes));
// CRT reads both the empty code and 3 as crtRegimeNormal, so it is checked as a read table with
// its four entries counted, not as one-to-one. Adding or removing a code means changing this
// count.
static_assert(IsReadTable(CRTCodes) && CRTCodes.size() == 4);
// Likewise 0 and 3 both read as RTRegimeNormal, giving three entries for two values.
static_assert(IsReadTable(RegTribCodes) && RegTribCodes.size() == 3);
static_assert(IsOneToOneTable(RegTribISSQNCodes));
static_assert(IsOneToOneTable(IndRatISSQNCodes));
static_assert(IsOneToOneTable(IndIEDestCodes));
static_assert(IsOneToOneTable(TipoAutorCodes));
static_assert(IsOneToOneTable(IndOperacaoCodes));
static_assert(IsOneToOneTable(SituacaoDFeCodes));

// pcnConversaoEvento.h
static_assert(Ordinal(TpcnTpEvento::teCancInsucessoEntregaCTe) == 73, "74 event types");
// The last event type is pinned at ordinal 73, so the code table must hold all 74 types in ordinal
// order. A new event type needs its entry at the matching position and both counts raised.
static_assert(IsWriteTable(EventCodeTable) && EventCodeTable.size() == 74 && IsIndexedByOrdinal(EventCodeTable));
// Only 65 of the 74 event types have a name entry, and this count moves with that table alone.
static_assert(IsWriteTable(TpEventoNames) && TpEventoNames.size() == 65);

// pcnConversaoImposto.h
static_assert(IsOneToOneTable(OrigemMercadoriaCodes));
// Pinning the ordinals of cstVazio and cst74 ties the 33 values to the enumeration's order. The
// read and write tables each hold 25 entries.
static_assert(Ordinal(TpcnCSTIcms::cstVazio) == 17 && Ordinal(TpcnCSTIcms::cst74) == 32, "33 values");
static_assert(IsReadTable(CSTIcmsReadCodes) && CSTIcmsReadCodes.size() == 25);
static_assert(IsWriteTable(CSTIcmsWriteCodes) && CSTIcmsWriteCodes.size() == 25);
static_assert(IsWriteTable(CSTIcmsItemNumbers));
static_assert(IsOneToOneTable(CSOSNIcmsCodes));
// The CSOSN suffix table and the item-number table are checked only as write tables, with no count
// pinned.
static_assert(IsWriteTable(CSOSNIcmsGroupSuffixes));
static_assert(IsWriteTable(CSOSNIcmsItemNumbers));
static_assert(IsOneToOneTable(DeterminacaoBaseIcmsCodes));
static_assert(IsReadTable(DeterminacaoBaseIcmsSTCodes) && DeterminacaoBaseIcmsSTCodes.size() == 8);
static_assert(IsReadTable(MotivoDesoneracaoICMSCodes) && MotivoDesoneracaoICMSCodes.size() == 15);
static_assert(IsOneToOneTable(CstIpiCodes));
static_assert(IsOneToOneTable(CstPisCodes));
static_assert(IsOneToOneTable(CstCofinsCodes));
static_assert(IsOneToOneTable(IndSomaPISSTCodes));
static_assert(IsOneToOneTable(IndSomaCOFINSSTCodes));
static_assert(IsOneToOneTable(ISSQNcSitTribCodes));
static_assert(IsOneToOneTable(IndISSCodes));
static_assert(IsOneToOneTable(IndIncentivoCodes));
static_assert(IsOneToOneTable(IndicadorTotalCodes));
static_assert(IsOneToOneTable(IndRegraCodes));

// pcnConversaoPagamento.h
static_assert(IsOneToOneTable(FormaPagamentoCodes));
// A fixed size also pins the card-brand read table, so its 29 entries can change only together
// with this line.
static_assert(IsReadTable(BandeiraCartaoCodes) && BandeiraCartaoCodes.size() == 29);
static_assert(IsOneToOneTable(TpIntegraCodes));
static_assert(IsOneToOneTable(CodigoMPCodes));

// pcnConversaoTransporte.h
static_assert(IsOneToOneTable(ModalCodes));
static_assert(IsOneToOneTable(TipoRodadoCodes));
static_assert(IsOneToOneTable(TipoCarroceriaCodes));
static_assert(IsOneToOneTable(PropCodes));
static_assert(IsOneToOneTable(ModeloNFCodes));
static_assert(IsOneToOneTable(UnidTranspCodes));
static_assert(IsOneToOneTable(UnidCargaCodes));
static_assert(IsOneToOneTable(UnidMedCodes));
static_assert(IsOneToOneTable(TipoNavegacaoCodes));
static_assert(IsOneToOneTable(TipoViaTranspCodes));
static_assert(IsOneToOneTable(TipoIntermedioCodes));

// pcnConversao.h
static_assert(IsOneToOneTable(SchemaDFeNames));
