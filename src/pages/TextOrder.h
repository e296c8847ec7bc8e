#pragma once

#include <QCollator>
#include <QLocale>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace kinshade {

// The order of the review lists' texts: the locale's collation without regard to case; texts that
// collate alike are ordered case-blind character by character, so that only texts equal without
// regard to case are equal.
class TextOrder {
public:
    explicit TextOrder(const QLocale& locale);

    int Compare(QStringView a, QStringView b) const;

    // The positions 0 .. count-1 of the texts in order; equal texts keep their order. With
    // distinct, also whether each text in that order is known to differ from the one before it
    // without regard to case (where not, it may still differ). May run on any thread, one call at
    // a time.
    std::vector<uint32_t> Sorted(uint32_t count, const std::function<QStringView(uint32_t)>& text,
                                 std::vector<bool>* distinct = nullptr) const;

private:
    // The first 32 characters of a text as bytes in collation order, enough to order most pairs
    // without the collator: a rank per printable ASCII character, kEnd where the text ends and
    // kUnknown from the first character the ranks cannot speak for.
    struct Prefix {
        std::array<uint64_t, 4> words;  // 32 characters: a family's rows share long beginnings
    };
    static constexpr uint8_t kEnd = 0x01;
    static constexpr uint8_t kUnknown = 0xFF;

    static int CompareWith(const QCollator& collator, QStringView a, QStringView b);
    Prefix PrefixOf(QStringView text) const;
    uint8_t RankOf(QChar c) const { return c.unicode() < 128 ? ranks_[c.unicode()] : kUnknown; }
    // The rank a character has in a prefix: its own, or for a Latin-1 letter with an accent the
    // rank of the letter the collator puts it with before looking at accents.
    uint8_t PrefixRankOf(QChar c) const {
        return c.unicode() < 256 ? prefixRanks_[c.unicode()] : kUnknown;
    }
    // -1 or 1 where the prefixes decide, 0 where only the texts can.
    static int ComparePrefixes(const Prefix& a, const Prefix& b);
    // The ranks of the printable ASCII characters, kept only where ordering by them agrees with
    // the collator on every text of one and two such characters (a locale that joins letters,
    // as some do with "ch" or "aa", gets none).
    void RankCharacters();
    // The prefix ranks of the Latin-1 letters with accents: a letter gets its base letter's rank
    // only where the collator orders it with that letter on every text of two characters tried,
    // whatever follows (a locale that sorts it as a letter of its own, or as two, gets none).
    void RankAccentedLetters();
    void RankLettersAfterAscii(const std::vector<QString>& followers);
    int CompareByRanks(QStringView a, QStringView b) const;
    // Whether every character of the text has a rank (so that ranks alone order it).
    bool FullyRanked(QStringView text) const;

    QCollator collator_;
    std::array<uint8_t, 128> ranks_{};        // kUnknown where the rank cannot be used
    std::array<uint8_t, 256> prefixRanks_{};  // ranks_, then the accented letters' base ranks
};

}  // namespace kinshade
