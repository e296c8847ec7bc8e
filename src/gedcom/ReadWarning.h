#pragma once

#include <cstddef>
#include <string>

namespace kinshade {

// A repair the reader made to the input, with the line it concerns.
struct ReadWarning {
    long line = 0;
    std::string message;
};

// Readers keep the first warnings of a file and count the rest.
constexpr size_t kMaxKeptReadWarnings = 1000;

}  // namespace kinshade
