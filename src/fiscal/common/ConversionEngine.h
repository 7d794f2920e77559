#pragma once

#include "fiscal/common/FiscalUtilChars.h"
#include "fiscal/common/FiscalUtilStrings.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

// Code tables and the two engines every code conversion runs on.
//
// A code table is an ordered, never empty sequence of entries, each a code
// text and the value it stands for. Its first entry gives the value of a code
// the table does not list. Tables are written with std::to_array so that their
// length is that of the list, e.g.
//
//   inline constexpr auto TipoAmbienteCodes = [] {
//       using enum TpcnTipoAmbiente;
//       return std::to_array<CodeEntry<TpcnTipoAmbiente>>({{u"1", taProducao}, {u"2", taHomologacao}});
//   }();

// An enumeration of the fiscal documents: its values in table order, counted so
// that the table checks know its last value.
//
//   FISCAL_ENUMERATION(TpcnTipoAmbiente, taProducao, taHomologacao);
//
// declares enum class TpcnTipoAmbiente : std::uint8_t { taProducao, taHomologacao }.
template <class E>
struct EnumerationTraits;

#define FISCAL_ENUMERATION(Type, ...)                                \
    enum class Type : std::uint8_t { __VA_ARGS__ };                  \
    template <>                                                      \
    struct EnumerationTraits<Type> {                                 \
        static constexpr std::size_t Count = [] {                    \
            using enum Type;                                         \
            return std::initializer_list<Type>{__VA_ARGS__}.size();  \
        }();                                                         \
    }

template <class E>
struct CodeEntry {
    std::u16string_view Code;
    E Value;
};

template <class E, std::size_t N>
using CodeTable = std::array<CodeEntry<E>, N>;

// The ordinal 255, which is no value of its type; three tables map the empty
// code to it.
template <class E>
inline constexpr E NoValue = static_cast<E>(0xFF);

template <class E>
constexpr std::uint8_t Ordinal(E value) noexcept
{
    return static_cast<std::uint8_t>(value);
}

// Codes are equal when they are equal once their Latin letters are upper-cased
// (UpperLatin). Nothing else changes: no trimming, no normalisation.
constexpr bool SameCode(std::u16string_view a, std::u16string_view b) noexcept
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (UpperLatin(a[i]) != UpperLatin(b[i]))
            return false;
    return true;
}

// Code text to value: every entry is compared, the last equal one wins; with
// none equal, ok is false and the first entry's value is the result.
template <class E, std::size_t N>
constexpr E CodeToEnum(bool& ok, std::u16string_view s, const CodeTable<E, N>& table) noexcept
{
    static_assert(N > 0, "a code table is never empty");
    ok = false;
    E result = table[0].Value;
    for (const CodeEntry<E>& entry : table)
        if (SameCode(s, entry.Code)) {
            ok = true;
            result = entry.Value;
        }
    return result;
}

// Value to code text: the code of the last entry holding the value, or "".
template <class E, std::size_t N>
std::u16string EnumToCode(E value, const CodeTable<E, N>& table)
{
    std::u16string_view result;
    for (const CodeEntry<E>& entry : table)
        if (entry.Value == value)
            result = entry.Code;
    return std::u16string(result);
}

// The conversion functions of an enumeration whose codes are read, or read and
// written, through one table. They are macros because each enumeration's
// functions carry its own name:
//
//   FISCAL_CODE_CONVERSIONS(TipoAmbiente, TpcnTipoAmbiente, TipoAmbienteCodes);
//
// defines
//
//   inline TpcnTipoAmbiente CodeToTipoAmbiente(bool& ok, std::u16string_view s) noexcept;
//   inline std::u16string TipoAmbienteToCode(TpcnTipoAmbiente value);
//
// and FISCAL_CODE_READ_CONVERSION defines the first alone. The closing
// static_assert(true) only lets a use end with a semicolon like a declaration.
#define FISCAL_CODE_READ_CONVERSION(Stem, Type, Table)                      \
    inline Type CodeTo##Stem(bool& ok, std::u16string_view s) noexcept      \
    {                                                                       \
        return CodeToEnum(ok, s, Table);                                    \
    }                                                                       \
    static_assert(true)

#define FISCAL_CODE_CONVERSIONS(Stem, Type, Table)                          \
    FISCAL_CODE_READ_CONVERSION(Stem, Type, Table);                         \
    inline std::u16string Stem##ToCode(Type value)                          \
    {                                                                       \
        return EnumToCode(value, Table);                                    \
    }                                                                       \
    static_assert(true)
