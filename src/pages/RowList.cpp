#include "pages/RowList.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

#include "ui/DisplayText.h"

namespace kinshade {

TRowList::TRowList(QObject* parent) : QAbstractListModel(parent), collator_(QLocale()) {
    collator_.setCaseSensitivity(Qt::CaseInsensitive);
}

int TRowList::Compare(const QString& a, const QString& b) const {
    if (int order = collator_.compare(a, b); order != 0) {
        return order;
    }
    return QString::compare(a, b, Qt::CaseInsensitive);
}

int TRowList::Add(TRow row) {
    auto place = std::lower_bound(rows_.begin(), rows_.end(), row.Text,
                                  [this](const TRow& existing, const QString& text) {
                                      return Compare(existing.Text, text) < 0;
                                  });
    int position = static_cast<int>(place - rows_.begin());
    if (place != rows_.end() && Compare(place->Text, row.Text) == 0) {
        place->Record = row.Record;
        emit dataChanged(index(position), index(position));
        return position;
    }
    beginInsertRows(QModelIndex(), position, position);
    rows_.insert(place, std::move(row));
    endInsertRows();
    return position;
}

TRow TRowList::Take(int position) {
    beginRemoveRows(QModelIndex(), position, position);
    TRow row = std::move(rows_[static_cast<size_t>(position)]);
    rows_.erase(rows_.begin() + position);
    endRemoveRows();
    return row;
}

void TRowList::Assign(std::vector<TRow> rows) {
    // The order of the rows by text; rows that compare equal keep the order they came in, so that
    // of equal texts the first one stays and the last record wins.
    std::vector<uint32_t> order(rows.size());
    std::iota(order.begin(), order.end(), uint32_t{0});
    auto caseBlind = [&](uint32_t a, uint32_t b) {
        return QString::compare(rows[a].Text, rows[b].Text, Qt::CaseInsensitive);
    };
    if (collator_.locale().language() == QLocale::C) {
        // The C locale's collation is the case-blind order itself (and its sort keys are not);
        // folding each text once is much cheaper than folding it in every comparison.
        std::vector<QString> folded;
        folded.reserve(rows.size());
        for (const TRow& row : rows) {
            folded.push_back(row.Text.toCaseFolded());
        }
        std::sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
            if (int byText = folded[a].compare(folded[b]); byText != 0) {
                return byText < 0;
            }
            return a < b;
        });
    } else {
        // Sort keys make a million rows sort in about a second, where comparing texts through the
        // collator would not. Each key travels with its row's position, so that a comparison
        // reaches the key's bytes without a detour through a table.
        struct Keyed {
            QCollatorSortKey key;
            uint32_t position;
        };
        std::vector<Keyed> keyed;
        keyed.reserve(rows.size());
        for (uint32_t i = 0; i < rows.size(); ++i) {
            keyed.push_back({collator_.sortKey(rows[i].Text), i});
        }
        std::sort(keyed.begin(), keyed.end(), [&](const Keyed& a, const Keyed& b) {
            if (int byKey = a.key.compare(b.key); byKey != 0) {
                return byKey < 0;
            }
            if (int byText = caseBlind(a.position, b.position); byText != 0) {
                return byText < 0;
            }
            return a.position < b.position;
        });
        for (size_t i = 0; i < keyed.size(); ++i) {
            order[i] = keyed[i].position;
        }
    }

    beginResetModel();
    rows_.clear();
    rows_.reserve(rows.size());
    for (uint32_t i : order) {
        // Texts equal without regard to case stand next to each other now.
        if (!rows_.empty() &&
            QString::compare(rows_.back().Text, rows[i].Text, Qt::CaseInsensitive) == 0) {
            rows_.back().Record = rows[i].Record;
        } else {
            rows_.push_back(std::move(rows[i]));
        }
    }
    endResetModel();
}

void TRowList::Clear() {
    beginResetModel();
    rows_.clear();
    rows_.shrink_to_fit();
    endResetModel();
}

int TRowList::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : Count();
}

QVariant TRowList::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= Count()) {
        return {};
    }
    switch (role) {
        case Qt::DisplayRole:
            return At(index.row()).Text;
        case Qt::ToolTipRole:
            // The hint: the whole row, also where the column cuts it off.
            return PlainToolTip(At(index.row()).Text);
        default:
            return {};
    }
}

}  // namespace kinshade
