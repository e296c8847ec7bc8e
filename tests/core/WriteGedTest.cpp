/*
 * Checks how the GEDCOM writer turns a level, tag, value and cross-reference into lines, and how
 * those lines reach the file. A table of cases covers line layout and the three continuation modes
 * by writing to a real file and reading it back after Close. The buffering tests put a recording
 * file in the writer's place of output, so that they can see the order of writes, sync and close
 * and can make a chosen write fail.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gedcom/WriteGed.h"
#include "platform/Error.h"
#include "support/TestSupport.h"

namespace kinshade {
namespace {

using test::CrLf;
using test::ReadFile;
using test::TempDir;

struct WriteCase {
    const char* name;
    // Held as a plain number and cast to ContinuationMode in the test; the cases use 0, 1 and 2.
    int contMode;
    int level;
    std::string tag;
    std::string value;
    std::string xref;
    std::vector<std::string> lines;
};
// GoogleTest finds this by its name and prints the case's name on failure instead of the raw bytes
// of the struct.
void PrintTo(const WriteCase& c, std::ostream* out) {
    *out << c.name;
}

class WriteLineTable : public ::testing::TestWithParam<WriteCase> {};

TEST_P(WriteLineTable, WritesTheLines) {
    const WriteCase& c = GetParam();
    TempDir dir;
    std::string path = dir.File("out.ged");
    {
        TWriteGed writer(path, static_cast<ContinuationMode>(c.contMode));
        writer.WriteLine(c.level, c.tag, c.value, c.xref);
        writer.Close();
    }
    EXPECT_EQ(ReadFile(path), CrLf(c.lines));
}

// 100 characters whose only space is the 70th, so a wrapped line has one place to break: 70
// characters stay and 30 b's move on.
const std::string kHundred = std::string(69, 'a') + " " + std::string(30, 'b');

// A carriage return in the value starts a CONT line, one level down in modes 0 and 1 and on the
// same level in mode 2. Mode 1 also wraps long text, ending the cut line with "+": after a space
// or punctuation mark if there is one, else after 81 characters, so 100 x's become 81 and 19.
// Wrapped pieces of a CONT line stay on its level. An empty value still leaves the space after the
// tag. The last case gives its length, 9, because its value contains a zero byte that would
// otherwise end it.
INSTANTIATE_TEST_SUITE_P(
    Lines, WriteLineTable,
    ::testing::Values(
        WriteCase{"HeadKeepsTrailingSpace", 0, 0, "HEAD", "", "", {"0 HEAD "}},
        WriteCase{"Xref", 0, 0, "INDI", "", "I1", {"0 @I1@ INDI "}},
        WriteCase{"Value",
                  0,
                  1,
                  "NOTE",
                  "Living Person - details withheld",
                  "",
                  {"1 NOTE Living Person - details withheld"}},
        WriteCase{"CrBecomesCont", 0, 1, "NOTE", "a\rb", "", {"1 NOTE a", "2 CONT b"}},
        WriteCase{"TrailingCr", 0, 1, "NOTE", "a\r", "", {"1 NOTE a", "2 CONT "}},
        WriteCase{"LeadingCr", 0, 1, "NOTE", "\ra", "", {"1 NOTE ", "2 CONT a"}},
        WriteCase{"CrLfInValue", 0, 1, "NOTE", "a\r\nb", "", {"1 NOTE a", "2 CONT \nb"}},
        WriteCase{"ContMode2", 2, 1, "NOTE", "a\rb", "", {"1 NOTE a", "1 CONT b"}},
        WriteCase{"ContMode1Wraps",
                  1,
                  1,
                  "NOTE",
                  kHundred,
                  "",
                  {"1 NOTE " + kHundred.substr(0, 70) + "+", "2 CONT " + kHundred.substr(70)}},
        WriteCase{"ContMode1NoBreakCutsAt81",
                  1,
                  1,
                  "NOTE",
                  std::string(100, 'x'),
                  "",
                  {"1 NOTE " + std::string(81, 'x') + "+", "2 CONT " + std::string(19, 'x')}},
        WriteCase{"ContMode1BreaksAfterPunctuation",
                  1,
                  1,
                  "NOTE",
                  std::string(50, 'x') + "," + std::string(50, 'y'),
                  "",
                  {"1 NOTE " + std::string(50, 'x') + ",+", "2 CONT " + std::string(50, 'y')}},
        WriteCase{
            "ContMode1SecondPieceWrapsAsCont",
            1,
            0,
            "NOTE",
            "a\r" + std::string(90, 'z'),
            "",
            {"0 NOTE a", "1 CONT " + std::string(81, 'z') + "+", "1 CONT " + std::string(9, 'z')}},
        WriteCase{"BytesUnchanged",
                  0,
                  1,
                  "NAME",
                  std::string("Jos\xe9 \x00\x7f@@", 9),
                  "",
                  {"1 NAME " + std::string("Jos\xe9 \x00\x7f@@", 9)}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WriteGed, ContinuationAboveTheHighestLevelIsAnError) {
    TempDir dir;
    TWriteGed writer(dir.File("out.ged"), ContinuationMode::NextLevel);
    // The CONT line would need level 32768, one above the highest. The call must fail before any
    // of its text is kept, because the file is later expected to hold the next line alone.
    EXPECT_THROW(writer.WriteLine(32767, "NOTE", "a\rb"), Error);
    writer.WriteLine(32767, "NOTE", "ab");
    writer.Close();
    EXPECT_EQ(ReadFile(dir.File("out.ged")), "32767 NOTE ab\r\n");
}

TEST(WriteGed, CreatingInAMissingFolderNamesTheFile) {
    TempDir dir;
    // The folder is never created, so the constructor itself has to fail, with the full path in
    // its message.
    std::string path = dir.File("missing/out.ged");
    try {
        TWriteGed writer(path, ContinuationMode::NextLevel);
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
    }
}

TEST(WriteGed, ManyLinesArriveWholeAfterClose) {
    TempDir dir;
    std::string path = dir.File("out.ged");
    std::string expected;
    {
        TWriteGed writer(path, ContinuationMode::NextLevel);
        // About 3.9 million bytes in all, written in many small calls; losing or doubling a part
        // at a buffer's edge would show in the comparison.
        for (int i = 0; i < 200000; ++i) {
            writer.WriteLine(1, "NOTE", "line " + std::to_string(i));
            expected += "1 NOTE line " + std::to_string(i) + "\r\n";
        }
        writer.Sync();
        writer.Close();
    }
    EXPECT_EQ(ReadFile(path), expected);
}

// What a file was given and the order of the calls (it outlives the writer's file object).
struct FileRecord {
    std::string bytes;
    std::vector<std::string> calls;
};

// A file that records into a FileRecord and fails the n-th write.
class RecordingFile : public OutputFile {
public:
    RecordingFile(FileRecord& record, int failingWrite)
        : record_(record), failingWrite_(failingWrite) {}
    void Write(const char* data, size_t size) override {
        // Counting starts at 1, so a failingWrite of 0 never fails. A failing write adds nothing
        // to the bytes, only its entry to the calls.
        if (++writes_ == failingWrite_) {
            record_.calls.push_back("failed write");
            throw Error("out.ged: cannot write: No space left on device");
        }
        record_.calls.push_back("write");
        record_.bytes.append(data, size);
    }
    void Sync() override { record_.calls.push_back("sync"); }
    void Close() override { record_.calls.push_back("close"); }
    const std::string& Path() const override { return path_; }

private:
    FileRecord& record_;
    int failingWrite_;
    int writes_ = 0;
    std::string path_ = "out.ged";
};

// Full buffers are written while the next one fills: what reaches the file, and in which order
// (a huge value written straight through included), must be as if written in line.
TEST(WriteGed, BuffersWrittenAlongsideArriveInOrderBeforeTheSync) {
    // Declared before the writer, so it is destroyed after it. It has no lock, which is why the
    // tests look into it only after calling Close.
    FileRecord file;
    std::string expected;
    TWriteGed writer(std::make_unique<RecordingFile>(file, 0), ContinuationMode::NextLevel);
    auto lines = [&](int from, int to) {
        for (int i = from; i < to; ++i) {
            writer.WriteLine(1, "NOTE", "line " + std::to_string(i));
            expected += "1 NOTE line " + std::to_string(i) + "\r\n";
        }
    };
    lines(0, 150000);
    // 3 MiB in one value. The lines before it may still sit in a part-filled buffer and must reach
    // the file ahead of it.
    std::string huge(3 << 20, 'h');
    writer.WriteLine(1, "NOTE", huge);
    expected += "1 NOTE " + huge + "\r\n";
    lines(150000, 300000);
    writer.Sync();
    writer.Close();
    // Compared inside EXPECT_TRUE so that a failure prints two sizes and not megabytes of text.
    EXPECT_TRUE(file.bytes == expected) << file.bytes.size() << " of " << expected.size();
    // Sync and close make two calls, so at least two writes must have come before them; this also
    // keeps the index below in range.
    ASSERT_GE(file.calls.size(), 4u);
    EXPECT_EQ(file.calls[file.calls.size() - 2], "sync");
    EXPECT_EQ(file.calls.back(), "close");
}

TEST(WriteGed, AFailedWriteAlongsideIsRaisedAndEndsTheWriting) {
    FileRecord file;
    // The second write fails, so one buffer gets through first. The error can surface in a later
    // WriteLine or in Sync, whichever meets it first, and so both stand inside the try.
    TWriteGed writer(std::make_unique<RecordingFile>(file, 2), ContinuationMode::NextLevel);
    std::string message;
    try {
        for (int i = 0; i < 1000000; ++i) {
            writer.WriteLine(1, "NOTE", "line " + std::to_string(i));
        }
        writer.Sync();
    } catch (const Error& e) {
        message = e.what();
    }
    EXPECT_EQ(message, "out.ged: cannot write: No space left on device");
    // Close must raise an error as well, so that a caller who missed the first one can't take the
    // file for complete.
    EXPECT_THROW(writer.Close(), Error);
    // After the failure nothing more reaches the file: no third write, no sync and no close.
    EXPECT_EQ(file.calls, (std::vector<std::string>{"write", "failed write"}));
}

}  // namespace
}  // namespace kinshade
