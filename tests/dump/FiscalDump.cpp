/*
 * Keeps the dump kinds in one static table and finds a kind by its exact name; an unknown name
 * gives nullptr.
 */
#include "dump/FiscalDump.h"

#include <array>

std::span<const TDumpKind> DumpKinds()
{
    static constexpr auto kinds = std::to_array<TDumpKind>({
        {"nfe", &DumpNFeFile},
        {"nfe-event", &DumpEventoNFeFile},
        {"cte", &DumpCTeFile},
        {"cfe", &DumpCFeFile},
        {"cfe-canc", &DumpCFeCancFile},
    });
    return kinds;
}

const TDumpKind* FindDumpKind(std::string_view name)
{
    for (const TDumpKind& kind : DumpKinds())
        if (kind.Name == name)
            return &kind;
    return nullptr;
}
