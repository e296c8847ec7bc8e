#include "passes/AnalysisPass.h"

#include <algorithm>
#include <optional>
#include <vector>

#include <fmt/format.h>

#include "gedcom/DateSortKey.h"
#include "gedcom/WriteGed.h"
#include "passes/PassCursor.h"
#include "platform/Error.h"
#include "platform/Parallel.h"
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
constexpr size_t kTypicalNameSize = 20;

// What the rules and the signs judge of a DATE value: the text the output writes on the DATE line
// itself. Text joined to it (a line without a level, a stray CR) goes on continuation lines, where
// no date is read; judged whole, it would hide a date that the output publishes.
std::string_view DateLineText(std::string_view value) {
    return OwnLineText(value);
}

std::string_view TrimTrailingBlanks(std::string_view text) {
    size_t end = text.find_last_not_of(" \t");
    return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

// Gives the family date to every spouse found whose birth date it follows. The date is keyed
// only when a found spouse has a birth date to compare it with.
void HandOverFamilyDate(const std::string& date, uint32_t line, const std::vector<int>& spouses,
                        PersonList& allPersons) {
    std::optional<std::string> dateKey;
    for (int spouse : spouses) {
        if (spouse == PersonList::kNotFound) {
            continue;
        }
        TPersData* person = allPersons.Object(static_cast<size_t>(spouse));
        if (person->BirthDate.empty()) {
            person->FamilyEventDate = date;
            person->FamilyLine = line;
            continue;
        }
        if (!dateKey) {
            dateKey = DateSortKey(date);
        }
        if (*dateKey > DateSortKey(person->BirthDate)) {
            person->FamilyEventDate = date;
            person->FamilyLine = line;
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

void AppendReadableName(std::string& out, std::string_view value) {
    bool gap = false;
    const size_t start = out.size();
    for (char c : value) {
        if (c == ' ' || c == '/' || c == '_' || c == '\t' || c == '\r' || c == '\n') {
            gap = out.size() > start;
            continue;
        }
        if (gap) {
            out += ' ';
            gap = false;
        }
        out += c;
    }
}

std::string ReadableName(std::string_view value) {
    std::string result;
    AppendReadableName(result, value);
    return result;
}

std::string ReformatName(std::string_view value) {
    std::string result;
    AppendReformattedName(result, value);
    return result;
}

void AppendDates(std::string& label, std::string_view opening, std::string_view date,
                 std::string_view deathDate) {
    label += opening;
    label += date;
    label += '-';
    label += deathDate;
    label += ')';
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

void AnalysisPass::FindEventDate(PassCursor& cursor) {
    const TReadGed& reader = cursor.Reader();
    event_.date.clear();
    event_.line = 0;
    event_.directCount = 0;
    cursor.Advance();
    while (cursor.More() && reader.Level() > 1) {
        if (TagIs(reader.Tag(), "DATE")) {
            std::string_view date = DateLineText(reader.Value());
            // Exporters pad values; a padded date would not be read as a date at all.
            event_.date = TrimTrailingBlanks(date);
            event_.line = static_cast<uint32_t>(reader.LineNumber());
            if (reader.Level() == 2) {
                // The buffer's strings are reused from event to event.
                if (event_.directCount == event_.direct.size()) {
                    event_.direct.emplace_back();
                }
                event_.direct[event_.directCount].first.assign(date);
                event_.direct[event_.directCount].second = event_.line;
                ++event_.directCount;
            }
        }
        cursor.Advance();
    }
}

void AnalysisPass::Run(TReadGed& input, PersonList& allPersons, TLivingList& livingPersons,
                       CautionList& cautions) {
    PassCursor cursor(input, progress_, "Analysing");
    // Room for as many individuals as a file of this size usually holds (regrowing the index of a
    // large file costs as much as filling it), within a cap, so that a large file of few
    // individuals costs no memory for it.
    Digest(cursor, allPersons, ExpectedIndividuals(input.FileSize()));
    if (input.Encoding() != TextEncoding::Bytes) {
        characterSet_ = "UTF-8";  // whatever the header says: the reader made it UTF-8
    }
    BuildLivingList(input.FileName(), allPersons, livingPersons, cautions);
}

size_t ExpectedIndividuals(uint64_t fileSize) {
    return static_cast<size_t>(std::min(fileSize / kBytesPerIndividual, kMostReserved));
}

void AnalysisPass::DigestPart(PassCursor& cursor, PersonList& persons, size_t expected,
                              bool first) {
    laterPart_ = !first;
    Digest(cursor, persons, expected);
}

void AnalysisPass::Digest(PassCursor& cursor, PersonList& allPersons, size_t expected) {
    TReadGed& input = cursor.Reader();
    allPersons.Reserve(expected);
    if (extras_ != nullptr) {
        extras_->Offsets.reserve(expected);
        extras_->Names.Reserve(expected, expected * kTypicalNameSize);
    }
    cursor.Advance();
    if (!cursor.More()) {
        throw Error(input.FileName(), "not a GEDCOM file: it holds no GEDCOM line");
    }
    while (cursor.More()) {
        if (input.Level() == 0 && TagIs(input.Tag(), "INDI")) {
            DigestIndividual(cursor, allPersons);
        } else if (input.Level() == 0 && TagIs(input.Tag(), "FAM")) {
            DigestFamily(cursor, allPersons);
        } else if (input.Level() == 0 && TagIs(input.Tag(), "HEAD") && !headerSeen_) {
            ReadHeader(cursor);
        } else {
            cursor.Advance();
        }
    }
}

bool AnalysisPass::Join(AnalysisPass& later, std::unique_ptr<PersonList> laterPersons,
                        PersonList& allPersons, uint32_t lineBase, uint64_t byteBase) {
    auto line = [lineBase](uint32_t number) { return LineAfter(lineBase, number); };
    const auto personBase = static_cast<uint32_t>(allPersons.Slots());
    for (size_t position = 0; position < laterPersons->Slots(); ++position) {
        TPersData* person = laterPersons->Object(position);
        person->ListIndex += static_cast<int32_t>(personBase);
        person->MarkerLine = line(person->MarkerLine);
        person->BirthLine = line(person->BirthLine);
        person->DeathLine = line(person->DeathLine);
        person->FamilyLine = line(person->FamilyLine);
    }
    if (!allPersons.TakeAll(std::move(laterPersons))) {
        return false;
    }
    signs_.Append(std::move(later.signs_), personBase, lineBase);
    if (familyMembers_ != nullptr && later.familyMembers_ != nullptr) {
        familyMembers_->Append(std::move(*later.familyMembers_));
    }
    if (extras_ != nullptr && later.extras_ != nullptr) {
        for (uint64_t offset : later.extras_->Offsets) {
            extras_->Offsets.push_back(offset + byteBase);
        }
        extras_->Names.Append(later.extras_->Names);
    }
    if (!headerSeen_ && later.headerSeen_) {
        headerSeen_ = true;
        characterSet_ = later.characterSet_;
    }
    // The later part's family dates for the spouses that only the parts before it have.
    std::vector<int> spouses;
    for (const DeferredDate& deferred : later.deferredDates_) {
        spouses.clear();
        for (uint32_t i = 0; i < deferred.spouses; ++i) {
            int position = allPersons.IndexOf(later.deferredSpouses_[deferred.firstSpouse + i]);
            const bool before =
                position != PersonList::kNotFound && static_cast<uint32_t>(position) < personBase;
            spouses.push_back(before ? position : PersonList::kNotFound);
        }
        try {
            HandOverFamilyDate(deferred.date, line(deferred.line), spouses, allPersons);
        } catch (const Error&) {
            return false;
        }
    }
    return true;
}

void AnalysisPass::DigestIndividual(PassCursor& cursor, PersonList& allPersons) {
    const TReadGed& reader = cursor.Reader();
    std::string key(reader.XRef());
    allPersons.Prefetch(key);  // the append comes after the whole record
    if (extras_ != nullptr) {
        extras_->Offsets.push_back(reader.RecordOffset());
    }
    auto person = static_cast<uint32_t>(allPersons.Slots());
    signs_.BeginPerson(person);
    std::string birthDate;
    std::string deathDate;
    std::string nameValue;
    uint32_t birthLine = 0;
    uint32_t deathLine = 0;
    bool diedUndated = false;  // a death record without a date, with the option
    uint32_t markerLine = 0;
    ReasonCode marker = ReasonCode::None;
    std::string level1Tag;  // of the level-1 line the current lines stand below

    cursor.Advance();
    while (cursor.InRecord()) {
        std::string_view tag = reader.Tag();
        const int level = reader.Level();
        if (level == 1 && (IsEventTag(tag) || (options_.DatelessDeath && TagIs(tag, "CREM")))) {
            std::string event(tag);  // the reader moves on
            const auto eventLine = static_cast<uint32_t>(reader.LineNumber());
            FindEventDate(cursor);
            const bool birth = TagIs(event, "BIRT") || TagIs(event, "CHR");
            if (birth) {
                for (size_t i = 0; i < event_.directCount; ++i) {
                    const auto& [date, line] = event_.direct[i];
                    signs_.BirthDate(person, event, date, line, line != event_.line);
                }
            } else {
                signs_.DeathRecord(person, event_.date);
            }
            if (!event_.date.empty()) {
                if (TagIs(event, "BIRT") || (TagIs(event, "CHR") && birthDate.empty())) {
                    birthDate = event_.date;
                    birthLine = event_.line;
                } else if (TagIs(event, "DEAT") || (TagIs(event, "BURI") && deathDate.empty())) {
                    deathDate = event_.date;
                    deathLine = event_.line;
                }
            }
            if (!birth && options_.DatelessDeath && deathLine == 0 &&
                (event_.date.empty() || TagIs(event, "CREM"))) {
                // Known to have died, when not: the first such record is the evidence.
                deathLine = eventLine;
                diedUndated = true;
            }
            level1Tag.clear();
            continue;
        }
        if (level == 1) {
            level1Tag.assign(tag);
            if (TagIs(tag, "FAMS") || TagIs(tag, "FAMC")) {
                signs_.FamilyLink(person, StripChar('@', reader.Value()), TagIs(tag, "FAMC"));
            } else {
                signs_.Line(person, tag, reader.Value(),
                            static_cast<uint32_t>(reader.LineNumber()));
            }
        } else if (level == 2 && TagIs(tag, "DATE") && !level1Tag.empty()) {
            signs_.OwnDate(person, level1Tag, DateLineText(reader.Value()),
                           static_cast<uint32_t>(reader.LineNumber()));
        }
        if (TagIs(tag, "NAME")) {
            nameValue = reader.Value();
        } else if (options_.UseNoteFlag && TagIs(tag, "NOTE") &&
                   reader.Value().compare(0, 6, "!ALIVE") == 0) {
            if (marker == ReasonCode::None) {
                marker = ReasonCode::MarkerNote;
                markerLine = static_cast<uint32_t>(reader.LineNumber());
            }
        } else if (options_.UseInWebField && TagIs(tag, "INWE") &&
                   reader.Value().find_first_of("nN") != std::string_view::npos) {
            if (marker == ReasonCode::None) {
                marker = ReasonCode::MarkerInWeb;
                markerLine = static_cast<uint32_t>(reader.LineNumber());
            }
        }
        cursor.Advance();
    }
    // The name as the list shows it; its dates are added at the end of the pass.
    std::string& name = label_;
    name.clear();
    AppendReformattedName(name, nameValue);
    if (extras_ != nullptr) {
        readableName_.clear();
        AppendReadableName(readableName_, nameValue);
        extras_->Names.Add(readableName_);
    }
    diedUndated = diedUndated && deathDate.empty();
    if (signs_.HasEvidence(person)) {
        signs_.EndPerson(person, LivingAnyway(marker != ReasonCode::None,
                                              !deathDate.empty() || diedUndated, birthDate));
    }
    TPersData* digest = allPersons.Emplace(std::move(key), std::move(birthDate),
                                           std::move(deathDate), name, marker != ReasonCode::None);
    digest->Marker = marker;
    digest->MarkerLine = markerLine;
    digest->BirthLine = birthLine;
    digest->DeathLine = deathLine;
    digest->DiedUndated = diedUndated;
    digest->ListIndex = static_cast<int32_t>(person);
}

void AnalysisPass::ReadHeader(PassCursor& cursor) {
    const TReadGed& reader = cursor.Reader();
    headerSeen_ = true;
    for (cursor.Advance(); cursor.InRecord(); cursor.Advance()) {
        if (reader.Level() == 1 && TagIs(reader.Tag(), "CHAR")) {
            characterSet_ = TrimTrailingBlanks(reader.Value());
        }
    }
}

bool AnalysisPass::LivingAnyway(bool marked, bool died, const std::string& birthDate) {
    if (marked) {
        return true;
    }
    if (died || birthDate.empty()) {
        return false;
    }
    // Keyed here only to forget evidence early; a date that cannot be keyed keeps it.
    try {
        return DateSortKey(birthDate) >= rules_.StartDateKey();
    } catch (const Error&) {
        return false;
    }
}

void AnalysisPass::DigestFamily(PassCursor& cursor, PersonList& allPersons) {
    const TReadGed& reader = cursor.Reader();
    std::string date;
    uint32_t dateLine = 0;
    long headerLine = reader.LineNumber();
    signs_.BeginFamily(reader.XRef());
    if (familyMembers_ != nullptr) {
        familyMembers_->BeginFamily(reader.XRef());
    }
    // The members are looked up once the record is read: the parts of the index where they go
    // are fetched meanwhile, as that index of a large file is rarely in the cache.
    size_t members = 0;

    cursor.Advance();
    while (cursor.InRecord()) {
        const bool spouse = reader.Level() == 1 && IsSpouseTag(reader.Tag());
        if (spouse || (reader.Level() == 1 && TagIs(reader.Tag(), "CHIL"))) {
            // A value without "@" is no pointer: it must not reach a record stored without
            // identifier.
            if (members == members_.size()) {
                members_.emplace_back();
            }
            members_[members].first = StripChar('@', reader.Value());
            members_[members].second = !spouse;
            allPersons.Prefetch(members_[members].first);
            ++members;
        } else if (reader.Level() == 1 && IsFamilyEventTag(reader.Tag())) {
            const bool marriage = TagIs(reader.Tag(), "MARR");  // the reader moves on
            FindEventDate(cursor);
            date = event_.date;
            dateLine = event_.line;
            for (size_t i = 0; i < event_.directCount; ++i) {
                signs_.FamilyDate(marriage, event_.direct[i].first, event_.direct[i].second);
            }
            continue;
        }
        cursor.Advance();
    }
    if (familyMembers_ != nullptr) {
        for (size_t i = 0; i < members; ++i) {
            if (!members_[i].first.empty()) {
                familyMembers_->Member(members_[i].first);
            }
        }
    }
    std::vector<int>& spouses = spouses_;
    spouses.clear();
    const auto deferredBefore = static_cast<uint32_t>(deferredSpouses_.size());
    for (size_t i = 0; i < members; ++i) {
        int position = signs_.Member(members_[i].first, members_[i].second, allPersons);
        if (!members_[i].second) {
            spouses.push_back(position);
            if (laterPart_ && !date.empty() && position == PersonList::kNotFound &&
                !members_[i].first.empty()) {
                deferredSpouses_.push_back(members_[i].first);
            }
        }
    }
    if (date.empty()) {
        return;
    }
    if (deferredSpouses_.size() > deferredBefore) {
        // Spouses this part has not read may be in an earlier part: the join hands them the date.
        deferredDates_.push_back(
            DeferredDate{date, dateLine, deferredBefore,
                         static_cast<uint32_t>(deferredSpouses_.size()) - deferredBefore});
    }
    try {
        HandOverFamilyDate(date, dateLine, spouses, allPersons);
    } catch (const Error& e) {
        throw e.LocatedIn(reader.FileName(), headerLine);
    }
}

void AnalysisPass::BuildLivingList(const std::string& fileName, PersonList& allPersons,
                                   TLivingList& livingPersons, CautionList& cautions) {
    LivingRules& rules = rules_;  // the thresholds keyed once for the whole pass
    auto label = [&](size_t position) {
        TPersData* person = allPersons.Object(position);
        // "%s (%s-%s)" or "%s (m/d %s-%s)", each text put in unchanged, made aside and stored
        // once (in a block of its exact size).
        const CompactText& date =
            person->BirthDate.empty() ? person->FamilyEventDate : person->BirthDate;
        if (!date.empty()) {
            thread_local std::string label;
            label.assign(person->Name.view());
            AppendDates(label, person->BirthDate.empty() ? " (m/d " : " (", date,
                        person->DeathDate);
            person->Name = label;
        }
        try {
            person->Reason = person->Judge(rules);
        } catch (const Error& e) {
            throw Error(fileName,
                        fmt::format("individual {}: {}",
                                    PrintableExcerpt(allPersons.Key(position), 40), e.Message()));
        }
    };
    // Each person is labelled and judged on their own: the processors share them, once the
    // thresholds are keyed (judging only reads them then). A threshold that cannot be keyed
    // fails at the first person who needs it, as it would one after the other.
    bool keyed = true;
    try {
        rules.StartDateKey();
        rules.FamilyDateKey();
    } catch (const Error&) {
        keyed = false;
    }
    const size_t slots = allPersons.Slots();
    const int parts = keyed ? PartsFor(slots) : 1;
    // The first failure in file order is the one reported, whichever part met it.
    std::vector<std::optional<std::pair<size_t, Error>>> failures(static_cast<size_t>(parts));
    RunParts(slots, parts, [&](int part, size_t begin, size_t end) {
        for (size_t position = begin; position < end; ++position) {
            if (!allPersons.IsLive(position)) {
                continue;
            }
            try {
                label(position);
            } catch (const Error& e) {
                failures[static_cast<size_t>(part)].emplace(position, e);
                return;
            }
        }
    });
    for (const auto& failure : failures) {
        if (failure) {
            throw failure->second;
        }
    }
    // The signs need everyone's judgement (a spouse living by a birth date is one).
    signs_.Finish(allPersons, cautions);
    size_t living = 0;
    for (uint32_t position = 0; position < allPersons.Slots(); ++position) {
        TPersData* person = allPersons.Object(position);
        if (options_.Cautious && !TPersData::IsLivingReason(person->Reason) &&
            cautions.Has(position)) {
            person->Reason = ReasonCode::Caution;
        }
        living += TPersData::IsLivingReason(person->Reason) ? 1 : 0;
    }
    // Room made once: the index of a large list regrown holds its old and new slots at once.
    livingPersons.Reserve(living);
    for (uint32_t position = 0; position < allPersons.Slots(); ++position) {
        TPersData* person = allPersons.Object(position);
        if (TPersData::IsLivingReason(person->Reason)) {
            livingPersons.Append(allPersons.Key(position), person);
        }
    }
}

}  // namespace kinshade
