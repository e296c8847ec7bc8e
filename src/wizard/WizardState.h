#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "gedcom/ReadGed.h"
#include "gedcom/Text.h"
#include "platform/FileSystem.h"
#include "platform/HashedList.h"
#include "wizard/PersData.h"
#include "wizard/Progress.h"
#include "wizard/SaveRec.h"

namespace kinshade {

class TIniFile;
class TWriteGed;

// The options that steer the analysis and the output.
struct TPruneOptions {
    int32_t NameAs = 0;  // 0 as is, 1 initials, 2 "Living - details withheld"
    bool KeepLive = true;
    bool NoDateLive = false;
    bool UseNoteFlag = false;
    bool UseInWebField = false;
    std::string StartDate = "1917";
    std::string FamilyDate = "1937";
};

// How an output pass ended. A failed rename is no error: the pass ends normally with a warning.
struct TPruneResult {
    std::string RenameWarning;  // "Unable to rename X to Y", empty on success
    std::string OutputPath;     // where the pruned text is (the input's name on success)
    std::string BackupPath;     // where the input now is (empty when the output went elsewhere)
    size_t Removed = 0;         // records removed (KeepLive off)
    size_t Masked = 0;          // individual records masked (KeepLive on)
};

// The whole non-visual state of the wizard and its passes, free of any user interface: the wizard
// window and kinshade-cli both work through it.
class TWizardState {
public:
    explicit TWizardState(FileSystem& fileSystem = RealFileSystem());
    ~TWizardState();
    TWizardState(const TWizardState&) = delete;
    TWizardState& operator=(const TWizardState&) = delete;

    // --- state -------------------------------------------------------------------------------
    int32_t PageIndex = 0;
    std::unique_ptr<TIniFile> SettingsFile;
    TOwningHashedList<TPersData> AllPersons;
    THashedStringList<TPersData> LivingPersons;
    TKeyList LivingFamilies;
    std::string InputFileName;
    TPruneOptions PruneOptions;

    // --- settings ----------------------------------------------------------------------------
    // The settings folder: $appdata (name in any case), else $XDG_CONFIG_HOME, else ~/.config,
    // followed by "/Brackwell".
    static std::string SettingsFolder();
    // The settings file for a program file: folder, "/", program name with ".INI".
    static std::string SettingsPath(const std::string& programFile);
    // Creates the folder's last level when missing, opens SettingsFile and reads the options.
    void OpenSettings(const std::string& programFile);
    void InitLists();
    // Writes the options; a settings file that cannot be written raises Error.
    void SaveSettings();
    void ReleaseLists();

    // --- passes ------------------------------------------------------------------------------
    // familiesOnly false: the analysis pass (AllPersons, LivingPersons); true: the family pass
    // (LivingFamilies).
    void AnalyseFile(bool familiesOnly);
    // The output pass over InputFileName, replacing it in place (temporary file, backup, renames).
    TPruneResult WritePrunedFile();
    // The output pass writing the pruned text to outputPath instead (through a temporary file
    // beside it); the input and its folder stay untouched. An existing outputPath is refused
    // unless overwrite is set.
    TPruneResult WritePrunedFileTo(const std::string& outputPath, bool overwrite);

    // Text with every ch removed, or empty when ch does not occur: the pointer test.
    static std::string StripChar(char ch, std::string_view text);

    // --- observers ---------------------------------------------------------------------------
    ProgressObserver* Progress = nullptr;
    // Called just before AllPersons is emptied, so that views drop their references first.
    std::function<void()> BeforePersonsReleased;
    // The reader's warnings of the last analysis pass (the first ones and the total count).
    const std::vector<ReadWarning>& ReadWarnings() const { return readWarnings_; }
    size_t ReadWarningCount() const { return readWarningCount_; }

    // The rules of the living test under the current options.
    TLivingRules LivingRules() const;

    FileSystem& Files() { return fileSystem_; }

private:
    // One pass: its reader, its writer (output pass only) and its more-lines flag.
    struct TPass {
        TReadGed& reader;
        TWriteGed* writer = nullptr;
        bool more = false;
        BusyScope* busy = nullptr;
        uint64_t linesSinceReport = 0;
    };

    // Advances the reader, stores the result in the flag and feeds the progress observer.
    static void Advance(TPass& pass);

    // Analysis steps.
    void DigestIndividual(TPass& pass);
    void DigestFamily(TPass& pass);
    void HandOverFamilyDate(const std::string& date, const std::vector<std::string>& spouses);
    void TestFamily(TPass& pass);
    std::string FindEventDate(TPass& pass);
    void BuildLivingList();
    void EmptyPersons();

    // Output steps.
    // True when the individual was living (and so masked).
    bool MaskIndiRecord(TPass& pass);
    void MaskFamRecord(TPass& pass);
    void CopyRecord(TPass& pass);
    void SkipRecord(TPass& pass);
    static bool IsSpouseLine(std::string_view tag) {
        return TagIs(tag, "HUSB") || TagIs(tag, "WIFE");
    }
    // Writes the pruned text to tempPath; on any error the partial file is removed.
    void WritePruned(const std::string& tempPath, TPruneResult& result);

    FileSystem& fileSystem_;
    std::vector<TSaveRec> familyLines_;  // the family line buffer of the output pass
    std::vector<ReadWarning> readWarnings_;
    size_t readWarningCount_ = 0;
};

// "John /Smith/" gives "Smith, John "; a value that does not fit is returned unchanged.
std::string ReformatName(std::string_view value);
// The same, appended to out.
void AppendReformattedName(std::string& out, std::string_view value);

}  // namespace kinshade
