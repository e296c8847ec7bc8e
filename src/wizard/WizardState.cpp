#include "wizard/WizardState.h"

#include "gedcom/DateSortKey.h"
#include "gedcom/WriteGed.h"
#include "platform/IniFile.h"

namespace kinshade {

namespace {
// How many lines a pass reads between two progress reports.
constexpr uint64_t kLinesPerReport = 1 << 16;
}  // namespace

TWizardState::TWizardState(FileSystem& fileSystem) : fileSystem_(fileSystem) {}

TWizardState::~TWizardState() {
    ReleaseLists();
}

void TWizardState::InitLists() {
    EmptyPersons();
    LivingFamilies.Clear();
    PageIndex = 0;
    InputFileName.clear();
}

void TWizardState::ReleaseLists() {
    LivingPersons.Clear();
    LivingFamilies.Clear();
    EmptyPersons();
}

void TWizardState::EmptyPersons() {
    // Whatever refers to the digests lets go of them before they are released.
    if (BeforePersonsReleased) {
        BeforePersonsReleased();
    }
    LivingPersons.Clear();
    AllPersons.Clear();
}

std::string TWizardState::StripChar(char ch, std::string_view text) {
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

TLivingRules TWizardState::LivingRules() const {
    return TLivingRules{PruneOptions.NoDateLive, DateSortKey(PruneOptions.StartDate),
                        DateSortKey(PruneOptions.FamilyDate)};
}

void TWizardState::Advance(TPass& pass) {
    pass.more = pass.reader.NextLine();
    if (pass.busy != nullptr && ++pass.linesSinceReport >= kLinesPerReport) {
        pass.linesSinceReport = 0;
        pass.busy->Advance(pass.reader.BytesRead());
    }
}

}  // namespace kinshade
