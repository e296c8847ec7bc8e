#pragma once

#include <QString>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "pages/ReviewWords.h"
#include "platform/PackedTexts.h"

namespace kinshade {

class TPersData;
class TWizardState;

// One row of a review list: the individual it stands for, whose record gives the row's text
// ("label [identifier]", which orders the rows by default; see RowText), and whether there are
// signs that the individual may be alive. Rows are made for a million individuals at once: the
// text is made only when shown.
struct ReviewRow {
    TPersData* Record = nullptr;
    // The position in AllPersons of the record whose label is the row's text: its own, or that of
    // the first of records whose texts differ only in case, which make one row.
    uint32_t TextFrom = 0;
    bool Cautioned = false;
};

// The columns of a review list.
enum ReviewColumn : int {
    kNameColumn,        // the name as a reader writes it
    kDateColumn,        // the birth (or christening) date
    kDeathColumn,       // the death (or burial) date
    kIdentifierColumn,  // the record's identifier
    kReasonColumn,      // why the person is in their list, in words
    kColumnCount
};

// A date key (DateSortKey) packed into a number of the same order; kNoDate for no date.
inline constexpr uint64_t kNoDate = UINT64_MAX;
// Set in RowKeys::IdNumber for an identifier that is not letters then digits.
inline constexpr uint64_t kLongIdentifier = uint64_t{1} << 63;

// What one individual's columns sort by, worked out once per analysis.
struct RowKeys {
    uint64_t Born = kNoDate;
    uint64_t Died = kNoDate;
    uint64_t ReasonDate = kNoDate;  // the date the reason names
    // "I123" as its letters (up to eight, lower case) and its number; see IdentifierKeys.
    uint64_t IdLetters = 0;
    uint64_t IdNumber = 0;
    // The place in the default order; rows whose texts are equal without regard to case share it.
    uint32_t Rank = 0;
    ReasonGroup Group = ReasonGroup::NoDates;  // of the reason the analysis gave
};

// What the lists search and sort by, per individual: made once per analysis and never changed
// after, so that a search or a sort may read it on another thread.
struct RowIndex {
    std::vector<RowKeys> Keys;  // by position in AllPersons
    // The identifiers that are not letters then digits, compared in full.
    std::unordered_map<uint32_t, std::string> LongIdentifiers;

    // The text the search looks in (folded, see RowSearch.h), made by the first search that
    // needs it (MakeWords), on whichever thread it runs: "Next" has no need of it.
    std::string_view Words(uint32_t position) const {
        const auto part =
            static_cast<size_t>(std::upper_bound(partStarts_.begin(), partStarts_.end(), position) -
                                partStarts_.begin() - 1);
        return wordParts_[part][position - partStarts_[part]];
    }
    // Makes the words from the state the rows were made of, once; a call made meanwhile on
    // another thread waits for it.
    void MakeWords() const;

    const TWizardState* State = nullptr;

private:
    mutable std::once_flag wordsMade_;
    // In parts of consecutive positions, each starting at its position in partStarts_.
    mutable std::vector<PackedTexts> wordParts_;
    mutable std::vector<uint32_t> partStarts_;
};

// The rows of both review lists, by position in AllPersons (positions without a live record hold
// empty rows). The lists hold positions; the page and its lists change Rows and Moved on the
// window's thread only.
struct RowTable {
    std::vector<ReviewRow> Rows;
    std::shared_ptr<const RowIndex> Index;
    // By position: moved by hand, for sorting by the reason away from the window's thread.
    std::vector<uint8_t> Moved;
};

}  // namespace kinshade
