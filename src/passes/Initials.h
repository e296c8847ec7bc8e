#pragma once

#include <string>
#include <string_view>

#include "platform/Text.h"

namespace kinshade {

// A name value with every word of two or more word characters cut to its first character; the
// characters between words stay ("William Henry /Smith/ Jr" gives "W H /S/ J").
// Word characters: for ASCII text, ASCII letters, digits and "_"; for valid UTF-8, "_" and the code
// points of the Unicode categories L, M and N, an initial being one whole code point; for any other
// bytes (ANSI, ANSEL), also every byte from 0x80 up.
std::string Initials(std::string_view name);
// The same through the pattern engine alone (Initials reads ASCII text without it); for tests.
std::string InitialsByPattern(std::string_view name);

}  // namespace kinshade
