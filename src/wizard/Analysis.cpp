// The analysis pass (digests of individuals, family dates, the living list) and the family pass
// (families made only of living members).
#include <algorithm>

#include <fmt/format.h>

#include "gedcom/DateSortKey.h"
#include "gedcom/Error.h"
#include "gedcom/Text.h"
#include "wizard/WizardState.h"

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

void TWizardState::AnalyseFile(bool familiesOnly) {
    if (!familiesOnly) {
        EmptyPersons();
        readWarnings_.clear();
        readWarningCount_ = 0;
    } else {
        LivingFamilies.Clear();
    }
    {
        TReadGed reader(InputFileName, true);
        BusyScope busy(Progress, familiesOnly ? "Finding families of living people" : "Analysing",
                       reader.FileSize());
        TPass pass{reader};
        pass.busy = &busy;
        if (!familiesOnly) {
            // Room for as many individuals as a file of this size usually holds (regrowing the
            // index of a large file costs as much as filling it), within a cap, so that a large
            // file of few individuals costs no memory for it.
            AllPersons.Reserve(static_cast<size_t>(
                std::min(reader.FileSize() / kBytesPerIndividual, kMostReserved)));
        }
        Advance(pass);
        while (pass.more) {
            if (reader.Level() == 0 && TagIs(reader.Tag(), "INDI") && !familiesOnly) {
                DigestIndividual(pass);
            } else if (reader.Level() == 0 && TagIs(reader.Tag(), "FAM") && !familiesOnly) {
                DigestFamily(pass);
            } else if (reader.Level() == 0 && TagIs(reader.Tag(), "FAM") && familiesOnly) {
                TestFamily(pass);
            } else {
                Advance(pass);
            }
        }
        if (!familiesOnly) {
            readWarnings_ = reader.Warnings();
            readWarningCount_ = reader.WarningCount();
        }
    }
    if (!familiesOnly) {
        BuildLivingList();
    }
}

void TWizardState::DigestIndividual(TPass& pass) {
    TReadGed& reader = pass.reader;
    std::string key(reader.XRef());
    AllPersons.Prefetch(key);  // the append comes after the whole record
    std::string birthDate;
    std::string deathDate;
    std::string nameValue;
    bool forcedLiving = false;

    Advance(pass);
    while (pass.more && reader.Level() > 0) {
        std::string_view tag = reader.Tag();
        if (reader.Level() == 1 && IsEventTag(tag)) {
            std::string event(tag);  // the reader moves on
            std::string date = FindEventDate(pass);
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
        } else if (PruneOptions.UseNoteFlag && TagIs(tag, "NOTE") &&
                   reader.Value().compare(0, 6, "!ALIVE") == 0) {
            forcedLiving = true;
        } else if (PruneOptions.UseInWebField && TagIs(tag, "INWE") &&
                   reader.Value().find_first_of("nN") != std::string_view::npos) {
            forcedLiving = true;
        }
        Advance(pass);
    }
    // Made once with room for the label it becomes at the end of the pass: "name (birth-death)".
    std::string name;
    name.reserve(nameValue.size() + std::max<size_t>(birthDate.size(), kTypicalDateSize) +
                 deathDate.size() + kLabelPunctuation);
    AppendReformattedName(name, nameValue);
    AllPersons.Emplace(std::move(key), std::move(birthDate), std::move(deathDate), std::move(name),
                       forcedLiving);
}

std::string TWizardState::FindEventDate(TPass& pass) {
    TReadGed& reader = pass.reader;
    std::string date;
    Advance(pass);
    while (pass.more && reader.Level() > 1) {
        if (TagIs(reader.Tag(), "DATE")) {
            // Exporters pad values; a padded date would not be read as a date at all.
            date = TrimTrailingBlanks(reader.Value());
        }
        Advance(pass);
    }
    return date;
}

void TWizardState::DigestFamily(TPass& pass) {
    TReadGed& reader = pass.reader;
    std::vector<std::string> spouses;
    std::string date;
    long headerLine = reader.LineNumber();

    Advance(pass);
    while (pass.more && reader.Level() > 0) {
        if (reader.Level() == 1 && IsSpouseLine(reader.Tag())) {
            spouses.push_back(StripChar('@', reader.Value()));
            AllPersons.Prefetch(spouses.back());  // looked up once the date is known
        } else if (reader.Level() == 1 && IsFamilyEventTag(reader.Tag())) {
            date = FindEventDate(pass);
            continue;
        }
        Advance(pass);
    }
    if (date.empty()) {
        return;
    }
    try {
        HandOverFamilyDate(date, spouses);
    } catch (const Error& e) {
        throw Error(fmt::format("{}:{}: {}", InputFileName, headerLine, e.what()));
    }
}

void TWizardState::HandOverFamilyDate(const std::string& date,
                                      const std::vector<std::string>& spouses) {
    std::string dateKey = DateSortKey(date);
    for (const std::string& spouse : spouses) {
        // A value without "@" is no pointer: it must not reach a record stored without identifier.
        if (spouse.empty()) {
            continue;
        }
        TPersData* person = AllPersons.Find(spouse);
        if (person == nullptr) {
            continue;
        }
        if (person->BirthDate.empty() || dateKey > DateSortKey(person->BirthDate)) {
            person->FamilyEventDate = date;
        }
    }
}

void TWizardState::BuildLivingList() {
    TLivingRules rules = LivingRules();
    AllPersons.ForEach([&](const std::string& key, TPersData* person) {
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
            throw Error(fmt::format("{}: individual {}: {}", InputFileName,
                                    PrintableExcerpt(key, 40), e.what()));
        }
        if (living) {
            LivingPersons.Append(key, person);
        }
    });
}

void TWizardState::TestFamily(TPass& pass) {
    TReadGed& reader = pass.reader;
    std::string key(reader.XRef());
    int outsiders = 0;

    Advance(pass);
    while (pass.more && reader.Level() > 0) {
        if (reader.Level() == 1 && (IsSpouseLine(reader.Tag()) || TagIs(reader.Tag(), "CHIL"))) {
            std::string member = StripChar('@', reader.Value());
            if (!member.empty() && !LivingPersons.Contains(member)) {
                ++outsiders;
            }
        }
        Advance(pass);
    }
    if (outsiders == 0) {
        LivingFamilies.Append(std::move(key), nullptr);
    }
}

}  // namespace kinshade
