#include "cli/PruneOptionsArgs.h"

#include <algorithm>
#include <map>
#include <ostream>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "gedcom/DateSortKey.h"
#include "platform/Error.h"
#include "platform/Text.h"

namespace kinshade::cli {

namespace {

constexpr size_t kShownWarnings = 20;

// A threshold must be what the date key reads as a date ("1950", "ABT 1950", "AFT 1936"): any
// other text would silently make nearly everyone living, or nobody.
std::string ThresholdDate(const std::string& value) {
    std::string why = fmt::format("\"{}\" is not a year or date", PrintableExcerpt(value, 40));
    try {
        return DateSortKey(value) == kUnreadableDateKey ? why : std::string();
    } catch (const Error&) {
        return why;
    }
}

}  // namespace

void PruneOptionsArgs::AddTo(CLI::App& command) {
    command
        .add_option("--birth-year", options.StartDate,
                    "Born or christened in this year or later counts as living")
        ->default_str(options.StartDate)
        ->check(ThresholdDate);
    command
        .add_option("--family-year", options.FamilyDate,
                    "Married or divorced in this year or later counts as living")
        ->default_str(options.FamilyDate)
        ->check(ThresholdDate);
    command.add_flag("--undated-living", options.NoDateLive,
                     "People without birth, christening or family dates count as living");
    command.add_flag("--alive-note", options.UseNoteFlag,
                     "A NOTE beginning \"!ALIVE\" marks its person as living");
    command.add_flag("--inweb", options.UseInWebField,
                     "An INWE field holding the letter n marks its person as living");
    command.add_flag("--cautious", options.Cautious,
                     "People with a sign of being alive that the rules miss count as living too");
    command.add_flag("--drop-living-only", options.DropLivingOnly,
                     "Also remove notes, sources and media that only living people refer to");
    command.add_flag("--remove", remove,
                     "Remove living people and their links instead of masking their details");
    command.add_option("--names", names, "How the names of living people are written")
        ->check(CLI::IsMember({"asis", "initials", "living"}))
        ->default_str(names);
    command.add_option("FILE", file, "The GEDCOM file")->required();
}

TPruneOptions PruneOptionsArgs::Options() const {
    TPruneOptions result = options;
    result.KeepLive = remove ? LivingTreatment::Remove : LivingTreatment::Keep;
    // The one place where the words become styles.
    static const std::map<std::string, NameStyle> kStyles{{"asis", NameStyle::AsIs},
                                                          {"initials", NameStyle::Initials},
                                                          {"living", NameStyle::Living}};
    result.NameAs = kStyles.at(names);
    return result;
}

std::shared_ptr<const Analysis> PruneOptionsArgs::Analyse(std::ostream& err) const {
    std::shared_ptr<const Analysis> analysis = kinshade::Analyse(file, Options(), nullptr);
    PrintReadWarnings(*analysis, err);
    return analysis;
}

void PrintReadWarnings(const Analysis& state, std::ostream& err) {
    const auto& warnings = state.ReadWarnings();
    size_t shown = std::min(warnings.size(), kShownWarnings);
    for (size_t i = 0; i < shown; ++i) {
        err << state.InputFileName() << ':' << warnings[i].line
            << ": warning: " << warnings[i].message << '\n';
    }
    size_t rest = state.ReadWarningCount() - shown;
    if (rest > 0) {
        err << state.InputFileName() << ": " << rest << " more warning" << (rest == 1 ? "" : "s")
            << '\n';
    }
}

}  // namespace kinshade::cli
