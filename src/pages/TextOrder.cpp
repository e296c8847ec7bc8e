#include "pages/TextOrder.h"

#include <algorithm>
#include <bit>
#include <map>
#include <memory>
#include <mutex>

#include "platform/Parallel.h"

namespace kinshade {

namespace {

constexpr char16_t kFirstPrintable = 0x20;
constexpr char16_t kLastPrintable = 0x7E;

int Sign(int value) {
    return (value > 0) - (value < 0);
}

// The ranks are worked out once per locale: checking them takes the collator a moment.
struct Ranks {
    std::array<uint8_t, 128> own;
    std::array<uint8_t, 256> inPrefix;
};
std::map<QString, Ranks>& RankCache() {
    static std::map<QString, Ranks> cache;
    return cache;
}
// The review page may make its order on a worker thread.
std::mutex& RankCacheMutex() {
    static std::mutex mutex;
    return mutex;
}

}  // namespace

TextOrder::TextOrder(const QLocale& locale) : collator_(locale) {
    collator_.setCaseSensitivity(Qt::CaseInsensitive);
    // The C locale and English share a BCP 47 name, but not an order.
    const QString name = locale.name() + QLatin1Char('|') + locale.bcp47Name();
    const std::lock_guard lock(RankCacheMutex());
    auto& cache = RankCache();
    if (auto known = cache.find(name); known != cache.end()) {
        ranks_ = known->second.own;
        prefixRanks_ = known->second.inPrefix;
        return;
    }
    RankCharacters();
    RankAccentedLetters();
    cache.emplace(name, Ranks{ranks_, prefixRanks_});
}

int TextOrder::Compare(QStringView a, QStringView b) const {
    return CompareWith(collator_, a, b);
}

int TextOrder::CompareWith(const QCollator& collator, QStringView a, QStringView b) {
    if (int order = collator.compare(a, b); order != 0) {
        return order;
    }
    return a.compare(b, Qt::CaseInsensitive);
}

void TextOrder::RankCharacters() {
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

void TextOrder::RankAccentedLetters() {
    prefixRanks_.fill(kUnknown);
    std::copy(ranks_.begin(), ranks_.end(), prefixRanks_.begin());
    if (std::all_of(ranks_.begin(), ranks_.end(), [](uint8_t rank) { return rank == kUnknown; })) {
        return;
    }
    // What may follow a letter in a name's label, in rank order.
    std::vector<QString> followers;
    for (char c : std::string_view(" ',(-09amz")) {
        if (ranks_[static_cast<unsigned char>(c)] != kUnknown) {
            followers.emplace_back(QChar{static_cast<char16_t>(c)});
        }
    }
    std::stable_sort(followers.begin(), followers.end(),
                     [this](const QString& a, const QString& b) {
                         return ranks_[a[0].unicode()] < ranks_[b[0].unicode()];
                     });
    auto before = [this](const QString& a, const QString& b) {
        return collator_.compare(a, b) < 0;
    };
    for (char16_t accented = 0xC0; accented <= 0xFF; ++accented) {
        if (accented == 0xD7 || accented == 0xF7) {
            continue;  // the multiplication and division signs
        }
        const QString letter(QChar{accented});
        for (char16_t base = 'a'; base <= 'z'; ++base) {
            const QString plain(QChar{base});
            // Alike before accents: whichever of the two comes first, what follows decides.
            bool alike = before(letter, plain + followers.front()) &&
                         before(plain, letter + followers.front());
            for (size_t i = 0; alike && i < followers.size(); ++i) {
                for (size_t j = i + 1; alike && j < followers.size(); ++j) {
                    if (ranks_[followers[i][0].unicode()] == ranks_[followers[j][0].unicode()]) {
                        continue;
                    }
                    alike = before(letter + followers[i], plain + followers[j]) &&
                            before(plain + followers[i], letter + followers[j]) &&
                            !before(letter + followers[j], plain + followers[i]) &&
                            !before(plain + followers[j], letter + followers[i]);
                }
            }
            if (alike) {
                prefixRanks_[accented] = ranks_[base];
                break;
            }
        }
    }
    RankLettersAfterAscii(followers);
}

void TextOrder::RankLettersAfterAscii(const std::vector<QString>& followers) {
    // The Latin-1 letters left, where the collator puts them after every printable ASCII
    // character (as one that orders by code point does): ranks of their own above those.
    std::vector<QString> letters;
    for (char16_t c = 0xC0; c <= 0xFF; ++c) {
        if (c != 0xD7 && c != 0xF7 && prefixRanks_[c] == kUnknown) {
            letters.emplace_back(QChar{c});
        }
    }
    char16_t highest = 0;
    for (char16_t c = kFirstPrintable; c <= kLastPrintable; ++c) {
        if (ranks_[c] != kUnknown && (highest == 0 || ranks_[c] > ranks_[highest])) {
            highest = c;
        }
    }
    if (letters.empty() || highest == 0 || followers.empty()) {
        return;
    }
    auto before = [this](const QString& a, const QString& b) {
        return collator_.compare(a, b) < 0;
    };
    std::stable_sort(letters.begin(), letters.end(), before);
    const QString last(QChar{highest});
    const QString& low = followers.front();
    const QString& high = followers.back();
    // After all of ASCII whatever follows, and in a strict order among themselves likewise.
    if (!before(last + letters.back(), letters.front() + low)) {
        return;
    }
    std::array<uint8_t, 256> ranked = prefixRanks_;
    int rank = ranks_[highest] + 1;
    for (size_t i = 0; i < letters.size(); ++i) {
        if (i > 0 && collator_.compare(letters[i - 1], letters[i]) != 0) {
            if (!before(letters[i - 1] + high, letters[i] + low)) {
                return;
            }
            ++rank;
        }
        if (i > 0 && collator_.compare(letters[i - 1], letters[i]) == 0 &&
            (collator_.compare(letters[i - 1] + low, letters[i] + low) != 0 ||
             !before(letters[i - 1] + low, letters[i] + high))) {
            return;
        }
        if (rank >= kUnknown) {
            return;
        }
        ranked[letters[i][0].unicode()] = static_cast<uint8_t>(rank);
    }
    prefixRanks_ = ranked;
}

bool TextOrder::FullyRanked(QStringView text) const {
    for (QChar c : text) {
        if (RankOf(c) == kUnknown) {
            return false;
        }
    }
    return true;
}

int TextOrder::CompareByRanks(QStringView a, QStringView b) const {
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

TextOrder::Prefix TextOrder::PrefixOf(QStringView text) const {
    std::array<uint8_t, 32> bytes;
    const qsizetype size = text.size();
    const QChar* chars = text.constData();
    size_t i = 0;
    for (; i < bytes.size(); ++i) {
        if (static_cast<qsizetype>(i) == size) {
            std::fill(bytes.begin() + i, bytes.end(), kEnd);
            break;
        }
        uint8_t rank = PrefixRankOf(chars[i]);
        // A character without a rank may join the one before it (an accent, or a letter pair
        // some locales sort as one).
        if (static_cast<qsizetype>(i) + 1 < size && PrefixRankOf(chars[i + 1]) == kUnknown) {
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

int TextOrder::ComparePrefixes(const Prefix& a, const Prefix& b) {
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

std::vector<uint32_t> TextOrder::Sorted(uint32_t count,
                                        const std::function<QStringView(uint32_t)>& text,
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
                order = text(a.position).compare(text(b.position), Qt::CaseInsensitive);
            }
            return order != 0 ? order < 0 : a.position < b.position;
        };
        std::vector<std::vector<Keyed>> partKeys(static_cast<size_t>(parts));
        RunParts(count, parts, [&](int part, size_t begin, size_t end) {
            auto& keys = partKeys[static_cast<size_t>(part)];
            keys.reserve(end - begin);
            for (size_t i = begin; i < end; ++i) {
                keys.push_back({collatorOf(part).sortKey(text(static_cast<uint32_t>(i)).toString()),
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
                const QStringView first = text(a.position);
                const QStringView second = text(b.position);
                order = CompareByRanks(first, second);
                if (order == 0) {
                    order = first.compare(second, Qt::CaseInsensitive);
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
            const QStringView row = text(static_cast<uint32_t>(i));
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
