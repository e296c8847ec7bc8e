#pragma once

#include <string>
#include <string_view>

namespace kinshade {

// Turns a GEDCOM date text into a key whose byte order follows the calendar: year, month and day
// as digits, then a mark for the qualifier ("<" before, "=" exact, ">" after or range, "?" about).
// "12 MAR 1901" gives "19010312="; a text that does not fit gives "00000000?". A day too large for
// a 32-bit integer raises Error naming the text.
std::string DateSortKey(std::string_view text);

// The key of a text that does not fit (and of the empty text).
inline constexpr std::string_view kUnreadableDateKey = "00000000?";

// The same key, always through the full date pattern; DateSortKey reads the common forms faster
// and must agree with this one on every text.
std::string DateSortKeyByPattern(std::string_view text);

// 1 to 12 for a month name (any case), 1, 4, 7, 10 for a quarter "Q1" to "Q4" anywhere in the
// text, otherwise 0.
int MonthNumber(std::string_view text);

// 1 before, 2 about, 3 after, 0 for anything else.
int QualifierCode(std::string_view text);

}  // namespace kinshade
