#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kinshade {

// Many short texts in one buffer, each found by its number: a million names cost their bytes
// and an end offset each, without a string object or an allocation apiece.
class PackedTexts {
public:
    void Add(std::string_view text) {
        bytes_.append(text);
        ends_.push_back(bytes_.size());
    }
    // The text added as the i-th.
    std::string_view operator[](size_t i) const {
        const size_t begin = i == 0 ? 0 : ends_[i - 1];
        return std::string_view(bytes_).substr(begin, ends_[i] - begin);
    }
    // Adds every text of other after these.
    void Append(const PackedTexts& other) {
        const uint64_t shift = bytes_.size();
        // Exactly the room needed: growing by doubling would leave up to half of it unused.
        ends_.reserve(ends_.size() + other.ends_.size());
        bytes_.reserve(bytes_.size() + other.bytes_.size());
        bytes_.append(other.bytes_);
        for (uint64_t end : other.ends_) {
            ends_.push_back(end + shift);
        }
    }
    size_t size() const { return ends_.size(); }
    void Reserve(size_t texts, size_t bytes) {
        ends_.reserve(texts);
        bytes_.reserve(bytes);
    }
    void Clear() {
        std::string().swap(bytes_);
        std::vector<uint64_t>().swap(ends_);
    }

private:
    std::string bytes_;
    std::vector<uint64_t> ends_;
};

}  // namespace kinshade
