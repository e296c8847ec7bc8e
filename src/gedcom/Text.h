#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kinshade {

// Whether text is well-formed UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF).
bool IsValidUtf8(std::string_view text);

// Bytes from a file made safe to put in a message for a terminal or a dialog: at most maxBytes of
// them (never half a UTF-8 character), "..." when cut, and every control character (C0, DEL, C1)
// shown as "?". Text that is not UTF-8 shows its bytes from 0x80 up as "?" too.
std::string PrintableExcerpt(std::string_view text, size_t maxBytes);

}  // namespace kinshade
