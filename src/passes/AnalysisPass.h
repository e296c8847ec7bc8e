#pragma once

#include <string>
#include <string_view>

#include "gedcom/ReadGed.h"
#include "passes/PersonLists.h"
#include "passes/Progress.h"
#include "passes/PruneOptions.h"
#include "platform/Text.h"

namespace kinshade {

class TPassCursor;

// The analysis pass: one forward read that digests every individual record, hands the marriage
// or divorce date of every family to its spouses, and at the end labels every individual and
// selects the living ones.
class AnalysisPass {
public:
    AnalysisPass(const TPruneOptions& options, ProgressObserver* progress)
        : options_(options), progress_(progress) {}

    // Fills allPersons (one digest per individual, in file order) and livingPersons (those the
    // living test accepts, in the same order) from the input. Both lists must be empty.
    void Run(TReadGed& input, TPersonList& allPersons, TLivingList& livingPersons);

private:
    void DigestIndividual(TPassCursor& cursor, TPersonList& allPersons);
    void DigestFamily(TPassCursor& cursor, TPersonList& allPersons);
    void BuildLivingList(const std::string& fileName, TPersonList& allPersons,
                         TLivingList& livingPersons);

    const TPruneOptions& options_;
    ProgressObserver* progress_;
};

// The date below an event line (cursor on it): the last DATE line at any depth below it, with
// trailing blanks dropped. Leaves the cursor on the first line after the event.
std::string FindEventDate(TPassCursor& cursor);

// Text with every ch removed, or empty when ch does not occur: the pointer test.
std::string StripChar(char ch, std::string_view text);

// "John /Smith/" gives "Smith, John "; a value that does not fit is returned unchanged.
std::string ReformatName(std::string_view value);
// The same, appended to out.
void AppendReformattedName(std::string& out, std::string_view value);

// Whether a level-1 tag of a family record names a spouse.
inline bool IsSpouseTag(std::string_view tag) {
    return TagIs(tag, "HUSB") || TagIs(tag, "WIFE");
}

}  // namespace kinshade
