#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace kinshade {

// Whether a tag is the given one. The length is known when compiled, so the comparison becomes a
// load or two instead of a library call: the passes compare every line's tag several times.
template <size_t N>
inline bool TagIs(std::string_view tag, const char (&name)[N]) {
    return tag.size() == N - 1 && std::memcmp(tag.data(), name, N - 1) == 0;
}

// The text without the spaces and tabs around it.
std::string_view TrimBlanks(std::string_view text);

// Appends a code point (below U+110000) to out as UTF-8.
void AppendUtf8(std::string& out, char32_t c);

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
