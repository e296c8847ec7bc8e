/*
 * Stores and grows the text, switching from the inline bytes to an exactly sized heap block once
 * it passes kInline; the last byte, written last, records which form holds.
 */
#include "platform/CompactText.h"

#include "platform/Error.h"

namespace kinshade {

namespace {

uint32_t CheckedSize(size_t size) {
    if (size > UINT32_MAX) {
        throw Error("a text of more than 4 GiB");
    }
    return static_cast<uint32_t>(size);
}

}  // namespace

// Overwrites bytes_ without freeing, so it may run only where no heap block is owned, as in the
// constructors.
void CompactText::Set(std::string_view text) {
    if (text.size() <= kInline) {
        std::memcpy(bytes_, text.data(), text.size());
        bytes_[kInline] = static_cast<char>(text.size());
        return;
    }
    const uint32_t size = CheckedSize(text.size());
    char* block = new char[size];
    std::memcpy(block, text.data(), size);
    std::memcpy(bytes_, &block, sizeof block);
    std::memcpy(bytes_ + sizeof block, &size, sizeof size);
    bytes_[kInline] = kHeap;
}

void CompactText::Release() {
    if (OnHeap()) {
        delete[] HeapData();
        bytes_[kInline] = 0;
    }
}

CompactText& CompactText::assign(std::string_view text) {
    // The text may lie in this one's own block: it is copied before the block is released.
    CompactText copy(text);
    *this = std::move(copy);
    return *this;
}

CompactText& CompactText::operator+=(std::string_view text) {
    const size_t old = size();
    // With 10 bytes held, adding 5 stays inline and adding 6 allocates. A heap text is reallocated
    // on every append, as its block has no spare room.
    if (!OnHeap() && old + text.size() <= kInline) {
        std::memmove(bytes_ + old, text.data(), text.size());
        bytes_[kInline] = static_cast<char>(old + text.size());
        return *this;
    }
    const uint32_t size = CheckedSize(old + text.size());
    char* block = new char[size];
    std::memcpy(block, data(), old);
    std::memcpy(block + old, text.data(), text.size());
    // Only now may the old block go: text may point into it, and a throw above leaves this text
    // unchanged.
    Release();
    std::memcpy(bytes_, &block, sizeof block);
    std::memcpy(bytes_ + sizeof block, &size, sizeof size);
    bytes_[kInline] = kHeap;
    return *this;
}

}  // namespace kinshade
