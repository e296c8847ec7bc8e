#pragma once

#include <cstddef>
#include <new>
#include <utility>
#include <vector>

#include "platform/LargeBlocks.h"

namespace kinshade {

// A growing array of T in blocks of two megabytes: elements never move once appended (so
// references stay valid while it grows), growth never copies, and the blocks can use large
// pages. The first block is mapped without asking for them, so a short array stays small.
template <class T>
class ChunkedVector {
public:
    static constexpr size_t kChunkBytes = size_t{2} << 20;
    static constexpr size_t kPerChunk = kChunkBytes / sizeof(T);
    static_assert(kPerChunk > 0);

    ChunkedVector() = default;
    ChunkedVector(const ChunkedVector&) = delete;
    ChunkedVector& operator=(const ChunkedVector&) = delete;
    ~ChunkedVector() { clear(); }

    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    T& operator[](size_t i) { return chunks_[i / kPerChunk][i % kPerChunk]; }
    const T& operator[](size_t i) const { return chunks_[i / kPerChunk][i % kPerChunk]; }

    template <class... Args>
    T& emplace_back(Args&&... args) {
        if (size_ == chunks_.size() * kPerChunk) {
            chunks_.reserve(chunks_.size() + 1);
            chunks_.push_back(static_cast<T*>(AllocateLargeBlock(kChunkBytes, !chunks_.empty())));
        }
        T* slot = chunks_.back() + size_ % kPerChunk;
        ::new (static_cast<void*>(slot)) T(std::forward<Args>(args)...);
        ++size_;
        return *slot;
    }

    void clear() {
        for (size_t i = 0; i < size_; ++i) {
            (*this)[i].~T();
        }
        for (T* chunk : chunks_) {
            FreeLargeBlock(chunk, kChunkBytes);
        }
        chunks_.clear();
        size_ = 0;
    }

private:
    std::vector<T*> chunks_;
    size_t size_ = 0;
};

}  // namespace kinshade
