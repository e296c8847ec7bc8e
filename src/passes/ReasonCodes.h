#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kinshade {

// The one table of what decided a judgement and of the signs of life: every code with its name,
// its words in the listing and on the review page, and its help topic. A sign that one line of a
// person shows (RESN, NAME) is read by its row as well; see SignRow::lineTag.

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

// A sign that a person the rules publish may be alive. The cautions of a person come in this
// order.
enum class CautionCode : uint8_t {
    UnreadableDate,  // a birth or christening date the date key cannot read, with a recent year
    OwnEvent,        // a recent date of another event or attribute of the person
    FamilyDate,      // a recent marriage or divorce date the rules did not hand over
    EstimatedBirth,  // no birth date, but the dated relatives put the earliest birth in or after
                     // the birth threshold year
    Child,           // a child born in the family threshold year or later
    Spouse,          // a spouse the rules judge living by a birth date
    Parent,          // a parent born less than 20 years before the birth threshold, or later
    Sibling,         // a sibling born in the birth threshold year or later
    Resn,            // a RESN line asking for privacy
    WithheldName,    // a name already withheld ("Living", "Private")
};

// One sign, with its evidence: the line, the line's value, and for relatives the relative.
struct Caution {
    CautionCode Code;
    uint32_t Line = 0;
    std::string Text;  // the value of the evidence line (a date, a RESN value, a name)
    // The relative's identifier (relatives), the family's (a family date), or the tag of the event
    // (a person's own date).
    std::string Relative;
    int Year = 0;  // the year read from the evidence, where there is one
    // How the relative's year (or, for an estimated birth, the person's) was found when it is not
    // their own birth date: "great-grandson of I3, married 1920" (empty: their own birth date).
    std::string Path = {};
    // Year is the earliest the relative (or the person) can have been born, estimated.
    bool Earliest = false;
};

// Which of a person's dates, with its line, shows why they were judged so.
enum class ReasonEvidence : uint8_t {
    None,
    Marker,  // the marker's line only: a marker has no date
    Birth,
    Death,
    Family,
    Compared,  // the date the thresholds were compared with: the birth date, else the family date
};

// The review page's groups of reasons, in the order their words sort in: their first words
// alphabetically ("born", "died", "marked", "married", "may be living", "moved", "no dates").
enum class ReasonGroup : uint8_t { Born, Died, Marked, Married, MayBeLiving, Moved, NoDates };

struct ReasonRow {
    ReasonCode code;
    std::string_view name;  // in listings and JSON: "marker-note"
    // The listing's words, followed by the date and " (line N)" of listingEvidence:
    // "born 12 MAR 1947 (line 120)", "below thresholds".
    std::string_view listingWords;
    ReasonEvidence listingEvidence;
    // The evidence the JSON report gives as "date" and "line", and the review page after its
    // words.
    ReasonEvidence evidence;
    std::string_view pageWords;  // "marked living by an !ALIVE note", "born "
    ReasonGroup group;
    std::string_view helpTopic;  // the bundled help page that explains it
};

// Words made of fixed text and of text of the file, which each front end shows in its own way.
struct WordPiece {
    std::string fixed;     // shown as it is
    std::string fromFile;  // the file's bytes, shown after fixed
    // Set: fixed and fromFile, with after, are left out together when fromFile shows as nothing.
    bool aside = false;
    std::string_view after = {};
};
using PageWords = std::vector<WordPiece>;

struct SignRow {
    CautionCode code;
    std::string_view name;  // in listings and JSON: "unreadable-date"
    // The JSON field that holds Caution::Relative ("relative", "family", "tag"); empty: none.
    std::string_view relativeField = {};
    // The listing's words, before " (line N)": "child I7 born 1947".
    std::string (*listingWords)(const Caution& caution);
    // The review page's words, before the line: "a child born 1947"; withRelative, with the
    // relative or family where the page has room for it: "a child, I7, born 1947".
    PageWords (*pageWords)(const Caution& caution, bool withRelative);
    std::string_view helpTopic;
    // A sign that one level-1 line of the person shows: its tag, and what the line's value makes
    // the caution's text when the line is a sign (nothing when it is not).
    std::string_view lineTag = {};
    std::optional<std::string> (*readLine)(std::string_view value) = nullptr;
    // Still a sign for someone with a death or burial record.
    bool afterDeath = false;
};

const ReasonRow& RowOf(ReasonCode code);
const SignRow& RowOf(CautionCode code);
// Every sign, in the order a person's cautions come in.
std::span<const SignRow> SignRows();

// The word for a code in listings and JSON: "marker-note", "unreadable-date", ...
std::string_view CodeName(ReasonCode code);
std::string_view CodeName(CautionCode code);

// "child I7 born 1947 (line 4410)", "RESN privacy (line 95)", "RESI 2002 (line 88)",
// "family F3 married or divorced 1965 (line 402)", "unreadable birth date ABT. 1956 (line 7)".
std::string CautionText(const Caution& caution);

// A RESN value that asks for privacy: a comma-separated list holding "privacy" or
// "confidential" (any case, spaces around ignored).
bool AsksForPrivacy(std::string_view resn);

// A NAME value already withheld: its given part is "Living" or "Private" (any case).
bool IsWithheldName(std::string_view name);

}  // namespace kinshade
