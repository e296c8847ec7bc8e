#include "pages/TextOrder.h"

#include <algorithm>
#include <bit>
#include <map>
#include <memory>

#include "pages/Parallel.h"

namespace kinshade {

namespace {

constexpr char16_t kFirstPrintable = 0x20;
constexpr char16_t kLastPrintable = 0x7E;

int Sign(int value) {
    return (value > 0) - (value < 0);
}

// The ranks are worked out once per locale: checking them takes the collator a moment.
std::map<QString, std::array<uint8_t, 128>>& RankCache() {
    static std::map<QString, std::array<uint8_t, 128>> cache;
    return cache;
}

}  // namespace

TTextOrder::TTextOrder(const QLocale& locale) : collator_(locale) {
    collator_.setCaseSensitivity(Qt::CaseInsensitive);
    // The C locale and English share a BCP 47 name, but not an order.
    const QString name = locale.name() + QLatin1Char('|') + locale.bcp47Name();
    auto& cache = RankCache();
    if (auto known = cache.find(name); known != cache.end()) {
        ranks_ = known->second;
        return;
    }
    RankCharacters();
    cache.emplace(name, ranks_);
}

int TTextOrder::Compare(const QString& a, const QString& b) const {
    return CompareWith(collator_, a, b);
}

int TTextOrder::CompareWith(const QCollator& collator, const QString& a, const QString& b) {
    if (int order = collator.compare(a, b); order != 0) {
        return order;
    }
    return QString::compare(a, b, Qt::CaseInsensitive);
}

void TTextOrder::RankCharacters() {
    ranks_.fill(kUnknown);
    std::vector<QString> singles;
    for (char16_t c = kFirstPrintable; c <= kLastPrintable; ++c) {
        QString text(QChar{c});
        // A character the collator ignores has no place of its own.
        if (collator_.compare(text, QString()) != 0) {
            singles.push_back(std::move(text));
        }
    }
    std::stable_sort(singles.begin(), singles.end(), [this](const QString& a, const QString& b) {
        return collator_.compare(a, b) < 0;
    });
    uint8_t rank = kEnd + 1;
    for (size_t i = 0; i < singles.size(); ++i) {
        if (i > 0 && collator_.compare(singles[i - 1], singles[i]) != 0) {
            ++rank;
        }
        ranks_[singles[i][0].unicode()] = rank;
    }

    // Every text of one or two of these characters, in the collator's order: the ranks must never
    // order two of them otherwise, and must see those it finds equal as equal.
    std::vector<QString> texts = singles;
    for (const QString& first : singles) {
        for (const QString& second : singles) {
            texts.push_back(first + second);
        }
    }
    std::sort(texts.begin(), texts.end(),
              [this](const QString& a, const QString& b) { return collator_.compare(a, b) < 0; });
    for (size_t i = 1; i < texts.size(); ++i) {
        const int byRanks = CompareByRanks(texts[i - 1], texts[i]);
        const bool equal = collator_.compare(texts[i - 1], texts[i]) == 0;
        if (byRanks > 0 || (equal && byRanks != 0)) {
            ranks_.fill(kUnknown);
            return;
        }
    }
}

bool TTextOrder::FullyRanked(const QString& text) const {
    for (QChar c : text) {
        if (RankOf(c) == kUnknown) {
            return false;
        }
    }
    return true;
}

int TTextOrder::CompareByRanks(const QString& a, const QString& b) const {
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        const int ra = ranks_[a[i].unicode()];
        const int rb = ranks_[b[i].unicode()];
        if (ra != rb) {
            return Sign(ra - rb);
        }
    }
    return Sign(static_cast<int>(a.size() - b.size()));
}

TTextOrder::Prefix TTextOrder::PrefixOf(const QString& text) const {
    std::array<uint8_t, 32> bytes;
    const qsizetype size = text.size();
    const QChar* chars = text.constData();
    size_t i = 0;
    for (; i < bytes.size(); ++i) {
        if (static_cast<qsizetype>(i) == size) {
            std::fill(bytes.begin() + i, bytes.end(), kEnd);
            break;
        }
        uint8_t rank = RankOf(chars[i]);
        // A character without a rank may join the one before it (an accent, or a letter pair
        // some locales sort as one).
        if (static_cast<qsizetype>(i) + 1 < size && RankOf(chars[i + 1]) == kUnknown) {
            rank = kUnknown;
        }
        if (rank == kUnknown) {
            std::fill(bytes.begin() + i, bytes.end(), kUnknown);
            break;
        }
        bytes[i] = rank;
    }
    Prefix prefix{};
    for (size_t word = 0; word < prefix.words.size(); ++word) {
        for (size_t j = 0; j < 8; ++j) {
            prefix.words[word] = prefix.words[word] << 8 | bytes[word * 8 + j];
        }
    }
    return prefix;
}

int TTextOrder::ComparePrefixes(const Prefix& a, const Prefix& b) {
    for (size_t word = 0; word < a.words.size(); ++word) {
        const uint64_t x = a.words[word];
        const uint64_t y = b.words[word];
        const uint64_t difference = x ^ y;
        if (difference == 0) {
            continue;
        }
        const int shift = 56 - std::countl_zero(difference) / 8 * 8;
        const auto bx = static_cast<uint8_t>(x >> shift);
        const auto by = static_cast<uint8_t>(y >> shift);
        if (bx == kUnknown || by == kUnknown) {
            return 0;
        }
        return bx < by ? -1 : 1;
    }
    return 0;
}

