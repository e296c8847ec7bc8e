#include "gedcom/Error.h"

#include <cstring>

namespace kinshade {

std::string SystemReason(int errnum) {
    char buffer[256];
    // GNU strerror_r may return a static string instead of filling the buffer.
    const char* text = strerror_r(errnum, buffer, sizeof buffer);
    return text;
}

}  // namespace kinshade
