#pragma once

#include <xxhash.h>

#include <cstdint>
#include <string_view>
#include <vector>

namespace kinshade {

// A bit per hash of each key of a set: "no" is certain, "maybe" asks for the exact lookup. Small
// enough to stay in the cache where the set's own index does not, so that the many lookups of
// keys outside the set cost next to nothing.
class KeyFilter {
public:
    // Room for about keys keys at sixteen bits each (one in sixteen absent keys passes).
    explicit KeyFilter(size_t keys) {
        size_t bits = 1024;
        while (bits < keys * 16) {
            bits *= 2;
        }
        words_.assign(bits / 64, 0);
        mask_ = bits - 1;
    }

    void Add(std::string_view key) {
        const uint64_t bit = Bit(key);
        words_[bit / 64] |= uint64_t{1} << (bit % 64);
    }
    bool MayContain(std::string_view key) const {
        const uint64_t bit = Bit(key);
        return (words_[bit / 64] >> (bit % 64) & 1) != 0;
    }

private:
    uint64_t Bit(std::string_view key) const { return XXH3_64bits(key.data(), key.size()) & mask_; }

    std::vector<uint64_t> words_;
    uint64_t mask_ = 0;
};

}  // namespace kinshade
