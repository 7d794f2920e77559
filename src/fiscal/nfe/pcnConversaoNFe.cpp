/*
 * Hooks the NF-e event-code reader into the shared event-type registry.
 */
#include "fiscal/nfe/pcnConversaoNFe.h"

#include "fiscal/common/EventTypeRegistry.h"

void RegisterNFeEventTypeConverter()
{
    RegisterTpEventoConverter(CodeToTpEventoNFe, u"NFe");
}
