#pragma once

// Heap accounting for a benchmark program: every allocation carries its size
// in front of it. Include from one file of the program only: it replaces the
// global operator new and delete.

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace heap {

inline std::atomic<std::size_t> gBytes{0};
inline std::atomic<std::size_t> gPeak{0};
inline constexpr std::size_t kHeader = alignof(std::max_align_t);

inline void* Allocate(std::size_t size)
{
    auto* block = static_cast<unsigned char*>(std::malloc(size + kHeader));
    if (!block)
        throw std::bad_alloc();
    *reinterpret_cast<std::size_t*>(block) = size;
    const std::size_t now = gBytes += size;
    std::size_t peak = gPeak.load();
    while (now > peak && !gPeak.compare_exchange_weak(peak, now)) {
    }
    return block + kHeader;
}

inline void Release(void* pointer) noexcept
{
    if (!pointer)
        return;
    unsigned char* block = static_cast<unsigned char*>(pointer) - kHeader;
    gBytes -= *reinterpret_cast<std::size_t*>(block);
    std::free(block);
}

// The peak heap above the heap in use when it was made.
class TPeakAbove {
public:
    TPeakAbove() : FBefore(gBytes) { gPeak = FBefore; }
    std::size_t Bytes() const { return gPeak - FBefore; }

private:
    std::size_t FBefore;
};

} // namespace heap

void* operator new(std::size_t size)
{
    return heap::Allocate(size);
}
void* operator new[](std::size_t size)
{
    return heap::Allocate(size);
}
void operator delete(void* pointer) noexcept
{
    heap::Release(pointer);
}
void operator delete[](void* pointer) noexcept
{
    heap::Release(pointer);
}
void operator delete(void* pointer, std::size_t) noexcept
{
    heap::Release(pointer);
}
void operator delete[](void* pointer, std::size_t) noexcept
{
    heap::Release(pointer);
}
