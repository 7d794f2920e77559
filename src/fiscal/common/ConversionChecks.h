#pragma once

// Compile-time checks of the code tables, run once in each library's checks
// file rather than wherever a table's header is included.

#include "fiscal/common/ConversionEngine.h"
#include "fiscal/common/pcnConversaoEvento.h"

#include <cstddef>


constexpr bool IsCodeChar(char16_t c) noexcept
{
    return IsLetterOrDigitChar(c) || c == u'.' || c == u'-';
}

// Every value is one of the enumeration (or NoValue) and every code is made of
// letters, digits, "." and "-".
template <class E, std::size_t N>
constexpr bool IsWriteTable(const CodeTable<E, N>& table) noexcept
{
    for (const CodeEntry<E>& entry : table) {
        if (Ordinal(entry.Value) >= EnumerationTraits<E>::Count && entry.Value != NoValue<E>)
            return false;
        for (char16_t c : entry.Code)
            if (!IsCodeChar(c))
                return false;
    }
    return N > 0;
}

// A table that also serves reading: no two codes are equal ignoring case.
template <class E, std::size_t N>
constexpr bool IsReadTable(const CodeTable<E, N>& table) noexcept
{
    for (std::size_t i = 0; i < N; ++i)
        for (std::size_t j = i + 1; j < N; ++j)
            if (SameCode(table[i].Code, table[j].Code))
                return false;
    return IsWriteTable(table);
}

// A read table with exactly one entry for each value of the enumeration.
template <class E, std::size_t N>
constexpr bool IsOneToOneTable(const CodeTable<E, N>& table) noexcept
{
    if (N != EnumerationTraits<E>::Count)
        return false;
    for (std::size_t v = 0; v < N; ++v) {
        std::size_t count = 0;
        for (const CodeEntry<E>& entry : table)
            if (Ordinal(entry.Value) == v)
                ++count;
        if (count != 1)
            return false;
    }
    return IsReadTable(table);
}

// The event-code table lists the types in their order.
template <std::size_t N>
constexpr bool IsIndexedByOrdinal(const CodeTable<TpcnTpEvento, N>& table) noexcept
{
    for (std::size_t i = 0; i < N; ++i)
        if (Ordinal(table[i].Value) != i)
            return false;
    return true;
}

// A family's event-code table reads each code as a type written with that code.
template <std::size_t N>
constexpr bool AgreesWithEventCodeTable(const CodeTable<TpcnTpEvento, N>& table) noexcept
{
    for (const CodeEntry<TpcnTpEvento>& entry : table)
        if (Ordinal(entry.Value) >= EventCodeTable.size() || EventCodeTable[Ordinal(entry.Value)].Code != entry.Code)
            return false;
    return true;
}
