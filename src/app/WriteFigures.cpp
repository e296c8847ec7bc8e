/*
 * Turns the state of a job into the plain figures that the dialogs show before and after writing.
 * One function counts the lists as they stand before the output pass, so it must be called again
 * after a person is moved; the other copies the counts of a finished pass.
 */
#include "app/WriteFigures.h"

#include <QFile>
#include <QFileInfo>

#include "pages/Frame2.h"
#include "pages/RowList.h"
#include "pages/WizardState.h"
#include "platform/Paths.h"
#include "ui/DisplayText.h"

namespace kinshade {

WriteSummary SummaryOf(TWizardState& state, const TFrame2& review) {
    // Counted as the review page lists them: one row for each individual of the file.
    size_t living = 0;
    const PersonList& persons = state.Analysed().AllPersons();
    // Slots may include entries that are no longer live, so each is tested before its key is used.
    for (size_t i = 0; i < persons.Slots(); ++i) {
        if (persons.IsLive(i) && state.Job->LivingPersons().Contains(persons.Key(i))) {
            ++living;
        }
    }
    WriteSummary summary;
    summary.file = DisplayText(FileNamePart(state.InputFileName));
    summary.removes = !state.Analysed().PruneOptions().KeepsLiving();
    summary.living = living;
    // Unsigned: this relies on Count() being no smaller than the number of live slots counted
    // above.
    summary.published = persons.Count() - living;
    summary.dropsLivingOnly = state.Analysed().PruneOptions().DropLivingOnly;
    summary.backup = DisplayText(FileNamePart(state.Job->OutputNames().Backup));
    summary.mayBeLiving = static_cast<size_t>(review.OtherList->CautionedCount());
    summary.moved = review.KeptMoves().size();
    return summary;
}

WrittenReport ReportOf(const PruneResult& result, const std::string& original, bool removed) {
    WrittenReport report;
    report.output = DisplayText(result.OutputPath);
    report.original = DisplayText(original);
    report.folder =
        QFileInfo(QFile::decodeName(QByteArray::fromStdString(result.OutputPath))).absolutePath();
    report.removed = removed;
    // A pass either removes or masks the living, so the flag picks which counter is reported.
    report.living = removed ? result.Counts.Removed : result.Counts.Masked;
    report.livingOnly = result.Counts.LivingOnly;
    return report;
}

}  // namespace kinshade
