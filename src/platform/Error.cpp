#include "platform/Error.h"

#include <cstring>

namespace kinshade {

namespace {

std::string LocatedText(const std::string& file, long line, const std::string& message) {
    if (file.empty()) {
        return message;
    }
    std::string text = file;
    if (line > 0) {
        text += ':';
        text += std::to_string(line);
    }
    text += ": ";
    text += message;
    return text;
}

}  // namespace

Error::Error(std::string file, long line, std::string message)
    : std::runtime_error(LocatedText(file, line, message)),
      file_(std::move(file)),
      line_(line),
      message_(std::move(message)) {}

Error Error::LocatedIn(const std::string& file, long line) const {
    if (!file_.empty()) {
        // Already placed: a nested file name would only repeat it.
        return *this;
    }
    return Error(file, line, message_);
}

namespace {

// strerror_r comes in two kinds: GNU's returns the text (a static string, or the buffer), the
// POSIX one returns 0 and fills the buffer.
[[maybe_unused]] const char* ReasonText(const char* text, const char*) {
    return text;
}
[[maybe_unused]] const char* ReasonText(int failed, const char* buffer) {
    return failed == 0 ? buffer : "";
}

}  // namespace

std::string SystemReason(int errnum) {
    char buffer[256] = {};
    std::string text = ReasonText(strerror_r(errnum, buffer, sizeof buffer), buffer);
    return text.empty() ? "error " + std::to_string(errnum) : text;
}

}  // namespace kinshade
