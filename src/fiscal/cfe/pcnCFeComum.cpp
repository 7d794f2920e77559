/*
 * Splits one stored date-time into its date and time parts, resets an ide's per-sale values, and
 * turns an infCFe Id into its key.
 */
#include "fiscal/cfe/pcnCFeComum.h"

#include "fiscal/common/FiscalUtilStrings.h"

#include <cmath>

namespace pcnCFe {

TDateTime TDataHoraEmissao::dEmi() const
{
    return TDateTime{std::trunc(FDataHora.Value)};
}

TDateTime TDataHoraEmissao::hEmi() const
{
    return TDateTime{FDataHora.Value - std::trunc(FDataHora.Value)};
}

void TDataHoraEmissao::SetdEmi(TDateTime value)
{
    // Example: with 45000.75 stored, SetdEmi(45001.3) keeps the time 0.75 and stores 45001.75.
    FDataHora.Value = std::trunc(value.Value) + hEmi().Value;
}

void TDataHoraEmissao::SethEmi(TDateTime value)
{
    FDataHora.Value = dEmi().Value + (value.Value - std::trunc(value.Value));
}

void TIdeSAT::ClearSessao()
{
    cNF = 0;
    nCFe = 0;
    static_cast<TDataHoraEmissao&>(*this) = TDataHoraEmissao();
    cDV = 0;
    assinaturaQRCODE.clear();
}

std::u16string ChaveDoId(std::u16string_view Id)
{
    // Example: "CFe123" is upper-cased to "CFE123" and becomes "123".
    return RemoveAllOccurrences(u"CFE", UpperAZ(Id));
}

}  // namespace pcnCFe
