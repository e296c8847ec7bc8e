#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "passes/BirthEstimates.h"
#include "passes/FamilyIndex.h"
#include "passes/PersonLists.h"
#include "passes/PruneOptions.h"
#include "passes/ReasonCodes.h"

namespace kinshade {

// A line number (0 for none) of a later part of a file read in parts, moved after the base lines of
// the parts before it.
inline uint32_t LineAfter(uint32_t base, uint32_t line) {
    return line == 0 ? 0 : line + base;
}

// The year a date text holds for the signs: its largest number of 3 or 4 digits (0: none).
int YearIn(std::string_view date);

// The year of a threshold option: the year its date key holds (0 when it holds none).
int ThresholdYear(const std::string& threshold);

// Whether a level-1 tag's dates say nothing about a life: when the file was edited, or church
// ordinances often performed long after death.
bool IsSilentDateTag(std::string_view tag);

// The cautions of the people the rules publish, by their position in AllPersons.
class CautionList {
public:
    void Clear() { cautions_.clear(); }
    // Makes room for count more cautions, so that adding them never regrows the list.
    void Reserve(size_t count) { cautions_.reserve(cautions_.size() + count); }
    void Add(uint32_t person, Caution caution) {
        cautions_.emplace_back(person, std::move(caution));
    }
    // The cautions of one person, in the order of the signs (empty when none).
    std::span<const std::pair<uint32_t, Caution>> Of(uint32_t person) const;
    bool Has(uint32_t person) const { return !Of(person).empty(); }
    size_t Count() const { return cautions_.size(); }
    // How many people have at least one caution.
    size_t People() const;
    const std::vector<std::pair<uint32_t, Caution>>& All() const { return cautions_; }

private:
    std::vector<std::pair<uint32_t, Caution>> cautions_;  // in person order
};

// Collects, while the analysis pass reads, what the signs are made of, and at its end turns it
// into the cautions. Memory: a few bytes per individual and per family link; evidence is kept
// only where it is recent enough to count.
class SignCollector : private BirthEstimates::People {
public:
    explicit SignCollector(const TPruneOptions& options);

    // Every date given here is the text of its DATE line as the output writes it, without what
    // was joined to it (the same text the rules judge).

    // --- an individual record (person: its position in AllPersons) ---------------------------
    void BeginPerson(uint32_t person);
    // A DATE directly under a BIRT or CHR line; hiddenFromRules when a later DATE inside the
    // event took its place for the rules.
    void BirthDate(uint32_t person, std::string_view tag, std::string_view date, uint32_t line,
                   bool hiddenFromRules);
    // A DATE directly under any other level-1 line.
    void OwnDate(uint32_t person, std::string_view tag, std::string_view date, uint32_t line);
    // A DEAT, BURI (or CREM) record, with the date the rules read from it (or none).
    void DeathRecord(uint32_t person, std::string_view date);
    // Any other level-1 line: a sign when a row of the signs reads its tag (RESN, NAME).
    void Line(uint32_t person, std::string_view tag, std::string_view value, uint32_t line);
    // A FAMS (spouse) or FAMC (child) line of the record.
    void FamilyLink(uint32_t person, std::string_view family, bool asChild);
    // The record is read: its evidence that can never become a caution goes (all of it for
    // someone living whatever the families say, all but the signs that count after death (RESN)
    // for someone with a death record), so that memory holds evidence only for those the rules
    // may publish.
    bool HasEvidence(uint32_t person) const;
    void EndPerson(uint32_t person, bool livingAnyway);

    // --- a family record ----------------------------------------------------------------------
    void BeginFamily(std::string_view key);
    // A HUSB, WIFE (spouse) or CHIL line of the family: the member's position in persons, or
    // kNotFound for a record not read yet (or none).
    int Member(std::string_view id, bool asChild, const PersonList& persons);
    // A DATE directly under MARR (marriage), DIV or DIVO.
    void FamilyDate(bool marriage, std::string_view date, uint32_t line);

    // --- a file read in parts at the same time ------------------------------------------------
    // Adds what later collected from the next part of the file, whose individuals follow the
    // personBase ones of the parts before it and whose lines follow their lineBase lines.
    void Append(SignCollector&& later, uint32_t personBase, uint32_t lineBase);

    // --- the end ------------------------------------------------------------------------------
    // The cautions of everyone the rules did not judge living (Reason set on every digest).
    void Finish(const PersonList& persons, CautionList& cautions);

private:
    // Eight bytes: there is one for every individual.
    struct PersonFacts {
        uint32_t birthLine = 0;  // the line of the birth year's date
        // The largest year of a DATE directly under BIRT or CHR (years have four digits at most).
        uint32_t birthYear : 14 = 0;
        uint32_t deathYear : 14 = 0;  // of the date of the first death record that has one
        uint32_t deathRecord : 1 = 0;
        uint32_t sex : 2 = 0;  // 1: male, 2: female, 0: unknown
    };
    KnownYears Years(uint32_t person) const override {
        return {static_cast<int16_t>(facts_[person].birthYear),
                static_cast<int16_t>(facts_[person].deathYear)};
    }
    char Sex(uint32_t person) const override {
        const unsigned sex = facts_[person].sex;
        return sex == 1 ? 'M' : sex == 2 ? 'F' : 0;
    }
    // Eight bytes: there are a few of them for every individual.
    struct Link {
        uint32_t family;
        uint32_t person : 31;
        uint32_t asChild : 1;
        bool operator==(const Link&) const = default;
    };
    // A member named before its record: found by identifier at the end.
    struct PendingMember {
        uint32_t family;
        uint32_t offset;  // of the identifier in pendingIds; once resolved, the person or none
        uint32_t size;
        bool asChild;
    };
    // A FAMS or FAMC line: the family is found by the hash of its identifier at the end, which
    // keeps every family's identifier out of memory.
    struct PendingFamily {
        uint32_t hashLow;  // the hash in two halves: twelve bytes, not sixteen; once resolved,
                           // hashLow is the family or none
        uint32_t hashHigh;
        uint32_t person : 31;
        uint32_t asChild : 1;
        uint64_t Hash() const { return uint64_t{hashHigh} << 32 | hashLow; }
    };

