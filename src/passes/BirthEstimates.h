#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "passes/FamilyIndex.h"
#include "passes/PersonLists.h"

namespace kinshade {

// How far apart genealogists reckon the births of relatives to be. They bound the earliest year
// someone can have been born, never the likeliest one.
// A child is born at least this many years after a parent: the short end of the 20 to 30 years
// a generation spans in genealogists' reckoning.
inline constexpr int kShortestGeneration = 20;
// A spouse, or a brother or sister, is born at most this many years before the other: about the
// years in which a mother has her children (early twenties to early forties).
inline constexpr int kWidestGap = 20;
// A child is born at most this many years before the parents' marriage.
inline constexpr int kBornBeforeMarriage = 1;
// An estimate follows at most this many links from its dated relative: further away it says
// nothing, and a family that is its own ancestor in a damaged file cannot raise one for long.
inline constexpr int kLongestChain = 100;

// What a person's own dates say of their years (0: nothing).
struct KnownYears {
    int16_t born = 0;
    int16_t died = 0;
};

// A family's marriage year and its line (year 0: none).
struct MarriageYear {
    uint32_t line = 0;
    int16_t year = 0;
};

// The earliest year each undated person can have been born, from every dated relative they can
// be reached from through families: a child at least kShortestGeneration years after a parent's
// birth and at most kBornBeforeMarriage years before the parents' marriage, a spouse or a brother
// or sister at most kWidestGap years before the other. A bound later than the person's own death
// year, or than this year, is refuted and goes no further. Bounds only rise; each is reached
// through a chain of relatives that passes nobody twice, no longer than kLongestChain, and there
// are only so many such chains, so the rising ends.
class BirthEstimates {
public:
    // What the estimates read of each person: their own years and their sex ('M', 'F' or 0).
    class People {
    public:
        virtual KnownYears Years(uint32_t person) const = 0;
        virtual char Sex(uint32_t person) const = 0;

    protected:
        ~People() = default;
    };
    // thisYear: nobody in a file is born later, so an estimate past it is refuted too.
    BirthEstimates(const FamilyIndex& index, const People& people,
                   std::span<const MarriageYear> marriages, int thisYear);

    // The earliest year, 0 where there is no estimate or the person's own birth year is known.
    int EarliestYear(uint32_t person) const;
    // Whether the estimate of person was reached through other.
    bool Through(uint32_t person, uint32_t other) const;

    // What an estimate rests on, in words: "great-grandson of I3, married 1920", "wife of I12,
    // son of I3, born 1890"; the line and date of the dated relative, and their identifier.
    struct Origin {
        std::string path;
        uint32_t line = 0;
        std::string date;
        std::string relative;
    };
    // birth: a dated person's birth date as the evidence shows it, and its line.
    using BirthWords = std::function<std::pair<std::string, uint32_t>(uint32_t person)>;
    Origin Explain(uint32_t person, const PersonList& persons, const BirthWords& birth) const;

private:
    enum class Step : uint8_t { None, Own, Child, Marriage, Spouse, Sibling };
    struct Estimate {
        uint32_t from = 0;  // the relative (the family, for Marriage) it was reached from
        int16_t year = 0;
        Step step = Step::None;
        uint8_t links = 0;  // the length of the chain
    };

    static constexpr uint32_t kNobody = UINT32_MAX;
    // The spouse and the child with the latest estimate in a family, while estimating.
    struct FamilyBest {
        uint32_t spouse = kNobody;
        uint32_t child = kNobody;
    };

    void Raise(uint32_t person, int year, Step step, uint32_t from, int links);
    // A person's estimate rose: their families have it to pass on.
    void Offer(uint32_t person);
    // Raises the estimates of a family's members from its latest spouse and child.
    void PassOn(uint32_t family);
    bool OnChain(uint32_t start, uint32_t person) const;

    const FamilyIndex& index_;
    const People& people_;
    int thisYear_;
    std::span<const MarriageYear> marriages_;
    std::vector<Estimate> estimates_;
    std::vector<FamilyBest> best_;
    std::deque<uint32_t> queue_;  // families with an estimate to pass on
    std::vector<bool> queued_;
};

// The year it is now where the program runs.
int ThisYear();

// "son", "granddaughter", "2nd great-grandchild": someone a number of generations below another.
std::string DescendantWord(int generations, char sex);
// "husband", "wife", "spouse"; "brother", "sister", "sibling".
std::string SpouseWord(char sex);
std::string SiblingWord(char sex);

}  // namespace kinshade
