#include "passes/AnalysisPass.h"

#include <algorithm>
#include <optional>
#include <vector>

#include <fmt/format.h>

#include "gedcom/DateSortKey.h"
#include "passes/PassCursor.h"
#include "platform/Error.h"
#include "platform/Text.h"

namespace kinshade {

namespace {

bool IsEventTag(std::string_view tag) {
    return TagIs(tag, "BIRT") || TagIs(tag, "CHR") || TagIs(tag, "DEAT") || TagIs(tag, "BURI");
}

// "DIV" is the divorce tag that files carry; "DIVO" is read as well.
bool IsFamilyEventTag(std::string_view tag) {
    return TagIs(tag, "MARR") || TagIs(tag, "DIV") || TagIs(tag, "DIVO");
}

// What an individual record and its share of the families usually take in a file.
constexpr uint64_t kBytesPerIndividual = 1024;
constexpr uint64_t kMostReserved = uint64_t{1} << 20;
// For the label: " (m/d " "-" ")", and a date as long as most are.
constexpr size_t kLabelPunctuation = 8;
constexpr size_t kTypicalDateSize = 11;

std::string_view TrimTrailingBlanks(std::string_view text) {
    size_t end = text.find_last_not_of(" \t");
    return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

// Gives the family date to every spouse found whose birth date it follows. The date is keyed
// only when a found spouse has a birth date to compare it with.
void HandOverFamilyDate(const std::string& date, const std::vector<std::string>& spouses,
                        TPersonList& allPersons) {
    std::optional<std::string> dateKey;
    for (const std::string& spouse : spouses) {
        // A value without "@" is no pointer: it must not reach a record stored without identifier.
        if (spouse.empty()) {
            continue;
        }
        TPersData* person = allPersons.Find(spouse);
        if (person == nullptr) {
            continue;
        }
        if (person->BirthDate.empty()) {
            person->FamilyEventDate = date;
            continue;
        }
        if (!dateKey) {
            dateKey = DateSortKey(date);
        }
        if (*dateKey > DateSortKey(person->BirthDate)) {
            person->FamilyEventDate = date;
        }
    }
}

}  // namespace

void AppendReformattedName(std::string& out, std::string_view value) {
    // "Given /Surname/ rest": the given part must not be empty; the surname may be.
    size_t first = value.find('/');
    size_t second = first == std::string_view::npos || first == 0 ? std::string_view::npos
                                                                  : value.find('/', first + 1);
    if (second == std::string_view::npos) {
        out.append(value);
        return;
    }
    std::string_view surname = value.substr(first + 1, second - first - 1);
    out.append(surname.empty() ? std::string_view(" ") : surname);
    out += ", ";
    out.append(value.substr(0, first));
}

std::string ReformatName(std::string_view value) {
    std::string result;
    AppendReformattedName(result, value);
    return result;
}

std::string StripChar(char ch, std::string_view text) {
    if (text.find(ch) == std::string_view::npos) {
        return {};
    }
    std::string result;
    result.reserve(text.size());
    for (char c : text) {
        if (c != ch) {
            result += c;
        }
    }
    return result;
}

std::string FindEventDate(TPassCursor& cursor) {
    const TReadGed& reader = cursor.Reader();
    std::string date;
    cursor.Advance();
    while (cursor.More() && reader.Level() > 1) {
        if (TagIs(reader.Tag(), "DATE")) {
            // Exporters pad values; a padded date would not be read as a date at all.
            date = TrimTrailingBlanks(reader.Value());
        }
        cursor.Advance();
    }
    return date;
}

void AnalysisPass::Run(TReadGed& input, TPersonList& allPersons, TLivingList& livingPersons) {
    TPassCursor cursor(input, progress_, "Analysing");
    // Room for as many individuals as a file of this size usually holds (regrowing the index of a
    // large file costs as much as filling it), within a cap, so that a large file of few
    // individuals costs no memory for it.
    allPersons.Reserve(
        static_cast<size_t>(std::min(input.FileSize() / kBytesPerIndividual, kMostReserved)));
    cursor.Advance();
    while (cursor.More()) {
        if (input.Level() == 0 && TagIs(input.Tag(), "INDI")) {
            DigestIndividual(cursor, allPersons);
        } else if (input.Level() == 0 && TagIs(input.Tag(), "FAM")) {
            DigestFamily(cursor, allPersons);
        } else {
            cursor.Advance();
        }
    }
    BuildLivingList(input.FileName(), allPersons, livingPersons);
}

void AnalysisPass::DigestIndividual(TPassCursor& cursor, TPersonList& allPersons) {
    const TReadGed& reader = cursor.Reader();
    std::string key(reader.XRef());
    allPersons.Prefetch(key);  // the append comes after the whole record
    std::string birthDate;
    std::string deathDate;
    std::string nameValue;
    bool forcedLiving = false;

    cursor.Advance();
    while (cursor.InRecord()) {
        std::string_view tag = reader.Tag();
        if (reader.Level() == 1 && IsEventTag(tag)) {
            std::string event(tag);  // the reader moves on
            std::string date = FindEventDate(cursor);
            if (!date.empty()) {
                if (TagIs(event, "BIRT") || (TagIs(event, "CHR") && birthDate.empty())) {
                    birthDate = std::move(date);
                } else if (TagIs(event, "DEAT") || (TagIs(event, "BURI") && deathDate.empty())) {
                    deathDate = std::move(date);
                }
            }
            continue;
        }
        if (TagIs(tag, "NAME")) {
            nameValue = reader.Value();
        } else if (options_.UseNoteFlag && TagIs(tag, "NOTE") &&
                   reader.Value().compare(0, 6, "!ALIVE") == 0) {
            forcedLiving = true;
        } else if (options_.UseInWebField && TagIs(tag, "INWE") &&
                   reader.Value().find_first_of("nN") != std::string_view::npos) {
            forcedLiving = true;
        }
        cursor.Advance();
    }
    // Made once with room for the label it becomes at the end of the pass: "name (birth-death)".
    std::string name;
    name.reserve(nameValue.size() + std::max<size_t>(birthDate.size(), kTypicalDateSize) +
                 deathDate.size() + kLabelPunctuation);
    AppendReformattedName(name, nameValue);
    allPersons.Emplace(std::move(key), std::move(birthDate), std::move(deathDate), std::move(name),
                       forcedLiving);
}

void AnalysisPass::DigestFamily(TPassCursor& cursor, TPersonList& allPersons) {
    const TReadGed& reader = cursor.Reader();
    std::vector<std::string> spouses;
    std::string date;
    long headerLine = reader.LineNumber();

    cursor.Advance();
    while (cursor.InRecord()) {
        if (reader.Level() == 1 && IsSpouseTag(reader.Tag())) {
            spouses.push_back(StripChar('@', reader.Value()));
            allPersons.Prefetch(spouses.back());  // looked up once the date is known
        } else if (reader.Level() == 1 && IsFamilyEventTag(reader.Tag())) {
            date = FindEventDate(cursor);
            continue;
        }
        cursor.Advance();
    }
    if (date.empty()) {
        return;
    }
    try {
        HandOverFamilyDate(date, spouses, allPersons);
    } catch (const Error& e) {
        throw e.LocatedIn(reader.FileName(), headerLine);
    }
}

void AnalysisPass::BuildLivingList(const std::string& fileName, TPersonList& allPersons,
                                   TLivingList& livingPersons) {
    TLivingRules rules(options_.NoDateLive, options_.StartDate, options_.FamilyDate);
    allPersons.ForEach([&](const std::string& key, TPersData* person) {
        // "%s (%s-%s)" or "%s (m/d %s-%s)", each text put in unchanged.
        const std::string& date =
            person->BirthDate.empty() ? person->FamilyEventDate : person->BirthDate;
        if (!date.empty()) {
            std::string& name = person->Name;
            name += person->BirthDate.empty() ? " (m/d " : " (";
            name += date;
            name += '-';
            name += person->DeathDate;
            name += ')';
        }
        bool living;
        try {
            living = person->IsLiving(rules);
        } catch (const Error& e) {
            throw Error(fileName,
                        fmt::format("individual {}: {}", PrintableExcerpt(key, 40), e.Message()));
        }
        if (living) {
            livingPersons.Append(key, person);
        }
    });
}

}  // namespace kinshade
