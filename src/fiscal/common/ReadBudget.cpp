#include "fiscal/common/ReadBudget.h"

#include "fiscal/common/FiscalException.h"
#include "fiscal/common/FiscalUtilStrings.h"

#include <limits>

TReadBudget::TReadBudget(std::size_t loadedBytes)
    : FLeft(loadedBytes > (std::numeric_limits<std::size_t>::max() - kBytesPerLoad) / kBytesPerLoadedByte
                ? std::numeric_limits<std::size_t>::max()
                : kBytesPerLoad + loadedBytes * kBytesPerLoadedByte)
{
}

void TReadBudget::Spend(std::size_t bytes)
{
    if (bytes > FLeft)
        throw EFiscalException(u"Documento recusado: seus campos e listas ocupariam mais de " +
                               IntToText(kBytesPerLoadedByte) + u" vezes o seu tamanho");
    FLeft -= bytes;
}
