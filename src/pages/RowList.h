#pragma once

#include <QAbstractTableModel>
#include <QIcon>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <unordered_set>
#include <vector>

#include "pages/RowColumns.h"
#include "pages/RowTable.h"

namespace kinshade {

class TPersData;
class TWizardState;

// The rows of one review list, and the list's model. The rows are positions in the table both
// lists share, kept in the default order (see BuildReviewRows), each text at most once without
// regard to case. The rows shown are those holding every word of the search, in the order of the
// column the user sorts by. On a large list the search and the sort are worked out on a thread of
// their own, and shown when ready; a move shows at once. The list does not own the records.
class RowList : public QAbstractTableModel {
    Q_OBJECT
public:
    // marksCautions: rows with signs of life stand out (in the list of those published).
    RowList(const TWizardState& state, bool marksCautions, QObject* parent);
    ~RowList() override;

    // --- every row, in the default order ----------------------------------------------------
    int Count() const { return static_cast<int>(rows_.size()); }
    const ReviewRow& At(int row) const { return table_->Rows[rows_[static_cast<size_t>(row)]]; }
    int CautionedCount() const { return cautioned_; }

    // Shows these rows of the table (positions in the default order, cautioned of them with signs
    // of life); the search and the column order go back to none.
    void Assign(std::shared_ptr<RowTable> table, std::vector<uint32_t> positions, int cautioned);
    void Clear();
    // Removes the rows of the positions marked and hands them back in the default order.
    std::vector<uint32_t> Take(const std::vector<bool>& marked);
    // Puts the rows of these positions at their places. A text equal to one already there (case
    // ignored) adds no row: the existing row then refers to the added record.
    void Add(std::vector<uint32_t> positions);

    // --- the rows shown -----------------------------------------------------------------------
    int ShownCount() const;
    const ReviewRow& Shown(int row) const { return table_->Rows[ShownPosition(row)]; }
    uint32_t ShownPosition(int row) const {
        return identity_ ? rows_[static_cast<size_t>(row)] : shown_[static_cast<size_t>(row)];
    }
    // Asks for only the rows holding every word of the text (case and accents ignored, in any
    // order), or for all when it is blank.
    void SetFilter(const QString& text);
    // Whether the rows shown are those of a search.
    bool Filtered() const { return !words_.empty(); }
    // Whether the rows shown are those asked for (no search or sort is still being worked out).
    bool Settled() const { return !job_ && wanted_ == applied_; }
    // Shows what was asked for now, waiting for a search or sort under way.
    void Settle();
    // The shown rows of the positions marked, top to bottom.
    std::vector<int> ShownRowsOf(const std::vector<bool>& marked) const;
    std::vector<int> ShownRowsOf(const std::unordered_set<const TPersData*>& records) const;

    // The name of a row as a reader writes it (where the analysis kept it; else the label's).
    static QString NameOf(const TWizardState& state, const ReviewRow& row);
    // The text of a row: "label [identifier]".
    QString TextOf(const ReviewRow& row) const;

    // The first column's index of a shown row.
    using QAbstractTableModel::index;
    QModelIndex index(int row) const { return index(row, kNameColumn); }

    // Model interface.
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // Asks for the shown rows in the order of a column; rows alike in it keep the default order.
    void sort(int column, Qt::SortOrder order) override;

signals:
    // The rows shown changed for a search or an order that was being worked out.
    void Rearranged();

private:
    // A search and an order.
    struct View {
        QString filter;
        int column = kNameColumn;
        Qt::SortOrder order = Qt::AscendingOrder;
        bool operator==(const View&) const = default;
    };
    struct Job {
        View view;
        uint64_t version;
        std::future<std::vector<uint32_t>> shown;
        std::thread thread;
    };

    // Works out the rows of the view asked for: at once on a small list, else on another thread.
    void Refresh();
    ShownRequest Request(const View& view) const;
    // Takes the rows of the job that has ended, if it still applies, and goes on.
    void Collect();
    void Show(const View& view, std::vector<uint32_t> shown);
    void WaitForJob();
    // Changes the rows, the search or the order, keeping the view's selection and current row on
    // the records they were on.
    void Rearrange(const std::function<void()>& change);
    int RowOfPosition(uint32_t position, const std::vector<int>* rowOf) const;
    bool InView(uint32_t position) const;
    QString ToolTip(uint32_t position) const;

    const TWizardState& state_;
    const bool marksCautions_;
    std::shared_ptr<RowTable> table_;
    std::vector<uint32_t> rows_;
    uint64_t version_ = 0;  // of rows_, for telling a job's rows out of date
    int cautioned_ = 0;

    View wanted_;
    View applied_;
    std::vector<std::string> words_;  // of the search applied
    std::optional<Job> job_;
    // The positions shown, top to bottom; unused while every row is shown in the default order,
    // which spares a million-entry table in the common case.
    bool identity_ = true;
    std::vector<uint32_t> shown_;

    QIcon cautionMark_;
    QIcon movedMark_;
};

}  // namespace kinshade
