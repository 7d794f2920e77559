// Bytes as the text of an NF-e event file, read as the event holder reads it
// (CheckEventRead).
#include "fiscal/common/CodePage.h"
#include "fiscal/nfe/NFeHolder.h"
#include "fuzz/FuzzCheck.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static TNFeHolder holder;
    CheckEventRead(holder.EventoNFe(),
                   AnsiBytesToText(std::string_view(reinterpret_cast<const char*>(data), size)));
    return 0;
}
