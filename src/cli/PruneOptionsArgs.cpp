#include "cli/PruneOptionsArgs.h"

#include <algorithm>
#include <ostream>
#include <vector>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "gedcom/DateSortKey.h"
#include "passes/OptionTable.h"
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
    for (const OptionRow& row : OptionRows()) {
        const std::string name(row.commandLine);
        const std::string help(row.help);
        switch (row.kind) {
            case OptionKind::Year:
                command.add_option(name, options.*row.text, help)
                    ->default_str(options.*row.text)
                    ->check(ThresholdDate);
                break;
            case OptionKind::Flag:
                command.add_flag(name, options.*row.flag, help);
                break;
            case OptionKind::Treatment:
                command.add_flag(name, remove, help);
                break;
            case OptionKind::Names: {
                std::vector<std::string> words;
                for (const NameStyleWord& entry : NameStyleWords()) {
                    words.emplace_back(entry.word);
                }
                command.add_option(name, names, help)
                    ->check(CLI::IsMember(words))
                    ->default_str(names);
                break;
            }
        }
    }
    command.add_option("FILE", file, fileHelp)->required();
}

TPruneOptions PruneOptionsArgs::Options() const {
    TPruneOptions result = options;
    result.KeepLive = remove ? LivingTreatment::Remove : LivingTreatment::Keep;
    result.NameAs = StyleOf(names);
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
        err << "kinshade-cli: " << state.InputFileName() << ':' << warnings[i].line
            << ": warning: " << warnings[i].message << '\n';
    }
    size_t rest = state.ReadWarningCount() - shown;
    if (rest > 0) {
        err << "kinshade-cli: " << state.InputFileName() << ": " << rest << " more warning"
            << (rest == 1 ? "" : "s") << '\n';
    }
}

}  // namespace kinshade::cli
