// The NF-e code tables, checked once.
#include "fiscal/common/ConversionChecks.h"
#include "fiscal/nfe/pcnConversaoNFe.h"

// pcnConversaoNFe.h
static_assert(IsOneToOneTable(ModeloDFCodes));
// Each table must map codes and values one to one, which is checked at compile time.
static_assert(IsOneToOneTable(FinalidadeNFeCodes));
static_assert(IsOneToOneTable(TipoOperacaoCodes));
static_assert(IsOneToOneTable(CondicaoVeiculoCodes));
static_assert(IsOneToOneTable(TipoArmaCodes));
static_assert(IsOneToOneTable(IndEscalaCodes));
static_assert(IsOneToOneTable(ModalidadeFreteCodes));
static_assert(IsOneToOneTable(AutorizacaoCodes));
static_assert(IsOneToOneTable(IndIntermedCodes));
static_assert(IsOneToOneTable(TpAtoCodes));
static_assert(IsOneToOneTable(IndImportCodes));
static_assert(IsOneToOneTable(MotRedAdRemCodes));
// The event table only has to be a valid read table, must hold exactly 29 entries and must agree
// with the shared event code table; adding an entry means raising the count.
static_assert(IsReadTable(TpEventoNFeCodes) &&
              TpEventoNFeCodes.size() == 29 && AgreesWithEventCodeTable(TpEventoNFeCodes));