std::vector<uint32_t> TTextOrder::Sorted(uint32_t count,
                                         const std::function<const QString&(uint32_t)>& text,
                                         std::vector<bool>* distinct) const {
    // A large list is sorted in parts, one per processor, each with a collator of its own, and
    // the parts merged.
    const int parts = PartsFor(count);
    std::vector<std::unique_ptr<QCollator>> collators;
    for (int part = 1; part < parts; ++part) {
        collators.push_back(std::make_unique<QCollator>(collator_.locale()));
        collators.back()->setCaseSensitivity(Qt::CaseInsensitive);
        collators.back()->compare(QString(), QString());  // set up before the threads share it
    }
    auto collatorOf = [&](int part) -> const QCollator& {
        return part == 0 ? collator_ : *collators[static_cast<size_t>(part - 1)];
    };
    std::vector<size_t> bounds;
    for (int part = 0; part <= parts; ++part) {
        bounds.push_back(count * static_cast<size_t>(part) / static_cast<size_t>(parts));
    }
    auto mergeParts = [&](auto& keyed, const auto& less) {
        for (size_t width = 1; width < static_cast<size_t>(parts); width *= 2) {
            for (size_t part = 0; part + width < static_cast<size_t>(parts); part += 2 * width) {
                const size_t last = std::min(part + 2 * width, static_cast<size_t>(parts));
                std::inplace_merge(keyed.begin() + static_cast<ptrdiff_t>(bounds[part]),
                                   keyed.begin() + static_cast<ptrdiff_t>(bounds[part + width]),
                                   keyed.begin() + static_cast<ptrdiff_t>(bounds[last]), less);
            }
        }
    };
    std::vector<uint32_t> order(count);
    if (distinct != nullptr) {
        distinct->assign(count, false);
    }
    const bool ranked =
        std::any_of(ranks_.begin(), ranks_.end(), [](uint8_t rank) { return rank != kUnknown; });
    if (!ranked) {
        // Sort keys make a million rows sort in about a second, where comparing texts through
        // the collator would not.
        struct Keyed {
            QCollatorSortKey key;
            uint32_t position;
        };
        auto less = [&](const Keyed& a, const Keyed& b) {
            int order = a.key.compare(b.key);
            if (order == 0) {
                order = QString::compare(text(a.position), text(b.position), Qt::CaseInsensitive);
            }
            return order != 0 ? order < 0 : a.position < b.position;
        };
        std::vector<std::vector<Keyed>> partKeys(static_cast<size_t>(parts));
        RunParts(count, parts, [&](int part, size_t begin, size_t end) {
            auto& keys = partKeys[static_cast<size_t>(part)];
            keys.reserve(end - begin);
            for (size_t i = begin; i < end; ++i) {
                keys.push_back({collatorOf(part).sortKey(text(static_cast<uint32_t>(i))),
                                static_cast<uint32_t>(i)});
            }
            std::sort(keys.begin(), keys.end(), less);
        });
        std::vector<Keyed> keyed;
        keyed.reserve(count);
        for (auto& keys : partKeys) {
            std::move(keys.begin(), keys.end(), std::back_inserter(keyed));
        }
        mergeParts(keyed, less);
        for (uint32_t i = 0; i < count; ++i) {
            order[i] = keyed[i].position;
            if (distinct != nullptr && i > 0) {
                // Texts equal without regard to case collate alike.
                (*distinct)[i] = keyed[i - 1].key.compare(keyed[i].key) != 0;
            }
        }
        return order;
    }
    // Most pairs differ in their first characters: comparing prefixes held side by side with the
    // positions spares the collator, and the cache misses of reaching each text, for them.
    struct Keyed {
        Prefix prefix;
        uint32_t position;
        bool ranked;  // every character of the text has a rank
    };
    auto lessWith = [&](const QCollator& collator) {
        return [this, &text, &collator](const Keyed& a, const Keyed& b) {
            int order = ComparePrefixes(a.prefix, b.prefix);
            if (order == 0 && a.ranked && b.ranked) {
                // The ranks agree with the collator on these characters beyond the prefix too:
                // texts that share a long beginning (a family's names) need no collator.
                const QString& first = text(a.position);
                const QString& second = text(b.position);
                order = CompareByRanks(first, second);
                if (order == 0) {
                    order = QString::compare(first, second, Qt::CaseInsensitive);
                }
            } else if (order == 0) {
                order = CompareWith(collator, text(a.position), text(b.position));
            }
            return order != 0 ? order < 0 : a.position < b.position;
        };
    };
    std::vector<Keyed> keyed(count);
    RunParts(count, parts, [&](int part, size_t begin, size_t end) {
        for (size_t i = begin; i < end; ++i) {
            const QString& row = text(static_cast<uint32_t>(i));
            keyed[i] = {PrefixOf(row), static_cast<uint32_t>(i), FullyRanked(row)};
        }
        std::sort(keyed.begin() + static_cast<ptrdiff_t>(begin),
                  keyed.begin() + static_cast<ptrdiff_t>(end), lessWith(collatorOf(part)));
    });
    mergeParts(keyed, lessWith(collator_));
    for (uint32_t i = 0; i < count; ++i) {
        order[i] = keyed[i].position;
        if (distinct != nullptr && i > 0) {
            (*distinct)[i] = ComparePrefixes(keyed[i - 1].prefix, keyed[i].prefix) != 0;
        }
    }
    return order;
}

}  // namespace kinshade
