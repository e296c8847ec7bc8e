#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "gedcom/ReadGed.h"
#include "passes/MentionFinder.h"
#include "passes/NoteText.h"
#include "passes/PersonLists.h"
#include "passes/Progress.h"
#include "passes/PruneOptions.h"

namespace kinshade {

class PassCursor;

// A withheld person named in a text the output publishes.
struct Mention {
    uint32_t person = 0;  // position in AllPersons
    std::string written;  // the name as the text writes it ("SMITH, Jane")
    std::string record;   // the identifier of the record holding the text, or its tag
    uint32_t line = 0;    // the line of the input the name begins on
    bool oneLine = true;  // false: split between two lines, which --mask-mentions leaves as is
};

// Where a mention stands, in words: "I1 (line 7)", "N1 (line 23, split between lines)".
std::string MentionPlace(const Mention& mention);

// The mentions of each person named (by position in AllPersons): their indexes, in file order.
using MentionsByPerson = std::unordered_map<uint32_t, std::vector<size_t>>;
MentionsByPerson IndexByPerson(const std::vector<Mention>& mentions);

// A read of the input, once the living list and what goes with it are final, that finds where
// the texts the output publishes (NOTE and TEXT values with their CONT and CONC lines, shared NOTE
// records too) name withheld people. A record the output leaves out, or masks (a living person's,
// a family with a living spouse, when the living are kept), publishes no text.
class MentionPass {
public:
    // The lists are those the output pass is given.
    MentionPass(const TPruneOptions& options, const TLivingList& livingPersons,
                const FamilyList& livingFamilies, const FamilyList& livingOnlyRecords,
                const MentionFinder& finder, ProgressObserver* progress);

    // Appends every mention, in file order.
    void Run(TReadGed& input, std::vector<Mention>& mentions);

private:
    // Whether the record whose header the reader stands on publishes its texts; for a family with
    // the living kept, until a living spouse is found.
    bool Publishes(const TReadGed& reader) const;
    void ReadRecord(PassCursor& cursor, std::vector<Mention>& mentions);
    void EndText();

    const TPruneOptions& options_;
    const TLivingList& livingPersons_;
    const FamilyList& livingFamilies_;
    const FamilyList& livingOnlyRecords_;
    const MentionFinder& finder_;
    ProgressObserver* progress_;
    NoteText note_;
    std::string record_;
    std::vector<Mention> pending_;  // of the record being read
};

}  // namespace kinshade
