#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kinshade {

// Whether every byte of text is ASCII (below 0x80).
bool IsAscii(std::string_view text);

// Whether two texts are equal when ASCII letters are compared without regard to case.
bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b);

// Whether text is well-formed UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF).
bool IsValidUtf8(std::string_view text);

// Bytes from a file made safe to put in a message for a terminal or a dialog: at most maxBytes of
// them (never half a UTF-8 character), "..." when cut, and every control character (C0, DEL, C1)
// shown as "?". Text that is not UTF-8 shows its bytes from 0x80 up as "?" too.
std::string PrintableExcerpt(std::string_view text, size_t maxBytes);

}  // namespace kinshade
