// UTF-16 files read as UTF-8 and written back in the form they came in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Error.h"
#include "platform/Utf16.h"
#include "support/Pruning.h"
#include "support/TestSupport.h"

namespace kinshade {
namespace {

using test::ReadFile;
using test::TempDir;
using test::WriteFile;

struct Form {
    const char* name;
    bool bigEndian;
    bool mark;
    const char* lineEnd;
};

// UTF-8 text as UTF-16 of the form (surrogate pairs above U+FFFF).
std::string Encode(const std::string& utf8, const Form& form) {
    std::string out;
    auto unit = [&](char16_t u) {
        char high = static_cast<char>(u >> 8), low = static_cast<char>(u & 0xFF);
        out += form.bigEndian ? high : low;
        out += form.bigEndian ? low : high;
    };
    if (form.mark) {
        unit(0xFEFF);
    }
    for (size_t i = 0; i < utf8.size();) {
        auto b = static_cast<unsigned char>(utf8[i]);
        int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
        char32_t c = extra == 0 ? b : b & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            c = c << 6 | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        }
        i += 1 + extra;
        if (c >= 0x10000) {
            unit(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
            unit(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
        } else {
            unit(static_cast<char16_t>(c));
        }
    }
    return out;
}

std::string Join(const std::vector<std::string>& lines, const char* end) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + end;
    }
    return text;
}

// A living person with a Greek name and a dead one whose lines are in the writer's form.
const std::vector<std::string> kTree = {"0 HEAD",
                                        "1 CHAR UNICODE",
                                        "0 @I1@ INDI",
                                        "1 NAME Αλέξανδρος /Παπαδόπουλος/",
                                        "1 BIRT",
                                        "2 DATE 1950",
                                        "2 PLAC Αθήνα 🏛",
                                        "0 @I2@ INDI",
                                        "1 NAME José /Müller/",
                                        "1 DEAT",
                                        "2 DATE 1900",
                                        "0 TRLR"};

void PrintTo(const Form& form, std::ostream* out) {
    *out << form.name;
}

class Utf16Forms : public ::testing::TestWithParam<Form> {};

TEST_P(Utf16Forms, ReadPrunedAndWrittenBackInTheSameForm) {
    const Form& form = GetParam();
    const Form crlf{form.name, form.bigEndian, form.mark, "\r\n"};
    for (LivingTreatment treatment : {LivingTreatment::Keep, LivingTreatment::Remove}) {
        TempDir dir;
        test::Pruning state;
        state.ChooseInputFile(dir.File("tree.ged"));
        const std::string input = Encode(Join(kTree, form.lineEnd), form);
        WriteFile(state.InputFileName, input);
        state.PruneOptions.NameAs = NameStyle::Initials;
        state.PruneOptions.KeepLive = treatment;
        state.KeepRecordExtras = true;
        state.AnalyseFile();
        ASSERT_EQ(state.AllPersons().Count(), 2u);
        EXPECT_EQ(state.AllPersons().Find("I2")->Name, "Müller, José ");
        EXPECT_EQ(state.ReadableName(1), "José Müller");
        // The places kept are in the text read, not in the file: the preview reads up to it.
        EXPECT_EQ(state.PreviewRecord(1),
                  Join({"0 @I2@ INDI ", "1 NAME José /Müller/", "1 DEAT ", "2 DATE 1900"}, "\r\n"));
        ASSERT_TRUE(state.LivingPersons().Contains("I1"));
        ASSERT_EQ(state.WritePrunedFile().RenameWarning, "");

        std::vector<std::string> expected = {"0 HEAD ", "1 CHAR UNICODE"};
        if (treatment == LivingTreatment::Keep) {
            for (const char* line :
                 {"0 @I1@ INDI ", "1 NAME Α /Π/", "1 NOTE Living Person - details withheld"}) {
                expected.push_back(line);
            }
        }
        for (const char* line :
             {"0 @I2@ INDI ", "1 NAME José /Müller/", "1 DEAT ", "2 DATE 1900", "0 TRLR "}) {
            expected.push_back(line);
        }
        EXPECT_EQ(ReadFile(state.InputFileName), Encode(Join(expected, "\r\n"), crlf));
        EXPECT_EQ(ReadFile(dir.File("tree.gbk")), input);
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, Utf16Forms,
                         ::testing::Values(Form{"LittleEndianWithMark", false, true, "\r\n"},
                                           Form{"LittleEndianWithoutMark", false, false, "\r\n"},
                                           Form{"BigEndianWithMark", true, true, "\r\n"},
                                           Form{"BigEndianWithoutMark", true, false, "\r\n"},
                                           Form{"LittleEndianLfCr", false, true, "\n\r"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Utf16, InvalidInputIsRefusedAndLeftAsItWas) {
    TempDir dir;
    std::string file = dir.File("bad.ged");
    const std::string bad = Encode("0 HEAD\r\n1 NOTE x\r\n", Form{"", false, true, ""}) + "\x41";
    WriteFile(file, bad);
    test::Pruning state;
    state.ChooseInputFile(file);
    try {
        state.AnalyseFile();
        ADD_FAILURE() << "read";
    } catch (const Error& e) {
        EXPECT_EQ(std::string(e.what()), file + ": not valid UTF-16");
    }
    EXPECT_EQ(ReadFile(file), bad);
}

TEST(Utf16, AnOutputThatIsNotUtf8CannotBeWrittenAsUtf16) {
    std::string sink;
    auto file = EncodeAs(TextEncoding::Utf16LittleEndian, MemoryOutput(sink));
    file->Write("A\xc3", 2);
    EXPECT_THROW(file->Close(), Error);
    auto other = EncodeAs(TextEncoding::Utf16BigEndian, MemoryOutput(sink));
    EXPECT_THROW(other->Write("\xff", 1), Error);
}

TEST(Utf16, AMarkAloneIsNoGedcomFile) {
    for (const char* mark : {"\xff\xfe", "\xfe\xff"}) {
        TempDir dir;
        test::Pruning state;
        state.ChooseInputFile(dir.File("empty.ged"));
        WriteFile(state.InputFileName, mark);
        EXPECT_THROW(state.AnalyseFile(), Error) << "in either byte order";
        EXPECT_EQ(ReadFile(state.InputFileName), mark);
    }
}

}  // namespace
}  // namespace kinshade