    void AddEvidence(uint32_t person, Caution caution);
    void ResolveLinks(const PersonList& persons);
    // The family of each identifier hash (the first of two with one identifier), in an open
    // addressing table: a sorted list would cost a cache miss per step of every search.
    std::vector<uint32_t> FamilyTable() const;
    uint32_t FindFamily(const std::vector<uint32_t>& table, uint64_t hash) const;
    std::span<const uint32_t> FamilyMembers(uint32_t family) const {
        return index_.Members(family);
    }
    std::span<const uint32_t> PersonLinks(uint32_t person) const { return index_.Links(person); }
    // Whether a person counts as withheld by the rules' birth date or by a sign with a year, as
    // a relative whose signs carry; with the evidence of that year.
    std::optional<Caution> DatedEvidence(uint32_t person, const PersonList& persons,
                                         const BirthEstimates& estimates) const;
    // The spouses who may be living only because their own spouses may be: each with the spouse
    // it was found through (a chain back to someone with DatedEvidence).
    void CarrySpouseSigns(const PersonList& persons, const BirthEstimates& estimates);
    // Adds the cautions of the people from begin to end (before end) to cautions, in order.
    void FindCautions(const PersonList& persons, const BirthEstimates& estimates, uint32_t begin,
                      uint32_t end, std::vector<std::pair<uint32_t, Caution>>& cautions) const;
    void RelativeCautions(uint32_t person, const PersonList& persons,
                          const BirthEstimates& estimates, std::vector<Caution>& found) const;
    std::pair<std::string, uint32_t> BirthWords(uint32_t person, const PersonList& persons) const;
    // The spouse sign of someone whose spouse may be living through their own spouse.
    Caution CarriedSpouse(uint32_t spouse, const PersonList& persons,
                          const BirthEstimates& estimates) const;
    // The evidence of a person's estimated birth in year: as their own sign (code
    // EstimatedBirth), or as the sign code of a relative of theirs (Relative: the person).
    Caution EstimatedBirth(uint32_t person, const PersonList& persons,
                           const BirthEstimates& estimates, int year,
                           CautionCode code = CautionCode::EstimatedBirth) const;
    // The person's estimated birth year when it is in the birth threshold year or later, else 0.
    int RecentEstimate(uint32_t person, const BirthEstimates& estimates) const;
    // Whether DatedEvidence has any: the starting points of the carried spouse signs.
    bool IsDated(uint32_t person, const PersonList& persons, const BirthEstimates& estimates) const;
    // Published by the rules, with no death record and no birth year before the threshold: the
    // relatives' signs can count for them.
    bool MayCarry(uint32_t person, const PersonList& persons) const;

    int startYear_;
    int familyYear_;
    std::vector<const SignRow*> lineRules_;  // the signs that one line of a person shows
    std::deque<PersonFacts> facts_;
    std::vector<std::pair<uint32_t, Caution>> evidence_;  // the person's own signs, as found
    std::vector<uint64_t> familyHashes_;                  // by family, in file order
    // A recent marriage or divorce date of a family, its texts kept in recentTexts_: one family in
    // a few has one, and a caution is made of it only for a spouse the rules publish.
    struct RecentDate {
        uint32_t line;
        int16_t year;
        uint32_t offset;  // the date, then the family's identifier, in recentTexts_
        uint16_t dateSize;
        uint16_t keySize;
    };
    std::vector<uint32_t> familyRecent_;  // by family: 1 + index in recentDates_, or 0
    std::vector<RecentDate> recentDates_;
    std::string recentTexts_;
    std::string familyKey_;                // of the family being read
    std::vector<MarriageYear> marriages_;  // by family: the year of its first dated MARR
    // Carried spouse signs: the person, and the spouse through whom (sorted by person).
    std::vector<std::pair<uint32_t, uint32_t>> carried_;
    // The links of one part of the file, until ResolveLinks, with where its people and families
    // begin in the whole file. Deques: they grow without copying, which would double the peak of
    // a large file.
    struct LinkPart {
        std::deque<Link> links;  // in file order
        std::vector<PendingMember> pendingMembers;
        std::deque<PendingFamily> pendingFamilies;
        std::string pendingIds;
        uint32_t personBase = 0;
        uint32_t familyBase = 0;
    };
    // Calls found(family, person, asChild) for every link found, the pending ones once resolved.
    template <class Found>
    void ForEachLink(Found&& found) const;
    // This collector's own first, then those of later parts joined to it.
    std::vector<LinkPart> linkParts_ = std::vector<LinkPart>(1);
    FamilyIndex index_;
};

}  // namespace kinshade
