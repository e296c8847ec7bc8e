#pragma once

#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <string_view>

namespace kinshade {

// A text in sixteen bytes: up to fifteen bytes are kept inside, a longer text in a heap block of
// exactly its size. A million digests hold their dates and labels at half a std::string's cost.
class CompactText {
public:
    static constexpr size_t kInline = 15;

    CompactText() { bytes_[kInline] = 0; }
    // No conversion from std::string of its own: a choice between the two types goes to
    // std::string, which the text converts to.
    CompactText(std::string_view text) { Set(text); }  // NOLINT: converts like a string
    CompactText(const char* text) : CompactText(std::string_view(text)) {}
    CompactText(const CompactText& other) { Set(other.view()); }
    CompactText(CompactText&& other) noexcept {
        std::memcpy(bytes_, other.bytes_, sizeof bytes_);
        other.bytes_[kInline] = 0;
    }
    CompactText& operator=(const CompactText& other) {
        if (this != &other) {
            assign(other.view());
        }
        return *this;
    }
    CompactText& operator=(CompactText&& other) noexcept {
        if (this != &other) {
            Release();
            std::memcpy(bytes_, other.bytes_, sizeof bytes_);
            other.bytes_[kInline] = 0;
        }
        return *this;
    }
    CompactText& operator=(std::string_view text) { return assign(text); }
    CompactText& operator=(const std::string& text) { return assign(text); }
    CompactText& operator=(const char* text) { return assign(text); }
    ~CompactText() { Release(); }

    CompactText& assign(std::string_view text);
    CompactText& operator+=(std::string_view text);
    CompactText& operator+=(const std::string& text) { return *this += std::string_view(text); }
    CompactText& operator+=(const char* text) { return *this += std::string_view(text); }
    CompactText& operator+=(const CompactText& text) { return *this += text.view(); }
    CompactText& operator+=(char ch) { return *this += std::string_view(&ch, 1); }

    bool empty() const { return size() == 0; }
    size_t size() const {
        return OnHeap() ? HeapSize() : static_cast<unsigned char>(bytes_[kInline]);
    }
    const char* data() const { return OnHeap() ? HeapData() : bytes_; }
    std::string_view view() const { return {data(), size()}; }
    operator std::string_view() const { return view(); }          // NOLINT: reads like a string
    operator std::string() const { return std::string(view()); }  // NOLINT

    friend bool operator==(const CompactText& a, const CompactText& b) {
        return a.view() == b.view();
    }
    friend bool operator==(const CompactText& a, std::string_view b) { return a.view() == b; }
    friend bool operator==(const CompactText& a, const std::string& b) { return a.view() == b; }
    friend bool operator==(const CompactText& a, const char* b) { return a.view() == b; }
    friend std::ostream& operator<<(std::ostream& out, const CompactText& text) {
        return out << text.view();
    }

private:
    // The last byte is the inline length, or kHeap; on the heap the first eight bytes point at
    // the text and the next four hold its size.
    static constexpr char kHeap = static_cast<char>(0x80);

    bool OnHeap() const { return bytes_[kInline] == kHeap; }
    const char* HeapData() const {
        const char* text;
        std::memcpy(&text, bytes_, sizeof text);
        return text;
    }
    size_t HeapSize() const {
        uint32_t size;
        std::memcpy(&size, bytes_ + sizeof(char*), sizeof size);
        return size;
    }
    void Set(std::string_view text);
    void Release();

    char bytes_[kInline + 1];
};

static_assert(sizeof(CompactText) == 16);

}  // namespace kinshade
