#pragma once

#include <QString>
#include <Qt>
#include <cstdint>
#include <string_view>
#include <vector>

#include "passes/PersonLists.h"

namespace kinshade {

struct TRow;

// The heading of a review list's column.
QString ColumnHeading(int column);

// What a row shows in a column.
QString ColumnText(const TRow& row, int column, const TPersonList& persons);

// Identifiers in the order people expect: runs of digits by their value, letters case ignored
// ("I2" before "I10").
int CompareIdentifiers(std::string_view a, std::string_view b);

// Orders positions of rows, given in the default order, by a column other than the name: dates
// by the calendar (rows without one last), identifiers as above, reasons by their kind and then
// the date they name. Rows alike in the column keep their order.
void SortByColumn(std::vector<uint32_t>& positions, const std::vector<TRow>& rows, int column,
                  Qt::SortOrder order, const TPersonList& persons);

}  // namespace kinshade
