#pragma once

#include <cstddef>

// What reading one load's documents may take in memory: the native text of
// the fields and attributes read (two bytes a byte of content) and the list
// items made, against a multiple of the load's bytes. Real documents take
// less than their size; a document that would take more than the multiple
// (fields nested around its text, lists of empty items) is refused with
// EFiscalException, before it takes it.
class TReadBudget {
public:
    static constexpr std::size_t kBytesPerLoadedByte = 8;
    static constexpr std::size_t kBytesPerLoad = std::size_t{1} << 20;

    explicit TReadBudget(std::size_t loadedBytes);

    void Spend(std::size_t bytes);

private:
    std::size_t FLeft;
};
