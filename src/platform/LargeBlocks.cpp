#include "platform/LargeBlocks.h"

#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>

namespace kinshade {

namespace {

constexpr size_t kLargePage = size_t{2} << 20;
// Below this a block comes from the heap: small lists stay small.
constexpr size_t kMappedFrom = size_t{1} << 20;

// WebAssembly's memory is one heap without pages to map: there a mapping trimmed at its ends
// never gives the trimmed parts back, and every block comes from the heap.
#if defined(__EMSCRIPTEN__)
constexpr bool kMapsPages = false;
#else
constexpr bool kMapsPages = true;
#endif

bool FromHeap(size_t bytes) {
    return bytes < kMappedFrom || !kMapsPages;
}

size_t Rounded(size_t bytes) {
    return (bytes + kLargePage - 1) / kLargePage * kLargePage;
}

}  // namespace

void* AllocateLargeBlock(size_t bytes, bool largePages) {
    if (FromHeap(bytes)) {
        void* block = std::malloc(bytes == 0 ? 1 : bytes);
        if (block == nullptr) {
            throw std::bad_alloc();
        }
        return block;
    }
    // Map one large page more than needed and trim both ends to an aligned block.
    size_t size = Rounded(bytes);
    size_t mapped = size + kLargePage;
    void* raw = ::mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) {
        throw std::bad_alloc();
    }
    auto start = reinterpret_cast<uintptr_t>(raw);
    uintptr_t aligned = (start + kLargePage - 1) & ~(kLargePage - 1);
    if (aligned > start) {
        ::munmap(raw, aligned - start);
    }
    size_t tail = start + mapped - (aligned + size);
    if (tail > 0) {
        ::munmap(reinterpret_cast<void*>(aligned + size), tail);
    }
#ifdef MADV_HUGEPAGE
    if (largePages) {
        ::madvise(reinterpret_cast<void*>(aligned), size, MADV_HUGEPAGE);  // a hint only
    }
#endif
    return reinterpret_cast<void*>(aligned);
}

void FreeLargeBlock(void* block, size_t bytes) {
    if (block == nullptr) {
        return;
    }
    if (FromHeap(bytes)) {
        std::free(block);
        return;
    }
    ::munmap(block, Rounded(bytes));
}

}  // namespace kinshade
