/*
 * Registers the CT-e event-code reader under "CTe" in the shared registry.
 */
#include "fiscal/cte/pcteConversaoCTe.h"

#include "fiscal/common/EventTypeRegistry.h"

void RegisterCTeEventTypeConverter()
{
    RegisterTpEventoConverter(CodeToTpEventoCTe, u"CTe");
}
