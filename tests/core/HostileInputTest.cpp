// Hostile input through kinshade-cli, run as a separate process with a deadline: every case ends
// with a clear error that leaves the input untouched, or with the correct output, in time linear in
// the input and (in a build without sanitizers) memory bounded by the number of individuals, or by
// the longest line where a single line is huge.
//
// The suite runs scaled-down sizes so that it stays fast: a 20 MB line and 100 000 records sharing
// one identifier. KINSHADE_HOSTILE_FULL=1 in the environment runs the full sizes instead (a 200 MB
// line, 1 000 000 records; about 45 seconds and 1.5 GB of memory), by hand only.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "support/TestSupport.h"

extern char** environ;

namespace kinshade {
namespace {

namespace fs = std::filesystem;
using test::CrLf;
using test::ReadFile;
using test::TempDir;
using test::WriteFile;

// The sanitizers' own memory would count in the peak-memory checks.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

constexpr uint64_t kMiB = 1024 * 1024;
// What the program needs before it reads a byte, and what each individual may add to it.
constexpr uint64_t kBaseMemory = 20 * kMiB;
constexpr uint64_t kMemoryPerIndividual = 400;

bool FullSizes() {
    const char* full = std::getenv("KINSHADE_HOSTILE_FULL");
    return full != nullptr && std::string_view(full) == "1";
}

// Time enough for a linear pass even under the sanitizers, far too little for a quadratic one.
std::chrono::duration<double> Deadline(uint64_t inputBytes) {
    double seconds = 10.0 + static_cast<double>(inputBytes) / 1e6;
    return std::chrono::duration<double>(kSanitized ? 4 * seconds : seconds);
}

struct Outcome {
    int exitCode = -1;
    bool timedOut = false;
    double seconds = 0;
    uint64_t peakBytes = 0;  // peak resident memory of the process (sampled)
    std::string out, err;
};

// The high-water mark of a running process's resident memory (VmHWM), or 0 when it has none (yet,
// or any more).
uint64_t PeakResidentBytes(const std::string& statusPath) {
    std::ifstream status(statusPath);
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::strtoull(line.c_str() + 6, nullptr, 10) * 1024;
        }
    }
    return 0;
}

// Runs kinshade-cli with the arguments, its stdout and stderr going to files in the folder.
Outcome RunCli(const std::vector<std::string>& args, const TempDir& scratch,
               std::chrono::duration<double> deadline) {
    std::vector<std::string> all = {KINSHADE_CLI_PATH};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& arg : all) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    std::string outPath = scratch.File("cli.out"), errPath = scratch.File("cli.err");

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    pid_t pid = 0;
    auto start = std::chrono::steady_clock::now();
    int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    Outcome outcome;
    if (spawned != 0) {
        ADD_FAILURE() << "cannot start " << argv[0];
        return outcome;
    }

    // The peak resident memory is sampled from the process's own high-water mark while it runs:
    // the figure that wait4() reports would include this test's memory, which the process started
    // from.
    std::string statusPath = "/proc/" + std::to_string(pid) + "/status";
    int status = 0;
    for (;;) {
        outcome.peakBytes = std::max(outcome.peakBytes, PeakResidentBytes(statusPath));
        pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid) {
            break;
        }
        if (std::chrono::steady_clock::now() - start > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            outcome.timedOut = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    outcome.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    outcome.out = ReadFile(outPath);
    outcome.err = ReadFile(errPath);
    return outcome;
}

// One run of the program on an input: analyse, prune in place, or prune to another file.
enum class Step { Analyse, PruneInPlace, PruneKeep, PruneRemove };

std::string StepName(Step step) {
    switch (step) {
        case Step::Analyse:
            return "analyse";
        case Step::PruneInPlace:
            return "prune in place";
        case Step::PruneKeep:
            return "prune --names initials --output";
        case Step::PruneRemove:
            return "prune --remove --output";
    }
    return "";
}

