#pragma once

#include "fiscal/common/pcnConversaoEvento.h"

#include <string>
#include <string_view>
#include <vector>

// Converts an event code to its type for one document kind.
using TStrToTpEvento = TpcnTpEvento (*)(bool& ok, std::u16string_view s);

struct TStrToTpEventoDFe {
    TStrToTpEvento StrToTpEventoMethod = nullptr;
    std::u16string NomeDFe; // the document kind, a-z upper-cased
};

// Event-code converters by document kind, in registration order. A kind is
// keyed with its letters a-z upper-cased; the first registration of a key
// stays.
class TEventTypeRegistry {
public:
    // A null converter is ignored.
    void Register(TStrToTpEvento converter, std::u16string_view kind);

    // The registered converter's result; teNaoMapeado, leaving ok as it was,
    // when no converter is registered for the kind.
    TpcnTpEvento Convert(bool& ok, std::u16string_view s, std::u16string_view kind) const;

    const std::vector<TStrToTpEventoDFe>& Entries() const noexcept { return entries_; }

private:
    std::vector<TStrToTpEventoDFe> entries_;
};

// The process's registry, empty until the families register their converters
// at start-up (CT-e, then NF-e), before anything reads it.
const std::vector<TStrToTpEventoDFe>& TpEventoConverters();
void RegisterTpEventoConverter(TStrToTpEvento converter, std::u16string_view kind);
TpcnTpEvento CodeToTpEventoDFe(bool& ok, std::u16string_view s, std::u16string_view kind);
