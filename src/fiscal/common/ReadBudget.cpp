/*
 * Budgets are a multiple of a size plus a floor, saturating instead of wrapping, and are counted
 * down until a request exceeds what is left. A 10,000-byte document gets 8 × 10,000 + 65,536 =
 * 145,536 bytes.
 */
#include "fiscal/common/ReadBudget.h"

#include "fiscal/common/FiscalException.h"
#include "fiscal/common/FiscalUtilStrings.h"

#include <algorithm>
#include <limits>

namespace {

constexpr std::size_t kMiB = std::size_t{1} << 20;

// bytes times the multiple, and extra, without overflowing.
std::size_t Share(std::size_t bytes, std::size_t extra)
{
    constexpr std::size_t most = std::numeric_limits<std::size_t>::max();
    return bytes > (most - extra) / TReadBudget::kBytesPerByte ? most : bytes * TReadBudget::kBytesPerByte + extra;
}

} // namespace

TReadBudget TReadBudget::ForLoad(std::size_t loadedBytes)
{
    return TReadBudget(Share(loadedBytes, kMiB));
}

TReadBudget TReadBudget::ForDocument(std::size_t documentBytes)
{
    return TReadBudget(std::min(Share(documentBytes, 64 * 1024), 64 * kMiB));
}

void TReadBudget::Spend(std::size_t bytes)
{
    // A refused request deducts nothing; spending exactly what is left is allowed and leaves zero.
    if (bytes > FLeft)
        throw EFiscalException(u"Documento recusado: seus campos e listas ocupariam mais de " +
                               IntToText(kBytesPerByte) + u" vezes o seu tamanho");
    FLeft -= bytes;
}