// A folder holding one input file, and the runs of the program on it.
class Job {
public:
    explicit Job(std::string_view bytes) : input_(folder_.File("family.ged")), size_(bytes.size()) {
        WriteFile(input_, bytes);
    }

    // Runs a step within the deadline; a step that takes longer fails the test.
    Outcome Run(Step step, uint64_t memoryLimit) {
        std::vector<std::string> args;
        switch (step) {
            case Step::Analyse:
                args = {"analyse", input_};
                break;
            case Step::PruneInPlace:
                args = {"prune", "--names", "initials", input_};
                break;
            case Step::PruneKeep:
                args = {"prune", "--names", "initials", "--force", "--output", Output(), input_};
                break;
            case Step::PruneRemove:
                args = {"prune", "--remove", "--force", "--output", Output(), input_};
                break;
        }
        Outcome outcome = RunCli(args, scratch_, Deadline(size_));
        EXPECT_FALSE(outcome.timedOut) << StepName(step) << " still ran after " << outcome.seconds
                                       << " s on " << size_ << " bytes";
        if (!kSanitized) {
            EXPECT_LE(outcome.peakBytes, memoryLimit)
                << StepName(step) << " on " << size_ << " bytes";
        }
        return outcome;
    }

    // The output of a prune to another file, or "" when it wrote none.
    std::string Output() const { return scratch_.File("out.ged"); }
    std::string OutputBytes() const { return fs::exists(Output()) ? ReadFile(Output()) : ""; }

    const std::string& Input() const { return input_; }
    // Names in the input's folder.
    std::vector<std::string> FolderNames() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_.Path())) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    TempDir folder_;
    TempDir scratch_;
    std::string input_;
    uint64_t size_;
};

uint64_t DefaultLimit(uint64_t inputBytes) {
    return kBaseMemory + 4 * inputBytes;
}

// A message the user can read: one line, not too long, no control bytes that would reach the
// terminal.
void ExpectClearMessage(const std::string& err, const std::vector<std::string>& mentions) {
    ASSERT_FALSE(err.empty());
    EXPECT_EQ(err.rfind("kinshade-cli: ", 0), 0u) << err;
    EXPECT_EQ(err.find('\n'), err.size() - 1) << "not one line: " << err.substr(0, 400);
    EXPECT_LE(err.size(), 300u) << err.substr(0, 400);
    std::string_view text(err.data(), err.size() - 1);
    EXPECT_TRUE(
        std::none_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }))
        << "a control byte in: " << err;
    for (const std::string& mention : mentions) {
        EXPECT_NE(err.find(mention), std::string::npos) << "\"" << mention << "\" not in: " << err;
    }
}

std::string Repeat(std::string_view text, size_t times) {
    std::string result;
    result.reserve(text.size() * times);
    for (size_t i = 0; i < times; ++i) {
        result.append(text);
    }
    return result;
}

// An individual born in 2000, so living under the default options.
std::string LivingPerson(std::string_view id, std::string_view name) {
    return CrLf({"0 @" + std::string(id) + "@ INDI ", "1 NAME " + std::string(name), "1 BIRT ",
                 "2 DATE 2000"});
}

const std::string kHead = CrLf({"0 HEAD ", "1 CHAR UTF-8"});
const std::string kTrailer = CrLf({"0 TRLR "});

// --- inputs the program refuses ------------------------------------------------------------------

struct RefusedCase {
    std::string name;
    std::string bytes;
    std::vector<std::string> mentions;  // what the message must name
};

// Test names show the case's name, not its megabytes.
void PrintTo(const RefusedCase& c, std::ostream* out) {
    *out << c.name;
}

std::string NestedLevels(int deepest) {
    std::string text = kHead + CrLf({"0 @I1@ INDI "});
    for (int level = 1; level <= deepest; ++level) {
        text += std::to_string(level) + " NOTE x\r\n";
    }
    return text + kTrailer;
}

