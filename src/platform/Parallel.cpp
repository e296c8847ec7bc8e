/*
 * Splits a range of items into contiguous parts, runs part 0 on the caller's thread and the others
 * on their own, and waits for all of them before an exception is passed on.
 */
#include "platform/Parallel.h"

#include <algorithm>
#include <future>
#include <thread>
#include <vector>

namespace kinshade {

namespace {

// Below this a part costs more to hand to a thread than to do.
constexpr size_t kItemsPerPart = 50'000;
constexpr int kMostParts = 8;

}  // namespace

int Processors() {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    return 1;  // built without threads: whatever the machine has, one runs
#else
    // The library may answer 0 when it cannot tell, which counts as 1.
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
#endif
}

int PartsFor(size_t count) {
    const int processors = Processors();
    // 120,000 items give 2 parts; 49,999 give 0, raised to 1.
    const auto worthwhile = static_cast<int>(std::max<size_t>(1, count / kItemsPerPart));
    return std::min({processors, worthwhile, kMostParts});
}

void RunParts(size_t count, int parts, const std::function<void(int, size_t, size_t)>& work) {
    parts = std::max(1, parts);
    auto begin = [&](int part) {
        // Multiplying first leaves no gaps: 10 items in 3 parts start at 0, 3 and 6, and the last
        // ends at 10.
        return count * static_cast<size_t>(part) / static_cast<size_t>(parts);
    };
    std::vector<std::future<void>> others;
    for (int part = 1; part < parts; ++part) {
        others.push_back(std::async(std::launch::async, work, part, begin(part), begin(part + 1)));
    }
    std::exception_ptr failure;
    try {
        work(0, 0, begin(1));
    } catch (...) {
        failure = std::current_exception();
    }
    for (auto& other : others) {
        try {
            other.get();
        } catch (...) {
            // Part order, not time, decides which exception survives.
            if (!failure) {
                failure = std::current_exception();
            }
        }
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
}

}  // namespace kinshade
