#include "pages/RowList.h"

#include <QApplication>
#include <QFont>
#include <QStringMatcher>
#include <QStyle>
#include <algorithm>
#include <numeric>
#include <unordered_map>

#include "pages/RowColumns.h"
#include "ui/DisplayText.h"
#include "wizard/WizardState.h"

namespace kinshade {

TRowList::TRowList(const TWizardState& state, bool marksCautions, QObject* parent)
    : QAbstractTableModel(parent), state_(state), marksCautions_(marksCautions), order_(QLocale()) {
    QStyle* style = QApplication::style();
    cautionMark_ = style->standardIcon(QStyle::SP_MessageBoxWarning);
    // The arrow of the button that brought the row here.
    movedMark_ = style->standardIcon(marksCautions ? QStyle::SP_ArrowRight : QStyle::SP_ArrowLeft);
}

void TRowList::Assign(std::vector<TRow> rows) {
    std::vector<bool> distinct;
    const std::vector<uint32_t> order = order_.Sorted(
        static_cast<uint32_t>(rows.size()),
        [&rows](uint32_t i) -> const QString& { return rows[i].Text; }, &distinct);
    beginResetModel();
    rows_.clear();
    rows_.reserve(rows.size());
    for (size_t k = 0; k < order.size(); ++k) {
        const uint32_t i = order[k];
        // Texts equal without regard to case stand next to each other now.
        if (k > 0 && !distinct[k] &&
            QString::compare(rows_.back().Text, rows[i].Text, Qt::CaseInsensitive) == 0) {
            rows_.back().Record = rows[i].Record;
            rows_.back().Cautioned = rows[i].Cautioned;
        } else {
            rows_.push_back(std::move(rows[i]));
        }
    }
    filter_.clear();
    sortColumn_ = kNameColumn;
    sortOrder_ = Qt::AscendingOrder;
    RebuildShown();
    CountCautioned();
    endResetModel();
}

void TRowList::Clear() {
    beginResetModel();
    rows_.clear();
    rows_.shrink_to_fit();
    RebuildShown();
    cautioned_ = 0;
    endResetModel();
}

std::vector<TRow> TRowList::TakeRecords(const std::unordered_set<const TPersData*>& records) {
    std::vector<TRow> taken;
    Rearrange([&] {
        // The rows kept close up in place.
        auto kept = rows_.begin();
        for (TRow& row : rows_) {
            if (records.contains(row.Record)) {
                taken.push_back(std::move(row));
            } else {
                if (&*kept != &row) {
                    *kept = std::move(row);
                }
                ++kept;
            }
        }
        rows_.erase(kept, rows_.end());
        CountCautioned();
    });
    return taken;
}

void TRowList::AddRows(std::vector<TRow> rows) {
    if (rows.empty()) {
        return;
    }
    const std::vector<uint32_t> order =
        order_.Sorted(static_cast<uint32_t>(rows.size()),
                      [&rows](uint32_t i) -> const QString& { return rows[i].Text; });
    Rearrange([&] {
        // Each added row finds its place by a binary search from the last one's; the rows between
        // are moved over once.
        std::vector<TRow> merged;
        merged.reserve(rows_.size() + rows.size());
        auto next = rows_.begin();
        for (uint32_t i : order) {
            TRow& row = rows[i];
            auto place = std::lower_bound(next, rows_.end(), row.Text,
                                          [this](const TRow& existing, const QString& text) {
                                              return order_.Compare(existing.Text, text) < 0;
                                          });
            std::move(next, place, std::back_inserter(merged));
            next = place;
            if (place != rows_.end() && order_.Compare(place->Text, row.Text) == 0) {
                place->Record = row.Record;
                place->Cautioned = row.Cautioned;
            } else if (!merged.empty() &&
                       QString::compare(merged.back().Text, row.Text, Qt::CaseInsensitive) == 0) {
                merged.back().Record = row.Record;  // two added rows alike
                merged.back().Cautioned = row.Cautioned;
            } else {
                merged.push_back(std::move(row));
            }
        }
        std::move(next, rows_.end(), std::back_inserter(merged));
        rows_ = std::move(merged);
        CountCautioned();
    });
}

int TRowList::ShownCount() const {
    return identity_ ? Count() : static_cast<int>(shown_.size());
}

void TRowList::SetFilter(const QString& text) {
    if (text == filter_) {
        return;
    }
    Rearrange([&] { filter_ = text; });
}

void TRowList::sort(int column, Qt::SortOrder order) {
    if (column < 0 || column >= kColumnCount) {
        return;
    }
    Rearrange([&] {
        sortColumn_ = column;
        sortOrder_ = order;
    });
}

std::vector<int> TRowList::ShownRowsOf(const std::unordered_set<const TPersData*>& records) const {
    std::vector<int> rows;
    for (int row = 0, shown = ShownCount(); row < shown && rows.size() < records.size(); ++row) {
        if (records.contains(Shown(row).Record)) {
            rows.push_back(row);
        }
    }
    return rows;
}

void TRowList::Rearrange(const std::function<void()>& change) {
    emit layoutAboutToBeChanged();
    const QModelIndexList before = persistentIndexList();
    std::vector<const TPersData*> records;
    records.reserve(static_cast<size_t>(before.size()));
    for (const QModelIndex& index : before) {
        records.push_back(index.row() < ShownCount() ? Shown(index.row()).Record : nullptr);
    }
    change();
    RebuildShown();
    QModelIndexList after;
    if (!before.isEmpty()) {
        std::unordered_map<const TPersData*, int> rowOf;
        for (const TPersData* record : records) {
            rowOf.emplace(record, -1);
        }
        for (int row = 0, shown = ShownCount(); row < shown; ++row) {
            if (auto found = rowOf.find(Shown(row).Record); found != rowOf.end()) {
                found->second = row;
            }
        }
        for (qsizetype i = 0; i < before.size(); ++i) {
            const int row = records[static_cast<size_t>(i)] != nullptr
                                ? rowOf[records[static_cast<size_t>(i)]]
                                : -1;
            after << (row >= 0 ? index(row, before[i].column()) : QModelIndex());
        }
    }
    changePersistentIndexList(before, after);
    emit layoutChanged();
}

void TRowList::RebuildShown() {
    shown_.clear();
    identity_ = filter_.isEmpty() && sortColumn_ == kNameColumn && sortOrder_ == Qt::AscendingOrder;
    if (identity_) {
        shown_.shrink_to_fit();
        return;
    }
    if (filter_.isEmpty()) {
        shown_.resize(rows_.size());
        std::iota(shown_.begin(), shown_.end(), uint32_t{0});
    } else {
        // The text holds the name, the dates of the label and the identifier.
        const QStringMatcher matcher(filter_, Qt::CaseInsensitive);
        for (uint32_t i = 0; i < rows_.size(); ++i) {
            if (matcher.indexIn(rows_[i].Text) >= 0) {
                shown_.push_back(i);
            }
        }
    }
    if (sortColumn_ == kNameColumn) {
        if (sortOrder_ == Qt::DescendingOrder) {
            std::reverse(shown_.begin(), shown_.end());
        }
    } else {
        SortByColumn(shown_, rows_, sortColumn_, sortOrder_, state_.AllPersons);
    }
}

void TRowList::CountCautioned() {
    cautioned_ = static_cast<int>(
        std::count_if(rows_.begin(), rows_.end(), [](const TRow& row) { return row.Cautioned; }));
}

QString TRowList::ToolTip(const TRow& row) const {
    // The whole row, also where the column cuts it off, and what marks it.
    QString text = row.Text;
    if (marksCautions_ && row.Cautioned) {
        text += QStringLiteral("\nMay be living:");
        for (const auto& [person, caution] :
             state_.Cautions.Of(static_cast<uint32_t>(row.Record->ListIndex))) {
            text += QStringLiteral("\n    ") + DisplayText(CautionText(caution));
        }
    }
    if (row.Record->Reason == ReasonCode::Moved) {
        text += QStringLiteral("\nMoved here by hand");
    }
    return PlainToolTip(text);
}

int TRowList::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ShownCount();
}

int TRowList::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumnCount;
}

QVariant TRowList::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= ShownCount()) {
        return {};
    }
    const TRow& row = Shown(index.row());
    const bool moved = row.Record->Reason == ReasonCode::Moved;
    switch (role) {
        case Qt::DisplayRole:
            return ColumnText(row, index.column(), state_.AllPersons);
        case Qt::ToolTipRole:
            return ToolTip(row);
        case Qt::DecorationRole:
            if (index.column() != kNameColumn) {
                return {};
            }
            if (marksCautions_ && row.Cautioned) {
                return cautionMark_;
            }
            return moved ? movedMark_ : QVariant();
        case Qt::FontRole:
            if (moved) {
                QFont font;
                font.setItalic(true);
                return font;
            }
            return {};
        default:
            return {};
    }
}

QVariant TRowList::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole) {
        return ColumnHeading(section);
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

}  // namespace kinshade
