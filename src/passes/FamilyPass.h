#pragma once

#include "gedcom/ReadGed.h"
#include "passes/FamilyMembers.h"
#include "passes/PersonLists.h"
#include "passes/Progress.h"

namespace kinshade {

class PassCursor;

// The pass before the output, once the living list is final. It finds what goes with the living:
// the families whose member pointers (HUSB, WIFE, CHIL) all name living individuals, when the
// living are removed; and the other records (notes, sources, media, ...) that only records of
// living individuals refer to, when those are to be left out too.
class FamilyPass {
public:
    struct Wanted {
        bool livingFamilies = true;
        bool livingOnlyRecords = false;
    };

    FamilyPass(Wanted wanted, ProgressObserver* progress) : wanted_(wanted), progress_(progress) {}

    // Fills the lists asked for (which must be empty) from the input, in file order.
    void Run(TReadGed& input, const TLivingList& livingPersons, FamilyList& livingFamilies,
             FamilyList& livingOnlyRecords);

private:
    class References;

    // Notes the family's member pointers (when the living families are wanted) and references.
    void ReadFamily(PassCursor& cursor, FamilyMemberIndex& members, References& references) const;
    void NoteReferences(const TReadGed& line, bool fromLiving, References& references) const;

    Wanted wanted_;
    ProgressObserver* progress_;
};

}  // namespace kinshade
