#pragma once

#include <stdexcept>
#include <string>

namespace kinshade {

// The one error type of the program: its message is meant for the user and says what went wrong
// and where (file, line).
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}
};

// The system's reason for the last failed call, as text.
std::string SystemReason(int errnum);

}  // namespace kinshade
