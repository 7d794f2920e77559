#pragma once

#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>

class TNotasFiscais;
class TConhecimentos;

// What a dump writes: the documents as the load left them, or deep copies of
// them taken right after it, once the loaded ones were replaced by new models
// and freed (so a copy that shares anything with its original shows it).
enum class TDumpOf { Loaded, Copies };

// A kind of fiscal document the dump knows: its name (that of its corpus
// folder) and the function that loads a file of the kind and dumps it.
struct TDumpKind {
    std::string_view Name;
    std::string (*DumpFile)(const std::filesystem::path& file, TDumpOf of);

    std::string Dump(const std::filesystem::path& file, TDumpOf of = TDumpOf::Loaded) const
    {
        return DumpFile(file, of);
    }
};

// The kinds in the recogniser's order.
std::span<const TDumpKind> DumpKinds();
const TDumpKind* FindDumpKind(std::string_view name);

// The dump of a file: every field of every document the kind's load yields,
// then the load's outcome ("error=" and the message when it raised).
std::string DumpNFeFile(const std::filesystem::path& file, TDumpOf of = TDumpOf::Loaded);
std::string DumpEventoNFeFile(const std::filesystem::path& file, TDumpOf of = TDumpOf::Loaded);
std::string DumpCTeFile(const std::filesystem::path& file, TDumpOf of = TDumpOf::Loaded);
std::string DumpEventoCTeFile(const std::filesystem::path& file, TDumpOf of = TDumpOf::Loaded);
std::string DumpCFeFile(const std::filesystem::path& file, TDumpOf of = TDumpOf::Loaded);
std::string DumpCFeCancFile(const std::filesystem::path& file, TDumpOf of = TDumpOf::Loaded);

// The dump of what a new holder's document list holds after load(list) ran.
std::string DumpNotasFiscais(const std::function<void(TNotasFiscais&)>& load, TDumpOf of = TDumpOf::Loaded);
std::string DumpConhecimentos(const std::function<void(TConhecimentos&)>& load, TDumpOf of = TDumpOf::Loaded);
