#pragma once

#include <cstddef>

// What reading documents may take in memory: the native text of the fields
// and attributes read (two bytes a byte of content) and the list items made.
// A load may take a multiple of its bytes, and each of its documents a
// multiple of its own, up to a ceiling no real document comes near. Real
// documents take less than three times their size; one that would take more
// than its share (fields nested around its text, lists of empty items) is
// refused with EFiscalException before it takes it.
class TReadBudget {
public:
    static constexpr std::size_t kBytesPerByte = 8;

    static TReadBudget ForLoad(std::size_t loadedBytes);
    static TReadBudget ForDocument(std::size_t documentBytes);

    void Spend(std::size_t bytes);

private:
    explicit TReadBudget(std::size_t left) : FLeft(left) {}

    std::size_t FLeft;
};