std::string RandomBytes(size_t size) {
    std::mt19937_64 random(20240101);
    std::string bytes(size, '\0');
    for (char& c : bytes) {
        c = static_cast<char>(random());
    }
    bytes[0] = '\x89';  // no NUL at the start: a binary file, not one in UTF-16
    bytes[1] = 'P';
    return bytes;
}

std::vector<RefusedCase> RefusedCases() {
    std::string dateLine = "2 DATE ";
    return {
        {"DayOfTwentyDigits",
         kHead + CrLf({"0 @I1@ INDI ", "1 BIRT ", "2 DATE 12345678901234567890 JAN 1990"}) +
             kTrailer,
         {"12345678901234567890 JAN 1990"}},
        {"DateOfAMegabyteOfDigits",
         kHead + CrLf({"0 @I1@ INDI ", "1 BIRT ", dateLine + std::string(kMiB, '7')}) + kTrailer,
         {"7777777"}},
        // Levels up to 32767 are read; the line of level 32768 is line 32771.
        {"HundredThousandNestedLevels", NestedLevels(100000), {"family.ged:32771:", "32768"}},
        {"Level99999", kHead + CrLf({"99999 NOTE x"}) + kTrailer, {"family.ged:3:", "99999"}},
        {"BinaryFile", RandomBytes(kMiB), {"family.ged:1:"}},
        {"ProgramFile", ReadFile(KINSHADE_CLI_PATH), {"family.ged:1:"}},
        {"HtmlPageSavedAsGed",
         "<!DOCTYPE html>\n<html lang=\"en\">\n<head><title>Family tree</title></head>\n"
         "<body>\n<pre>\n0 HEAD\n1 CHAR UTF-8\n</pre>\n</body>\n</html>\n",
         {"family.ged:1:", "<!DOCTYPE html>"}},
    };
}

class Refused : public testing::TestWithParam<RefusedCase> {};

TEST_P(Refused, WithAClearMessageLeavingTheInputUntouched) {
    const RefusedCase& c = GetParam();
    Job job(c.bytes);
    uint64_t limit = DefaultLimit(c.bytes.size());
    for (Step step : {Step::Analyse, Step::PruneInPlace, Step::PruneRemove}) {
        SCOPED_TRACE(StepName(step));
        Outcome outcome = job.Run(step, limit);
        EXPECT_EQ(outcome.exitCode, 1);
        EXPECT_EQ(outcome.out, "");
        ExpectClearMessage(outcome.err, c.mentions);
        EXPECT_TRUE(ReadFile(job.Input()) == c.bytes) << "the input changed";
        EXPECT_EQ(job.FolderNames(), std::vector<std::string>{"family.ged"});
        EXPECT_FALSE(fs::exists(job.Output()));
    }
}

INSTANTIATE_TEST_SUITE_P(HostileInput, Refused, testing::ValuesIn(RefusedCases()),
                         [](const auto& info) { return info.param.name; });

// An endless stream with no line end: the read stops at the line bound, its buffer hardly larger
// than the bound.
TEST(HostileInput, EndlessLineStopsAtTheBound) {
    if (!FullSizes()) {
        GTEST_SKIP() << "reads 256 MiB; KINSHADE_HOSTILE_FULL=1 runs it";
    }
    constexpr uint64_t kBound = 256 * kMiB;
    TempDir scratch;
    Outcome outcome = RunCli({"analyse", "/dev/zero"}, scratch, Deadline(kBound));
    EXPECT_FALSE(outcome.timedOut);
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_EQ(outcome.out, "");
    ExpectClearMessage(outcome.err, {"/dev/zero: line 1 is longer than 256 MiB"});
    if (!kSanitized) {
        EXPECT_LE(outcome.peakBytes, kBaseMemory + kBound + kBound / 8);
    }
}

// --- inputs the program must get right -----------------------------------------------------------

// Runs analyse and both prunes to another file; each must succeed.
struct Results {
    Outcome analyse, keep, remove;
    std::string keepOutput, removeOutput;
};

