/*
 * Serves a review list to a view as a table model without copying any row: it holds positions into
 * a shared table. One vector keeps the list's rows in the default order, and a second, used only
 * while a filter or another sort order applies, keeps those shown. A new filter or order is first
 * noted as the wanted view, then worked out at once or, for a long list, on a thread, and becomes
 * the applied view when its result is shown. Changes to the rows raise a version number, by which
 * a result worked out for earlier rows is known and dropped.
 */
#include "pages/RowList.h"

#include <QApplication>
#include <QFont>
#include <QStyle>
#include <algorithm>
#include <chrono>
#include <unordered_map>

#include "pages/ReviewRows.h"
#include "pages/ReviewWords.h"
#include "pages/RowSearch.h"
#include "pages/WizardState.h"
#include "ui/CharacterSets.h"
#include "ui/DisplayText.h"
#include "ui/Translate.h"

namespace kinshade {

namespace {

// Below this many rows a search or a sort takes a few milliseconds: it is worked out at once.
constexpr size_t kRowsWorkedOutAtOnce = 20000;

}  // namespace

// The table starts out empty rather than null, because the other methods read through it without
// checking.
RowList::RowList(const TWizardState& state, bool marksCautions, QObject* parent)
    : QAbstractTableModel(parent),
      state_(state),
      marksCautions_(marksCautions),
      table_(std::make_shared<RowTable>()) {
    QStyle* style = QApplication::style();
    cautionMark_ = style->standardIcon(QStyle::SP_MessageBoxWarning);
    // The arrow of the button that brought the row here.
    movedMark_ = style->standardIcon(marksCautions ? QStyle::SP_ArrowRight : QStyle::SP_ArrowLeft);
}

// The thread posts its end to this object, and a std::thread destroyed while still joinable ends
// the program, so the job is joined first.
RowList::~RowList() {
    WaitForJob();
}

void RowList::WaitForJob() {
    if (job_) {
        job_->thread.join();
        job_.reset();
    }
}

// The positions must come in the default order, by ascending rank, since Add finds places among
// them by binary search. The count of cautioned rows must match them too: Take and Add only adjust
// it. A running job's result is dropped, and the view goes back to no filter and the default
// order.
void RowList::Assign(std::shared_ptr<RowTable> table, std::vector<uint32_t> positions,
                     int cautioned) {
    WaitForJob();
    beginResetModel();
    table_ = std::move(table);
    rows_ = std::move(positions);
    ++version_;
    cautioned_ = cautioned;
    wanted_ = applied_ = View();
    words_.clear();
    identity_ = true;
    // The swap with an empty vector gives the memory back, which clear() would not do.
    std::vector<uint32_t>().swap(shown_);
    endResetModel();
}

void RowList::Clear() {
    Assign(std::make_shared<RowTable>(), {}, 0);
}

// Removes the marked rows from the list and returns their positions in the default order. A
// position beyond the end of the marks counts as unmarked. With rows 0, 1, 2, 3 and marks on 1 and
// 2, the list keeps 0, 3 and the result is 1, 2. Removing rows leaves the others in order, so
// nothing is sorted again.
std::vector<uint32_t> RowList::Take(const std::vector<bool>& marked) {
    std::vector<uint32_t> taken;
    auto isMarked = [&marked](uint32_t position) {
        return position < marked.size() && marked[position];
    };
    Rearrange([&] {
        // The rows kept close up in place.
        auto kept = rows_.begin();
        for (uint32_t position : rows_) {
            if (isMarked(position)) {
                taken.push_back(position);
                cautioned_ -= table_->Rows[position].Cautioned ? 1 : 0;
            } else {
                *kept++ = position;
            }
        }
        rows_.erase(kept, rows_.end());
        if (!identity_) {
            std::erase_if(shown_, isMarked);
        }
        // A job still running was given the rows as they were before; the new number makes Collect
        // drop its result.
        ++version_;
    });
    return taken;
}

// Merges the positions into the default order and, when a filter or another order applies, into
// the shown rows as well. The positions are sorted by rank first, so that each search can start
// where the last one ended.
void RowList::Add(std::vector<uint32_t> positions) {
    if (positions.empty()) {
        return;
    }
    const RowIndex& index = *table_->Index;
    auto rank = [&index](uint32_t position) { return index.Keys[position].Rank; };
    std::sort(positions.begin(), positions.end(),
              [&](uint32_t a, uint32_t b) { return rank(a) < rank(b); });
    Rearrange([&] {
        // Each added row finds its place by a binary search from the last one's; the rows between
        // are moved over once.
        std::vector<uint32_t> merged;
        merged.reserve(rows_.size() + positions.size());
        std::vector<uint32_t> added;
        std::vector<uint32_t> replaced;  // rows that gave way to an added one alike
        auto next = rows_.begin();
        auto giveWay = [&](uint32_t old, uint32_t position) {
            // The row keeps its text and refers to the added record.
            table_->Rows[position].TextFrom = table_->Rows[old].TextFrom;
            cautioned_ -= table_->Rows[old].Cautioned ? 1 : 0;
        };
        // With ranks 10, 20, 30 in the list and 20, 25 added: 10 is copied, the old 20 gives way
        // to the new one, 25 finds its place before 30, and the tail brings 30. The list then
        // holds 10, 20, 25, 30.
        for (uint32_t position : positions) {
            auto place =
                std::lower_bound(next, rows_.end(), rank(position),
                                 [&](uint32_t existing, uint32_t r) { return rank(existing) < r; });
            merged.insert(merged.end(), next, place);
            next = place;
            if (place != rows_.end() && rank(*place) == rank(position)) {
                giveWay(*place, position);
                replaced.push_back(*place);
                ++next;
            } else if (!merged.empty() && rank(merged.back()) == rank(position)) {
                giveWay(merged.back(), position);  // two added rows alike
                std::erase(added, merged.back());
                merged.pop_back();
            }
            merged.push_back(position);
            added.push_back(position);
            cautioned_ += table_->Rows[position].Cautioned ? 1 : 0;
        }
        merged.insert(merged.end(), next, rows_.end());
        rows_ = std::move(merged);
        ++version_;
        // In the default view the rows themselves are what is shown, so the merge above was all.
        if (identity_) {
            return;
        }
        if (!replaced.empty()) {
            std::erase_if(shown_, [&](uint32_t position) {
                return std::find(replaced.begin(), replaced.end(), position) != replaced.end();
            });
        }
        // Rows the filter hides stay in the list but are not shown.
        std::erase_if(added, [this](uint32_t position) { return !InView(position); });
        // The applied view counts here, not the wanted one: the shown rows still stand in the
        // applied order, and the binary searches below rely on it.
        const ShownOrder order(index, applied_.column, applied_.order, table_->Moved);
        order.Sort(added);
        std::vector<uint32_t> shown;
        shown.reserve(shown_.size() + added.size());
        auto from = shown_.begin();
        for (uint32_t position : added) {
            auto place = std::lower_bound(from, shown_.end(), position, order);
            shown.insert(shown.end(), from, place);
            shown.push_back(position);
            from = place;
        }
        shown.insert(shown.end(), from, shown_.end());
        shown_ = std::move(shown);
    });
}

// Tests against the words of the applied filter, so an added row is judged as the rows already
// shown were. Without words every row passes.
bool RowList::InView(uint32_t position) const {
    if (words_.empty()) {
        return true;
    }
    table_->Index->MakeWords();
    return HoldsEvery(table_->Index->Words(position), words_);
}

int RowList::ShownCount() const {
    return static_cast<int>(identity_ ? rows_.size() : shown_.size());
}

void RowList::SetFilter(const QString& text) {
    wanted_.filter = text;
    Refresh();
}

// Ignores a column outside the table, such as the -1 that Qt uses for no sort column.
void RowList::sort(int column, Qt::SortOrder order) {
    if (column < 0 || column >= kColumnCount) {
        return;
    }
    wanted_.column = column;
    wanted_.order = order;
    Refresh();
}

// Copies the rows and shares ownership of the index, so that a job can work on them while the list
// changes or gets another table. The moved marks are copied for the reason column only, as the
// order reads them for no other.
ShownRequest RowList::Request(const View& view) const {
    ShownRequest request;
    request.Index = table_->Index;
    request.Rows = rows_;
    request.Words = SearchWords(view.filter);
    request.Column = view.column;
    request.Order = view.order;
    if (view.column == kReasonColumn) {
        request.Moved = table_->Moved;
    }
    return request;
}

// Brings the applied view up to the wanted one. Only one job runs at a time: changes made
// meanwhile just overwrite the wanted view, so typing several letters during a long search leads
// to one more search, for the last text.
void RowList::Refresh() {
    if (job_ || wanted_ == applied_) {
        return;  // (the job's end comes back here)
    }
    const bool everyRow = SearchWords(wanted_.filter).empty() && wanted_.column == kNameColumn &&
                          wanted_.order == Qt::AscendingOrder;
    if (everyRow || rows_.size() < kRowsWorkedOutAtOnce || !table_->Index) {
        // Show discards the vector for the default view, so an empty one will do there; a table
        // without an index cannot be searched or sorted.
        Show(wanted_,
             everyRow || !table_->Index ? std::vector<uint32_t>() : ShownRows(Request(wanted_)));
        return;
    }
    auto promise = std::make_shared<std::promise<std::vector<uint32_t>>>();
    job_.emplace();
    // The view and version are kept with the job, since both may have changed by the time it ends.
    job_->view = wanted_;
    job_->version = version_;
    job_->shown = promise->get_future();
    // The request is built here, before the thread starts, so the thread reads none of the list's
    // own fields. An exception travels through the promise and is thrown again in Collect.
    job_->thread = std::thread([this, promise, request = Request(wanted_)] {
        try {
            promise->set_value(ShownRows(request));
        } catch (...) {
            promise->set_exception(std::current_exception());
        }
        // Queued, so that Collect runs on the model's own thread, where signals to the view
        // belong. The result is set before this call and is therefore ready when Collect runs.
        QMetaObject::invokeMethod(this, &RowList::Collect, Qt::QueuedConnection);
    });
}

void RowList::Collect() {
    // Settle may have collected the job already, or Assign dropped it, before the queued call
    // arrives; the call then finds no job, or a newer one still at work.
    if (!job_ || job_->shown.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        return;
    }
    job_->thread.join();
    Job job = std::move(*job_);
    // Cleared before the Refresh below, which does nothing while a job is set.
    job_.reset();
    try {
        std::vector<uint32_t> shown = job.shown.get();
        if (job.version == version_) {
            Show(job.view, std::move(shown));
        }
    } catch (const std::exception&) {
        // Giving up the wanted view also keeps the Refresh below from starting the same failing
        // job again and again.
        wanted_ = applied_;  // (no memory for it: the rows stay as they are)
        emit Rearranged();
    }
    Refresh();
}

// Blocks until no view is outstanding. It loops because Collect may drop an outdated result or
// start another job for a view asked for since.
void RowList::Settle() {
    while (!Settled()) {
        if (job_) {
            job_->shown.wait();
            Collect();
        } else {
            Show(wanted_, ShownRows(Request(wanted_)));
        }
    }
}

void RowList::Show(const View& view, std::vector<uint32_t> shown) {
    // The fields change inside Rearrange, which must first read the old rows through the old
    // values.
    Rearrange([&] {
        applied_ = view;
        words_ = SearchWords(view.filter);
        identity_ =
            words_.empty() && view.column == kNameColumn && view.order == Qt::AscendingOrder;
        if (identity_) {
            std::vector<uint32_t>().swap(shown_);
        } else {
            shown_ = std::move(shown);
        }
    });
    emit Rearranged();
}

std::vector<int> RowList::ShownRowsOf(const std::vector<bool>& marked) const {
    std::vector<int> rows;
    for (int row = 0, shown = ShownCount(); row < shown; ++row) {
        const uint32_t position = ShownPosition(row);
        if (position < marked.size() && marked[position]) {
            rows.push_back(row);
        }
    }
    return rows;
}

// Uses each record's list index as its position in the table; null records and indexes outside the
// table are skipped.
std::vector<int> RowList::ShownRowsOf(const std::unordered_set<const TPersData*>& records) const {
    std::vector<bool> marked(table_->Rows.size());
    for (const TPersData* record : records) {
        if (record != nullptr && static_cast<size_t>(record->ListIndex) < marked.size()) {
            marked[static_cast<size_t>(record->ListIndex)] = true;
        }
    }
    return ShownRowsOf(marked);
}

// Runs a change of the rows between Qt's two layout signals and moves the persistent indexes, and
// so the selection and current row, along with their records. If position 17 stood in row 4 and
// now stands in row 0, its indexes move to row 0 in the same column. An index whose position is no
// longer shown becomes invalid.
void RowList::Rearrange(const std::function<void()>& change) {
    emit layoutAboutToBeChanged();
    const QModelIndexList before = persistentIndexList();
    // Signed and wider than a position, to leave room for -1, an index that pointed at no shown
    // row.
    std::vector<int64_t> positions;
    positions.reserve(static_cast<size_t>(before.size()));
    for (const QModelIndex& index : before) {
        const bool shown = index.row() >= 0 && index.row() < ShownCount();
        positions.push_back(shown ? int64_t{ShownPosition(index.row())} : -1);
    }
    change();
    QModelIndexList after;
    if (!before.isEmpty()) {
        // Where each position is shown now, found in one walk along the rows.
        std::unordered_map<uint32_t, int> rowOf;
        for (int64_t position : positions) {
            if (position >= 0) {
                rowOf.emplace(static_cast<uint32_t>(position), -1);
            }
        }
        // One flag per table row spares a hash lookup for each shown row in the walk below.
        std::vector<bool> wanted(table_->Rows.size());
        for (const auto& [position, row] : rowOf) {
            if (position < wanted.size()) {
                wanted[position] = true;
            }
        }
        for (int row = 0, shown = ShownCount(); row < shown; ++row) {
            if (const uint32_t position = ShownPosition(row); wanted[position]) {
                rowOf[position] = row;
            }
        }
        for (qsizetype i = 0; i < before.size(); ++i) {
            const int64_t position = positions[static_cast<size_t>(i)];
            const int row = position >= 0 ? rowOf[static_cast<uint32_t>(position)] : -1;
            after << (row >= 0 ? index(row, before[i].column()) : QModelIndex());
        }
    }
    changePersistentIndexList(before, after);
    emit layoutChanged();
}

QString RowList::NameOf(const TWizardState& state, const ReviewRow& row) {
    const std::string_view readable =
        state.Analysed().ReadableName(static_cast<size_t>(row.Record->ListIndex));
    if (!readable.empty()) {
        return DisplayText(readable, state.Analysed().CharacterSet()).simplified();
    }
    // No name kept by the analysis: the label's.
    return DisplayText(LabelName(*row.Record), state.Analysed().CharacterSet()).simplified();
}

QString RowList::TextOf(const ReviewRow& row) const {
    return RowText(state_, row);
}

// The position serves as the key to the table, the persons and the cautions alike, so all three
// must number the records the same way.
QString RowList::ToolTip(uint32_t position) const {
    // The whole name, also where the column cuts it off, and what marks the row.
    const ReviewRow& row = table_->Rows[position];
    QString text = NameOf(state_, row) + QStringLiteral(" (") +
                   DisplayText(state_.Analysed().AllPersons().Key(position),
                               state_.Analysed().CharacterSet()) +
                   QLatin1Char(')');
    if (marksCautions_ && row.Cautioned) {
        text += Kinshade::tr("\nMay be living:");
        for (const auto& [who, caution] : state_.Analysed().Cautions().Of(position)) {
            text += QStringLiteral("\n    ") +
                    SignWords(caution, true, state_.Analysed().CharacterSet());
        }
    }
    if (table_->Moved[position] != 0) {
        text += Kinshade::tr("\nMoved here by hand");
    }
    return PlainToolTip(text);
}

int RowList::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells in a flat table have no children.
    return parent.isValid() ? 0 : ShownCount();
}

