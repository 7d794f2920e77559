/*
 * Keeps one process-wide list of event-type converters keyed by document kind, matched on A-Z
 * upper-cased names; the free functions all forward to it.
 */
#include "fiscal/common/EventTypeRegistry.h"

#include "fiscal/common/FiscalUtilStrings.h"

#include <algorithm>
#include <utility>

namespace {

TEventTypeRegistry& ProcessRegistry()
{
    // Built on first call, so it exists whatever the order of static initialisation.
    static TEventTypeRegistry registry;
    return registry;
}

} // namespace

void TEventTypeRegistry::Register(TStrToTpEvento converter, std::u16string_view kind)
{
    if (converter == nullptr)
        return;
    std::u16string key = UpperAZ(kind);
    const bool known = std::ranges::any_of(entries_, [&](const TStrToTpEventoDFe& e) { return e.NomeDFe == key; });
    // The first converter registered for a kind stays, and later ones are dropped without notice.
    if (!known)
        entries_.push_back({converter, std::move(key)});
}

TpcnTpEvento TEventTypeRegistry::Convert(bool& ok, std::u16string_view s, std::u16string_view kind) const
{
    const std::u16string key = UpperAZ(kind);
    for (const TStrToTpEventoDFe& entry : entries_)
        if (entry.NomeDFe == key)
            return entry.StrToTpEventoMethod(ok, s);
    // An unknown kind leaves ok as it was.
    return TpcnTpEvento::teNaoMapeado;
}

const std::vector<TStrToTpEventoDFe>& TpEventoConverters()
{
    return ProcessRegistry().Entries();
}

void RegisterTpEventoConverter(TStrToTpEvento converter, std::u16string_view kind)
{
    ProcessRegistry().Register(converter, kind);
}

TpcnTpEvento CodeToTpEventoDFe(bool& ok, std::u16string_view s, std::u16string_view kind)
{
    return ProcessRegistry().Convert(ok, s, kind);
}
