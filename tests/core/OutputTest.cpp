/*
 * Checks what the output pass writes for living people, who are masked or removed, and how the
 * result takes the place of the input. The fixture writes an input to a temporary directory,
 * analyses it and puts further people on the living list. A test then runs a write and compares
 * the files left on disk. A fake file system records the calls and can make a write or a rename
 * fail, so the order of write, sync, close and the two renames can be checked along with the state
 * after a failure. Tables further down cover the names of the temporary and backup files and the
 * cutting of names to initials.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "passes/Initials.h"
#include "passes/OutputNames.h"
#include "platform/Error.h"
#include "platform/Paths.h"
#include "support/FakeFileSystem.h"
#include "support/Pruning.h"
#include "support/TestSupport.h"

namespace kinshade {
namespace {

using Lines = std::vector<std::string>;
using test::CrLf;
using test::ReadFile;
using test::TempDir;
using test::WriteFile;
namespace fs = std::filesystem;

// Lines as the writer puts them: a line without a value keeps the space after its tag.
std::string Written(const Lines& lines) {
    Lines out;
    for (const std::string& line : lines) {
        // A line has one word more than it has blanks. Level and tag alone make two words, or
        // three with an identifier before the tag, and just these lines gain a blank: "0 HEAD" and
        // "0 @I1@ INDI" do, "1 CHAR ANSEL" does not.
        size_t words = 1;
        for (char c : line) {
            words += c == ' ' ? 1 : 0;
        }
        // An identifier is an @ right after the first blank. In "1 FAMS @F2@" the first blank is
        // followed by F, so the pointer counts as a value and the line stays as it is.
        bool hasXRef = line.find(" @") != std::string::npos && line[line.find(' ') + 1] == '@';
        out.push_back(words == (hasXRef ? 3u : 2u) ? line + " " : line);
    }
    return CrLf(out);
}

// An input file, analysed, with chosen individuals moved onto the living list.
class Prune {
public:
    // The living identifiers are added after the analysis, because that is what builds the list.
    // They need no record in the input: I3 in the family file is only named as a child. A test
    // that analyses again has to add its people again.
    Prune(const Lines& input, TPruneOptions options, const std::vector<std::string>& living,
          const std::string& name = "family.ged")
        : state(files) {
        state.ChooseInputFile(dir.File(name));
        state.PruneOptions = std::move(options);
        inputBytes = CrLf(input);
        WriteFile(state.InputFileName, inputBytes);
        state.AnalyseFile();
        for (const std::string& id : living) {
            // The list holds the address of this entry, and a deque leaves its elements in place
            // when more are added at the end.
            extra.emplace_back("", "", "", true);
            state.LivingPersons().Append(id, &extra.back());
        }
    }
    // A successful write puts the result under the input's own name, so this reads the pruned file
    // after it and the untouched input before it or after a failure.
    std::string Output() { return ReadFile(state.InputFileName); }

    TempDir dir;
    // Declared before state, which is built on it.
    test::FakeFileSystem files;
    test::Pruning state;
    std::string inputBytes;
    std::deque<TPersData> extra;
};

// KeepLive is left at its default, under which living people stay in the file with their details
// masked.
TPruneOptions Keep(NameStyle nameAs) {
    TPruneOptions options;
    options.NameAs = nameAs;
    return options;
}

TPruneOptions Remove() {
    TPruneOptions options;
    options.KeepLive = LivingTreatment::Remove;
    return options;
}

// Nobody here has a date, and the analysis by itself withholds none of them, so with no added
// people the file is copied whole. F2 depends on I1 through its HUSB line, and Mary points to I1
// through ASSO.
const Lines kFamilyFile = {
    "0 HEAD",      "1 CHAR ANSEL", "0 @I1@ INDI",         "1 NAME John /Smith/",
    "1 FAMS @F2@", "0 @I2@ INDI",  "1 NAME Mary /Jones/", "1 ASSO @I1@",
    "0 @F2@ FAM",  "1 HUSB @I1@",  "1 CHIL @I3@",         "0 TRLR"};

TEST(OutputPass, RemovesOrMasksAndKeepsTheInputAsBackup) {
    Prune removed(kFamilyFile, Remove(), {"I1", "I3"});
    PruneResult result = removed.state.WritePrunedFile();
    EXPECT_EQ(result.RenameWarning, "");
    EXPECT_EQ(removed.Output(),
              Written({"0 HEAD", "1 CHAR ANSEL", "0 @I2@ INDI", "1 NAME Mary /Jones/", "0 TRLR"}));
    EXPECT_EQ(ReadFile(removed.dir.File("family.gbk")), removed.inputBytes);
    EXPECT_FALSE(fs::exists(removed.dir.File("family.tmp")));
    // Two records are gone, I1 and the family F2 whose only spouse he was. I3 is on the list as
    // well but has no record of his own.
    EXPECT_EQ(result.Counts.Removed, 2u);

    // When masked, the records stay and each ends with a note, so the pointers to them still lead
    // somewhere: Mary keeps her ASSO line, which the removal dropped.
    Prune kept(kFamilyFile, Keep(NameStyle::AsIs), {"I1", "I3"});
    kept.state.WritePrunedFile();
    EXPECT_EQ(kept.Output(),
              Written({"0 HEAD", "1 CHAR ANSEL", "0 @I1@ INDI", "1 NAME John /Smith/",
                       "1 FAMS @F2@", "1 NOTE Living Person - details withheld", "0 @I2@ INDI",
                       "1 NAME Mary /Jones/", "1 ASSO @I1@", "0 @F2@ FAM", "1 HUSB @I1@",
                       "1 CHIL @I3@", "1 NOTE Living Spouse(s) - details withheld", "0 TRLR"}));
}

const Lines kLivingIndividual = {"0 @I1@ INDI",
                                 "1 NAME John William /Smith/",
                                 "2 GIVN John William",
                                 "2 SURN Smith",
                                 "1 SEX M",
                                 "1 BIRT",
                                 "2 DATE 12 MAR 1950",
                                 "2 PLAC Leeds",
                                 "1 FAMC @F9@",
                                 "2 PEDI birth",
                                 "1 FAMS @F1@",
                                 "1 NOTE likes fishing"};

TEST(MaskIndividual, KeepsNamesSexAndLinksByNameOption) {
    // NAME, SEX, FAMC and FAMS survive, without the lines below them: GIVN and SURN would give
    // away the name that the initials hide. With Living the name line carries the notice itself,
    // so no note is added. A style outside the known values leaves out the name altogether instead
    // of publishing it.
    const std::pair<NameStyle, Lines> cases[] = {
        {NameStyle::AsIs,
         {"0 @I1@ INDI", "1 NAME John William /Smith/", "1 SEX M", "1 FAMC @F9@", "1 FAMS @F1@",
          "1 NOTE Living Person - details withheld"}},
        {NameStyle::Initials,
         {"0 @I1@ INDI", "1 NAME J W /S/", "1 SEX M", "1 FAMC @F9@", "1 FAMS @F1@",
          "1 NOTE Living Person - details withheld"}},
        {NameStyle::Living,
         {"0 @I1@ INDI", "1 NAME Living - details withheld", "1 SEX M", "1 FAMC @F9@",
          "1 FAMS @F1@"}},
        {static_cast<NameStyle>(7),  // from a hand-edited settings file
         {"0 @I1@ INDI", "1 SEX M", "1 FAMC @F9@", "1 FAMS @F1@",
          "1 NOTE Living Person - details withheld"}},
    };
    for (const auto& [nameAs, expected] : cases) {
        Prune p(kLivingIndividual, Keep(nameAs), {});
        // The birth in 1950 without a death puts him on the list, with no help from the fixture.
        ASSERT_EQ(p.state.LivingPersons().Count(), 1u);
        p.state.WritePrunedFile();
        EXPECT_EQ(p.Output(), Written(expected)) << "NameAs " << static_cast<int>(nameAs);
    }
}

// A person born in 1850 is not living, so the choice of initials does not touch his name. The one
// change is in "1 @N1@ NOTE x", which loses its identifier and keeps its tag and value.
TEST(MaskIndividual, DeadPeopleAreCopiedAndSubLineIdentifiersDropped) {
    Lines input = {"0 @I2@ INDI", "1 NAME Old /Man/", "1 BIRT",
                   "2 DATE 1850", "1 @N1@ NOTE x",    "1 NOTE y"};
    Prune p(input, Keep(NameStyle::Initials), {});
    p.state.WritePrunedFile();
    input[4] = "1 NOTE x";
    EXPECT_EQ(p.Output(), Written(input));
}

TEST(MaskFamily, LivingSpouseKeepsMemberLinksOnly) {
    // Only the HUSB, WIFE and CHIL lines at level 1 are links. The HUSB at level 2 belongs to the
    // marriage and goes with it, and the source below CHIL is dropped although the child's line
    // stays.
    Lines family = {"0 @F1@ FAM",  "1 HUSB @I1@",   "1 WIFE @I2@",       "1 CHIL @I5@",
                    "2 SOUR @S1@", "1 MARR",        "2 DATE 1 JUN 1975", "2 HUSB",
                    "3 AGE 25",    "1 NOTE married"};
    Prune p(family, Keep(NameStyle::AsIs), {"I1"});
    p.state.WritePrunedFile();
    EXPECT_EQ(p.Output(), Written({"0 @F1@ FAM", "1 HUSB @I1@", "1 WIFE @I2@", "1 CHIL @I5@",
                                   "1 NOTE Living Spouse(s) - details withheld"}));

    // A living child does not cause a family to be masked, so this one, with the marriage date, is
    // copied line for line.
    Lines childOnly = {"0 @F4@ FAM",  "1 HUSB @I2@", "1 WIFE @I4@",
                       "1 CHIL @I3@", "1 MARR",      "2 DATE 1950"};
    Prune q(childOnly, Keep(NameStyle::AsIs), {"I3"});
    q.state.WritePrunedFile();
    EXPECT_EQ(q.Output(), Written(childOnly));
}

TEST(MaskFamily, ValueWithoutAtSignIsNoSpouseEvenForARecordWithoutIdentifier) {
    // Both traps are set here: I1 is on the living list but its HUSB value lacks the @ signs, and
    // the record without an identifier is on the list while WIFE has no value. Neither line may
    // match, or the family would be masked.
    Lines input = {"0 INDI", "1 NOTE !ALIVE", "0 @F1@ FAM", "1 HUSB I1",
                   "1 WIFE", "1 MARR",        "2 DATE 1950"};
    TPruneOptions options = Keep(NameStyle::AsIs);
    // The !ALIVE note makes the first record living, since it has no dates to go by.
    options.UseNoteFlag = true;
    Prune p(input, options, {"I1"});
    ASSERT_TRUE(p.state.LivingPersons().Contains(""));
    p.state.WritePrunedFile();
    EXPECT_EQ(p.Output(), Written({"0 INDI", "1 NOTE Living Person - details withheld",
                                   "0 @F1@ FAM", "1 HUSB I1", "1 WIFE", "1 MARR", "2 DATE 1950"}));
}

TEST(CopyRecord, DropsOnlyPointerLinesToRemovedRecords) {
    // F2 goes because its husband I1 is removed, and the FAMS line to it goes as well. F5 has lost
    // only a child, so it stays with its FAMC line. Only the pointer line itself is dropped: RELA
    // and SOUR remain without the line they stood under. A pointer within a note's text is left
    // alone, and so is the value @@.
    Lines input = {"0 @I2@ INDI",     "1 ASSO @I3@", "2 RELA Godfather",
                   "1 NOTE see @I1@", "1 FAMC @F5@", "1 FAMS @F2@",
                   "0 @F5@ FAM",      "1 HUSB @I2@", "1 WIFE @I4@",
                   "1 CHIL @I1@",     "2 SOUR @S1@", "1 CHIL @I5@",
                   "0 @F2@ FAM",      "1 HUSB @I1@", "0 @N1@ NOTE Research notes",
                   "1 INDI @I1@",     "1 INDI @I2@", "1 ASSO @I1@",
                   "1 @X1@ REFN @@"};
    Prune removed(input, Remove(), {"I1", "I3"});
    removed.state.WritePrunedFile();
    EXPECT_EQ(removed.Output(),
              Written({"0 @I2@ INDI", "2 RELA Godfather", "1 NOTE see @I1@", "1 FAMC @F5@",
                       "0 @F5@ FAM", "1 HUSB @I2@", "1 WIFE @I4@", "2 SOUR @S1@", "1 CHIL @I5@",
                       "0 @N1@ NOTE Research notes", "1 INDI @I2@", "1 @X1@ REFN @@"}));

    // When living people are kept, a note record loses only its INDI line to one of them. The tag
    // is matched by case, so indi stays, and so does ASSO.
    Lines note = {"0 @N1@ NOTE Research notes", "1 INDI @I1@", "1 indi @I1@", "1 INDI @I2@",
                  "1 ASSO @I1@"};
    Prune kept(note, Keep(NameStyle::AsIs), {"I1"});
    kept.state.WritePrunedFile();
    EXPECT_EQ(kept.Output(),
              Written({"0 @N1@ NOTE Research notes", "1 indi @I1@", "1 INDI @I2@", "1 ASSO @I1@"}));
}

TEST(CopyRecord, KeepModeIgnoresFamiliesFoundByAnEarlierRemovePass) {
    Lines input = {"0 @I1@ INDI", "1 NOTE !ALIVE", "0 @F2@ FAM",
                   "1 HUSB @I1@", "0 @N1@ NOTE",   "1 INDI @F2@"};
    TPruneOptions options = Remove();
    options.UseNoteFlag = true;
    Prune p(input, options, {});
    p.state.WritePrunedFileTo(p.dir.File("removed.ged"), false);
    // Makes sure the first pass did find F2 and dropped the line to it; otherwise the second half
    // would pass without testing anything.
    ASSERT_EQ(ReadFile(p.dir.File("removed.ged")).find("1 INDI @F2@"), std::string::npos);
    p.state.PruneOptions.KeepLive = LivingTreatment::Keep;
    // The same state is analysed and written again in the other mode, so a family list carried
    // over from the first run would show up as a missing line.
    p.state.AnalyseFile();
    p.state.WritePrunedFileTo(p.dir.File("out.ged"), false);
    EXPECT_NE(ReadFile(p.dir.File("out.ged")).find("1 INDI @F2@"), std::string::npos);
}

TEST(OutputPass, ExistingBackupStopsTheFirstRename) {
    Prune p(kFamilyFile, Keep(NameStyle::AsIs), {"I1"});
    WriteFile(p.dir.File("family.gbk"), "old backup");
    PruneResult result = p.state.WritePrunedFile();
    // A refused rename is reported in the result and not thrown. The old backup and the input keep
    // their bytes, and the finished output waits in family.tmp.
    EXPECT_EQ(result.RenameWarning, "Unable to rename family.ged to family.gbk");
    EXPECT_EQ(p.Output(), p.inputBytes);
    EXPECT_EQ(ReadFile(p.dir.File("family.gbk")), "old backup");
    EXPECT_NE(ReadFile(p.dir.File("family.tmp")).find("Living Person"), std::string::npos);
}

TEST(OutputPass, FailedSecondRenameLeavesTheInputAsBackup) {
    Prune p(kFamilyFile, Keep(NameStyle::AsIs), {"I1"});
    // The first rename, input to backup, succeeds and the second fails. Nothing is then left under
    // the input's name: the original is in family.gbk and the pruned text in family.tmp.
    p.files.failRenameNumber = 2;
    PruneResult result = p.state.WritePrunedFile();
    EXPECT_EQ(result.RenameWarning, "Unable to rename family.tmp to family.ged");
    EXPECT_EQ(ReadFile(p.dir.File("family.gbk")), p.inputBytes);
    EXPECT_FALSE(fs::exists(p.state.InputFileName));
    EXPECT_TRUE(fs::exists(p.dir.File("family.tmp")));
}

TEST(OutputPass, FlushesAndClosesBeforeAnyRename) {
    Prune p(kFamilyFile, Keep(NameStyle::AsIs), {});
    p.state.WritePrunedFile();
    // The data must reach the disk before the names change; with the renames first, a power cut
    // could leave an incomplete file under the input's name. The input is moved to the backup
    // before the temporary file takes its place.
    EXPECT_EQ(p.files.calls, (std::vector<std::string>{"create family.tmp", "sync", "close",
                                                       "rename family.ged family.gbk",
                                                       "rename family.tmp family.ged"}));
}

TEST(OutputPass, ErrorsBeforeTheRenamesLeaveTheInputAndNoTemporaryFile) {
    {
        Prune p(kFamilyFile, Keep(NameStyle::AsIs), {});
        // The write breaks off after ten bytes, with the temporary file already begun; that file
        // has to be removed again.
        p.files.failWriteAfterBytes = 10;
        EXPECT_THROW(p.state.WritePrunedFile(), Error);
        EXPECT_EQ(p.Output(), p.inputBytes);
        EXPECT_FALSE(fs::exists(p.dir.File("family.tmp")));
        EXPECT_FALSE(fs::exists(p.dir.File("family.gbk")));
    }
    {
        // The analysis in the fixture accepts this input, and the error comes only from the write.
        Prune p({"0 HEAD", "32767 NOTE a", "text without level"}, Keep(NameStyle::AsIs), {});
        EXPECT_THROW(p.state.WritePrunedFile(), Error);
        EXPECT_EQ(p.Output(), p.inputBytes);
        EXPECT_FALSE(fs::exists(p.dir.File("family.tmp")));
    }
    {
        Prune p(kFamilyFile, Keep(NameStyle::AsIs), {});
        // The write reads the input again and does not work from what the analysis kept, so a file
        // that has gone in between is an error.
        fs::remove(p.state.InputFileName);
        EXPECT_THROW(p.state.WritePrunedFile(), Error);
        EXPECT_FALSE(fs::exists(p.dir.File("family.tmp")));
    }
}

TEST(OutputPass, TemporaryLinkIsReplacedNeverFollowed) {
    Prune p(kFamilyFile, Keep(NameStyle::AsIs), {});
    std::string victim = p.dir.File("victim.txt");
    WriteFile(victim, "precious");
    // Opening family.tmp through the link would overwrite victim.txt. Its text must survive, and
    // the output must still arrive under the input's name as a complete file.
    fs::create_symlink(victim, p.dir.File("family.tmp"));
    p.state.WritePrunedFile();
    EXPECT_EQ(ReadFile(victim), "precious");
    EXPECT_EQ(p.Output(), Written(kFamilyFile));
}

// An input without a GEDCOM line would be replaced by an empty file: the analysis refuses it, so
// the wizard never gets as far as writing.
TEST(OutputPass, InputWithoutAGedcomLineIsNeverReplaced) {
    Prune p(kFamilyFile, Keep(NameStyle::AsIs), {});
    WriteFile(p.state.InputFileName, "\r\n");
    try {
        p.state.AnalyseFile();
        // Reached only when the analysis does not throw. It records a failure without throwing, so
        // the checks below still run.
        ADD_FAILURE() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(e.File(), p.state.InputFileName);
        EXPECT_EQ(e.Message(), "not a GEDCOM file: it holds no GEDCOM line");
    }
    // The fixture's first analysis had succeeded, so this also shows that its job does not outlive
    // the failed one.
    EXPECT_EQ(p.state.Job, nullptr);  // nothing to write from
    EXPECT_EQ(p.Output(), "\r\n");
    EXPECT_FALSE(fs::exists(p.dir.File("family.gbk")));
}

TEST(OutputPass, InputNamedLikeTheTemporaryOrBackupIsNeverOverwritten) {
    // The usual names would clash with the input itself. The suffix is then added to the full name
    // instead, so family.gbk is backed up as family.gbk.gbk.
    const std::pair<const char*, const char*> cases[] = {{"family.tmp", "family.gbk"},
                                                         {"family.gbk", "family.gbk.gbk"}};
    for (auto [name, backup] : cases) {
        Prune p(kFamilyFile, Keep(NameStyle::AsIs), {"I1"}, name);
        PruneResult result = p.state.WritePrunedFile();
        EXPECT_EQ(result.RenameWarning, "") << name;
        EXPECT_EQ(ReadFile(p.dir.File(backup)), p.inputBytes) << name;
        EXPECT_NE(p.Output().find("Living Person"), std::string::npos) << name;
    }
}

TEST(OutputNames, TemporaryAndBackupNames) {
    struct Case {
        const char* input;
        const char* temp;
        const char* backup;
    };
    // Only the last extension is replaced, as in smith.2010.ged. A dot in a folder name does not
    // count, with either kind of slash, and a name that merely starts with a dot has no extension,
    // so the suffix is added to it. If the result equals the input, the suffix is added to the
    // whole name.
    const Case cases[] = {
        {"C:\\data\\family.ged", "C:\\data\\family.tmp", "C:\\data\\family.gbk"},
        {"C:\\data\\family", "C:\\data\\family.tmp", "C:\\data\\family.gbk"},
        {"C:\\data\\smith.2010.ged", "C:\\data\\smith.2010.tmp", "C:\\data\\smith.2010.gbk"},
        {"C:\\my.data\\family", "C:\\my.data\\family.tmp", "C:\\my.data\\family.gbk"},
        {"/data/.ged", "/data/.ged.tmp", "/data/.ged.gbk"},
        {".ged", ".ged.tmp", ".ged.gbk"},
        {"/data/family.tmp", "/data/family.tmp.tmp", "/data/family.gbk"},
        {"/data/family.gbk", "/data/family.tmp", "/data/family.gbk.gbk"},
    };
    for (const Case& c : cases) {
        TOutputNames names = OutputNamesFor(c.input, RealFileSystem());
        EXPECT_EQ(names.Temp, c.temp) << c.input;
        EXPECT_EQ(names.Backup, c.backup) << c.input;
    }
    EXPECT_EQ(FileNamePart("C:\\data\\family.ged"), "family.ged");
}

TEST(OutputNames, BackupThatIsTheInputByIdentityIsAvoided) {
    TempDir dir;
    WriteFile(dir.File("a.ged"), "0 HEAD\r\n");
    // a.gbk is a second name for the same file, which comparing the paths cannot show. A rename
    // between two hard links to one file does nothing on POSIX, so the input would stay where it
    // is.
    fs::create_hard_link(dir.File("a.ged"), dir.File("a.gbk"));
    TOutputNames names = OutputNamesFor(dir.File("a.ged"), RealFileSystem());
    EXPECT_EQ(names.Backup, dir.File("a.ged.gbk"));
}

TEST(Initials, CutEveryWordToItsFirstCharacter) {
    // Blanks, hyphens and slashes are kept, so Anna-Maria gives A-M. An accented letter belongs to
    // its word, both in UTF-8 and as a single byte such as \xE9, and an initial of several bytes
    // is kept whole. One literal is written in two pieces because the letter a after \xAD would be
    // read as a further hex digit.
    const std::pair<const char*, const char*> cases[] = {
        {"John William /Smith/", "J W /S/"},
        {"John", "J"},
        {"William Henry /Smith/ Jr", "W H /S/ J"},
        {"A /B/", "A /B/"},
        {"Anna-Maria /Brown/", "A-M /B/"},
        {"", ""},
        {"Jos\xC3\xA9 Mar\xC3\xAD"
         "a /P\xC3\xA9rez/",
         "J M /P/"},
        {"\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD /\xD0\x9F\xD0\xB5\xD1\x82\xD1\x80\xD0\xBE\xD0\xB2/",
         "\xD0\x98 /\xD0\x9F/"},
        {"Jos\xE9 Mar\xEDs /P\xE9rez/", "J M /P/"},
    };
    for (auto [name, expected] : cases) {
        EXPECT_EQ(Initials(name), expected) << name;
        EXPECT_EQ(InitialsByPattern(name), expected) << name;
    }
}

TEST(Initials, AsciiShortcutAgreesWithThePattern) {
    const std::string alphabet = "aZ9_ -/.\t";
    // Every text of up to five characters over a small alphabet of word and non-word characters.
    std::vector<std::string> texts = {""};
    // Each round extends the texts of the previous length, those between from and to, by each
    // character. to is fixed before the inner loops because the vector grows meanwhile. With nine
    // characters this gives 1 + 9 + 81 + 729 + 6561 + 59049 = 66430 texts.
    for (size_t length = 0, from = 0; length < 5; ++length) {
        size_t to = texts.size();
        for (size_t i = from; i < to; ++i) {
            for (char c : alphabet) {
                texts.push_back(texts[i] + c);
            }
        }
        from = to;
    }
    for (const std::string& text : texts) {
        // Stops at the first difference, which is enough to find the cause and avoids thousands of
        // messages.
        ASSERT_EQ(Initials(text), InitialsByPattern(text)) << '"' << text << '"';
    }
}

TEST(OutputTo, SeparateOutputLeavesTheInputAndRefusesToOverwrite) {
    Prune p(kFamilyFile, Keep(NameStyle::Initials), {"I1"});
    std::string out = p.dir.File("shared.ged");
    PruneResult result = p.state.WritePrunedFileTo(out, false);
    EXPECT_EQ(result.OutputPath, out);
    EXPECT_EQ(p.Output(), p.inputBytes);
    EXPECT_FALSE(fs::exists(p.dir.File("family.gbk")));
    EXPECT_NE(ReadFile(out).find("1 NAME J /S/"), std::string::npos);
    // The second argument allows an existing file to be replaced. Without it the second write to
    // the same path throws. Even with it the input is refused as a target, so this route cannot
    // replace the original without a backup.
    EXPECT_THROW(p.state.WritePrunedFileTo(out, false), Error);
    EXPECT_NO_THROW(p.state.WritePrunedFileTo(out, true));
    EXPECT_THROW(p.state.WritePrunedFileTo(p.state.InputFileName, true), Error);
}

TEST(OutputPass, AByteOrderMarkIsWrittenBackExactlyWhenTheInputHasOne) {
    const std::string mark = "\xEF\xBB\xBF";
    for (bool withMark : {true, false}) {
        for (const TPruneOptions& options : {Keep(NameStyle::AsIs), Remove()}) {
            Prune p(kFamilyFile, options, {});
            // The fixture wrote the file without a mark, so it is written anew and analysed again.
            // That analysis starts a new list, and I1 has to be added once more, this time as the
            // person the analysis itself made.
            WriteFile(p.state.InputFileName, (withMark ? mark : "") + CrLf(kFamilyFile));
            p.state.AnalyseFile();
            p.state.LivingPersons().Append("I1", p.state.AllPersons().Find("I1"));
            p.state.WritePrunedFile();
            std::string output = p.Output();
            EXPECT_EQ(output.compare(0, 3, mark) == 0, withMark);
            // Searching from the second byte catches a mark written twice, or one carried along in
            // the text of the first line.
            EXPECT_EQ(output.find("\xEF\xBB\xBF", 1), std::string::npos);
            EXPECT_NE(output.find("0 HEAD"), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace kinshade
