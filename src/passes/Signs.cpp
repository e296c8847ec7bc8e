#include "passes/Signs.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <tuple>

#include <fmt/format.h>
#include <xxhash.h>

#include "gedcom/DateSortKey.h"
#include "platform/Error.h"
#include "platform/Parallel.h"
#include "platform/Text.h"

namespace kinshade {

namespace {

// Whether the date key cannot read a date (a key that throws counts as unreadable too).
bool IsUnreadable(std::string_view date) {
    try {
        return DateSortKey(date) == kUnreadableDateKey;
    } catch (const Error&) {
        return true;
    }
}

}  // namespace

int YearIn(std::string_view date) {
    int best = 0;
    size_t i = 0;
    while (i < date.size()) {
        if (date[i] < '0' || date[i] > '9') {
            ++i;
            continue;
        }
        size_t start = i;
        int value = 0;
        while (i < date.size() && date[i] >= '0' && date[i] <= '9') {
            if (i - start < 4) {
                value = value * 10 + (date[i] - '0');
            }
            ++i;
        }
        size_t digits = i - start;
        if ((digits == 3 || digits == 4) && value > best) {
            best = value;
        }
    }
    return best;
}

int ThresholdYear(const std::string& threshold) {
    try {
        std::string key = DateSortKey(threshold);
        int year = 0;
        for (size_t i = 0; i < 4 && i < key.size() && key[i] >= '0' && key[i] <= '9'; ++i) {
            year = year * 10 + (key[i] - '0');
        }
        return year;
    } catch (const Error&) {
        return 0;  // no threshold to speak of: every dated sign counts
    }
}

bool IsSilentDateTag(std::string_view tag) {
    for (std::string_view silent : {"CHAN", "CREA", "BAPL", "CONL", "ENDL", "SLGC", "SLGS"}) {
        if (tag == silent) {
            return true;
        }
    }
    return false;
}

std::span<const std::pair<uint32_t, Caution>> CautionList::Of(uint32_t person) const {
    auto first = std::lower_bound(cautions_.begin(), cautions_.end(), person,
                                  [](const auto& entry, uint32_t p) { return entry.first < p; });
    auto last = first;
    while (last != cautions_.end() && last->first == person) {
        ++last;
    }
    const auto offset = static_cast<size_t>(first - cautions_.begin());
    return std::span(cautions_).subspan(offset, static_cast<size_t>(last - first));
}

size_t CautionList::People() const {
    size_t people = 0;
    for (size_t i = 0; i < cautions_.size(); ++i) {
        people += i == 0 || cautions_[i].first != cautions_[i - 1].first ? 1 : 0;
    }
    return people;
}

SignCollector::SignCollector(const TPruneOptions& options)
    : startYear_(ThresholdYear(options.StartDate)), familyYear_(ThresholdYear(options.FamilyDate)) {
    for (const SignRow& row : SignRows()) {
        if (!row.lineTag.empty()) {
            lineRules_.push_back(&row);
        }
    }
}

void SignCollector::BeginPerson(uint32_t person) {
    if (facts_.size() <= person) {
        facts_.resize(person + 1);
    }
}

void SignCollector::AddEvidence(uint32_t person, Caution caution) {
    // One piece of evidence of each kind is enough to show; the first one in the record counts.
    for (auto it = evidence_.rbegin(); it != evidence_.rend() && it->first == person; ++it) {
        if (it->second.Code == caution.Code) {
            return;
        }
    }
    evidence_.emplace_back(person, std::move(caution));
}

void SignCollector::BirthDate(uint32_t person, std::string_view tag, std::string_view date,
                              uint32_t line, bool hiddenFromRules) {
    date = TrimBlanks(date);
    int year = YearIn(date);
    PersonFacts& facts = facts_[person];
    if (year > facts.birthYear) {
        facts.birthYear = static_cast<uint32_t>(year);
        facts.birthLine = line;
    }
    if (year == 0 || year < startYear_) {
        return;
    }
    if (IsUnreadable(date)) {
        AddEvidence(person, Caution{CautionCode::UnreadableDate, line, std::string(date),
                                    std::string(tag), year});
    } else if (hiddenFromRules) {
        AddEvidence(person, Caution{CautionCode::OwnEvent, line, std::string(date),
                                    std::string(tag), year});
    }
}

void SignCollector::OwnDate(uint32_t person, std::string_view tag, std::string_view date,
                            uint32_t line) {
    date = TrimBlanks(date);
    int year = YearIn(date);
    if (year != 0 && year >= startYear_ && !IsSilentDateTag(tag)) {
        AddEvidence(person, Caution{CautionCode::OwnEvent, line, std::string(date),
                                    std::string(tag), year});
    }
}

void SignCollector::DeathRecord(uint32_t person, std::string_view date) {
    PersonFacts& facts = facts_[person];
    facts.deathRecord = true;
    if (facts.deathYear == 0) {
        facts.deathYear = static_cast<uint32_t>(YearIn(date));
    }
}

void SignCollector::Line(uint32_t person, std::string_view tag, std::string_view value,
                         uint32_t line) {
    if (EqualsIgnoringAsciiCase(tag, "SEX")) {
        value = TrimBlanks(value);
        const char sex = value.empty() ? 0 : static_cast<char>(value[0] & ~0x20);
        facts_[person].sex = sex == 'M' ? 1 : sex == 'F' ? 2 : 0;
        return;
    }
    for (const SignRow* rule : lineRules_) {
        if (tag == rule->lineTag) {
            if (std::optional<std::string> text = rule->readLine(value)) {
                AddEvidence(person, Caution{rule->code, line, std::move(*text), {}, 0});
            }
        }
    }
}

void SignCollector::FamilyLink(uint32_t person, std::string_view family, bool asChild) {
    if (!family.empty()) {
        uint64_t hash = XXH3_64bits(family.data(), family.size());
        linkParts_.front().pendingFamilies.push_back(PendingFamily{
            static_cast<uint32_t>(hash), static_cast<uint32_t>(hash >> 32), person, asChild});
    }
}

bool SignCollector::HasEvidence(uint32_t person) const {
    return !evidence_.empty() && evidence_.back().first == person;
}

void SignCollector::EndPerson(uint32_t person, bool livingAnyway) {
    const PersonFacts& facts = facts_[person];
    const bool bornBefore = facts.birthYear != 0 && facts.birthYear < startYear_;
    size_t first = evidence_.size();
    while (first > 0 && evidence_[first - 1].first == person) {
        --first;
    }
    auto useless = [&](const std::pair<uint32_t, Caution>& entry) {
        CautionCode code = entry.second.Code;
        return livingAnyway || (facts.deathRecord && !RowOf(code).afterDeath) ||
               (bornBefore && code == CautionCode::OwnEvent);
    };
    evidence_.erase(std::remove_if(evidence_.begin() + static_cast<std::ptrdiff_t>(first),
                                   evidence_.end(), useless),
                    evidence_.end());
}

void SignCollector::BeginFamily(std::string_view key) {
    familyHashes_.push_back(XXH3_64bits(key.data(), key.size()));
    familyRecent_.push_back(0);
    marriages_.emplace_back();
    familyKey_.assign(key);
}

int SignCollector::Member(std::string_view id, bool asChild, const PersonList& persons) {
    if (id.empty()) {
        return PersonList::kNotFound;
    }
    auto family = static_cast<uint32_t>(familyHashes_.size() - 1);
    int person = persons.IndexOf(id);
    if (person != PersonList::kNotFound) {
        linkParts_.front().links.push_back(Link{family, static_cast<uint32_t>(person), asChild});
        return person;
    }
    // A record later in the file: found at the end.
    LinkPart& own = linkParts_.front();
    own.pendingMembers.push_back(PendingMember{family, static_cast<uint32_t>(own.pendingIds.size()),
                                               static_cast<uint32_t>(id.size()), asChild});
    own.pendingIds.append(id);
    return PersonList::kNotFound;
}

void SignCollector::FamilyDate(bool marriage, std::string_view date, uint32_t line) {
    date = TrimBlanks(date);
    int year = YearIn(date);
    if (year != 0 && marriage && marriages_.back().year == 0) {
        marriages_.back() = MarriageYear{line, static_cast<int16_t>(year)};
    }
    if (year != 0 && year >= familyYear_ && familyRecent_.back() == 0) {
        // Texts too long to keep in so little room are cut: they only show the evidence.
        date = date.substr(0, UINT16_MAX);
        std::string_view key = std::string_view(familyKey_).substr(0, UINT16_MAX);
        recentDates_.push_back(
            RecentDate{line, static_cast<int16_t>(year), static_cast<uint32_t>(recentTexts_.size()),
                       static_cast<uint16_t>(date.size()), static_cast<uint16_t>(key.size())});
        recentTexts_.append(date);
        recentTexts_.append(key);
        familyRecent_.back() = static_cast<uint32_t>(recentDates_.size());
    }
}

void SignCollector::Append(SignCollector&& later, uint32_t personBase, uint32_t lineBase) {
    auto line = [lineBase](uint32_t number) { return LineAfter(lineBase, number); };
    const auto familyBase = static_cast<uint32_t>(familyHashes_.size());
    facts_.resize(personBase);
    facts_.insert(facts_.end(), later.facts_.begin(), later.facts_.end());
    std::deque<PersonFacts>().swap(later.facts_);
    for (auto it = facts_.begin() + personBase; it != facts_.end(); ++it) {
        it->birthLine = line(it->birthLine);
    }
    for (auto& [person, caution] : later.evidence_) {
        caution.Line = line(caution.Line);
        evidence_.emplace_back(person + personBase, std::move(caution));
    }
    familyHashes_.insert(familyHashes_.end(), later.familyHashes_.begin(),
                         later.familyHashes_.end());
    const auto recentBase = static_cast<uint32_t>(recentDates_.size());
    familyRecent_.reserve(familyRecent_.size() + later.familyRecent_.size());
    for (uint32_t recent : later.familyRecent_) {
        familyRecent_.push_back(recent == 0 ? 0 : recent + recentBase);
    }
    const auto textBase = static_cast<uint32_t>(recentTexts_.size());
    for (RecentDate recent : later.recentDates_) {
        recent.line = line(recent.line);
        recent.offset += textBase;
        recentDates_.push_back(recent);
    }
    recentTexts_ += later.recentTexts_;
    const size_t marriageBase = marriages_.size();
    marriages_.insert(marriages_.end(), later.marriages_.begin(), later.marriages_.end());
    for (size_t i = marriageBase; i < marriages_.size(); ++i) {
        marriages_[i].line = line(marriages_[i].line);
    }
    later.evidence_ = {};
    later.familyHashes_ = {};
    later.familyRecent_ = {};
    later.recentDates_ = {};
    later.recentTexts_ = {};
    later.marriages_ = {};
    // The links stay where they are: the index takes them from each part.
    for (LinkPart& part : later.linkParts_) {
        part.personBase += personBase;
        part.familyBase += familyBase;
        linkParts_.push_back(std::move(part));
    }
    later.linkParts_.clear();
}

std::vector<uint32_t> SignCollector::FamilyTable() const {
    size_t size = 16;
    while (size < familyHashes_.size() * 2) {
        size *= 2;
    }
    std::vector<uint32_t> table(size, 0);  // family + 1; 0 for an empty slot
    for (uint32_t family = 0; family < familyHashes_.size(); ++family) {
        uint64_t hash = familyHashes_[family];
        for (size_t slot = hash & (size - 1);; slot = (slot + 1) & (size - 1)) {
            if (table[slot] == 0) {
                table[slot] = family + 1;
                break;
            }
            if (familyHashes_[table[slot] - 1] == hash) {
                break;  // a second family with this identifier: the first one counts
            }
        }
    }
    return table;
}

uint32_t SignCollector::FindFamily(const std::vector<uint32_t>& table, uint64_t hash) const {
    const size_t mask = table.size() - 1;
    for (size_t slot = hash & mask; table[slot] != 0; slot = (slot + 1) & mask) {
        if (familyHashes_[table[slot] - 1] == hash) {
            return table[slot] - 1;
        }
    }
    return UINT32_MAX;
}

template <class Found>
void SignCollector::ForEachLink(Found&& found) const {
    for (const LinkPart& part : linkParts_) {
        for (const Link& link : part.links) {
            found(link.family + part.familyBase, link.person + part.personBase, link.asChild);
        }
        for (const PendingMember& member : part.pendingMembers) {
            if (member.offset != UINT32_MAX) {
                found(member.family + part.familyBase, member.offset, member.asChild);
            }
        }
        for (const PendingFamily& link : part.pendingFamilies) {
            if (link.hashLow != UINT32_MAX) {
                found(link.hashLow, link.person + part.personBase, link.asChild);
            }
        }
    }
}

void SignCollector::ResolveLinks(const PersonList& persons) {
    // Each pending link is resolved where it is (on every processor: the lookups are many, and
    // rarely in the cache), so that no second list of links is made.
    const std::vector<uint32_t> table = FamilyTable();
    for (LinkPart& part : linkParts_) {
        RunParts(part.pendingMembers.size(), PartsFor(part.pendingMembers.size()),
                 [&](int, size_t begin, size_t end) {
                     const std::string_view ids(part.pendingIds);
                     for (size_t i = begin; i < end; ++i) {
                         PendingMember& member = part.pendingMembers[i];
                         const int person = persons.IndexOf(ids.substr(member.offset, member.size));
                         member.offset = person == PersonList::kNotFound
                                             ? UINT32_MAX
                                             : static_cast<uint32_t>(person);
                     }
                 });
        std::string().swap(part.pendingIds);
        RunParts(part.pendingFamilies.size(), PartsFor(part.pendingFamilies.size()),
                 [&](int, size_t begin, size_t end) {
                     for (size_t i = begin; i < end; ++i) {
                         PendingFamily& link = part.pendingFamilies[i];
                         link.hashLow = FindFamily(table, link.Hash());
                     }
                 });
    }

    // The index by family, in linear time: count, then place. A link named from both sides
    // (a FAM record and a FAMS or FAMC line) is kept once.
    const auto families = static_cast<uint32_t>(familyHashes_.size());
    std::vector<uint64_t>().swap(familyHashes_);
    index_.familyStart.assign(families + 1, 0);
    ForEachLink([&](uint32_t family, uint32_t, bool) { ++index_.familyStart[family + 1]; });
    for (uint32_t f = 0; f < families; ++f) {
        index_.familyStart[f + 1] += index_.familyStart[f];
    }
    index_.familyMembers.resize(index_.familyStart[families]);
    {
        std::vector<uint32_t> next(index_.familyStart.begin(), index_.familyStart.end() - 1);
        ForEachLink([&](uint32_t family, uint32_t person, bool asChild) {
            index_.familyMembers[next[family]++] = person * 2 + (asChild ? 1 : 0);
        });
    }
    linkParts_.clear();
    uint32_t kept = 0;
    for (uint32_t f = 0; f < families; ++f) {
        auto first = index_.familyMembers.begin() + index_.familyStart[f];
        auto last = index_.familyMembers.begin() + index_.familyStart[f + 1];
        std::sort(first, last);
        index_.familyStart[f] = kept;
        for (auto it = first; it != last; ++it) {
            if (it == first || *it != *(it - 1)) {
                index_.familyMembers[kept++] = *it;
            }
        }
    }
    index_.familyStart[families] = kept;
    index_.familyMembers.resize(kept);
    index_.familyMembers.shrink_to_fit();

    // The index by person, the same way.
    index_.personStart.assign(facts_.size() + 1, 0);
    for (uint32_t member : index_.familyMembers) {
        ++index_.personStart[(member >> 1) + 1];
    }
    for (size_t p = 0; p + 1 < index_.personStart.size(); ++p) {
        index_.personStart[p + 1] += index_.personStart[p];
    }
    index_.personFamilies.resize(index_.familyMembers.size());
    std::vector<uint32_t> next(index_.personStart.begin(), index_.personStart.end() - 1);
    for (uint32_t f = 0; f < families; ++f) {
        for (uint32_t i = index_.familyStart[f]; i < index_.familyStart[f + 1]; ++i) {
            uint32_t member = index_.familyMembers[i];
            index_.personFamilies[next[member >> 1]++] = f * 2 + (member & 1);
        }
    }
}

bool SignCollector::MayCarry(uint32_t person, const PersonList& persons) const {
    const PersonFacts& facts = facts_[person];
    return !TPersData::IsLivingReason(persons.Object(person)->Reason) && !facts.deathRecord &&
           (facts.birthYear == 0 || facts.birthYear >= startYear_);
}

std::pair<std::string, uint32_t> SignCollector::BirthWords(uint32_t person,
                                                           const PersonList& persons) const {
    // The relative's birth date, where the rules read that line, else the year read from it.
    const PersonFacts& facts = facts_[person];
    const TPersData& them = *persons.Object(person);
    if (them.BirthLine == facts.birthLine && !them.BirthDate.empty()) {
        return {them.BirthDate, facts.birthLine};
    }
    return {std::to_string(facts.birthYear), facts.birthLine};
}

Caution SignCollector::EstimatedBirth(uint32_t person, const PersonList& persons,
                                      const BirthEstimates& estimates, int year,
                                      CautionCode code) const {
    BirthEstimates::Origin origin =
        estimates.Explain(person, persons, [&](uint32_t p) { return BirthWords(p, persons); });
    // A person's own sign names the relative whose date decided; a relative's, the relative.
    std::string relative =
        code == CautionCode::EstimatedBirth ? std::move(origin.relative) : persons.Key(person);
    return Caution{code,
                   origin.line,
                   std::move(origin.date),
                   std::move(relative),
                   year,
                   std::move(origin.path),
                   true};
}

int SignCollector::RecentEstimate(uint32_t person, const BirthEstimates& estimates) const {
    const int earliest = estimates.EarliestYear(person);
    return earliest != 0 && earliest >= startYear_ ? earliest : 0;
}

bool SignCollector::IsDated(uint32_t person, const PersonList& persons,
                            const BirthEstimates& estimates) const {
    return persons.Object(person)->Reason == ReasonCode::Birth ||
           (MayCarry(person, persons) &&
            (facts_[person].birthYear != 0 || RecentEstimate(person, estimates) != 0));
}

std::optional<Caution> SignCollector::DatedEvidence(uint32_t person, const PersonList& persons,
                                                    const BirthEstimates& estimates) const {
    if (!IsDated(person, persons, estimates)) {
        return std::nullopt;
    }
    const TPersData& them = *persons.Object(person);
    const PersonFacts& facts = facts_[person];
    if (them.Reason == ReasonCode::Birth) {
        return Caution{CautionCode::Spouse, them.BirthLine, them.BirthDate, persons.Key(person),
                       YearIn(them.BirthDate)};
    }
    if (facts.birthYear != 0) {
        // A birth year the rules could not read, or a later date hid from them.
        auto [date, line] = BirthWords(person, persons);
        return Caution{CautionCode::Spouse, line, std::move(date), persons.Key(person),
                       static_cast<int>(facts.birthYear)};
    }
    return EstimatedBirth(person, persons, estimates, RecentEstimate(person, estimates),
                          CautionCode::Spouse);
}

void SignCollector::CarrySpouseSigns(const PersonList& persons, const BirthEstimates& estimates) {
    // Breadth first from everyone with a dated reason or sign, along spouse links only: a
    // spouse of such a person has a sign already; their own other spouses get one through them.
    // Each family is looked through once, however many spouses it has.
    std::vector<bool> reached(persons.Slots(), false);
    std::vector<bool> lookedThrough(index_.Families(), false);
    std::deque<uint32_t> queue;
    for (uint32_t person = 0; person < persons.Slots(); ++person) {
        if (IsDated(person, persons, estimates)) {
            reached[person] = true;
            queue.push_back(person);
        }
    }
    while (!queue.empty()) {
        const uint32_t person = queue.front();
        queue.pop_front();
        for (uint32_t link : PersonLinks(person)) {
            const uint32_t family = FamilyIndex::Family(link);
            if (FamilyIndex::AsChild(link) || lookedThrough[family]) {
                continue;
            }
            lookedThrough[family] = true;
            for (uint32_t member : FamilyMembers(family)) {
                const uint32_t spouse = FamilyIndex::Person(member);
                if (FamilyIndex::AsChild(member) || reached[spouse] || !MayCarry(spouse, persons)) {
                    continue;
                }
                reached[spouse] = true;
                carried_.emplace_back(spouse, person);
                queue.push_back(spouse);
            }
        }
    }
    std::sort(carried_.begin(), carried_.end());
}

void SignCollector::RelativeCautions(uint32_t person, const PersonList& persons,
                                     const BirthEstimates& estimates,
                                     std::vector<Caution>& found) const {
    // A relative's birth year: their own, else the earliest their relatives allow, unless that
    // estimate rests on this person.
    auto yearOf = [&](uint32_t p) {
        if (facts_[p].birthYear != 0) {
            return std::pair<int, bool>(facts_[p].birthYear, false);
        }
        const int earliest = estimates.EarliestYear(p);
        if (earliest == 0 || estimates.Through(p, person)) {
            return std::pair<int, bool>(0, false);
        }
        return std::pair<int, bool>(earliest, true);
    };
    std::span<const uint32_t> own = PersonLinks(person);
    // Each kind once: the first relative found shows it.
    const CautionCode kinds[] = {CautionCode::Child, CautionCode::Spouse, CautionCode::Parent,
                                 CautionCode::Sibling};
    for (CautionCode kind : kinds) {
        const bool throughOwnFamily = kind == CautionCode::Child || kind == CautionCode::Spouse;
        const bool relativeIsChild = kind == CautionCode::Child || kind == CautionCode::Sibling;
        const int from = kind == CautionCode::Child    ? familyYear_
                         : kind == CautionCode::Parent ? startYear_ - 20
                                                       : startYear_;
        bool done = false;
        for (uint32_t mine : own) {
            const uint32_t family = FamilyIndex::Family(mine);
            if (done) {
                break;
            }
            if (FamilyIndex::AsChild(mine) == throughOwnFamily) {
                continue;
            }
            for (uint32_t member : FamilyMembers(family)) {
                const uint32_t other = FamilyIndex::Person(member);
                if (done) {
                    break;
                }
                if (other == person || FamilyIndex::AsChild(member) != relativeIsChild) {
                    continue;
                }
                if (kind == CautionCode::Spouse) {
                    if (std::optional<Caution> dated = DatedEvidence(other, persons, estimates);
                        dated && !estimates.Through(other, person)) {
                        found.push_back(std::move(*dated));
                        done = true;
                    }
                    continue;
                }
                const auto [year, estimated] = yearOf(other);
                if (year == 0 || year < from) {
                    continue;
                }
                if (estimated) {
                    found.push_back(EstimatedBirth(other, persons, estimates, year, kind));
                } else {
                    auto [date, line] = BirthWords(other, persons);
                    found.push_back(Caution{kind, line, std::move(date), persons.Key(other), year});
                }
                done = true;
            }
        }
        if (kind == CautionCode::Spouse && !done) {
            // A spouse who may be living because their own spouse may be: the chain back.
            auto carried = std::lower_bound(carried_.begin(), carried_.end(),
                                            std::pair<uint32_t, uint32_t>(person, 0));
            if (carried != carried_.end() && carried->first == person) {
                found.push_back(CarriedSpouse(carried->second, persons, estimates));
            }
        }
    }
}

Caution SignCollector::CarriedSpouse(uint32_t spouse, const PersonList& persons,
                                     const BirthEstimates& estimates) const {
    std::string path;
    uint32_t at = spouse;
    for (int links = 0; links <= kLongestChain; ++links) {
        auto next = std::lower_bound(carried_.begin(), carried_.end(),
                                     std::pair<uint32_t, uint32_t>(at, 0));
        if (next == carried_.end() || next->first != at) {
            break;
        }
        path += fmt::format("{} of {}", SpouseWord(Sex(at)), persons.Key(next->second));
        at = next->second;
        if (std::optional<Caution> dated = DatedEvidence(at, persons, estimates)) {
            path += dated->Path.empty()
                        ? fmt::format(", born {}", dated->Text)
                        : fmt::format(", {}: born {} or later", dated->Path, dated->Year);
            return Caution{CautionCode::Spouse,
                           dated->Line,
                           std::move(dated->Text),
                           persons.Key(spouse),
                           dated->Year,
                           std::move(path),
                           false};
        }
        path += ", ";
    }
    return Caution{CautionCode::Spouse, 0, {}, persons.Key(spouse), 0, std::move(path), false};
}

void SignCollector::Finish(const PersonList& persons, CautionList& cautions) {
    facts_.resize(persons.Slots());
    ResolveLinks(persons);
    marriages_.resize(index_.Families());
    const BirthEstimates estimates(index_, *this, marriages_, ThisYear());
    CarrySpouseSigns(persons, estimates);
    // Each person's cautions are found on their own: the processors share the people, each
    // part's cautions kept apart and added in person order at the end.
    const size_t people = persons.Slots();
    const int parts = PartsFor(people);
    std::vector<std::vector<std::pair<uint32_t, Caution>>> partCautions(static_cast<size_t>(parts));
    RunParts(people, parts, [&](int part, size_t begin, size_t end) {
        FindCautions(persons, estimates, static_cast<uint32_t>(begin), static_cast<uint32_t>(end),
                     partCautions[static_cast<size_t>(part)]);
    });
    size_t found = 0;
    for (const auto& list : partCautions) {
        found += list.size();
    }
    cautions.Reserve(found);
    for (auto& list : partCautions) {
        for (auto& [person, caution] : list) {
            cautions.Add(person, std::move(caution));
        }
        std::vector<std::pair<uint32_t, Caution>>().swap(list);
    }
    // Nothing more is asked of what the signs were made from: its memory goes before the lists
    // that the analysis makes next.
    std::vector<std::pair<uint32_t, uint32_t>>().swap(carried_);
    std::vector<MarriageYear>().swap(marriages_);
    std::deque<PersonFacts>().swap(facts_);
    std::vector<std::pair<uint32_t, Caution>>().swap(evidence_);
    std::vector<uint32_t>().swap(familyRecent_);
    std::vector<RecentDate>().swap(recentDates_);
    std::string().swap(recentTexts_);
    index_ = FamilyIndex();
}

void SignCollector::FindCautions(const PersonList& persons, const BirthEstimates& estimates,
                                 uint32_t begin, uint32_t end,
                                 std::vector<std::pair<uint32_t, Caution>>& cautions) const {
    // evidence_ is in person order: the part's begins with its first person's.
    size_t next = static_cast<size_t>(
        std::lower_bound(evidence_.begin(), evidence_.end(), begin,
                         [](const auto& entry, uint32_t p) { return entry.first < p; }) -
        evidence_.begin());
    std::vector<Caution> found;
    for (uint32_t person = begin; person < end; ++person) {
        std::span<const std::pair<uint32_t, Caution>> own;
        size_t first = next;
        while (next < evidence_.size() && evidence_[next].first == person) {
            ++next;
        }
        own = std::span(evidence_).subspan(first, next - first);
        const TPersData& data = *persons.Object(person);
        if (TPersData::IsLivingReason(data.Reason)) {
            continue;
        }
        const PersonFacts& facts = facts_[person];
        // The threshold already presumes someone born before it dead: a later census of them
        // says nothing new.
        bool bornBefore = facts.birthYear != 0 && facts.birthYear < startYear_;
        auto ownSign = [&](CautionCode code) {
            for (const auto& [p, caution] : own) {
                if (caution.Code == code) {
                    found.push_back(caution);
                }
            }
        };
        found.clear();
        if (!facts.deathRecord) {
            ownSign(CautionCode::UnreadableDate);
            if (!bornBefore) {
                ownSign(CautionCode::OwnEvent);
            }
            for (uint32_t mine : PersonLinks(person)) {
                const uint32_t family = mine >> 1;
                if ((mine & 1) == 0 && familyRecent_[family] != 0) {
                    const RecentDate& recent = recentDates_[familyRecent_[family] - 1];
                    std::string_view texts(recentTexts_);
                    found.push_back(Caution{
                        CautionCode::FamilyDate, recent.line,
                        std::string(texts.substr(recent.offset, recent.dateSize)),
                        std::string(texts.substr(recent.offset + recent.dateSize, recent.keySize)),
                        recent.year});
                    break;
                }
            }
            if (const int earliest = RecentEstimate(person, estimates);
                facts.birthYear == 0 && earliest != 0) {
                found.push_back(EstimatedBirth(person, persons, estimates, earliest));
            }
            if (!bornBefore) {
                RelativeCautions(person, persons, estimates, found);
            }
        }
        for (const SignRow* rule : lineRules_) {
            if (rule->afterDeath || !facts.deathRecord) {
                ownSign(rule->code);
            }
        }
        for (Caution& caution : found) {
            cautions.emplace_back(person, std::move(caution));
        }
    }
}

}  // namespace kinshade
