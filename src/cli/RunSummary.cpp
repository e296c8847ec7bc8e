#include "cli/RunSummary.h"

#include <fmt/format.h>

namespace kinshade::cli {

namespace {

std::string People(size_t count, const char* what) {
    return fmt::format("{} {}{}", count, what, count == 1 ? " person" : " people");
}

// Counted by individual record, as the review lists count them.
size_t LivingRecords(const Analysis& state, const TLivingList& living) {
    size_t count = 0;
    state.AllPersons().ForEach(
        [&](std::string_view key, const TPersData*) { count += living.Contains(key) ? 1 : 0; });
    return count;
}

}  // namespace

size_t PublishedMayBeLiving(const Analysis& state, const TLivingList& living) {
    size_t count = 0;
    const CautionList& cautions = state.Cautions();
    const auto& all = cautions.All();
    for (size_t i = 0; i < all.size(); ++i) {
        const uint32_t person = all[i].first;
        if (i > 0 && all[i - 1].first == person) {
            continue;  // one count per person, however many signs
        }
        if (!living.Contains(state.AllPersons().Key(person))) {
            ++count;
        }
    }
    return count;
}

std::string AnalyseSummary(const Analysis& state) {
    const size_t living = LivingRecords(state, state.LivingPersons());
    return fmt::format("living {}\npublished {}\nmay be living {}\nwarnings {}\n", living,
                       state.AllPersons().Count() - living,
                       PublishedMayBeLiving(state, state.LivingPersons()),
                       state.ReadWarningCount());
}

std::string PruneSummary(const Analysis& state, const TLivingList& living,
                         const OutputCounts& counts, const std::string& outputPath,
                         const std::string& backupPath) {
    const TPruneOptions& options = state.PruneOptions();
    const size_t withheld = LivingRecords(state, living);
    std::string line = fmt::format(
        "kinshade-cli: {}: {} {}, {} published", state.InputFileName(), People(withheld, "living"),
        options.KeepsLiving() ? "masked" : "removed", state.AllPersons().Count() - withheld);
    if (const size_t may = PublishedMayBeLiving(state, living); may != 0) {
        line += fmt::format(
            " ({} may be living: analyse --explain {} shows why, --cautious "
            "withholds them)",
            may, state.InputFileName());
    }
    if (options.DropLivingOnly) {
        line += fmt::format(", {} {} only the living referred to left out", counts.LivingOnly,
                            counts.LivingOnly == 1 ? "record" : "records");
    }
    if (outputPath == "-") {
        line += "; written to standard output";
    } else {
        line += "; written to " + outputPath;
        line += backupPath.empty() ? ", " + state.InputFileName() + " untouched"
                                   : ", original kept as " + backupPath;
    }
    return line + '\n';
}

}  // namespace kinshade::cli
