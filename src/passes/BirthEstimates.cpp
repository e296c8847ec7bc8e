#include "passes/BirthEstimates.h"

#include <algorithm>
#include <chrono>

#include <fmt/format.h>

#include "platform/Text.h"

namespace kinshade {

namespace {

// An explanation names this many relatives at most; the chain between is left out.
constexpr int kNamedRelatives = 6;

std::string Ordinal(int n) {
    const int lastTwo = n % 100;
    const char* suffix = lastTwo >= 11 && lastTwo <= 13 ? "th"
                         : n % 10 == 1                  ? "st"
                         : n % 10 == 2                  ? "nd"
                         : n % 10 == 3                  ? "rd"
                                                        : "th";
    return fmt::format("{}{}", n, suffix);
}

// A date as the words show it: its blanks, however many, as single spaces.
std::string SingleSpaced(std::string_view date) {
    std::string words;
    for (char c : TrimBlanks(date)) {
        const bool blank = c == ' ' || c == '\t';
        if (!blank) {
            words += c;
        } else if (words.back() != ' ') {
            words += ' ';
        }
    }
    return words;
}

}  // namespace

int ThisYear() {
    using namespace std::chrono;
    return static_cast<int>(year_month_day(floor<days>(system_clock::now())).year());
}

std::string DescendantWord(int generations, char sex) {
    const char* word = sex == 'M' ? "son" : sex == 'F' ? "daughter" : "child";
    if (generations <= 1) {
        return word;
    }
    if (generations == 2) {
        return fmt::format("grand{}", word);
    }
    if (generations == 3) {
        return fmt::format("great-grand{}", word);
    }
    return fmt::format("{} great-grand{}", Ordinal(generations - 2), word);
}

std::string SpouseWord(char sex) {
    return sex == 'M' ? "husband" : sex == 'F' ? "wife" : "spouse";
}

std::string SiblingWord(char sex) {
    return sex == 'M' ? "brother" : sex == 'F' ? "sister" : "sibling";
}

BirthEstimates::BirthEstimates(const FamilyIndex& index, const People& people,
                               std::span<const MarriageYear> marriages, int thisYear)
    : index_(index), people_(people), thisYear_(thisYear), marriages_(marriages) {
    const size_t persons = index.personStart.empty() ? 0 : index.personStart.size() - 1;
    estimates_.resize(persons);
    best_.assign(index.Families(), FamilyBest{});
    queued_.assign(index.Families(), false);
    for (uint32_t person = 0; person < persons; ++person) {
        if (const int16_t born = people.Years(person).born; born != 0) {
            estimates_[person] = Estimate{0, born, Step::Own, 0};
            Offer(person);
        }
    }
    for (uint32_t family = 0; family < marriages.size() && family < index.Families(); ++family) {
        if (marriages[family].year != 0) {
            for (uint32_t member : index.Members(family)) {
                if (FamilyIndex::AsChild(member)) {
                    Raise(FamilyIndex::Person(member), marriages[family].year - kBornBeforeMarriage,
                          Step::Marriage, family, 1);
                }
            }
        }
    }
    // Each family passes on the latest of its spouses and of its children, first in first out,
    // until no estimate rises: a family of thousands costs one look at each member per rise, not
    // one per pair.
    while (!queue_.empty()) {
        const uint32_t family = queue_.front();
        queue_.pop_front();
        queued_[family] = false;
        PassOn(family);
    }
    std::deque<uint32_t>().swap(queue_);
    std::vector<bool>().swap(queued_);
    std::vector<FamilyBest>().swap(best_);
}

void BirthEstimates::Offer(uint32_t person) {
    const int year = estimates_[person].year;
    for (uint32_t link : index_.Links(person)) {
        const uint32_t family = FamilyIndex::Family(link);
        uint32_t& best = FamilyIndex::AsChild(link) ? best_[family].child : best_[family].spouse;
        if (best == person || (best != kNobody && estimates_[best].year >= year)) {
            continue;
        }
        best = person;
        if (!queued_[family]) {
            queued_[family] = true;
            queue_.push_back(family);
        }
    }
}

void BirthEstimates::PassOn(uint32_t family) {
    const auto [spouse, child] = best_[family];
    auto from = [&](uint32_t best, uint32_t to, int years, Step step) {
        if (best == kNobody || best == to) {
            return;
        }
        const Estimate estimate = estimates_[best];
        if (estimate.links < kLongestChain) {
            Raise(to, estimate.year + years, step, best, estimate.links + 1);
        }
    };
    for (uint32_t member : index_.Members(family)) {
        const uint32_t person = FamilyIndex::Person(member);
        if (FamilyIndex::AsChild(member)) {
            from(spouse, person, kShortestGeneration, Step::Child);
            from(child, person, -kWidestGap, Step::Sibling);
        } else {
            from(spouse, person, -kWidestGap, Step::Spouse);
        }
    }
}

void BirthEstimates::Raise(uint32_t person, int year, Step step, uint32_t from, int links) {
    Estimate& estimate = estimates_[person];
    if (estimate.step == Step::Own || (estimate.step != Step::None && year <= estimate.year)) {
        return;
    }
    // Born after their own death, or in the future: the families or the gaps do not hold here.
    if (const int16_t died = people_.Years(person).died;
        (died != 0 && year > died) || year > thisYear_) {
        return;
    }
    // A chain back to the person themselves would raise them on their own estimate.
    if (step != Step::Marriage && OnChain(from, person)) {
        return;
    }
    estimate = Estimate{from, static_cast<int16_t>(year), step, static_cast<uint8_t>(links)};
    Offer(person);
}

bool BirthEstimates::OnChain(uint32_t start, uint32_t person) const {
    uint32_t at = start;
    // Chains are kept short; a longer walk counts as a loop.
    for (int steps = 0; steps <= 2 * kLongestChain; ++steps) {
        if (at == person) {
            return true;
        }
        const Estimate& estimate = estimates_[at];
        if (estimate.step == Step::None || estimate.step == Step::Own ||
            estimate.step == Step::Marriage) {
            return false;
        }
        at = estimate.from;
    }
    return true;
}

int BirthEstimates::EarliestYear(uint32_t person) const {
    const Estimate& estimate = estimates_[person];
    return estimate.step == Step::None || estimate.step == Step::Own ? 0 : estimate.year;
}

bool BirthEstimates::Through(uint32_t person, uint32_t other) const {
    const Estimate& estimate = estimates_[person];
    if (estimate.step == Step::None || estimate.step == Step::Own ||
        estimate.step == Step::Marriage) {
        return false;
    }
    return OnChain(estimate.from, other);
}

BirthEstimates::Origin BirthEstimates::Explain(uint32_t person, const PersonList& persons,
                                               const BirthWords& birth) const {
    Origin origin;
    uint32_t at = person;
    int named = 0;
    for (int guard = 0; guard <= 2 * kLongestChain; ++guard) {
        const Estimate& estimate = estimates_[at];
        if (estimate.step == Step::None || estimate.step == Step::Own) {
            break;
        }
        // One word for a run of generations: "great-grandson of I3".
        const uint32_t first = at;
        int generations = 0;
        uint32_t marriage = UINT32_MAX;
        Step kind = estimate.step == Step::Marriage ? Step::Child : estimate.step;
        while (generations <= 2 * kLongestChain) {
            const Estimate& step = estimates_[at];
            ++generations;
            if (step.step == Step::Marriage) {
                marriage = step.from;
                break;
            }
            at = step.from;
            const Step next = estimates_[at].step;
            if (kind != Step::Child || (next != Step::Child && next != Step::Marriage)) {
                break;
            }
        }
        const char sex = people_.Sex(first);
        const std::string word = kind == Step::Child    ? DescendantWord(generations, sex)
                                 : kind == Step::Spouse ? SpouseWord(sex)
                                                        : SiblingWord(sex);
        // A long chain names its first relatives and its last: "son of I1, ... of I99".
        const bool shown = named < kNamedRelatives;
        if (shown) {
            origin.path += word + " of ";
        } else if (named == kNamedRelatives) {
            origin.path += "... of ";
        }
        ++named;
        if (marriage != UINT32_MAX) {
            // Named after its first spouse in the family.
            for (uint32_t member : index_.Members(marriage)) {
                if (!FamilyIndex::AsChild(member)) {
                    origin.relative = persons.Key(FamilyIndex::Person(member));
                    break;
                }
            }
            origin.date = std::to_string(marriages_[marriage].year);
            origin.line = marriages_[marriage].line;
            origin.path += origin.relative.empty() ? "a couple" : origin.relative;
            origin.path += ", married " + origin.date;
            return origin;
        }
        const std::string key = persons.Key(at);
        if (estimates_[at].step == Step::Own) {
            auto [date, line] = birth(at);
            origin.path += key + ", born " + SingleSpaced(date);
            origin.relative = key;
            origin.date = std::move(date);
            origin.line = line;
            return origin;
        }
        if (shown) {
            origin.path += key + ", ";
        }
    }
    return origin;
}

}  // namespace kinshade
