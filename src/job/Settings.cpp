#include "job/Settings.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "passes/OptionTable.h"
#include "platform/Paths.h"
#include "platform/Text.h"

extern char** environ;

namespace kinshade {

namespace {

constexpr std::string_view kSection = "Settings";
constexpr std::string_view kFolderSection = "StartFolder";
constexpr std::string_view kFolderKey = "input";
constexpr std::string_view kDefaultFolder = "C:\\brackwell";

// The value of an environment variable whose name matches without regard to case.
std::string EnvironmentValue(std::string_view name) {
    for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
        std::string_view text(*entry);
        size_t equals = text.find('=');
        if (equals != std::string_view::npos &&
            EqualsIgnoringAsciiCase(text.substr(0, equals), name)) {
            return std::string(text.substr(equals + 1));
        }
    }
    return {};
}

int32_t StoredFlag(bool on) {
    return on ? 1 : 0;
}

}  // namespace

std::string TSettings::Folder() {
    std::string base = EnvironmentValue("appdata");
    if (base.empty()) {
        const char* config = std::getenv("XDG_CONFIG_HOME");
        const char* home = std::getenv("HOME");
        if (config != nullptr && *config != '\0') {
            base = config;
        } else if (home != nullptr && *home != '\0') {
            base = std::string(home) + "/.config";
        }
    }
    return base + "/Brackwell";
}

std::string TSettings::PathFor(const std::string& programFile) {
    return Folder() + "/" + ChangeFileExt(FileNamePart(programFile), ".INI");
}

void TSettings::Open(const std::string& programFile) {
    // Every missing level is created (a fresh account has no ~/.config yet); a failure shows
    // later as defaults and a failed save.
    std::error_code ignored;
    std::filesystem::create_directories(Folder(), ignored);
    SettingsFile = std::make_unique<TIniFile>(PathFor(programFile));
}

TPruneOptions TSettings::ReadOptions() const {
    TPruneOptions o;  // every option at its default
    if (!SettingsFile) {
        return o;
    }
    const TIniFile& ini = *SettingsFile;
    for (const OptionRow& row : OptionRows()) {
        switch (row.kind) {
            case OptionKind::Year:
                o.*row.text = ini.ReadString(kSection, row.settingsKey, o.*row.text);
                break;
            case OptionKind::Flag:
                o.*row.flag =
                    ini.ReadInteger(kSection, row.settingsKey, StoredFlag(o.*row.flag)) == 1;
                break;
            case OptionKind::Treatment:
                o.KeepLive =
                    ini.ReadInteger(kSection, row.settingsKey, StoredFlag(o.KeepsLiving())) == 1
                        ? LivingTreatment::Keep
                        : LivingTreatment::Remove;
                break;
            case OptionKind::Names:
                // Any number is kept: one that is none of the styles drops the names.
                o.NameAs = static_cast<NameStyle>(
                    ini.ReadInteger(kSection, row.settingsKey, static_cast<int32_t>(o.NameAs)));
                break;
        }
    }
    return o;
}

void TSettings::SaveOptions(const TPruneOptions& o) {
    if (!SettingsFile) {
        return;
    }
    TIniFile& ini = *SettingsFile;
    std::vector<const OptionRow*> rows;
    for (const OptionRow& row : OptionRows()) {
        rows.push_back(&row);
    }
    std::sort(rows.begin(), rows.end(), [](const OptionRow* a, const OptionRow* b) {
        return a->settingsPlace < b->settingsPlace;
    });
    for (const OptionRow* row : rows) {
        switch (row->kind) {
            case OptionKind::Year:
                ini.WriteString(kSection, row->settingsKey, o.*row->text);
                break;
            case OptionKind::Flag:
                ini.WriteInteger(kSection, row->settingsKey, StoredFlag(o.*row->flag));
                break;
            case OptionKind::Treatment:
                ini.WriteInteger(kSection, row->settingsKey, StoredFlag(o.KeepsLiving()));
                break;
            case OptionKind::Names:
                ini.WriteInteger(kSection, row->settingsKey, static_cast<int32_t>(o.NameAs));
                break;
        }
    }
}

std::string TSettings::StartFolder() const {
    if (!SettingsFile) {
        return std::string(kDefaultFolder);
    }
    return SettingsFile->ReadString(kFolderSection, kFolderKey, kDefaultFolder);
}

void TSettings::SetStartFolder(const std::string& folder) {
    if (SettingsFile) {
        SettingsFile->WriteString(kFolderSection, kFolderKey, folder);
    }
}

}  // namespace kinshade
