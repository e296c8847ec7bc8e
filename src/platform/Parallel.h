#pragma once

#include <cstddef>
#include <functional>

namespace kinshade {

// How many parts to split count items into for RunParts: one per processor, but only as many as
// have enough items to repay a thread of their own.
int PartsFor(size_t count);

// Calls work(part, begin, end) for each of parts nearly equal ranges of count items, in order,
// each on a thread of its own (the first on the caller's). Returns when all are done, passing on
// the first part's exception.
void RunParts(size_t count, int parts, const std::function<void(int, size_t, size_t)>& work);

}  // namespace kinshade
