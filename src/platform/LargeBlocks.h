#pragma once

#include <cstddef>
#include <new>

namespace kinshade {

// Memory for the large structures that grow with the number of individuals. A block of a few
// megabytes is mapped on its own, aligned to and asking for large pages where the system has
// them: touching a million small pages one by one costs more than the work on the data in them.
// largePages false maps the block without asking for large pages (for a first block that may
// stay nearly empty).
void* AllocateLargeBlock(size_t bytes, bool largePages = true);
void FreeLargeBlock(void* block, size_t bytes);

// Standard allocator over large blocks for the big arrays (smaller ones come from the heap).
template <class T>
struct LargeBlockAllocator {
    using value_type = T;
    LargeBlockAllocator() = default;
    template <class U>
    LargeBlockAllocator(const LargeBlockAllocator<U>&) {}

    T* allocate(size_t n) { return static_cast<T*>(AllocateLargeBlock(n * sizeof(T))); }
    void deallocate(T* p, size_t n) { FreeLargeBlock(p, n * sizeof(T)); }

    template <class U>
    bool operator==(const LargeBlockAllocator<U>&) const {
        return true;
    }
};

}  // namespace kinshade
