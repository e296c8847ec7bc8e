/*
 * Checks how GEDCOM bytes become numbered lines of level, identifier, tag and value, and how
 * malformed or overlong input is refused. Most cases pass bytes through an in-memory input and
 * compare copied lines or the text of the error. Others write a file and read it again with
 * several buffer sizes or from a recorded offset, because neither may change what a caller sees.
 * The tests of LineSource go one layer lower, to the bound on a line's length and the growth of
 * the buffer that holds it. The last test covers the excerpt function, which makes text fit to be
 * shown.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "gedcom/LineSource.h"
#include "gedcom/ReadGed.h"
#include "platform/Error.h"
#include "platform/InputSource.h"
#include "platform/Text.h"
#include "support/TestSupport.h"

namespace kinshade {
namespace {

using test::TempDir;
using test::WriteFile;

// Owns its text, so lines can be collected and compared after the reader has moved on.
struct Line {
    int level;
    std::string xref, tag, value;
    bool operator==(const Line&) const = default;
};

// Brackets around the fields make empty ones and trailing spaces visible when a comparison fails.
std::ostream& operator<<(std::ostream& out, const Line& line) {
    return out << line.level << " [" << line.xref << "] [" << line.tag << "] [" << line.value
               << "]";
}

// NextLine has to succeed before the fields are read, and its false ends the list. An Error passes
// through to the caller, and the lines gathered so far are lost; ReadSeen is the helper that keeps
// them.
std::vector<Line> ReadAll(TReadGed& reader) {
    std::vector<Line> lines;
    while (reader.NextLine()) {
        lines.push_back({reader.Level(), std::string(reader.XRef()), std::string(reader.Tag()),
                         std::string(reader.Value())});
    }
    return lines;
}

std::vector<Line> ReadBytes(std::string_view bytes) {
    TReadGed reader(MemoryInput("in.ged", std::string(bytes)));
    return ReadAll(reader);
}

// Construction stands inside the try as well, so a refusal counts whether it comes on opening or
// on a later line. Whatever precedes the file name is cut off, which means the message must
// contain "in.ged": substr would throw if find came back empty-handed.
std::string ErrorOf(std::string_view bytes) {
    try {
        TReadGed reader(MemoryInput("in.ged", std::string(bytes)));
        ReadAll(reader);
    } catch (const Error& e) {
        std::string message = e.what();
        return message.substr(message.find("in.ged"));
    }
    // A plain text rather than an exception, so input accepted by mistake shows up as an ordinary
    // mismatch.
    return "no error";
}

// What each byte string in the Styles cases must decode to.
const std::vector<Line> kTwoLines = {{0, "I1", "INDI", ""}, {1, "", "NAME", "John /Smith/"}};

struct LineEndCase {
    const char* name;
    std::string bytes;
};
// Test names say enough; gtest would otherwise dump every case's bytes.
void PrintTo(const LineEndCase& c, std::ostream* out) {
    *out << c.name;
}

class LineEnds : public ::testing::TestWithParam<LineEndCase> {};

// Equality with two lines also rules out extra ones: a "\n\r" pair taken apart wrongly, or a blank
// line let through, would change the list.
TEST_P(LineEnds, SplitIntoTheSameLines) {
    EXPECT_EQ(ReadBytes(GetParam().bytes), kTwoLines);
}

// The cases cover four line ends, a missing last one, a byte-order mark, blank lines and indented
// levels. The lambda supplies the test names, which gtest wants unique and made of letters, digits
// and underscores; that is why they are written without spaces or hyphens.
INSTANTIATE_TEST_SUITE_P(
    Styles, LineEnds,
    ::testing::Values(LineEndCase{"CrLf", "0 @I1@ INDI\r\n1 NAME John /Smith/\r\n"},
                      LineEndCase{"Lf", "0 @I1@ INDI\n1 NAME John /Smith/\n"},
                      LineEndCase{"Cr", "0 @I1@ INDI\r1 NAME John /Smith/\r"},
                      LineEndCase{"LfCr", "0 @I1@ INDI\n\r1 NAME John /Smith/\n\r"},
                      LineEndCase{"NoFinalLineEnd", "0 @I1@ INDI\n1 NAME John /Smith/"},
                      LineEndCase{"Bom",
                                  "\xef\xbb\xbf"
                                  "0 @I1@ INDI\r\n1 NAME John /Smith/"},
                      LineEndCase{"BlankLines",
                                  "\n \t\n0 @I1@ INDI\r\n\r\n  \r\n1 NAME John /Smith/\n\n"},
                      LineEndCase{"IndentedLevels", "  0 @I1@ INDI\n\t1 NAME John /Smith/\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReadGed, FieldsOfALine) {
    EXPECT_EQ(ReadBytes("0 HEAD\n"), (std::vector<Line>{{0, "", "HEAD", ""}}));
    // One space after the tag separates it from the value; the second space and the two at the end
    // belong to the value.
    EXPECT_EQ(ReadBytes("99 NOTE  two  spaces  \n"),
              (std::vector<Line>{{99, "", "NOTE", " two  spaces  "}}));
    // 32767 is the highest level accepted. An "@" after the tag is ordinary value text, and "@@"
    // is not reduced to one "@".
    EXPECT_EQ(ReadBytes("32767 CONT @I1@ and @@\n"),
              (std::vector<Line>{{32767, "", "CONT", "@I1@ and @@"}}));
    // Runs of spaces are skipped around the identifier, while a space inside it is kept.
    EXPECT_EQ(ReadBytes("0   @F 1@   FAM\n"), (std::vector<Line>{{0, "F 1", "FAM", ""}}));
    EXPECT_EQ(ReadBytes("1 FAMS @F1@\n"), (std::vector<Line>{{1, "", "FAMS", "@F1@"}}));
    EXPECT_EQ(ReadBytes("1 NOTE \n"), (std::vector<Line>{{1, "", "NOTE", ""}}));
    // Bytes that are not valid UTF-8 and control characters reach the value unchanged.
    EXPECT_EQ(ReadBytes("1 NAME Jos\xe9\x80\xff\t\x01 x\n"),
              (std::vector<Line>{{1, "", "NAME", "Jos\xe9\x80\xff\t\x01 x"}}));
}

// No bytes, a lone byte-order mark and nothing but blank lines all give an empty list, not an
// error.
TEST(ReadGed, EmptyFileHasNoLines) {
    EXPECT_TRUE(ReadBytes("").empty());
    EXPECT_TRUE(ReadBytes("\xef\xbb\xbf").empty());
    EXPECT_TRUE(ReadBytes("\r\n \n").empty());
}

// Joined parts are separated by "\r", whatever ended them in the file, and keep their indentation,
// as "  third" does. CONT has a level of its own, so it arrives as a separate line and is not
// merged.
TEST(ReadGed, TextWithoutALevelIsJoinedWithAWarning) {
    TReadGed reader(MemoryInput(
        "in.ged", "0 @N1@ NOTE first\nsecond part\n  third\r\n1 CONT fourth\n0 TRLR\n"));
    EXPECT_EQ(ReadAll(reader), (std::vector<Line>{{0, "N1", "NOTE", "first\rsecond part\r  third"},
                                                  {1, "", "CONT", "fourth"},
                                                  {0, "", "TRLR", ""}}));
    // Warnings carry the number of the text that was joined, 2 and 3, and not that of the NOTE
    // line it was joined to.
    ASSERT_EQ(reader.WarningCount(), 2u);
    EXPECT_EQ(reader.Warnings()[0].line, 2);
    EXPECT_EQ(reader.Warnings()[1].line, 3);
    EXPECT_NE(reader.Warnings()[0].message.find("joined"), std::string::npos);
}

// The blank second line is not handed out but still counts, hence 1, 3, 4.
TEST(ReadGed, LineNumbersCountPhysicalLines) {
    TReadGed reader(MemoryInput("in.ged", "0 HEAD\r\n\r\n1 CHAR UTF-8\r\n0 TRLR"));
    std::vector<long> numbers;
    while (reader.NextLine()) {
        numbers.push_back(reader.LineNumber());
    }
    EXPECT_EQ(numbers, (std::vector<long>{1, 3, 4}));
}

struct BadCase {
    const char* name;
    std::string bytes;
    std::string error;  // the message from the file name on
};
void PrintTo(const BadCase& c, std::ostream* out) {
    *out << c.name;
}

class BadInput : public ::testing::TestWithParam<BadCase> {};

// Compares the whole message, so the line number and the quoted text are checked along with the
// reason.
TEST_P(BadInput, IsRefusedSayingWhatAndWhere) {
    EXPECT_EQ(ErrorOf(GetParam().bytes), GetParam().error);
}

// 32768 is the first level refused. The UTF-16 cases contain NUL bytes, so their lengths are given
// outright: a string made from the bare literal would stop at the first one. Nine bytes cannot be
// made up of two-byte units; in the other two cases half of a surrogate pair stands alone, once in
// big-endian order without a mark and once in little-endian order with one. These errors name the
// file but no line.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadInput,
    ::testing::Values(
        BadCase{"LevelTooHigh", "0 HEAD\n32768 NOTE x\n",
                "in.ged:2: level above 32767: \"32768 NOTE x\""},
        BadCase{"NoTag", "0 HEAD\n1\n", "in.ged:2: line without a tag: \"1\""},
        BadCase{"NoTagAfterXref", "0 @I1@ \n", "in.ged:1: line without a tag: \"0 @I1@ \""},
        BadCase{"UnclosedXref", "0 @I1 INDI\n",
                "in.ged:1: cross-reference identifier without its closing \"@\": \"0 @I1 INDI\""},
        BadCase{"EmptyXref", "0 @@ INDI\n",
                "in.ged:1: empty cross-reference identifier: \"0 @@ INDI\""},
        BadCase{"NoSpaceAfterLevel", "0HEAD\n", "in.ged:1: no space after the level: \"0HEAD\""},
        BadCase{"TagBeginningWithAt", "0 HEAD\n5 @I7@ @ x\n",
                "in.ged:2: tag beginning with \"@\": \"5 @I7@ @ x\""},
        BadCase{
            "FirstLineWithoutLevel", "<html>\n0 HEAD\n",
            "in.ged:1: not a GEDCOM file: the first line does not begin with a level: \"<html>\""},
        BadCase{"Utf16OddByteCount",
                std::string("\xff\xfe"
                            "0\0 \0H\0E",
                            9),
                "in.ged: not valid UTF-16"},
        BadCase{"Utf16UnpairedHighSurrogate",
                std::string("\0"
                            "0\0 \xd8\x01\0A\0\n",
                            10),
                "in.ged: not valid UTF-16"},
        BadCase{"Utf16LoneLowSurrogate",
                std::string("\xff\xfe"
                            "0\0 \0\x01\xdc\n\0",
                            10),
                "in.ged: not valid UTF-16"}),
    [](const auto& info) { return std::string(info.param.name); });

// A missing file and a folder are both refused by the constructor, before a line is asked for.
TEST(ReadGed, UnreadableFileIsAnError) {
    TempDir dir;
    EXPECT_THROW(TReadGed(dir.File("missing.ged")), Error);
    EXPECT_THROW(TReadGed(dir.Path().string()), Error);
}

// The value is 5 MiB long, and the short TRLR line after it shows that reading goes on properly
// behind it.
TEST(ReadGed, LinesLongerThanTheBufferArriveWhole) {
    std::string value(5 << 20, 'v');
    std::string bytes = "0 HEAD\r1 NOTE " + value + "\r0 TRLR";
    std::vector<Line> lines = ReadBytes(bytes);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1].value, value);
    EXPECT_EQ(lines[2].tag, "TRLR");
}

// Everything a caller can see of one line, warnings included.
struct SeenLine {
    Line line;
    long number;
    // The running total when this line was handed out. Comparing it catches a warning that comes
    // too early or too late, which a final count would miss.
    size_t warnings;
    bool operator==(const SeenLine&) const = default;
};

// Reads a whole file with the given buffer size; an error ends the list with its message.
std::pair<std::vector<SeenLine>, std::string> ReadSeen(const std::string& path, size_t bufferSize) {
    std::vector<SeenLine> seen;
    // Lines read before an error are returned with its message, so callers can check that the
    // error arrived at the right place.
    try {
        TReadGed reader(path, bufferSize);
        while (reader.NextLine()) {
            seen.push_back({{reader.Level(), std::string(reader.XRef()), std::string(reader.Tag()),
                             std::string(reader.Value())},
                            reader.LineNumber(),
                            reader.WarningCount()});
        }
        // Reached when the file was read without an error; by then the whole file must be
        // accounted for.
        EXPECT_EQ(reader.BytesRead(), std::filesystem::file_size(path));
    } catch (const Error& e) {
        return {seen, e.what()};
    }
    return {seen, ""};
}

// Small buffers make a file of many buffers, which is split on a thread of its own and handed
// over buffer by buffer: the lines, their numbers, warnings and errors must arrive as with one
// buffer holding the whole file.
TEST(ReadGed, SplittingAheadChangesNothingACallerSees) {
    std::string bytes;
    for (int i = 0; i < 3000; ++i) {
        bytes += "0 @I" + std::to_string(i) + "@ INDI\r\n";
        // Adds one text line without a level, and so one warning, for i = 0, 7, 14 and so on,
        // followed by a blank line.
        if (i % 7 == 0) {
            bytes += "1 NOTE part one\ncontinued " + std::to_string(i) + "\r\n\r\n";
        }
        // Name lengths from 0 to 96 shift the later lines, so buffer borders fall at ever
        // different places within them.
        if (i % 11 == 0) {
            bytes += "   \n1 NAME " + std::string(static_cast<size_t>(i % 97), 'x') + " /S/\n\r";
        }
    }
    TempDir dir;
    WriteFile(dir.File("good.ged"), bytes + "0 TRLR\r\n");
    // The good part is followed by one more joined text and then by "1", which has no tag. The
    // error must therefore come after thousands of good lines.
    WriteFile(dir.File("bad.ged"), bytes + "1 NOTE tail\nmore\n1\n");
    for (const char* name : {"good.ged", "bad.ged"}) {
        // 1 MiB holds either file whole, which makes this the result to measure the others
        // against.
        auto whole = ReadSeen(dir.File(name), 1 << 20);
        ASSERT_GT(whole.first.size(), 3000u);
        // 3000 / 7 is 428 in whole numbers, and i = 0 adds one more: 429 for good.ged. The text
        // joined at the end of bad.ged makes 430 there.
        EXPECT_EQ(whole.first.back().warnings, 3000u / 7 + 1 + (name[0] == 'b'));
        // The smallest sizes ask for borders inside line ends, levels and identifiers, the places
        // where a split line is easiest to get wrong.
        for (size_t bufferSize : {1, 3, 16, 100, 1000}) {
            SCOPED_TRACE(std::string(name) + ", buffer " + std::to_string(bufferSize));
            auto pieces = ReadSeen(dir.File(name), bufferSize);
            EXPECT_TRUE(pieces.first == whole.first);
            EXPECT_EQ(pieces.second, whole.second);
        }
    }
}

// Every header line's offset leads a reader started there to that very line, however the file's
// lines end, whatever comes before them, and however many buffers (and threads) it is read in.
TEST(ReadGed, RecordOffsetsLeadBackToTheirHeaderLines) {
    std::string many;
    for (int i = 0; i < 3000; ++i) {
        many += "  0 @I" + std::to_string(i) + "@ INDI\r\n";
        if (i % 7 == 0) {
            many += "1 NOTE part one\ncontinued\n\r\n";
        }
        many += i % 3 == 0 ? "1 NAME A /B/\r" : "1 NAME A /B/\n";
    }
    // The last number counts the level 0 lines, HEAD and TRLR included where present. "many
    // buffers" has neither, so its 3000 are all INDI headers.
    const struct {
        const char* name;
        std::string bytes;
        size_t headers;
    } files[] = {
        {"every line end", "0 HEAD\r\n0 @I1@ INDI\n0 @I2@ INDI\r0 @I3@ INDI\n\r0 @I4@ INDI", 5},
        {"a byte-order mark",
         "\xef\xbb\xbf"
         "0 HEAD\r\n0 @I1@ INDI\r\n",
         2},
        {"blank and indented lines", "\n \t\n0 HEAD\n\n  \t0 @I1@ INDI\n1 NAME x\n", 2},
        {"text joined to the line before", "0 HEAD\n1 NOTE a\nb\n0 @I1@ INDI\nc\n0 @I2@ INDI", 3},
        {"many buffers", many, 3000}};
    TempDir dir;
    for (const auto& [name, bytes, expected] : files) {
        const std::string path = dir.File("offsets.ged");
        WriteFile(path, bytes);
        for (size_t bufferSize : {size_t{1}, size_t{5}, size_t{64}, size_t{1} << 20}) {
            SCOPED_TRACE(std::string(name) + ", buffer " + std::to_string(bufferSize));
            TReadGed reader(path, bufferSize);
            size_t headers = 0;
            while (reader.NextLine()) {
                // Offsets are checked at level 0, where a record starts; lower lines are passed
                // over.
                if (reader.Level() != 0) {
                    continue;
                }
                ++headers;
                // A second reader begins at the offset with no knowledge of what came before, so
                // its first line has to be this same header.
                TReadGed again(OpenInputFileAt(path, reader.RecordOffset()));
                ASSERT_TRUE(again.NextLine());
                EXPECT_EQ(again.Level(), 0);
                EXPECT_EQ(again.XRef(), reader.XRef());
                EXPECT_EQ(again.Tag(), reader.Tag());
                const uint64_t at = reader.RecordOffset();
                // An offset is valid at the start of the file, right after a line end, or at 3,
                // behind the byte-order mark. For an indented header it must point at the
                // indentation: from the digit of "  \t0 @I1@" the byte before would be a tab, and
                // the check would fail.
                EXPECT_TRUE(at == 0 || bytes[at - 1] == '\n' || bytes[at - 1] == '\r' ||
                            (at == 3 && bytes[0] == '\xef'))
                    << "the whole line, from its first byte: " << at;
            }
            // Guards against a loop that passes because it met too few headers.
            EXPECT_EQ(headers, expected);
        }
    }
}

// More than 4 MB of lines that end in a bare CR. A CR at the end of a buffer might be followed by
// an LF in the next one, so a mistake there would lose a line or add one; the count and the last
// value show neither happened.
TEST(ReadGed, ManyShortCrLinesAcrossBufferRefills) {
    std::string bytes;
    for (int i = 0; i < 300000; ++i) {
        bytes += "1 NOTE n" + std::to_string(i) + "\r";
    }
    std::vector<Line> lines = ReadBytes(bytes);
    ASSERT_EQ(lines.size(), 300000u);
    EXPECT_EQ(lines.back().value, "n299999");
}

// Bytes that come as from a pipe: no size known beforehand, a few bytes at a time; with no bytes
// given, NUL bytes without end (as /dev/zero gives them).
class StreamInput : public InputSource {
public:
    explicit StreamInput(std::string bytes, bool endless = false)
        : bytes_(std::move(bytes)), endless_(endless) {}
    uint64_t Size() const override { return 0; }
    const std::string& Name() const override { return name_; }

protected:
    size_t ReadSome(char* data, size_t size) override {
        // Fills the whole request and leaves at_ alone, so this input never reports an end.
        if (endless_) {
            std::memset(data, 0, size);
            return size;
        }
        // At most seven bytes are given at a time, however much is asked for. Once the bytes are
        // used up the smallest of the three is 0, which tells the reader the input has ended.
        size_t n = std::min<size_t>({size, 7, bytes_.size() - at_});
        std::memcpy(data, bytes_.data() + at_, n);
        at_ += n;
        return n;
    }

private:
    std::string name_ = "in.ged";
    std::string bytes_;
    bool endless_;
    // Cannot pass the size of bytes_, since ReadSome adds no more than what is left; the
    // subtraction there relies on that.
    size_t at_ = 0;
};

// Reads every line; "" at the end, or the error's message.
std::string ReadToTheEnd(LineSource& source) {
    try {
        while (source.NextLine()) {
        }
    } catch (const Error& e) {
        return e.what();
    }
    return "";
}

TEST(LineSource, LineLongerThanTheBoundEndsTheRead) {
    constexpr size_t kBound = 64;
    // "1 NOTE " is 7 bytes and the value 57, together exactly the bound of 64.
    const std::string line64 = "1 NOTE " + std::string(57, 'x');
    // Line ends do not count towards the bound, but a blank line's spaces do. Joined text counts
    // as one line with its separators: 35 + 1 + 28 is 64 and passes, one byte more fails. In the
    // last case the line grows from 8 to 29, 50 and 71 bytes, so the third joined text breaks the
    // bound. The error names the line where the joining began.
    const struct {
        const char* name;
        std::string bytes;
        std::string error;
    } cases[] = {
        {"line of the bound", "0 HEAD\n" + line64 + "\r\n0 TRLR\n", ""},
        {"one byte more", "0 HEAD\n" + line64 + "x\r\n0 TRLR\n",
         "in.ged: line 2 is longer than 64 bytes"},
        {"last line without a line end", "0 HEAD\n\n" + line64 + "x",
         "in.ged: line 3 is longer than 64 bytes"},
        {"blank line", "0 HEAD\n" + std::string(65, ' ') + "\n0 TRLR\n",
         "in.ged: line 2 is longer than 64 bytes"},
        {"joined up to the bound",
         "0 HEAD\n1 NOTE " + std::string(28, 'a') + "\n" + std::string(28, 'b') + "\n0 TRLR\n", ""},
        {"joined past the bound",
         "0 HEAD\n1 NOTE " + std::string(28, 'a') + "\n" + std::string(29, 'b') + "\n0 TRLR\n",
         "in.ged: line 2 is longer than 64 bytes"},
        {"joined lines each short",
         "0 HEAD\n1 NOTE a\n" + test::CrLf(std::vector<std::string>(10, "twenty bytes of text")),
         "in.ged: line 2 is longer than 64 bytes"},
    };
    for (const auto& c : cases) {
        for (bool stream : {false, true}) {
            // Four bytes force the buffer to grow, while 512 KiB holds each case whole; the
            // outcome must be the same.
            for (size_t bufferSize : {4, 1 << 19}) {
                SCOPED_TRACE(std::string(c.name) + (stream ? ", stream" : ", file") + ", buffer " +
                             std::to_string(bufferSize));
                std::unique_ptr<InputSource> input = stream ? std::make_unique<StreamInput>(c.bytes)
                                                            : MemoryInput("in.ged", c.bytes);
                LineSource source(std::move(input), bufferSize, kBound);
                EXPECT_EQ(ReadToTheEnd(source), c.error);
                if (bufferSize < kBound) {
                    // One byte beyond the bound is enough to tell a line of 64 bytes from a longer
                    // one. Plain doubling from 4 would go from 64 to 128.
                    EXPECT_LE(source.BufferSize(), kBound + 1);
                }
            }
        }
    }
}

// Records the largest buffer the source asks for while it holds views.
class LargestBuffer : public LineSource::BufferOwner {
public:
    LineSource::Buffer Acquire(size_t size) override {
        largest = std::max(largest, size);
        return LineSource::Buffer(size);
    }
    void Retire(LineSource::Buffer&&) override {}
    // Stays 0 unless Acquire is called, which the test uses to see whether the source asked its
    // owner for buffers.
    size_t largest = 0;
};

// The stream gives NUL bytes without a line end, so the bound is what ends the read. The message
// gives it as "1 MiB", where the small bound above is given in bytes.
TEST(LineSource, EndlessStreamStopsAtTheBoundWithoutGrowingPastIt) {
    constexpr size_t kMiB = size_t{1} << 20;
    for (bool holdingViews : {false, true}) {
        SCOPED_TRACE(holdingViews ? "views held" : "no views held");
        // Doubled, the buffer would hold one and a half times the bound.
        LineSource source(std::make_unique<StreamInput>("", true), kMiB / 4 * 3, kMiB);
        LargestBuffer owner;
        source.SetBufferOwner(&owner);
        // While views are held, larger buffers are requested from the owner; otherwise the source
        // grows without it. Both ways must respect the bound.
        source.HoldViews(holdingViews);
        EXPECT_EQ(ReadToTheEnd(source), "in.ged: line 1 is longer than 1 MiB");
        EXPECT_LE(source.BufferSize(), kMiB + 1);
        EXPECT_LE(owner.largest, kMiB + 1);
        // Makes sure the two rounds really took different ways: the owner was asked in one and not
        // in the other.
        EXPECT_EQ(owner.largest != 0, holdingViews);
    }
}

TEST(ReadGed, EveryFileOfTheSharedSetReadsToTheEnd) {
    KINSHADE_REQUIRE_SHARED_DATA();
    for (const auto& file : test::SharedGedcomFiles()) {
        SCOPED_TRACE(file.filename().string());
        // UTF-16 files included: every one is read, as UTF-8.
        TReadGed reader(file.string());
        std::vector<Line> lines = ReadAll(reader);
        ASSERT_FALSE(lines.empty());
        // A byte-order mark or a wrongly converted first line would show up here as a different
        // tag.
        EXPECT_EQ(lines.front().tag, "HEAD");
    }
}

}  // namespace
}  // namespace kinshade

namespace kinshade {
namespace {

TEST(PrintableExcerpt, ShowsNoControlsAndNeverHalfACharacter) {
    // A control character becomes one "?", even U+009B, which takes two bytes, whereas bytes that
    // are not valid UTF-8 become one "?" each. The limit counts bytes: with 3, the second two-byte
    // letter would end at 4, so the cut falls back to 2. The dots come on top of the limit and
    // appear when something was cut off.
    const std::tuple<std::string, size_t, std::string> cases[] = {
        {"plain", 40, "plain"},
        {"a\x1b[2Jb\x07", 40, "a?[2Jb?"},
        {"\xC2\x9B"
         "31m",
         40, "?31m"},
        {"\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD", 3, "\xD0\x98..."},
        {"caf\xE9\x9B", 40, "caf??"},
        {"abcdef", 4, "abcd..."},
    };
    for (const auto& [text, max, expected] : cases) {
        EXPECT_EQ(PrintableExcerpt(text, max), expected) << text;
    }
}

}  // namespace
}  // namespace kinshade
