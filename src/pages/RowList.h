#pragma once

#include <QAbstractTableModel>
#include <QIcon>
#include <functional>
#include <unordered_set>
#include <vector>

#include "pages/TextOrder.h"

namespace kinshade {

class TPersData;
class TWizardState;

// One row of a review list: its text ("label [identifier]"), the individual it stands for, and
// whether there are signs that the individual may be alive.
struct TRow {
    QString Text;
    TPersData* Record = nullptr;
    bool Cautioned = false;
};

// The columns of a review list.
enum ReviewColumn : int {
    kNameColumn,        // the row's text: the label and the identifier
    kDateColumn,        // the birth date, or "m/d" and the marriage or divorce date
    kDeathColumn,       // the death date
    kIdentifierColumn,  // the record's identifier
    kReasonColumn,      // what decided, in words
    kColumnCount
};

// The rows of one review list, and the list's model. All rows are kept in the default order: by
// text without regard to case in the user's locale, each text at most once. The rows shown are
// those matching the search, in the order of the column the user sorts by. The list does not own
// the records.
class TRowList : public QAbstractTableModel {
    Q_OBJECT
public:
    // marksCautions: rows with signs of life stand out (in the list of those published).
    TRowList(const TWizardState& state, bool marksCautions, QObject* parent);

    // --- every row, in the default order ----------------------------------------------------
    int Count() const { return static_cast<int>(rows_.size()); }
    const TRow& At(int position) const { return rows_[static_cast<size_t>(position)]; }
    int CautionedCount() const { return cautioned_; }

    // Replaces all rows by the given ones, sorted once; of rows with equal texts the first text
    // stays and refers to the last record. The search and the column order go back to none.
    void Assign(std::vector<TRow> rows);
    void Clear();
    // Removes the rows of these records and hands them back in the default order.
    std::vector<TRow> TakeRecords(const std::unordered_set<const TPersData*>& records);
    // Puts the rows at their sorted places. A text equal to one already there (case ignored) adds
    // no row: the existing row then refers to the added record.
    void AddRows(std::vector<TRow> rows);

    // --- the rows shown -----------------------------------------------------------------------
    int ShownCount() const;
    const TRow& Shown(int row) const { return rows_[ShownPosition(row)]; }
    // Shows only rows whose label or identifier holds the text, case ignored; empty shows all.
    void SetFilter(const QString& text);
    bool Filtered() const { return !filter_.isEmpty(); }
    // The shown rows of these records, top to bottom.
    std::vector<int> ShownRowsOf(const std::unordered_set<const TPersData*>& records) const;

    // The first column's index of a shown row.
    using QAbstractTableModel::index;
    QModelIndex index(int row) const { return index(row, kNameColumn); }

    // Model interface.
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // Orders the shown rows by a column; rows alike in it keep the default order.
    void sort(int column, Qt::SortOrder order) override;

private:
    size_t ShownPosition(int row) const {
        return identity_ ? static_cast<size_t>(row) : shown_[static_cast<size_t>(row)];
    }
    // Changes the rows, the search or the order, keeping the view's selection and current row on
    // the records they were on.
    void Rearrange(const std::function<void()>& change);
    void RebuildShown();
    void CountCautioned();
    QString ToolTip(const TRow& row) const;

    const TWizardState& state_;
    const bool marksCautions_;
    TTextOrder order_;
    std::vector<TRow> rows_;
    int cautioned_ = 0;

    QString filter_;
    int sortColumn_ = kNameColumn;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
    // The positions of the rows shown, top to bottom; unused while every row is shown in the
    // default order, which spares a million-entry table in the common case.
    bool identity_ = true;
    std::vector<uint32_t> shown_;

    QIcon cautionMark_;
    QIcon movedMark_;
};

}  // namespace kinshade
