#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

// A kind of fiscal document the dump knows: its name (that of its corpus
// folder) and the function that loads a file of the kind and dumps it.
struct TDumpKind {
    std::string_view Name;
    std::string (*Dump)(const std::filesystem::path& file);
};

// The kinds in the recogniser's order.
std::span<const TDumpKind> DumpKinds();
const TDumpKind* FindDumpKind(std::string_view name);

// The dump of a file: every field of every document the kind's load yields,
// then the load's outcome ("error=" and the message when it raised).
std::string DumpNFeFile(const std::filesystem::path& file);
std::string DumpEventoNFeFile(const std::filesystem::path& file);
std::string DumpCTeFile(const std::filesystem::path& file);
std::string DumpCFeFile(const std::filesystem::path& file);
std::string DumpCFeCancFile(const std::filesystem::path& file);
