#pragma once

#include "gedcom/ReadGed.h"
#include "passes/PersonLists.h"
#include "passes/Progress.h"

namespace kinshade {

class TPassCursor;

// The family pass, run before living people are removed: finds the families whose member
// pointers (HUSB, WIFE, CHIL) all name living individuals, so that they go with them.
class FamilyPass {
public:
    explicit FamilyPass(ProgressObserver* progress) : progress_(progress) {}

    // Fills livingFamilies (which must be empty) from the input, in file order.
    void Run(TReadGed& input, const TLivingList& livingPersons, TFamilyList& livingFamilies);

private:
    static void TestFamily(TPassCursor& cursor, const TLivingList& livingPersons,
                           TFamilyList& livingFamilies);

    ProgressObserver* progress_;
};

}  // namespace kinshade
