#pragma once

#include <QString>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "passes/ReasonCodes.h"

namespace kinshade {

class TPersData;
struct Mention;

// The review page's words for why a person is where they are, in plain language: what the
// command line calls "caution" or "resn" the page says as "may be living: a child born 1947" or
// "asked for privacy". Dates are shown trimmed, in the file's character set.

// A date of the file as the page shows it: "born        1934" reads "born 1934".
QString DateWords(std::string_view date, std::string_view characterSet);

// One sign that a person may be alive: "a child born 1947", "a residence in 2002"; with
// withLine, the line of its evidence too: "a child (I7) born 1947, line 4410".
QString SignWords(const Caution& caution, bool withLine, std::string_view characterSet);

// Why the person is in their list: "born 1950", "died 1890", "may be living: a child born 1947",
// or "moved by hand" when moved (the user put them there); with withLines, with the line of the
// evidence and every sign rather than the first.
QString ReasonWords(const TPersData& person, bool moved,
                    std::span<const std::pair<uint32_t, Caution>> cautions, bool withLines,
                    std::string_view characterSet);

// The group the reason's words sort in (see ReasonGroup).
ReasonGroup GroupOf(const TPersData& person);

// Where a name in a note stands, as the core's MentionPlace says it, in the user's language:
// "I1 (line 7)", "N1 (line 23, split between lines)".
QString MentionPlaceWords(const Mention& mention, std::string_view characterSet);

}  // namespace kinshade
