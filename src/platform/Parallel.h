#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <vector>

namespace kinshade {

// How many processors the machine has (at least 1).
int Processors();

// How many parts to split count items into for RunParts: one per processor, but only as many as
// have enough items to repay a thread of their own.
int PartsFor(size_t count);

// Calls work(part, begin, end) for each of parts nearly equal ranges of count items, in order,
// each on a thread of its own (the first on the caller's). Returns when all are done, passing on
// the first part's exception.
void RunParts(size_t count, int parts, const std::function<void(int, size_t, size_t)>& work);

// Sorts items as std::sort does, one part per processor, then merges the parts. less is called
// from several threads at once.
template <class T, class Less>
void SortInParts(std::vector<T>& items, Less less) {
    const int parts = PartsFor(items.size());
    std::vector<size_t> bounds;
    for (int part = 0; part <= parts; ++part) {
        bounds.push_back(items.size() * static_cast<size_t>(part) / static_cast<size_t>(parts));
    }
    auto at = [&](size_t bound) { return items.begin() + static_cast<ptrdiff_t>(bounds[bound]); };
    RunParts(items.size(), parts, [&](int part, size_t, size_t) {
        std::sort(at(static_cast<size_t>(part)), at(static_cast<size_t>(part) + 1), less);
    });
    for (size_t width = 1; width < static_cast<size_t>(parts); width *= 2) {
        for (size_t part = 0; part + width < static_cast<size_t>(parts); part += 2 * width) {
            std::inplace_merge(at(part), at(part + width),
                               at(std::min(part + 2 * width, static_cast<size_t>(parts))), less);
        }
    }
}

}  // namespace kinshade
