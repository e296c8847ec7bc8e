#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "gedcom/ReadWarning.h"
#include "passes/AnalysedInput.h"
#include "passes/AnalysisPass.h"
#include "passes/FamilyMembers.h"
#include "passes/PersonLists.h"
#include "passes/Progress.h"
#include "passes/PruneOptions.h"
#include "passes/Signs.h"

namespace kinshade {

// What a review of the analysis needs beyond what a command needs.
struct AnalyseFor {
    // Where every individual's record begins, its name as a reader writes it, and the
    // fingerprints of the file's blocks, so that one record can be read again alone.
    bool review = false;
};

// One analysis of one input under one set of options: every individual with what decided its
// judgement, the living as the rules judged them, the signs, the reader's warnings and what was
// read. Made once by Analyse and never changed after; the user's moves live in a PruneJob.
class Analysis {
public:
    const std::string& InputFileName() const { return read_.Path; }
    const TPruneOptions& PruneOptions() const { return options_; }
    // Every individual of the file in file order; a digest's ListIndex is its position here.
    const PersonList& AllPersons() const { return allPersons_; }
    // The individuals the rules judged living (with the cautioned, when judging cautiously).
    const TLivingList& LivingPersons() const { return livingPersons_; }
    // The signs that people the rules publish may be alive, by position in AllPersons.
    const CautionList& Cautions() const { return cautions_; }
    // The character set the file's header names (see AnalysisPass::CharacterSet).
    const std::string& CharacterSet() const { return characterSet_; }
    // The reader's warnings (the first ones) and how many there were in all.
    const std::vector<ReadWarning>& ReadWarnings() const { return readWarnings_; }
    size_t ReadWarningCount() const { return readWarningCount_; }
    // The input as it was read: its identity, size and fingerprint.
    const AnalysedInput& Read() const { return read_; }
    TextEncoding Encoding() const { return encoding_; }

    // The members of every family, kept when the living are to be removed; null otherwise.
    const FamilyMemberIndex* FamilyMembers() const {
        return familyMembersKept_ ? &familyMembers_ : nullptr;
    }

    // Kept for a review only: the offset of the individual's record in the file's own bytes
    // (none for a UTF-16 file, whose places are in the text read from it), its readable name,
    // and the fingerprints of the file's blocks.
    bool HasRecordOffsets() const { return offsetsInFile_; }
    uint64_t RecordOffset(size_t position) const { return extras_.Offsets[position]; }
    std::string_view ReadableName(size_t position) const {
        return position < extras_.Names.size() ? extras_.Names[position] : std::string_view();
    }
    const std::vector<uint64_t>& BlockFingerprints() const { return blocks_; }

private:
    friend std::shared_ptr<const Analysis> Analyse(const std::string&, const TPruneOptions&,
                                                   ProgressObserver*, AnalyseFor);
    friend std::shared_ptr<Analysis> BeginAnalysis(const TPruneOptions&);
    Analysis() = default;

    TPruneOptions options_;
    PersonList allPersons_;
    TLivingList livingPersons_;
    CautionList cautions_;
    std::string characterSet_;
    std::vector<ReadWarning> readWarnings_;
    size_t readWarningCount_ = 0;
    AnalysedInput read_;
    TextEncoding encoding_ = TextEncoding::Bytes;
    FamilyMemberIndex familyMembers_;
    bool familyMembersKept_ = false;
    RecordExtras extras_;
    std::vector<uint64_t> blocks_;
    bool offsetsInFile_ = false;
};

// Reads the GEDCOM file at input ("-": standard input) once and judges everyone in it. Raises
// Error for input that cannot be read or is no GEDCOM file, and when progress asks to cancel.
std::shared_ptr<const Analysis> Analyse(const std::string& input, const TPruneOptions& options,
                                        ProgressObserver* progress, AnalyseFor wanted = {});

}  // namespace kinshade
