#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kinshade {

// What decided an individual's judgement.
enum class ReasonCode : uint8_t {
    None,         // not judged yet
    MarkerNote,   // a NOTE beginning "!ALIVE"
    MarkerInWeb,  // an INWE field holding the letter n
    Death,        // a death or burial date
    Undated,      // no date at all, and undated people count as living
    Birth,        // born or christened in the threshold year or later
    Family,       // married or divorced in the threshold year or later
    Old,          // below both thresholds (or no date, with undated people not living)
    Caution,      // a sign of life, with cautious judging on
    Moved,        // moved between the lists by the user
};

// A sign that a person the rules publish may be alive.
enum class CautionCode : uint8_t {
    UnreadableDate,  // a birth or christening date the date key cannot read, with a recent year
    OwnEvent,        // a recent date of another event or attribute of the person
    FamilyDate,      // a recent marriage or divorce date the rules did not hand over
    Child,           // a child born in the family threshold year or later
    Spouse,          // a spouse the rules judge living by a birth date
    Parent,          // a parent born less than 20 years before the birth threshold, or later
    Sibling,         // a sibling born in the birth threshold year or later
    Resn,            // a RESN line asking for privacy
    WithheldName,    // a name already withheld ("Living", "Private")
};

// The word for a code in listings and JSON: "marker-note", "unreadable-date", ...
std::string_view CodeName(ReasonCode code);
std::string_view CodeName(CautionCode code);

// One sign, with its evidence: the line, the line's value, and for relatives the relative.
struct Caution {
    CautionCode Code;
    uint32_t Line = 0;
    std::string Text;  // the value of the evidence line (a date, a RESN value, a name)
    // The relative's identifier (relatives), the family's (a family date), or the tag of the event
    // (a person's own date).
    std::string Relative;
    int Year = 0;  // the year read from the evidence, where there is one
};

// "child I7 born 1947 (line 4410)", "RESN privacy (line 95)", "RESI 2002 (line 88)",
// "family F3 married or divorced 1965 (line 402)", "unreadable birth date ABT. 1956 (line 7)".
std::string CautionText(const Caution& caution);

}  // namespace kinshade
