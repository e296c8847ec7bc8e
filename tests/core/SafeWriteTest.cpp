// What was reviewed is what is written: a file changed after its analysis, a second run over the
// same file or the same names, targets the command line must refuse, files that are not this
// run's own, permissions, owner and a failed folder flush.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "cli/Cli.h"
#include "passes/FileReplacement.h"
#include "platform/Error.h"
#include "platform/FileLock.h"
#include "support/CliRun.h"
#include "support/FakeFileSystem.h"
#include "support/Pruning.h"
#include "support/TestSupport.h"

namespace kinshade {
namespace {

using test::CrLf;
using test::ReadFile;
using test::TempDir;
using test::WriteFile;
namespace fs = std::filesystem;

const std::vector<std::string> kTree = {"0 HEAD",      "0 @I1@ INDI", "1 NAME Ann /Old/", "1 BIRT",
                                        "2 DATE 1850", "0 @F1@ FAM",  "1 HUSB @I1@",      "0 TRLR"};
// Saved into the file after the analysis: a living person with an address.
const std::string kNewcomer = CrLf({"0 @I9@ INDI", "1 NAME New /Person/", "1 BIRT", "2 DATE 1990",
                                    "1 RESI", "2 ADDR 1 Secret Street"});

// Sees the output pass begin, after it has opened the input.
class OnWriting : public ProgressObserver {
public:
    explicit OnWriting(std::function<void()> act) : act_(std::move(act)) {}
    void Begin(const std::string& what, uint64_t) override {
        if (what == "Writing") {
            act_();
        }
    }
    void Advance(uint64_t) override {}
    void End() override {}

private:
    std::function<void()> act_;
};

std::vector<std::string> Names(const TempDir& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir.Path())) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST(ChangedFile, IsNeverWrittenOutWhenItChangesAfterTheAnalysis) {
    struct Moment {
        const char* name;
        bool beforeOpening;  // else once the output pass has the file open
        bool replace;        // another file takes the name, else bytes are appended
    };
    const Moment moments[] = {{"AppendedBeforeTheLaterPasses", true, false},
                              {"ReplacedBeforeTheLaterPasses", true, true},
                              {"AppendedWhileWriting", false, false},
                              {"ReplacedWhileWriting", false, true}};
    for (const Moment& m : moments) {
        for (LivingTreatment treatment : {LivingTreatment::Keep, LivingTreatment::Remove}) {
            SCOPED_TRACE(std::string(m.name) +
                         (treatment == LivingTreatment::Keep ? ", kept" : ", removed"));
            TempDir dir;
            std::string file = dir.File("family.ged");
            WriteFile(file, CrLf(kTree));
            test::Pruning state;
            state.PruneOptions.KeepLive = treatment;
            state.ChooseInputFile(file);
            state.AnalyseFile();

            std::string changed = CrLf(kTree) + kNewcomer;
            auto change = [&] {
                if (m.replace) {
                    WriteFile(dir.File("new.ged"), changed);
                    fs::rename(dir.File("new.ged"), file);
                } else {
                    WriteFile(file, changed);
                }
            };
            OnWriting observer(change);
            if (m.beforeOpening) {
                change();
            } else {
                state.Progress = &observer;
            }
            try {
                state.WritePrunedFile();
                ADD_FAILURE() << "written out";
            } catch (const Error& e) {
                EXPECT_EQ(std::string(e.what()),
                          file + " changed since it was analysed; analyse it again");
            }
            EXPECT_EQ(ReadFile(file), changed);
            EXPECT_EQ(Names(dir), std::vector<std::string>{"family.ged"});
        }
    }
}

TEST(ChangedFile, AnUnchangedFileIsWrittenAfterABackAndNext) {
    TempDir dir;
    std::string file = dir.File("family.ged");
    WriteFile(file, CrLf(kTree));
    test::Pruning state;
    state.ChooseInputFile(file);
    state.AnalyseFile();
    WriteFile(file, CrLf(kTree) + kNewcomer);
    state.AnalyseFile();  // analysed again, the newcomer is judged like everyone
    ASSERT_TRUE(state.LivingPersons().Contains("I9"));
    EXPECT_EQ(state.WritePrunedFile().RenameWarning, "");
    EXPECT_EQ(ReadFile(file).find("Secret Street"), std::string::npos);
}

using Outcome = test::CliOutcome;
using test::RunCli;

TEST(OneRunPerFile, ASecondRunStopsAtOnceAndWritesNothing) {
    TempDir dir;
    std::string file = dir.File("family.ged");
    WriteFile(file, CrLf(kTree));
    {
        std::unique_ptr<FileLock> otherRun = FileLock::TryLock(file);
        ASSERT_NE(otherRun, nullptr);
        Outcome second = RunCli({"prune", file.c_str()});
        EXPECT_EQ(second.code, 1);
        EXPECT_EQ(second.err, "kinshade-cli: " + file + " is being pruned by another run\n");
        EXPECT_EQ(Names(dir), std::vector<std::string>{"family.ged"});
        // Listing who is living writes nothing and needs no lock.
        EXPECT_EQ(RunCli({"analyse", file.c_str()}).code, 0);
    }
    EXPECT_EQ(RunCli({"prune", file.c_str()}).code, 0);
    EXPECT_NE(FileLock::TryLock(file), nullptr) << "the lock goes with the run";
}

TEST(ChangedFile, AnEditOfTheSameSizeWithItsTimePutBackIsCaughtAtTheLastLook) {
    // Made while the output is flushed, after every byte was read: only the change time, which
    // no program can set back, tells.
    for (bool inPlace : {true, false}) {
        SCOPED_TRACE(inPlace ? "in place" : "--output");
        TempDir dir;
        std::string file = dir.File("family.ged");
        WriteFile(file, CrLf(kTree));
        test::FakeFileSystem files;
        test::Pruning state(files);
        state.ChooseInputFile(file);
        state.AnalyseFile();
        std::string edited = CrLf(kTree);
        edited.replace(edited.find("1850"), 4, "2000");
        files.onSync = [&] {
            struct stat before {};
            ASSERT_EQ(::stat(file.c_str(), &before), 0);
            int fd = ::open(file.c_str(), O_WRONLY);
            ASSERT_GE(fd, 0);
            ASSERT_EQ(::pwrite(fd, edited.data(), edited.size(), 0),
                      static_cast<ssize_t>(edited.size()));
            ::close(fd);
            const struct timespec times[2] = {before.st_atim, before.st_mtim};
            ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
        };
        try {
            if (inPlace) {
                state.WritePrunedFile();
            } else {
                state.WritePrunedFileTo(dir.File("shared.ged"), false);
            }
            ADD_FAILURE() << "written out";
        } catch (const Error& e) {
            EXPECT_EQ(std::string(e.what()),
                      file + " changed since it was analysed; analyse it again");
        }
        EXPECT_EQ(ReadFile(file), edited);
        EXPECT_EQ(Names(dir), std::vector<std::string>{"family.ged"});
    }
}

TEST(OwnFilesOnly, AFileThatHasTheTemporaryNameIsNeverTouched) {
    TempDir dir;
    std::string file = dir.File("family.ged");
    WriteFile(file, CrLf(kTree));
    WriteFile(dir.File("family.tmp"), "my own notes");
    Outcome first = RunCli({"prune", file.c_str()});
    EXPECT_EQ(first.code, 0) << first.err;
    EXPECT_EQ(ReadFile(dir.File("family.tmp")), "my own notes");
    EXPECT_EQ(ReadFile(dir.File("family.gbk")), CrLf(kTree));
    EXPECT_EQ(Names(dir), (std::vector<std::string>{"family.gbk", "family.ged", "family.tmp"}));

    // The backup stops a second run before it writes anything.
    Outcome second = RunCli({"prune", file.c_str()});
    EXPECT_EQ(second.code, 1);
    EXPECT_EQ(ReadFile(dir.File("family.tmp")), "my own notes");
    EXPECT_EQ(Names(dir), (std::vector<std::string>{"family.gbk", "family.ged", "family.tmp"}));
}

TEST(OwnFilesOnly, RunsThatWouldWriteTheSameNamesNeverCross) {
    // Another run holds the temporary name: in place over another file of the same stem, or an
    // output to the same name. The second run stops at once and writes nothing.
    TempDir dir;
    std::string file = dir.File("family.ged");
    std::string other = dir.File("family.gedcom");
    WriteFile(file, CrLf(kTree));
    WriteFile(other, CrLf(kTree));
    std::string out = dir.File("out.ged");
    struct Case {
        std::vector<const char*> args;
        std::string heldName;
    };
    const Case cases[] = {
        {{"prune", other.c_str()}, "family.tmp"},
        {{"prune", "--output", out.c_str(), file.c_str()}, "out.tmp"},
        {{"prune", "--force", "--output", out.c_str(), other.c_str()}, "out.tmp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heldName);
        std::string held = dir.File(c.heldName);
        WriteFile(held, "");
        {
            std::unique_ptr<FileLock> otherRun = FileLock::TryLock(held);
            ASSERT_NE(otherRun, nullptr);
            Outcome outcome = RunCli(c.args);
            EXPECT_EQ(outcome.code, 1);
            EXPECT_EQ(outcome.err, "kinshade-cli: " + held + " is being written by another run\n");
        }
        std::vector<std::string> expected{c.heldName, "family.ged", "family.gedcom"};
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(Names(dir), expected);
        EXPECT_EQ(ReadFile(held), "");
        fs::remove(held);
    }
    EXPECT_EQ(ReadFile(file), CrLf(kTree));
    EXPECT_EQ(ReadFile(other), CrLf(kTree));
}

TEST(OwnFilesOnly, ATemporaryFileReplacedWhileWrittenIsNeverInstalled) {
    for (bool inPlace : {true, false}) {
        SCOPED_TRACE(inPlace ? "in place" : "--output");
        TempDir dir;
        std::string file = dir.File("family.ged");
        WriteFile(file, CrLf(kTree));
        std::string target = inPlace ? file : dir.File("shared.ged");
        std::string temp = dir.File(inPlace ? "family.tmp" : "shared.tmp");
        test::FakeFileSystem files;
        test::Pruning state(files);
        state.ChooseInputFile(file);
        state.AnalyseFile();
        files.onSync = [&] {
            WriteFile(dir.File("impostor"), "another run's text");
            fs::rename(dir.File("impostor"), temp);
        };
        try {
            if (inPlace) {
                state.WritePrunedFile();
            } else {
                state.WritePrunedFileTo(target, false);
            }
            ADD_FAILURE() << "installed";
        } catch (const Error& e) {
            EXPECT_EQ(e.File(), temp);
            EXPECT_NE(e.Message().find("nothing was put in place"), std::string::npos);
        }
        EXPECT_EQ(ReadFile(file), CrLf(kTree));
        EXPECT_EQ(ReadFile(temp), "another run's text");
        EXPECT_FALSE(fs::exists(dir.File("family.gbk")));
        EXPECT_FALSE(fs::exists(dir.File("shared.ged")));
    }
}

TEST(OwnFilesOnly, StandardInputIsNeverPruned) {
    Outcome outcome = RunCli({"prune", "-"});
    EXPECT_EQ(outcome.code, 1);
    EXPECT_EQ(outcome.err,
              "kinshade-cli: -: standard input cannot be pruned: only a file can (a file named - "
              "is ./-)\n");
}

TEST(CommandLine, RefusesWhatWouldHurt) {
    TempDir dir;
    std::string file = dir.File("family.ged");
    WriteFile(file, CrLf(kTree));
    std::string fifo = dir.File("pipe");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    struct Case {
        std::vector<const char*> args;
        int code;
        std::string errHas;
    };
    const Case cases[] = {
        {{"prune", "--output", "", file.c_str()}, 2, "--output"},
        {{"prune", "--force", file.c_str()}, 2, "--force"},
        {{"prune", "--force", "--output", fifo.c_str(), file.c_str()}, 1, "is not replaced"},
        {{"prune", "--force", "--output", "/dev/null", file.c_str()}, 1, "is not replaced"},
        {{"prune", fifo.c_str()}, 1, "not a regular file"},
        {{"prune", dir.Path().c_str()}, 1, "is a folder"},
        {{"analyse", "--birth-year", "", file.c_str()}, 2, "--birth-year"},
        {{"analyse", "--birth-year", "abc", file.c_str()}, 2, "\"abc\" is not a year or date"},
        {{"analyse", "--family-year", "1e3", file.c_str()}, 2, "--family-year"},
        {{"prune", "--birth-year", "1950 garbage", file.c_str()}, 2, "1950 garbage"},
        {{"analyse", "--birth-year", "99999999999 JAN 1950", file.c_str()}, 2, "--birth-year"},
    };
    for (const Case& c : cases) {
        Outcome outcome = RunCli(c.args);
        std::string shown;
        for (const char* arg : c.args) {
            shown += std::string(arg) + " ";
        }
        EXPECT_EQ(outcome.code, c.code) << shown << outcome.err;
        EXPECT_NE(outcome.err.find(c.errHas), std::string::npos) << shown << outcome.err;
    }
    EXPECT_EQ(ReadFile(file), CrLf(kTree));
    EXPECT_EQ(Names(dir), (std::vector<std::string>{"family.ged", "pipe"}));
    struct stat info {};
    ASSERT_EQ(::stat(fifo.c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    ASSERT_EQ(::stat("/dev/null", &info), 0);
    EXPECT_TRUE(S_ISCHR(info.st_mode));

    for (const char* year : {"1950", "ABT 1950", "AFT 1936", "3000"}) {
        EXPECT_EQ(RunCli({"analyse", "--birth-year", year, file.c_str()}).code, 0) << year;
    }
}

TEST(CommandLine, ForceReplacesAFileOrALinkItselfOnly) {
    TempDir dir;
    std::string file = dir.File("family.ged");
    WriteFile(file, CrLf(kTree));
    std::string target = dir.File("target.txt");
    WriteFile(target, "kept");
    std::string link = dir.File("link.ged");
    fs::create_symlink(target, link);
    EXPECT_EQ(RunCli({"prune", "--force", "--output", link.c_str(), file.c_str()}).code, 0);
    EXPECT_FALSE(fs::is_symlink(link));
    EXPECT_EQ(ReadFile(target), "kept");
    EXPECT_EQ(ReadFile(link).rfind("0 HEAD", 0), 0u);
}

TEST(Permissions, TheOutputKeepsTheInputsBits) {
    TempDir dir;
    std::string file = dir.File("family.ged");
    WriteFile(file, CrLf(kTree));
    for (mode_t mode : {0600, 0640, 0604}) {
        ASSERT_EQ(::chmod(file.c_str(), mode), 0);
        std::string out = dir.File("out.ged");
        ASSERT_EQ(RunCli({"prune", "--force", "--output", out.c_str(), file.c_str()}).code, 0);
        struct stat info {};
        ASSERT_EQ(::stat(out.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, mode);
    }
    ASSERT_EQ(RunCli({"prune", file.c_str()}).code, 0);
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0604u);
}

TEST(Permissions, RootGivesTheOutputTheInputsOwner) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root may give a file to another user";
    }
    TempDir dir;
    std::string file = dir.File("family.ged");
    WriteFile(file, CrLf(kTree));
    constexpr uid_t kOwner = 4321;
    constexpr gid_t kGroup = 4322;
    ASSERT_EQ(::chown(file.c_str(), kOwner, kGroup), 0);
    ASSERT_EQ(::chmod(file.c_str(), 0600), 0);
    ASSERT_EQ(RunCli({"prune", file.c_str()}).code, 0);
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, kOwner);
    EXPECT_EQ(info.st_gid, kGroup);
    EXPECT_EQ(info.st_mode & 07777, 0600u);
}

TEST(FolderFlush, AFailureIsReportedAndTheFilesStayInPlace) {
    TempDir dir;
    std::string file = dir.File("family.ged");
    WriteFile(file, CrLf(kTree));
    test::FakeFileSystem files;
    files.failFolderSync = true;
    test::Pruning state(files);
    state.ChooseInputFile(file);
    state.AnalyseFile();
    PruneResult result = state.WritePrunedFile();
    EXPECT_EQ(result.RenameWarning, "");
    EXPECT_EQ(result.SyncWarning,
              "The folder of family.ged could not be flushed to the disk: the files are in place "
              "but may not survive a power cut");
    EXPECT_EQ(ReadFile(dir.File("family.gbk")), CrLf(kTree));
    EXPECT_EQ(Names(dir), (std::vector<std::string>{"family.gbk", "family.ged"}));
}

}  // namespace
}  // namespace kinshade
