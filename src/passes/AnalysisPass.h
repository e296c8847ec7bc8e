#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "gedcom/ReadGed.h"
#include "passes/FamilyMembers.h"
#include "passes/PersonLists.h"
#include "passes/Progress.h"
#include "passes/PruneOptions.h"
#include "passes/Signs.h"
#include "platform/PackedTexts.h"
#include "platform/Text.h"

namespace kinshade {

class PassCursor;

// How many individuals a file of fileSize bytes usually holds, within a cap: the room to make for
// them beforehand.
size_t ExpectedIndividuals(uint64_t fileSize);

// What a review of the analysis reads of every individual beyond its digest, in file order (by
// position in AllPersons): where its record begins in the input (TReadGed::RecordOffset) and its
// name as a reader writes it (ReadableName).
struct RecordExtras {
    std::vector<uint64_t> Offsets;
    PackedTexts Names;
};

// The analysis pass: one forward read that digests every individual record, hands the marriage
// or divorce date of every family to its spouses, and at the end labels every individual, keeps
// what decided its judgement, finds the signs that someone the rules publish may be alive, and
// selects the living ones (with the cautioned, when judging cautiously).
class AnalysisPass {
public:
    AnalysisPass(const TPruneOptions& options, ProgressObserver* progress)
        : options_(options),
          progress_(progress),
          signs_(options),
          rules_(options.NoDateLive, options.StartDate, options.FamilyDate) {}

    // Fills allPersons (one digest per individual, in file order, with its reason),
    // livingPersons (those the living test accepts, and the cautioned when judging cautiously,
    // in the same order) and cautions from the input. The lists must be empty. An input without a
    // single GEDCOM line (empty, blank, a byte-order mark alone) is refused: it is no GEDCOM file,
    // and pruning it would give an empty one.
    void Run(TReadGed& input, PersonList& allPersons, TLivingList& livingPersons,
             CautionList& cautions);

    // --- a file read in parts at the same time, one pass for each part ----------------------
    // Digests the records of one part into persons: the first part's pass into the list that
    // will hold everyone, with room for expected individuals; a later part's into a list of its
    // own, keeping the family dates of spouses it has not read for the join.
    void DigestPart(PassCursor& cursor, PersonList& persons, size_t expected, bool first);
    // Joins to this (the first part's pass) the digests of the next part, read by later into
    // laterPersons; its lines follow lineBase lines of the file and its bytes byteBase bytes.
    // False when the parts cannot be joined so (an identifier in both, a family date that
    // cannot be compared): the file is then to be read whole, which reports what a reader must.
    bool Join(AnalysisPass& later, std::unique_ptr<PersonList> laterPersons, PersonList& allPersons,
              uint32_t lineBase, uint64_t byteBase);
    // Ends the pass over the joined parts as Run ends: labels, judges, selects the living.
    void Finish(const std::string& fileName, PersonList& allPersons, TLivingList& livingPersons,
                CautionList& cautions) {
        BuildLivingList(fileName, allPersons, livingPersons, cautions);
    }

    // Keeps the member pointers of every family in members as well (for removing the living).
    void KeepFamilyMembers(FamilyMemberIndex* members) { familyMembers_ = members; }
    // Keeps the extras of every individual as well (which the command line does without).
    void KeepRecordExtras(RecordExtras* extras) { extras_ = extras; }

    // The character set the file's header names in its CHAR line ("UTF-8" for a UTF-16 file,
    // which the reader turns into UTF-8; empty when there is none), for showing its text.
    const std::string& CharacterSet() const { return characterSet_; }

private:
    // The dates below an event line: the last one at any depth (the rules' date) and those
    // directly below it.
    struct EventDates {
        std::string date;
        uint32_t line = 0;
        std::vector<std::pair<std::string, uint32_t>> direct;
        size_t directCount = 0;
    };

    // Digests every record the cursor reads into persons (with room for expected of them).
    void Digest(PassCursor& cursor, PersonList& persons, size_t expected);
    void ReadHeader(PassCursor& cursor);
    void DigestIndividual(PassCursor& cursor, PersonList& allPersons);
    void DigestFamily(PassCursor& cursor, PersonList& allPersons);
    // Reads the dates of an event (cursor on its line) into event_, each as the text of its own
    // DATE line: the last DATE at any depth (trailing blanks dropped) is the rules' date. Leaves
    // the cursor after the event.
    void FindEventDate(PassCursor& cursor);
    void BuildLivingList(const std::string& fileName, PersonList& allPersons,
                         TLivingList& livingPersons, CautionList& cautions);
    // Whether someone is living by the rules whatever their families say (a marker, or a birth
    // date in the threshold year or later and no death).
    bool LivingAnyway(bool marked, bool died, const std::string& birthDate);

    const TPruneOptions& options_;
    ProgressObserver* progress_;
    SignCollector signs_;
    LivingRules rules_;  // the living test's thresholds, keyed when first needed
    EventDates event_;
    // The member lines of the family being read (identifier, and whether a child), reused.
    std::vector<std::pair<std::string, bool>> members_;
    std::vector<int> spouses_;
    bool headerSeen_ = false;
    FamilyMemberIndex* familyMembers_ = nullptr;
    RecordExtras* extras_ = nullptr;
    std::string readableName_;  // reused from individual to individual
    std::string label_;         // the same
    // A later part of a file read in parts: the date of each of its families with spouses that
    // part had not read, for those of them that an earlier part has.
    struct DeferredDate {
        std::string date;
        uint32_t line;
        uint32_t firstSpouse;  // into deferredSpouses_
        uint32_t spouses;
    };
    bool laterPart_ = false;
    std::vector<DeferredDate> deferredDates_;
    std::vector<std::string> deferredSpouses_;
    std::string characterSet_;
};

// Appends the dates of a list label: opening, the date, "-", the death date and ")".
void AppendDates(std::string& label, std::string_view opening, std::string_view date,
                 std::string_view deathDate);

// Text with every ch removed, or empty when ch does not occur: the pointer test.
std::string StripChar(char ch, std::string_view text);

// "John /Smith/" gives "Smith, John "; a value that does not fit is returned unchanged.
std::string ReformatName(std::string_view value);
// The same, appended to out.
void AppendReformattedName(std::string& out, std::string_view value);

// A NAME value as a reader writes it: "John /Smith/ Jr." gives "John Smith Jr.", "Albert
// of_Yugoslavia //" gives "Albert of Yugoslavia". Slashes and underscores part words; blanks are
// made single.
std::string ReadableName(std::string_view value);
// The same, appended to out.
void AppendReadableName(std::string& out, std::string_view value);

// Whether a level-1 tag of a family record names a spouse.
inline bool IsSpouseTag(std::string_view tag) {
    return TagIs(tag, "HUSB") || TagIs(tag, "WIFE");
}

}  // namespace kinshade
