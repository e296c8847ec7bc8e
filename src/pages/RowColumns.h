#pragma once

#include <QString>
#include <Qt>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "pages/RowTable.h"

namespace kinshade {

// The heading of a review list's column.
QString ColumnHeading(int column);

// Identifiers in the order people expect: runs of digits by their value, letters case ignored
// ("I2" before "I10").
int CompareIdentifiers(std::string_view a, std::string_view b);

// A date text's key (DateSortKey) as a number of the same order: kNoDate for no date, the key of
// a text that is no date for one whose day is beyond reading.
uint64_t PackedDateKey(std::string_view date);

// Sets the identifier's keys; false (and IdNumber marked kLongIdentifier) for an identifier that
// is not letters then digits, which is compared in full.
bool SetIdentifierKeys(std::string_view identifier, RowKeys& keys);

// The order of a list's rows shown by a column: dates by the calendar (rows without one last
// either way), identifiers as CompareIdentifiers has them, reasons by their words and then the
// date they name. Rows alike in the column keep the default order.
class ShownOrder {
public:
    // moved (by position) is read for the reason column only.
    ShownOrder(const RowIndex& index, int column, Qt::SortOrder order,
               const std::vector<uint8_t>& moved);

    // Whether the row of position a comes before that of b.
    bool operator()(uint32_t a, uint32_t b) const { return Less(KeyOf(a), KeyOf(b)); }

    // Orders positions; on a million rows the keys travel with the positions, so that comparing
    // reads no memory elsewhere.
    void Sort(std::vector<uint32_t>& positions) const;

private:
    struct Key {
        uint64_t first;
        uint64_t second;
        uint32_t rank;
        uint32_t position;
    };
    Key KeyOf(uint32_t position) const;
    bool Less(const Key& a, const Key& b) const;
    std::string IdentifierText(const Key& key) const;

    const RowIndex& index_;
    int column_;
    bool ascending_;
    const std::vector<uint8_t>& moved_;
};

// What a list is to show: of its rows (positions in the default order) those whose search text
// holds every word, in the order of a column.
struct ShownRequest {
    std::shared_ptr<const RowIndex> Index;
    std::vector<uint32_t> Rows;
    std::vector<std::string> Words;
    int Column = kNameColumn;
    Qt::SortOrder Order = Qt::AscendingOrder;
    std::vector<uint8_t> Moved;  // for the reason column
};

// The positions shown, top to bottom. Reads nothing but the request: it may run on any thread.
std::vector<uint32_t> ShownRows(const ShownRequest& request);

}  // namespace kinshade
