#pragma once

#include <cstdint>

#include "passes/PersonLists.h"

namespace kinshade {

// A mark of who is in the living list, whatever their order: any move on the review page changes
// it, and moving someone back restores it. Equal marks say the same people, but for a chance of
// one in 2^64.
uint64_t LivingMark(const TLivingList& living);

}  // namespace kinshade
