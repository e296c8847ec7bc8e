#include "passes/Signs.h"

#include <algorithm>
#include <cstdint>
#include <tuple>

#include <xxhash.h>

#include "gedcom/DateSortKey.h"
#include "platform/Error.h"
#include "platform/Text.h"

namespace kinshade {

namespace {

std::string_view Trim(std::string_view text) {
    size_t begin = text.find_first_not_of(" \t");
    if (begin == std::string_view::npos) {
        return {};
    }
    size_t end = text.find_last_not_of(" \t");
    return text.substr(begin, end - begin + 1);
}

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

bool AsksForPrivacy(std::string_view resn) {
    while (!resn.empty()) {
        size_t comma = resn.find(',');
        std::string_view item = Trim(resn.substr(0, comma));
        if (EqualsIgnoringAsciiCase(item, "privacy") ||
            EqualsIgnoringAsciiCase(item, "confidential")) {
            return true;
        }
        if (comma == std::string_view::npos) {
            break;
        }
        resn.remove_prefix(comma + 1);
    }
    return false;
}

bool IsWithheldName(std::string_view name) {
    std::string_view given = Trim(name.substr(0, name.find('/')));
    return EqualsIgnoringAsciiCase(given, "Living") || EqualsIgnoringAsciiCase(given, "Private");
}

std::span<const std::pair<uint32_t, TCaution>> TCautionList::Of(uint32_t person) const {
    auto first = std::lower_bound(cautions_.begin(), cautions_.end(), person,
                                  [](const auto& entry, uint32_t p) { return entry.first < p; });
    auto last = first;
    while (last != cautions_.end() && last->first == person) {
        ++last;
    }
    return {first, last};
}

size_t TCautionList::People() const {
    size_t people = 0;
    for (size_t i = 0; i < cautions_.size(); ++i) {
        people += i == 0 || cautions_[i].first != cautions_[i - 1].first ? 1 : 0;
    }
    return people;
}

TSignCollector::TSignCollector(const TPruneOptions& options)
    : startYear_(ThresholdYear(options.StartDate)),
      familyYear_(ThresholdYear(options.FamilyDate)) {}

void TSignCollector::BeginPerson(uint32_t person) {
    if (facts_.size() <= person) {
        facts_.resize(person + 1);
    }
}

void TSignCollector::AddEvidence(uint32_t person, TCaution caution) {
    // One piece of evidence of each kind is enough to show; the first one in the record counts.
    for (auto it = evidence_.rbegin(); it != evidence_.rend() && it->first == person; ++it) {
        if (it->second.Code == caution.Code) {
            return;
        }
    }
    evidence_.emplace_back(person, std::move(caution));
}

void TSignCollector::BirthDate(uint32_t person, std::string_view tag, std::string_view date,
                               uint32_t line, bool hiddenFromRules) {
    date = Trim(date);
    int year = YearIn(date);
    PersonFacts& facts = facts_[person];
    if (year > facts.birthYear) {
        facts.birthYear = static_cast<int16_t>(year);
        facts.birthLine = line;
    }
    if (year == 0 || year < startYear_) {
        return;
    }
    if (IsUnreadable(date)) {
        AddEvidence(person, TCaution{CautionCode::UnreadableDate, line, std::string(date),
                                     std::string(tag), year});
    } else if (hiddenFromRules) {
        AddEvidence(person, TCaution{CautionCode::OwnEvent, line, std::string(date),
                                     std::string(tag), year});
    }
}

void TSignCollector::OwnDate(uint32_t person, std::string_view tag, std::string_view date,
                             uint32_t line) {
    date = Trim(date);
    int year = YearIn(date);
    if (year != 0 && year >= startYear_ && !IsSilentDateTag(tag)) {
        AddEvidence(person, TCaution{CautionCode::OwnEvent, line, std::string(date),
                                     std::string(tag), year});
    }
}

void TSignCollector::DeathRecord(uint32_t person) {
    facts_[person].deathRecord = true;
}

void TSignCollector::Resn(uint32_t person, std::string_view value, uint32_t line) {
    if (AsksForPrivacy(value)) {
        AddEvidence(person, TCaution{CautionCode::Resn, line, std::string(Trim(value)), {}, 0});
    }
}

void TSignCollector::Name(uint32_t person, std::string_view value, uint32_t line) {
    if (IsWithheldName(value)) {
        AddEvidence(person, TCaution{CautionCode::WithheldName, line, std::string(value), {}, 0});
    }
}

void TSignCollector::FamilyLink(uint32_t person, std::string_view family, bool asChild) {
    if (!family.empty()) {
        uint64_t hash = XXH3_64bits(family.data(), family.size());
        pendingFamilies_.push_back(PendingFamily{
            static_cast<uint32_t>(hash), static_cast<uint32_t>(hash >> 32), person, asChild});
    }
}

bool TSignCollector::HasEvidence(uint32_t person) const {
    return !evidence_.empty() && evidence_.back().first == person;
}

void TSignCollector::EndPerson(uint32_t person, bool livingAnyway) {
    const PersonFacts& facts = facts_[person];
    const bool bornBefore = facts.birthYear != 0 && facts.birthYear < startYear_;
    size_t first = evidence_.size();
    while (first > 0 && evidence_[first - 1].first == person) {
        --first;
    }
    auto useless = [&](const std::pair<uint32_t, TCaution>& entry) {
        CautionCode code = entry.second.Code;
        return livingAnyway || (facts.deathRecord && code != CautionCode::Resn) ||
               (bornBefore && code == CautionCode::OwnEvent);
    };
    evidence_.erase(std::remove_if(evidence_.begin() + static_cast<std::ptrdiff_t>(first),
                                   evidence_.end(), useless),
                    evidence_.end());
}

void TSignCollector::BeginFamily(std::string_view key) {
    familyHashes_.push_back(XXH3_64bits(key.data(), key.size()));
    familyRecent_.push_back(0);
    familyKey_.assign(key);
}

void TSignCollector::Member(std::string_view id, bool asChild, const TPersonList& persons) {
    if (id.empty()) {
        return;
    }
    auto family = static_cast<uint32_t>(familyHashes_.size() - 1);
    int person = persons.IndexOf(id);
    if (person != TPersonList::kNotFound) {
        links_.push_back(Link{family, static_cast<uint32_t>(person), asChild});
        return;
    }
    // A record later in the file: found at the end.
    pendingMembers_.push_back(PendingMember{family, static_cast<uint32_t>(pendingIds_.size()),
                                            static_cast<uint32_t>(id.size()), asChild});
    pendingIds_.append(id);
}

void TSignCollector::FamilyDate(std::string_view date, uint32_t line) {
    date = Trim(date);
    int year = YearIn(date);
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

void TSignCollector::ResolveLinks(const TPersonList& persons) {
    for (const PendingMember& link : pendingMembers_) {
        int person = persons.IndexOf(std::string_view(pendingIds_).substr(link.offset, link.size));
        if (person != TPersonList::kNotFound) {
            links_.push_back(Link{link.family, static_cast<uint32_t>(person), link.asChild});
        }
    }
    std::vector<PendingMember>().swap(pendingMembers_);
    std::string().swap(pendingIds_);
    // Families by the hash of their identifier; of two with one identifier the first counts.
    std::vector<std::pair<uint64_t, uint32_t>> families(familyHashes_.size());
    for (uint32_t family = 0; family < familyHashes_.size(); ++family) {
        families[family] = {familyHashes_[family], family};
    }
    std::sort(families.begin(), families.end());
    // Taken from the front as they are resolved, so that the two lists never both hold them all.
    while (!pendingFamilies_.empty()) {
        const PendingFamily& link = pendingFamilies_.front();
        auto found = std::lower_bound(families.begin(), families.end(),
                                      std::pair<uint64_t, uint32_t>{link.Hash(), 0});
        if (found != families.end() && found->first == link.Hash()) {
            links_.push_back(Link{found->second, link.person, link.asChild});
        }
        pendingFamilies_.pop_front();
    }
    std::deque<PendingFamily>().swap(pendingFamilies_);
    std::vector<uint64_t>().swap(familyHashes_);

    std::sort(links_.begin(), links_.end(), [](const Link& a, const Link& b) {
        auto key = [](const Link& l) {
            return uint64_t{l.family} << 32 | uint64_t{l.asChild} << 31 | l.person;
        };
        return key(a) < key(b);
    });
    links_.erase(std::unique(links_.begin(), links_.end()), links_.end());
    links_.shrink_to_fit();
    byPerson_.resize(links_.size());
    for (uint32_t i = 0; i < byPerson_.size(); ++i) {
        byPerson_[i] = i;
    }
    std::sort(byPerson_.begin(), byPerson_.end(), [&](uint32_t a, uint32_t b) {
        uint32_t first = links_[a].person;
        uint32_t second = links_[b].person;
        return first != second ? first < second : a < b;
    });
}

TSignCollector::Members TSignCollector::FamilyMembers(uint32_t family) const {
    auto first = std::lower_bound(links_.begin(), links_.end(), family,
                                  [](const Link& l, uint32_t v) { return l.family < v; });
    auto last = first;
    while (last != links_.end() && last->family == family) {
        ++last;
    }
    return {first, last};
}

std::span<const uint32_t> TSignCollector::PersonLinks(uint32_t person) const {
    auto first =
        std::lower_bound(byPerson_.begin(), byPerson_.end(), person,
                         [&](uint32_t link, uint32_t v) { return links_[link].person < v; });
    auto last = first;
    while (last != byPerson_.end() && links_[*last].person == person) {
        ++last;
    }
    return {first, last};
}

void TSignCollector::RelativeCautions(uint32_t person, const TPersonList& persons,
                                      std::vector<TCaution>& found) const {
    auto born = [&](uint32_t p, int from) {
        return facts_[p].birthYear != 0 && facts_[p].birthYear >= from;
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
            const Link& link = links_[mine];
            if (done || link.asChild == throughOwnFamily) {
                continue;
            }
            for (const Link& other : FamilyMembers(link.family)) {
                if (done || other.person == person || other.asChild != relativeIsChild) {
                    continue;
                }
                if (kind == CautionCode::Spouse) {
                    const TPersData& them = *persons.Object(other.person);
                    if (them.Reason == ReasonCode::Birth) {
                        found.push_back(TCaution{kind, them.BirthLine, them.BirthDate,
                                                 persons.Key(other.person),
                                                 YearIn(them.BirthDate)});
                        done = true;
                    }
                } else if (born(other.person, from)) {
                    // The evidence line's value: the relative's birth date, where the rules
                    // read that line, else the year read from it.
                    const PersonFacts& facts = facts_[other.person];
                    const TPersData& them = *persons.Object(other.person);
                    std::string text = them.BirthLine == facts.birthLine
                                           ? them.BirthDate
                                           : std::to_string(facts.birthYear);
                    found.push_back(TCaution{kind, facts.birthLine, std::move(text),
                                             persons.Key(other.person), facts.birthYear});
                    done = true;
                }
            }
        }
    }
}

void TSignCollector::Finish(const TPersonList& persons, TCautionList& cautions) {
    ResolveLinks(persons);
    facts_.resize(persons.Slots());
    size_t next = 0;  // into evidence_, which is in person order
    std::vector<TCaution> found;
    for (uint32_t person = 0; person < persons.Slots(); ++person) {
        std::span<const std::pair<uint32_t, TCaution>> own;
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
                const Link& link = links_[mine];
                if (!link.asChild && familyRecent_[link.family] != 0) {
                    const RecentDate& recent = recentDates_[familyRecent_[link.family] - 1];
                    std::string_view texts(recentTexts_);
                    found.push_back(TCaution{
                        CautionCode::FamilyDate, recent.line,
                        std::string(texts.substr(recent.offset, recent.dateSize)),
                        std::string(texts.substr(recent.offset + recent.dateSize, recent.keySize)),
                        recent.year});
                    break;
                }
            }
            if (!bornBefore) {
                RelativeCautions(person, persons, found);
            }
        }
        ownSign(CautionCode::Resn);
        if (!facts.deathRecord) {
            ownSign(CautionCode::WithheldName);
        }
        for (TCaution& caution : found) {
            cautions.Add(person, std::move(caution));
        }
    }
}

}  // namespace kinshade
