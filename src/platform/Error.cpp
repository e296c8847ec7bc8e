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

std::string SystemReason(int errnum) {
    char buffer[256];
    // GNU strerror_r may return a static string instead of filling the buffer.
    const char* text = strerror_r(errnum, buffer, sizeof buffer);
    return text;
}

}  // namespace kinshade
