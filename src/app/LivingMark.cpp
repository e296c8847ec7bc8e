#include "app/LivingMark.h"

#include <functional>
#include <string_view>

namespace kinshade {

namespace {

// Spreads a hash over all 64 bits, so that a sum of them does not cancel out by accident.
uint64_t Mixed(uint64_t value) {
    value += 0x9E3779B97F4A7C15ULL;
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ULL;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EBULL;
    return value ^ (value >> 31);
}

}  // namespace

uint64_t LivingMark(const TLivingList& living) {
    // A sum does not depend on the order; the count tells a list from the same list twice over.
    uint64_t sum = 0;
    living.ForEach([&](std::string_view key, TPersData*) {
        sum += Mixed(std::hash<std::string_view>{}(key));
    });
    return Mixed(sum ^ Mixed(living.Count()));
}

}  // namespace kinshade
