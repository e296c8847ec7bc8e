#include "passes/ReasonCodes.h"

#include <fmt/format.h>

#include "passes/EventWords.h"
#include "platform/Text.h"

namespace kinshade {

namespace {

// Topics of the bundled help that explain the codes.
constexpr std::string_view kOptionsTopic = "options.html";
constexpr std::string_view kReviewTopic = "review.html";

constexpr ReasonRow kReasonRows[] = {
    {ReasonCode::None, "none", "", ReasonEvidence::None, ReasonEvidence::None, "no dates",
     ReasonGroup::NoDates, kReviewTopic},
    {ReasonCode::MarkerNote, "marker-note", "!ALIVE note", ReasonEvidence::Marker,
     ReasonEvidence::Marker, "marked living by an !ALIVE note", ReasonGroup::Marked, kOptionsTopic},
    {ReasonCode::MarkerInWeb, "marker-inweb", "INWE field", ReasonEvidence::Marker,
     ReasonEvidence::Marker, "marked living in the InWeb field", ReasonGroup::Marked,
     kOptionsTopic},
    {ReasonCode::Death, "death", "died ", ReasonEvidence::Death, ReasonEvidence::Death, "died ",
     ReasonGroup::Died, kOptionsTopic},
    {ReasonCode::Undated, "undated", "undated", ReasonEvidence::None, ReasonEvidence::None,
     "no dates", ReasonGroup::NoDates, kOptionsTopic},
    {ReasonCode::Birth, "birth", "born ", ReasonEvidence::Birth, ReasonEvidence::Birth, "born ",
     ReasonGroup::Born, kOptionsTopic},
    {ReasonCode::Family, "family", "married or divorced ", ReasonEvidence::Family,
     ReasonEvidence::Family, "married or divorced ", ReasonGroup::Married, kOptionsTopic},
    // The page words it as the date compared says (see TPersData::ShownReason).
    {ReasonCode::Old, "old", "below thresholds", ReasonEvidence::None, ReasonEvidence::Compared, "",
     ReasonGroup::NoDates, kOptionsTopic},
    {ReasonCode::Caution, "caution", "caution", ReasonEvidence::None, ReasonEvidence::None,
     "may be living", ReasonGroup::MayBeLiving, kOptionsTopic},
    {ReasonCode::Moved, "moved", "moved", ReasonEvidence::None, ReasonEvidence::None,
     "moved by hand", ReasonGroup::Moved, kReviewTopic},
};

bool IsChristening(std::string_view tag) {
    return EqualsIgnoringAsciiCase(tag, "CHR");
}

// "child I7 born 1947"; a year found through other relatives: "child I7, grandson of I3,
// married 1920" (the line and, for an estimate, ": born 1960 or later" follow).
std::string RelativeListing(const Caution& c) {
    if (c.Path.empty()) {
        return fmt::format("{} {} born {}", CodeName(c.Code), c.Relative, c.Year);
    }
    return fmt::format("{} {}, {}", CodeName(c.Code), c.Relative, c.Path);
}

// "a child born 1947"; with the relative: "a child, I7, born 1947". A year found through other
// relatives: "a child, I7, born 1960 or later (grandson of I3, married 1920)", or for someone
// who may be living because of their own relatives: "a spouse, I5, who may be living (wife of
// I9, born 1954)".
PageWords RelativePage(std::string_view kind, const Caution& c, bool withRelative) {
    PageWords words{{std::string(kind), {}}};
    if (withRelative) {
        words.push_back({", ", c.Relative, true, ","});
    }
    if (c.Path.empty()) {
        words.push_back({fmt::format(" born {}", c.Year), {}});
        return words;
    }
    words.push_back(
        {c.Earliest ? fmt::format(" born {} or later", c.Year) : " who may be living", {}});
    if (withRelative) {
        words.push_back({" (", c.Path, true, ")"});
    }
    return words;
}

constexpr SignRow kSignRows[] = {
    {.code = CautionCode::UnreadableDate,
     .name = "unreadable-date",
     .relativeField = "tag",
     .listingWords =
         [](const Caution& c) {
             return fmt::format("unreadable {} date {}",
                                c.Relative == "CHR" ? "christening" : "birth", c.Text);
         },
     .pageWords =
         [](const Caution& c, bool) {
             return PageWords{{fmt::format("an unclear {} date, ",
                                           IsChristening(c.Relative) ? "christening" : "birth"),
                               c.Text}};
         },
     .helpTopic = kReviewTopic},
    {.code = CautionCode::OwnEvent,
     .name = "own-event",
     .relativeField = "tag",
     .listingWords = [](const Caution& c) { return fmt::format("{} {}", c.Relative, c.Text); },
     .pageWords =
         [](const Caution& c, bool) {
             // A birth date a later date in the same event hid from the rules.
             if (IsChristening(c.Relative)) {
                 return PageWords{{"a christening date ", c.Text}};
             }
             if (EqualsIgnoringAsciiCase(c.Relative, "BIRT")) {
                 return PageWords{{"a birth date ", c.Text}};
             }
             return PageWords{{fmt::format("{} dated ", EventName(c.Relative)), c.Text}};
         },
     .helpTopic = kReviewTopic},
    {.code = CautionCode::FamilyDate,
     .name = "family-date",
     .relativeField = "family",
     .listingWords =
         [](const Caution& c) {
             return fmt::format("family {} married or divorced {}", c.Relative, c.Text);
         },
     .pageWords =
         [](const Caution& c, bool withRelative) {
             PageWords words{{"a marriage or divorce dated ", c.Text}};
             if (withRelative) {
                 words.push_back({" (family ", c.Relative, true, ")"});
             }
             return words;
         },
     .helpTopic = kReviewTopic},
    {.code = CautionCode::EstimatedBirth,
     .name = "estimated-birth",
     .relativeField = "relative",
     .listingWords = [](const Caution& c) { return c.Path; },
     .pageWords =
         [](const Caution& c, bool withRelative) {
             PageWords words{{fmt::format("an estimated birth in {} or later", c.Year), {}}};
             if (withRelative) {
                 words.push_back({" (", c.Path, true, ")"});
             }
             return words;
         },
     .helpTopic = kReviewTopic},
    {.code = CautionCode::Child,
     .name = "child",
     .relativeField = "relative",
     .listingWords = RelativeListing,
     .pageWords = [](const Caution& c,
                     bool withRelative) { return RelativePage("a child", c, withRelative); },
     .helpTopic = kReviewTopic},
    {.code = CautionCode::Spouse,
     .name = "spouse",
     .relativeField = "relative",
     .listingWords = RelativeListing,
     .pageWords =
         [](const Caution& c, bool withRelative) {
             return RelativePage(c.Path.empty() ? "a living spouse" : "a spouse", c, withRelative);
         },
     .helpTopic = kReviewTopic},
    {.code = CautionCode::Parent,
     .name = "parent",
     .relativeField = "relative",
     .listingWords = RelativeListing,
     .pageWords = [](const Caution& c,
                     bool withRelative) { return RelativePage("a parent", c, withRelative); },
     .helpTopic = kReviewTopic},
    {.code = CautionCode::Sibling,
     .name = "sibling",
     .relativeField = "relative",
     .listingWords = RelativeListing,
     .pageWords =
         [](const Caution& c, bool withRelative) {
             return RelativePage("a brother or sister", c, withRelative);
         },
     .helpTopic = kReviewTopic},
    {.code = CautionCode::Resn,
     .name = "resn",
     .listingWords = [](const Caution& c) { return fmt::format("RESN {}", c.Text); },
     .pageWords =
         [](const Caution&, bool) {
             return PageWords{{"a privacy restriction", {}}};
         },
     .helpTopic = kReviewTopic,
     .lineTag = "RESN",
     .readLine = [](std::string_view value) -> std::optional<std::string> {
         if (!AsksForPrivacy(value)) {
             return std::nullopt;
         }
         return std::string(TrimBlanks(value));
     },
     // A request for privacy outlives its person.
     .afterDeath = true},
    {.code = CautionCode::WithheldName,
     .name = "withheld-name",
     .listingWords = [](const Caution& c) { return fmt::format("name {}", c.Text); },
     .pageWords =
         [](const Caution& c, bool) {
             return PageWords{{"a name already withheld: ", c.Text}};
         },
     .helpTopic = kReviewTopic,
     .lineTag = "NAME",
     .readLine = [](std::string_view value) -> std::optional<std::string> {
         if (!IsWithheldName(value)) {
             return std::nullopt;
         }
         return std::string(value);
     }},
};

// Each row stands at the place of its code, so that a code finds its row at once.
constexpr bool InCodeOrder() {
    for (size_t i = 0; i < std::size(kReasonRows); ++i) {
        if (static_cast<size_t>(kReasonRows[i].code) != i) {
            return false;
        }
    }
    for (size_t i = 0; i < std::size(kSignRows); ++i) {
        if (static_cast<size_t>(kSignRows[i].code) != i) {
            return false;
        }
    }
    return true;
}
static_assert(InCodeOrder());

}  // namespace

const ReasonRow& RowOf(ReasonCode code) {
    const auto index = static_cast<size_t>(code);
    return index < std::size(kReasonRows) ? kReasonRows[index] : kReasonRows[0];
}

const SignRow& RowOf(CautionCode code) {
    return kSignRows[static_cast<size_t>(code)];
}

std::span<const SignRow> SignRows() {
    return kSignRows;
}

std::string_view CodeName(ReasonCode code) {
    return RowOf(code).name;
}

std::string_view CodeName(CautionCode code) {
    const auto index = static_cast<size_t>(code);
    return index < std::size(kSignRows) ? kSignRows[index].name : "none";
}

std::string CautionText(const Caution& c) {
    std::string text = fmt::format("{} (line {})", RowOf(c.Code).listingWords(c), c.Line);
    if (c.Earliest) {
        text += fmt::format(": born {} or later", c.Year);
    }
    return text;
}

bool AsksForPrivacy(std::string_view resn) {
    while (!resn.empty()) {
        size_t comma = resn.find(',');
        std::string_view item = TrimBlanks(resn.substr(0, comma));
        if (EqualsIgnoringAsciiCase(item, "privacy") ||
            EqualsIgnoringAsciiCase(item, "confidential")) {
            return true;
        }
        if (comma == std::string_view::npos) {
            break;
        }
        resn.remove_prefix(comma + 1);
    }
    return false;
}

bool IsWithheldName(std::string_view name) {
    std::string_view given = TrimBlanks(name.substr(0, name.find('/')));
    return EqualsIgnoringAsciiCase(given, "Living") || EqualsIgnoringAsciiCase(given, "Private");
}

}  // namespace kinshade
