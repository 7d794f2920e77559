/*
 * Builds the exception from UTF-16 text, keeping its UTF-8 form for what().
 */
#include "fiscal/common/FiscalException.h"

#include "fiscal/common/FiscalUtilEncoding.h"

EFiscalException::EFiscalException(std::u16string message)
    : std::runtime_error(TextToUtf8Bytes(message)),
      message_(std::make_shared<const std::u16string>(std::move(message)))
{
}