int RowList::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumnCount;
}

// Works out each text when the view asks for it, so a long list costs nothing for rows out of
// sight.
QVariant RowList::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= ShownCount()) {
        return {};
    }
    const uint32_t position = ShownPosition(index.row());
    const ReviewRow& row = table_->Rows[position];
    const TPersData& person = *row.Record;
    const bool moved = table_->Moved[position] != 0;
    switch (role) {
        case Qt::DisplayRole:
            switch (index.column()) {
                case kNameColumn:
                    return NameOf(state_, row);
                case kDateColumn:
                    return DateWords(person.BirthDate, state_.Analysed().CharacterSet());
                case kDeathColumn:
                    return DateWords(person.DeathDate, state_.Analysed().CharacterSet());
                case kIdentifierColumn:
                    return DisplayText(state_.Analysed().AllPersons().Key(position),
                                       state_.Analysed().CharacterSet());
                case kReasonColumn:
                    return ReasonWords(person, moved, state_.Analysed().Cautions().Of(position),
                                       false, state_.Analysed().CharacterSet());
                default:
                    return {};
            }
        case Qt::ToolTipRole:
            return ToolTip(position);
        case Qt::DecorationRole:
            if (index.column() != kNameColumn) {
                return {};
            }
            // The caution mark wins over the moved mark; a moved row still shows by its italics.
            if (marksCautions_ && row.Cautioned) {
                return cautionMark_;
            }
            return moved ? movedMark_ : QVariant();
        case Qt::FontRole:
            if (moved) {
                // Only the italic is set, so the view's own font supplies the family and size.
                QFont font;
                font.setItalic(true);
                return font;
            }
            return {};
        default:
            return {};
    }
}

QVariant RowList::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole) {
        return ColumnHeading(section);
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

}  // namespace kinshade
