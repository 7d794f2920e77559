#pragma once

#include "fiscal/common/ConversionEngine.h"

#include <ostream>
#include <string>
#include <string_view>

// Outcome of a code-to-value conversion: the ordinal and the ok flag. The
// conversion runs twice, with ok preset true and false; a flag that depends
// on the preset (not written) shows as OkNotWritten.
struct ReadOutcome {
    static constexpr int OkNotWritten = -1;
    unsigned Ordinal = 0;
    int Ok = 0;
    bool operator==(const ReadOutcome&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const ReadOutcome& r)
{
    return os << "{ordinal " << r.Ordinal << ", ok " << (r.Ok == ReadOutcome::OkNotWritten ? "not written" : r.Ok ? "true" : "false")
              << "}";
}

template <class F>
ReadOutcome Read(F convert, std::u16string_view s)
{
    bool presetTrue = true;
    bool presetFalse = false;
    const auto first = convert(presetTrue, s);
    const auto second = convert(presetFalse, s);
    const int ok = presetTrue == presetFalse ? int{presetTrue} : ReadOutcome::OkNotWritten;
    return {Ordinal(first) == Ordinal(second) ? unsigned{Ordinal(first)} : 1000u, ok};
}

template <class E>
ReadOutcome Gives(E value, bool ok)
{
    return {Ordinal(value), int{ok}};
}

struct ReadCase {
    const char* Label;
    ReadOutcome Got;
    ReadOutcome Want;
};

struct WriteCase {
    const char* Label;
    std::u16string Got;
    std::u16string Want;
};
