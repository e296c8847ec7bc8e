/*
 * Analyses the same GEDCOM bytes twice, once in a single pass and once split at record boundaries,
 * and turns each outcome into text. Both runs fill their own set of lists and go through the same
 * dump, so equal results give equal strings and a difference shows up as a differing line.
 */
#include "support/AnalysisDump.h"

#include <optional>
#include <vector>

#include <fmt/format.h>

#include "gedcom/ReadGed.h"
#include "gedcom/RecordParts.h"
#include "passes/AnalysisInParts.h"
#include "passes/AnalysisPass.h"
#include "passes/FamilyMembers.h"
#include "platform/Error.h"
#include "platform/InputSource.h"

namespace kinshade::test {

namespace {

// What one run fills in; each run has a fresh one, so nothing carries over from the other.
struct Lists {
    PersonList all;
    TLivingList living;
    CautionList cautions;
    FamilyMemberIndex members;
    RecordExtras extras;
};

// The character set, warnings and fingerprint are passed separately because the whole run has them
// in its pass and reader, the parted run in its PartsRead.
std::string Dump(const Lists& lists, const std::string& characterSet,
                 const std::vector<ReadWarning>& warnings, size_t warningCount,
                 uint64_t fingerprint, uint64_t bytes) {
    std::string out;
    // Goes by slot, not by live person, so entries that are no longer live are compared too, as
    // are their positions.
    for (size_t i = 0; i < lists.all.Slots(); ++i) {
        const TPersData& p = *lists.all.Object(i);
        out += fmt::format(
            "person {} [{}] live={} repeated={} name={} birth={}@{} death={}@{} family={}@{} "
            "index={} forced={} undated={} marker={}@{} reason={}\n",
            i, lists.all.Key(i), lists.all.IsLive(i), lists.all.Repeated(i), p.Name, p.BirthDate,
            p.BirthLine, p.DeathDate, p.DeathLine, p.FamilyEventDate, p.FamilyLine, p.ListIndex,
            p.ForcedLiving, p.DiedUndated, static_cast<int>(p.Marker), p.MarkerLine,
            static_cast<int>(p.Reason));
    }
    // Prints the person's index rather than the pointer, which would differ between two runs.
    for (size_t i = 0; i < lists.living.Slots(); ++i) {
        out +=
            fmt::format("living [{}] {}\n", lists.living.Key(i), lists.living.Object(i)->ListIndex);
    }
    for (const auto& [person, c] : lists.cautions.All()) {
        out += fmt::format(
            "caution {} code={} line={} text={} relative={} year={} path={} "
            "earliest={}\n",
            person, static_cast<int>(c.Code), c.Line, c.Text, c.Relative, c.Year, c.Path,
            c.Earliest);
    }
    out += fmt::format("charset {}\n", characterSet);
    for (const ReadWarning& warning : warnings) {
        out += fmt::format("warning {}: {}\n", warning.line, warning.message);
    }
    out += fmt::format("warnings {}\n", warningCount);
    FamilyList livingFamilies;
    lists.members.LivingFamilies(lists.living, livingFamilies);
    livingFamilies.ForEach(
        [&](const std::string& key, void*) { out += fmt::format("living family [{}]\n", key); });
    // Names may be shorter than Offsets: with three offsets and two names, record 2 is printed as
    // "-".
    for (size_t i = 0; i < lists.extras.Offsets.size(); ++i) {
        out += fmt::format("record {} at {} named {}\n", i, lists.extras.Offsets[i],
                           i < lists.extras.Names.size() ? lists.extras.Names[i] : "-");
    }
    // Padded to 16 hex digits, so 0xab prints as 00000000000000ab.
    out += fmt::format("fingerprint {:016x} of {} bytes\n", fingerprint, bytes);
    return out;
}

}  // namespace

WholeAndParts AnalyseWholeAndInParts(const std::string& bytes, const TPruneOptions& options,
                                     int parts, uint64_t minPartBytes) {
    WholeAndParts result;
    // An Error becomes the text of the whole result, in place of a dump.
    try {
        Lists lists;
        TReadGed reader(MemoryInput("test.ged", bytes));
        AnalysisPass pass(options, nullptr);
        pass.KeepFamilyMembers(&lists.members);
        pass.KeepRecordExtras(&lists.extras);
        pass.Run(reader, lists.all, lists.living, lists.cautions);
        result.whole = Dump(lists, pass.CharacterSet(), reader.Warnings(), reader.WarningCount(),
                            reader.Fingerprint(), reader.BytesRead());
    } catch (const Error& e) {
        result.whole = std::string("error: ") + e.what();
    }

    std::shared_ptr<const PartedInput> whole = PartedMemory("test.ged", bytes);
    const std::vector<uint64_t> bounds = RecordBoundaries(*whole, parts, minPartBytes);
    // Neighbouring bounds enclose a part, so bounds 0, 40 and 100 make two parts; the count comes
    // from the bounds, not from the number asked for.
    result.partCount = bounds.size() - 1;
    Lists lists;
    std::optional<PartsRead> read =
        AnalyseInParts(whole, bounds, options, nullptr, lists.all, lists.living, lists.cautions,
                       &lists.members, &lists.extras);
    // Without a value there is no dump, and parts keeps its initial state.
    if (read) {
        result.parts = Dump(lists, read->characterSet, read->warnings, read->warningCount,
                            read->input.Fingerprint, read->input.Bytes);
    }
    return result;
}

}  // namespace kinshade::test
