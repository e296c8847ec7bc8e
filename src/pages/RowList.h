#pragma once

#include <QAbstractListModel>
#include <QCollator>
#include <vector>

namespace kinshade {

class TPersData;

// One row of a review list: its text as shown and the individual it stands for.
struct TRow {
    QString Text;
    TPersData* Record = nullptr;
};

// The rows of one review grid, kept sorted by text without regard to case in the user's locale,
// each text at most once. The list is also the grid's model; it does not own the records.
class TRowList : public QAbstractListModel {
    Q_OBJECT
public:
    explicit TRowList(QObject* parent = nullptr);

    int Count() const { return static_cast<int>(rows_.size()); }
    const TRow& At(int position) const { return rows_[static_cast<size_t>(position)]; }

    // Puts the row at its sorted place. A text equal to one already there (case ignored) adds no
    // row: the existing row then refers to the added record. Returns the row's position.
    int Add(TRow row);
    // Removes the row at the position and hands it back.
    TRow Take(int position);
    // Replaces all rows by the given ones, sorted once; of rows with equal texts the first text
    // stays and refers to the last record.
    void Assign(std::vector<TRow> rows);
    void Clear();

    // Model interface.
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    // Locale order without regard to case; texts that collate alike are ordered case-blind
    // character by character, so that only texts equal without regard to case are equal.
    int Compare(const QString& a, const QString& b) const;

    QCollator collator_;
    std::vector<TRow> rows_;
};

}  // namespace kinshade