Results RunAll(std::string_view input, uint64_t memoryLimit) {
    Job job(input);
    Results results;
    results.analyse = job.Run(Step::Analyse, memoryLimit);
    results.keep = job.Run(Step::PruneKeep, memoryLimit);
    results.keepOutput = job.OutputBytes();
    results.remove = job.Run(Step::PruneRemove, memoryLimit);
    results.removeOutput = job.OutputBytes();
    EXPECT_EQ(results.analyse.exitCode, 0) << results.analyse.err.substr(0, 400);
    EXPECT_EQ(results.keep.exitCode, 0) << results.keep.err.substr(0, 400);
    EXPECT_EQ(results.remove.exitCode, 0) << results.remove.err.substr(0, 400);
    return results;
}

size_t CountOf(std::string_view text, std::string_view part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string_view::npos;
         at = text.find(part, at + part.size())) {
        ++count;
    }
    return count;
}

TEST(HostileInput, HugeLinesPassWholeAndHugeNamesShrinkToInitials) {
    const size_t lineBytes = (FullSizes() ? 200 : 20) * kMiB;
    const size_t nameWords = (FullSizes() ? 2 : 1) * kMiB / 4;
    std::string note = Repeat("0123456789 the same note, ", lineBytes / 26 + 1);
    note.resize(lineBytes);
    std::string name = Repeat("Abc Def ", nameWords / 2) + "/Smith/";
    std::string dead = CrLf({"0 @I1@ INDI ", "1 NAME Anne /Old/", "1 NOTE " + note});
    std::string input = kHead + dead + LivingPerson("I2", name) + kTrailer;

    Results results = RunAll(input, kBaseMemory + 4 * lineBytes);
    EXPECT_EQ(CountOf(results.analyse.out, "\n"), 2u);
    EXPECT_EQ(results.analyse.out.rfind("-\tI1\t", 0), 0u);
    // The dead person's record is copied whole, the living one's name shrinks to its initials.
    std::string initials = Repeat("A D ", nameWords / 2) + "/S/";
    EXPECT_TRUE(results.keepOutput == kHead + dead +
                                          CrLf({"0 @I2@ INDI ", "1 NAME " + initials,
                                                "1 NOTE Living Person - details withheld"}) +
                                          kTrailer)
        << results.keepOutput.size() << " bytes";
    EXPECT_TRUE(results.removeOutput == kHead + dead + kTrailer)
        << results.removeOutput.size() << " bytes";
}

TEST(HostileInput, DateTextsOfAMegabyteThatFitNoPatternCountAsOld) {
    std::string alternating = Repeat("1 ", kMiB / 2);
    std::string spaced = Repeat("12 MAR ", kMiB / 7) + "1990";
    std::string input = kHead +
                        CrLf({"0 @I1@ INDI ", "1 NAME A /B/", "1 BIRT ", "2 DATE " + alternating,
                              "0 @I2@ INDI ", "1 NAME C /D/", "1 CHR ", "2 DATE " + spaced}) +
                        kTrailer;
    Results results = RunAll(input, DefaultLimit(input.size()));
    EXPECT_EQ(results.analyse.out.rfind("-\tI1\t", 0), 0u);
    EXPECT_NE(results.analyse.out.find("\n-\tI2\t"), std::string::npos);
    EXPECT_TRUE(results.keepOutput == input);
    EXPECT_TRUE(results.removeOutput == input);
}

TEST(HostileInput, NulAndControlBytesInsideValuesPassUnchanged) {
    using namespace std::string_literals;
    std::string name = "Jo\0hn\x01 /Sm\x1bith/"s;
    std::string dead = CrLf({"0 @I1@ INDI ", "1 NAME " + name, "1 NOTE a\0b\x07\x7f\x9b[2J end"s});
    std::string input = kHead + dead + LivingPerson("I2", name) + kTrailer;
    Results results = RunAll(input, DefaultLimit(input.size()));
    EXPECT_EQ(CountOf(results.analyse.out, "\n"), 2u);
    EXPECT_TRUE(results.keepOutput == kHead + dead +
                                          CrLf({"0 @I2@ INDI ", "1 NAME J\0h\x01 /S\x1bi/"s,
                                                "1 NOTE Living Person - details withheld"}) +
                                          kTrailer);
    EXPECT_TRUE(results.removeOutput == kHead + dead + kTrailer);
}

