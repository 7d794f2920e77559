/*
 * Writes the layout-version attribute.
 */
#include "fiscal/cte/pcteCTe.h"

#include "fiscal/common/FiscalUtilFormat.h"

namespace pcteCTe {

std::u16string TInfCTe::VersaoStr() const
{
    // Example: versao 3 gives versao="3.00"; a versao of 0 or less writes 2.
    return u"versao=\"" + FormatFloatWithSeparator(versao > 0 ? versao : 2, u'.', u"#0.00") + u"\"";
}

}  // namespace pcteCTe
