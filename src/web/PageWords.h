#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <utility>

#include "passes/ReasonCodes.h"

namespace kinshade {

class TPersData;

// The review page's words for why a person is where they are, as the desktop's page says them,
// made of the core's word tables. Fixed words are ASCII; the file's own bytes stand as they are
// read, for the page to show in the file's character set.

// One sign that a person may be alive: "a child born 1947"; with withLine, the relative's
// identifier and the line of the evidence too: "a child (I7) born 1947 (line 4410)".
std::string SignWords(const Caution& caution, bool withLine);

// Why the person is in their list: "born 1950", "may be living: a child born 1947 and 2 more",
// "moved by hand"; with withLines, the line of the evidence.
std::string ReasonWords(const TPersData& person, bool moved,
                        std::span<const std::pair<uint32_t, Caution>> cautions, bool withLines);

}  // namespace kinshade
