#include "passes/OptionTable.h"

namespace kinshade {

namespace {

constexpr OptionRow kOptionRows[] = {
    {OptionKind::Year, "--birth-year", "StartDate", "birth-year",
     "Born or christened in this year or later counts as living", 0, &TPruneOptions::StartDate},
    {OptionKind::Year, "--family-year", "FamilyDate", "family-year",
     "Married or divorced in this year or later counts as living", 1, &TPruneOptions::FamilyDate},
    {OptionKind::Flag, "--undated-living", "NoDateLive", "undated-living",
     "People without birth, christening or family dates count as living", 2, nullptr,
     &TPruneOptions::NoDateLive},
    {OptionKind::Flag, "--alive-note", "UseNoteFlag", "alive-note",
     "A NOTE beginning \"!ALIVE\" marks its person as living", 5, nullptr,
     &TPruneOptions::UseNoteFlag},
    {OptionKind::Flag, "--inweb", "UseInWebField", "inweb",
     "An INWE field holding the letter n marks its person as living", 6, nullptr,
     &TPruneOptions::UseInWebField},
    {OptionKind::Flag, "--cautious", "Cautious", "cautious",
     "People with a sign of being alive that the rules miss count as living too", 7, nullptr,
     &TPruneOptions::Cautious},
    {OptionKind::Flag, "--drop-living-only", "DropLivingOnly", "drop-living-only",
     "Also remove notes, sources and media that only living people refer to", 8, nullptr,
     &TPruneOptions::DropLivingOnly},
    {OptionKind::Flag, "--dateless-death", "DatelessDeath", "dateless-death",
     "A death, burial or cremation record without a date means the person has died", 9, nullptr,
     &TPruneOptions::DatelessDeath},
    {OptionKind::Flag, "--mask-mentions", "MaskMentions", "mask-mentions",
     "Write living people's names in notes the way their names are written", 10, nullptr,
     &TPruneOptions::MaskMentions},
    {OptionKind::Treatment, "--remove", "KeepLive", "remove",
     "Remove living people and their links instead of masking their details", 3},
    {OptionKind::Names, "--names", "NameAs", "names", "How the names of living people are written",
     4},
};

constexpr NameStyleWord kNameStyleWords[] = {
    {"asis", NameStyle::AsIs},
    {"initials", NameStyle::Initials},
    {"living", NameStyle::Living},
};

}  // namespace

std::span<const OptionRow> OptionRows() {
    return kOptionRows;
}

std::span<const NameStyleWord> NameStyleWords() {
    return kNameStyleWords;
}

std::string_view WordOf(NameStyle style) {
    for (const NameStyleWord& entry : kNameStyleWords) {
        if (entry.style == style) {
            return entry.word;
        }
    }
    return {};
}

NameStyle StyleOf(std::string_view word) {
    for (const NameStyleWord& entry : kNameStyleWords) {
        if (entry.word == word) {
            return entry.style;
        }
    }
    return TPruneOptions{}.NameAs;
}

}  // namespace kinshade
