#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gedcom/ReadGed.h"
#include "gedcom/WriteGed.h"
#include "passes/MentionFinder.h"
#include "passes/NoteText.h"
#include "passes/PersonLists.h"
#include "passes/Progress.h"
#include "passes/PruneOptions.h"
#include "passes/SaveRec.h"
#include "platform/KeyFilter.h"

namespace kinshade {

class PassCursor;

// What the output pass did.
struct OutputCounts {
    size_t Removed = 0;     // records removed (living people removed)
    size_t Masked = 0;      // individual records masked (living people kept)
    size_t LivingOnly = 0;  // other records left out: only living people referred to them
    // Living people named in published texts (see MentionPass), when looked for, and those of
    // them written as they stand (all of them without MaskMentions).
    size_t Mentions = 0;
    size_t MentionsLeft = 0;
};

// The output pass: every record of the input becomes its pruned lines. Living individuals are
// masked or removed with every pointer to them, as the options say.
class OutputPass {
public:
    // livingFamilies is read only when the living are removed; livingOnlyRecords lists the
    // other records to leave out (empty unless asked for).
    OutputPass(const TPruneOptions& options, const TLivingList& livingPersons,
               const FamilyList& livingFamilies, const FamilyList& livingOnlyRecords,
               ProgressObserver* progress);

    // Writes the pruned lines of the whole input; a byte-order mark of the input is written too.
    OutputCounts Run(TReadGed& input, TWriteGed& output);

    // Lines the writer would give back unchanged are copied from the input as they stand
    // (the default); off, every line goes through the writer. The output is the same.
    void CopyUnchangedLines(bool copy) { copyLines_ = copy; }
    // Counts the living people named in published texts (MaskMentions looks for them anyway).
    void CountMentions();

    // The lines the output will hold for the individual at this position of AllPersons (the
    // position-th individual record of the input), or nothing when it is removed.
    std::optional<std::string> Preview(TReadGed& input, uint32_t position);
    // The same for an input read from where the record begins (see TReadGed::RecordOffset):
    // false when the input does not begin with the header of an individual of this identifier
    // (lines is then left as it is).
    bool PreviewAt(TReadGed& input, std::string_view identifier, std::optional<std::string>& lines);

private:
    // Writes (or leaves out) the record whose header the cursor stands on.
    void WriteRecord(PassCursor& cursor, TWriteGed& output, OutputCounts& counts);
    // True when the individual was living (and so masked).
    bool MaskIndiRecord(PassCursor& cursor, TWriteGed& output);
    void MaskFamRecord(PassCursor& cursor, TWriteGed& output);
    void CopyRecord(PassCursor& cursor, TWriteGed& output);
    static void SkipRecord(PassCursor& cursor);
    // The lines of the record whose header the cursor stands on, or nothing when it is removed.
    std::optional<std::string> PreviewCurrent(PassCursor& cursor);
    void WriteCurrentLine(TWriteGed& output, const TReadGed& reader, bool withXRef) const;
    // The lines of records the output publishes: while mentions are looked for, the lines of a
    // text are held until it ends (EndText, also at the end of every record).
    void PublishLine(TWriteGed& output, const TReadGed& reader, bool withXRef);
    void PublishLine(TWriteGed& output, int level, std::string_view tag, std::string_view value);
    void EndText(TWriteGed& output);
    // How a mention is written with MaskMentions: as the person's NAME is.
    std::string MaskedMention(std::string_view written) const;
    bool IsLivingTarget(std::string_view value) const;
    // Whether an identifier is on the living list (the filter answers most of them).
    bool IsLivingPerson(std::string_view id) const {
        return livingTargets_.MayContain(id) && livingPersons_.Contains(id);
    }
    // Copies the held family lines that still point into the reader's buffer.
    void CopyHeldLines();

    const TPruneOptions& options_;
    const TLivingList& livingPersons_;
    const FamilyList& livingFamilies_;
    const FamilyList& livingOnlyRecords_;
    ProgressObserver* progress_;
    KeyFilter livingTargets_;  // the identifiers IsLivingTarget looks up
    bool copyLines_ = true;
    // The lines of the family being masked (reused), of which heldLines_ are held now; the first
    // copiedLines_ of them point into heldCopies_, made when the reader was about to reuse its
    // buffer.
    std::vector<TSaveRec> familyLines_;
    size_t heldLines_ = 0;
    size_t copiedLines_ = 0;
    std::deque<std::string> heldCopies_;
    std::unique_ptr<MentionFinder> mentionFinder_;
    bool maskMentions_ = false;
    std::unique_ptr<NoteText> note_;  // while mentions are looked for
    size_t mentions_ = 0;
    size_t mentionsLeft_ = 0;
};

}  // namespace kinshade
