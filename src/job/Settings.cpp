#include "job/Settings.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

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
    TPruneOptions o;
    if (!SettingsFile) {
        return o;
    }
    const TIniFile& ini = *SettingsFile;
    o.NameAs = static_cast<NameStyle>(ini.ReadInteger(kSection, "NameAs", 0));
    o.StartDate = ini.ReadString(kSection, "StartDate", "1917");
    o.FamilyDate = ini.ReadString(kSection, "FamilyDate", "1937");
    o.NoDateLive = ini.ReadInteger(kSection, "NoDateLive", 0) == 1;
    o.KeepLive = ini.ReadInteger(kSection, "KeepLive", 1) == 1 ? LivingTreatment::Keep
                                                               : LivingTreatment::Remove;
    o.UseNoteFlag = ini.ReadInteger(kSection, "UseNoteFlag", 0) == 1;
    o.UseInWebField = ini.ReadInteger(kSection, "UseInWebField", 0) == 1;
    o.Cautious = ini.ReadInteger(kSection, "Cautious", 0) == 1;
    o.DropLivingOnly = ini.ReadInteger(kSection, "DropLivingOnly", 0) == 1;
    return o;
}

void TSettings::SaveOptions(const TPruneOptions& o) {
    if (!SettingsFile) {
        return;
    }
    TIniFile& ini = *SettingsFile;
    ini.WriteString(kSection, "StartDate", o.StartDate);
    ini.WriteString(kSection, "FamilyDate", o.FamilyDate);
    ini.WriteInteger(kSection, "NoDateLive", StoredFlag(o.NoDateLive));
    ini.WriteInteger(kSection, "KeepLive", StoredFlag(o.KeepsLiving()));
    ini.WriteInteger(kSection, "NameAs", static_cast<int32_t>(o.NameAs));
    ini.WriteInteger(kSection, "UseNoteFlag", StoredFlag(o.UseNoteFlag));
    ini.WriteInteger(kSection, "UseInWebField", StoredFlag(o.UseInWebField));
    ini.WriteInteger(kSection, "Cautious", StoredFlag(o.Cautious));
    ini.WriteInteger(kSection, "DropLivingOnly", StoredFlag(o.DropLivingOnly));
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
