// Bytes as the text of a CT-e event file, read as the event holder reads it
// (CheckEventRead); the holder keeps the text whatever it finds.
#include "fiscal/common/CodePage.h"
#include "fiscal/cte/CTeHolder.h"
#include "fuzz/FuzzCheck.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static TCTeHolder holder;
    const std::u16string text = AnsiBytesToText(std::string_view(reinterpret_cast<const char*>(data), size));
    CheckEventRead(holder.EventoCTe(), text);
    FuzzCheck(holder.EventoCTe().XML == text, "the text is kept");
    return 0;
}
