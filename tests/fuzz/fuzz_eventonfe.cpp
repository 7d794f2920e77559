// Bytes as the text of an NF-e event file, read as the event holder reads
// it: the read never raises, and it appends one event exactly when it says
// it found one. The holder lives on from input to input, as in the agent.
#include "fiscal/common/CodePage.h"
#include "fiscal/nfe/NFeHolder.h"
#include "fuzz/FuzzCheck.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static TNFeHolder holder;
    pcnEventoNFe::TEventoNFe& eventos = holder.EventoNFe();
    const std::u16string text = AnsiBytesToText(std::string_view(reinterpret_cast<const char*>(data), size));
    if (eventos.Evento.Count() > 100)
        eventos.Evento.Clear();
    const int before = eventos.Evento.Count();
    bool found = false;
    try {
        found = eventos.LerXMLFromString(text);
    } catch (const std::exception& e) {
        FuzzFailure(e.what());
    }
    FuzzCheck(eventos.Evento.Count() == before + (found ? 1 : 0), "one event per text that holds one");
    return 0;
}