TEST(HostileInput, FileEndingInsideAMultiByteSequence) {
    // The last value ends with the first byte of "é": the bytes pass unchanged, with a line end.
    std::string dead = kHead + CrLf({"0 @I1@ INDI "}) + "1 NOTE caf\xc3";
    Results deadResults = RunAll(dead, DefaultLimit(dead.size()));
    EXPECT_TRUE(deadResults.keepOutput == dead + "\r\n");
    EXPECT_TRUE(deadResults.removeOutput == dead + "\r\n");

    // Not valid UTF-8, so every byte from 0x80 up is a letter of the initials' words.
    std::string living = kHead + LivingPerson("I1", "A /B/") + "1 NAME Jos\xc3\xa9 /P\xc3\xa9r\xc3";
    Results livingResults = RunAll(living, DefaultLimit(living.size()));
    EXPECT_EQ(livingResults.analyse.out.rfind("L\tI1\t", 0), 0u);
    EXPECT_EQ(livingResults.keepOutput, kHead + CrLf({"0 @I1@ INDI ", "1 NAME A /B/", "1 NAME J /P",
                                                      "1 NOTE Living Person - details withheld"}));
    EXPECT_EQ(livingResults.removeOutput, kHead);
}

TEST(HostileInput, RecordsSharingOneIdentifier) {
    const size_t records = FullSizes() ? 1000000 : 100000;
    std::string individual = CrLf(
        {"0 @I1@ INDI ", "1 NAME A /B/", "1 BIRT ", "2 DATE 2000", "2 PLAC Leeds", "1 FAMS @F1@"});
    std::string family = CrLf({"0 @F1@ FAM ", "1 HUSB @I1@", "1 MARR ", "2 DATE 2020"});
    std::string input = kHead + Repeat(individual + family, records) + kTrailer;

    Results results = RunAll(input, kBaseMemory + kMemoryPerIndividual * records);
    EXPECT_EQ(CountOf(results.analyse.out, "\n"), records);
    EXPECT_EQ(CountOf(results.analyse.out, "L\tI1\t"), records);
    std::string masked = CrLf({"0 @I1@ INDI ", "1 NAME A /B/", "1 FAMS @F1@",
                               "1 NOTE Living Person - details withheld", "0 @F1@ FAM ",
                               "1 HUSB @I1@", "1 NOTE Living Spouse(s) - details withheld"});
    EXPECT_TRUE(results.keepOutput == kHead + Repeat(masked, records) + kTrailer)
        << results.keepOutput.substr(0, 400);
    EXPECT_EQ(results.removeOutput, kHead + kTrailer);
}

TEST(HostileInput, DeepestNestingThatIsAllowed) {
    std::string nested;
    for (int level = 1; level <= 32767; ++level) {
        nested += std::to_string(level) + " NOTE x\r\n";
    }
    std::string input = kHead + LivingPerson("I1", "A /B/") + nested +
                        CrLf({"0 @F1@ FAM ", "1 HUSB @I1@"}) + nested + kTrailer;
    Results results = RunAll(input, DefaultLimit(input.size()));
    EXPECT_EQ(
        results.keepOutput,
        kHead +
            CrLf({"0 @I1@ INDI ", "1 NAME A /B/", "1 NOTE Living Person - details withheld",
                  "0 @F1@ FAM ", "1 HUSB @I1@", "1 NOTE Living Spouse(s) - details withheld"}) +
            kTrailer);
    EXPECT_EQ(results.removeOutput, kHead + kTrailer);
}

}  // namespace
}  // namespace kinshade
