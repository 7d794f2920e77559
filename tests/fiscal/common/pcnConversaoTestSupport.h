#pragma once

#include "fiscal/common/ConversionEngine.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>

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

// A code and what reading it gives.
template <class E>
struct Reads {
    std::u16string_view Code;
    E Value;
    bool Ok;
};

// A value and the text written for it.
template <class E>
struct Writes {
    E Value;
    std::u16string_view Text;
};

template <class F, class E = std::invoke_result_t<F, bool&, std::u16string_view>>
void ExpectReads(const char* name, F convert, std::initializer_list<Reads<E>> cases)
{
    for (const Reads<E>& c : cases)
        EXPECT_EQ(Read(convert, c.Code), (ReadOutcome{Ordinal(c.Value), int{c.Ok}}))
            << name << " " << testing::PrintToString(std::u16string(c.Code));
}

template <class E, class F>
void ExpectWrites(const char* name, F write, std::initializer_list<Writes<E>> cases)
{
    for (const Writes<E>& c : cases)
        EXPECT_EQ(write(c.Value), c.Text) << name << " of ordinal " << unsigned{Ordinal(c.Value)};
}

// A table of codes read by CodeTo<Stem>:
//   EXPECT_READS(TipoAmbiente, {u"2", TpcnTipoAmbiente::taHomologacao, true}, ...);
#define EXPECT_READS(Stem, ...) ExpectReads(#Stem, CodeTo##Stem, {__VA_ARGS__})

// A table of texts a function writes for values of Type:
//   EXPECT_WRITES(TipoAmbienteToCode, TpcnTipoAmbiente, {NoValue<TpcnTipoAmbiente>, u""}, ...);
#define EXPECT_WRITES(Function, Type, ...) ExpectWrites<Type>(#Function, Function, {__VA_ARGS__})
