// The output pass copies the lines it would write unchanged straight from the input. Whatever
// the input's line forms, buffer sizes and options, the bytes must be those of writing every
// line through the writer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gedcom/ReadGed.h"
#include "gedcom/WriteGed.h"
#include "passes/AnalysisPass.h"
#include "passes/FamilyMembers.h"
#include "passes/FamilyPass.h"
#include "passes/OutputPass.h"
#include "platform/FileSystem.h"
#include "platform/InputSource.h"

namespace kinshade {
namespace {

struct Pruned {
    std::string text;
    OutputCounts counts;
};

// Analyses the bytes and writes them pruned, copying lines or not.
Pruned PruneInMemory(const std::string& bytes, const TPruneOptions& options, size_t bufferSize,
                     ContinuationMode mode, bool copyLines) {
    PersonList all;
    TLivingList living;
    CautionList cautions;
    {
        TReadGed input(MemoryInput("family.ged", bytes), bufferSize);
        AnalysisPass(options, nullptr).Run(input, all, living, cautions);
    }
    FamilyList families;
    FamilyList livingOnly;
    if (!options.KeepsLiving()) {
        TReadGed input(MemoryInput("family.ged", bytes), bufferSize);
        FamilyPass({true, options.DropLivingOnly}, nullptr)
            .Run(input, living, families, livingOnly);
    }
    Pruned result;
    TReadGed input(MemoryInput("family.ged", bytes), bufferSize);
    TWriteGed output(MemoryOutput(result.text), mode);
    OutputPass pass(options, living, families, livingOnly, nullptr);
    pass.CopyUnchangedLines(copyLines);
    result.counts = pass.Run(input, output);
    output.Close();
    return result;
}

TPruneOptions Options(LivingTreatment treatment, bool dropLivingOnly) {
    TPruneOptions options;
    options.KeepLive = treatment;
    options.NameAs = NameStyle::Initials;
    options.DropLivingOnly = dropLivingOnly;
    return options;
}

// Lines in every form the reader takes: copied ones (CR LF, single spaces, a space after an
// empty tag) beside ones the writer changes (other line ends, extra or missing spaces, leading
// zeros and blanks, identifiers on sub-lines, joined text, a long value, a last line without end).
const std::vector<std::string> kInputs = {
    "0 HEAD \r\n1 CHAR UTF-8\r\n0 @I1@ INDI \r\n1 NAME Ann /Lee/\r\n1 BIRT \r\n2 DATE 1990\r\n"
    "1 FAMS @F1@\r\n0 @I2@ INDI \r\n1 NAME Bo /Lee/\r\n1 DEAT Y\r\n1 FAMS @F1@\r\n"
    "0 @F1@ FAM \r\n1 HUSB @I2@\r\n1 WIFE @I1@\r\n1 MARR \r\n2 DATE 2015\r\n0 TRLR \r\n",
    "0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME Ann /Lee/\n1 BIRT\n2 DATE 1990\n0 TRLR\n",
    "0 HEAD\r1 CHAR ANSEL\r0 @I1@ INDI\r1 NAME Ann\r0 TRLR",
    "0 HEAD \n\r1 SOUR X\n\r0 @I1@ INDI \r\n01 NAME Ann\r\n1  SEX F\r\n  1 NOTE a\r\n"
    "1 @N1@ NOTE b\r\n1 NOTE  two  spaces \r\n\r\n\r\n1 BIRT\r\n2 DATE 2001\r\n"
    "0 @S1@ SOUR \r\n1 TITL t\r\n1 NOTE @I1@\r\n1 INDI @I1@\r\n0 TRLR \r\n",
    "0 HEAD \r\n0 @I1@ INDI \r\n1 NAME Ann\r\n1 NOTE first\r\nsecond part\r\n1 SEX F\r\n"
    "1 BIRT \r\n2 DATE 2001\r\n1 NOTE " +
        std::string(200, 'x') + "\r\n1 NOTE " + std::string(81, 'y') +
        "\r\n0 @I2@ INDI \r\n1 NAME Old\r\n1 DEAT Y\r\n1 ASSO @I1@\r\n0 TRLR \r\n1 NOTE end",
    "\xEF\xBB\xBF"
    "0 HEAD \r\n0 @I1@ INDI \r\n1 NAME A\r\n1 BIRT \r\n2 DATE 2020\r\n0 @I3@ INDI \r\n"
    "1 NAME C\r\n1 DEAT Y\r\n1 FAMC @F2@\r\n0 @F2@ FAM \r\n1 WIFE @I1@\r\n1 CHIL @I3@\r\n"
    "0 @N9@ NOTE only the living\r\n1 CONT @I1@\r\n0 TRLR \r\n",
};

TEST(CopiedLines, OutputIsThatOfWritingEveryLine) {
    const std::vector<TPruneOptions> optionSets = {Options(LivingTreatment::Keep, false),
                                                   Options(LivingTreatment::Remove, false),
                                                   Options(LivingTreatment::Remove, true)};
    // Tiny buffers put batch ends inside gathered runs of lines and inside CR LF pairs.
    const std::vector<size_t> bufferSizes = {1, 7, 16, 64, TReadGed::kDefaultBufferSize};
    for (size_t i = 0; i < kInputs.size(); ++i) {
        for (const TPruneOptions& options : optionSets) {
            for (size_t bufferSize : bufferSizes) {
                for (ContinuationMode mode :
                     {ContinuationMode::NextLevel, ContinuationMode::Wrapped,
                      ContinuationMode::SameLevel}) {
                    SCOPED_TRACE("input " + std::to_string(i) + ", buffer " +
                                 std::to_string(bufferSize) + ", mode " +
                                 std::to_string(static_cast<int>(mode)) + ", keep " +
                                 std::to_string(options.KeepsLiving()));
                    Pruned copied = PruneInMemory(kInputs[i], options, bufferSize, mode, true);
                    Pruned written = PruneInMemory(kInputs[i], options, bufferSize, mode, false);
                    EXPECT_EQ(copied.text, written.text);
                    // A masked family's lines are held while the reader reuses its buffer.
                    EXPECT_EQ(written.text, PruneInMemory(kInputs[i], options,
                                                          TReadGed::kDefaultBufferSize, mode, false)
                                                .text);
                    EXPECT_EQ(copied.counts.Masked, written.counts.Masked);
                    EXPECT_EQ(copied.counts.Removed, written.counts.Removed);
                }
            }
        }
    }
}

TEST(CopiedLines, OnlyTheWritersFormIsCopied) {
    struct Case {
        std::string line;
        bool copied;
    };
    const std::vector<Case> cases = {
        {"1 NAME Ann /Lee/\r\n", true},
        {"1 BIRT \r\n", true},
        {"0 @I1@ INDI \r\n", true},
        {"12 NOTE x\r\n", true},
        {"1 NAME  two\r\n", true},  // the value begins with a
                                    // space: written back the same
        {"1 BIRT\r\n", false},
        {"1 NAME Ann\n", false},
        {"1 NAME Ann\r", false},
        {"1 NAME Ann\n\r", false},
        {"01 NAME Ann\r\n", false},
        {" 1 NAME Ann\r\n", false},
        {"1  NAME Ann\r\n", false},
        {"0 @I1@  INDI \r\n", false},
        {"1 NAME Ann", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        TReadGed reader(MemoryInput("line.ged", c.line + "0 TRLR \r\n"));
        ASSERT_TRUE(reader.NextLine());
        EXPECT_EQ(reader.InWriterForm(), c.copied);
        if (c.copied) {
            EXPECT_EQ(reader.RawLine(), c.line);
        }
    }
}

std::vector<std::string> Keys(const FamilyList& list) {
    std::vector<std::string> keys;
    list.ForEach([&](const std::string& key, void*) { keys.push_back(key); });
    return keys;
}

// The families made only of living members, from the members the analysis kept, are those the
// family pass finds by reading the file again: members without "@", a family without members,
// two families of one identifier, members that are no individual, one family of thousands.
TEST(FamilyMembers, GiveTheFamilyPassesLivingFamilies) {
    std::string many = "0 @F9@ FAM \r\n";
    for (int i = 0; i < 300000; ++i) {  // more than a block of identifiers
        many += "1 CHIL @I" + std::to_string(i % 3 + 1) + "@\r\n";
    }
    std::vector<std::string> inputs = kInputs;
    inputs.push_back(
        "0 HEAD \r\n0 @I1@ INDI \r\n1 BIRT \r\n2 DATE 2001\r\n0 @I2@ INDI \r\n1 DEAT Y\r\n"
        "0 @I3@ INDI \r\n1 BIRT \r\n2 DATE 2010\r\n0 @F1@ FAM \r\n1 HUSB @I1@\r\n"
        "1 WIFE @I3@\r\n0 @F1@ FAM \r\n1 HUSB @I2@\r\n0 @F2@ FAM \r\n1 NOTE none\r\n"
        "0 @F3@ FAM \r\n1 HUSB I2\r\n1 CHIL @I1@\r\n0 FAM \r\n1 WIFE @S1@\r\n"
        "0 @F4@ FAM \r\n2 HUSB @I2@\r\n1 CHIL @I3@\r\n" +
        many + "0 TRLR \r\n");
    for (size_t i = 0; i < inputs.size(); ++i) {
        SCOPED_TRACE("input " + std::to_string(i));
        TPruneOptions options = Options(LivingTreatment::Remove, false);
        PersonList all;
        TLivingList living;
        CautionList cautions;
        FamilyMemberIndex members;
        {
            TReadGed input(MemoryInput("family.ged", inputs[i]));
            AnalysisPass analysis(options, nullptr);
            analysis.KeepFamilyMembers(&members);
            analysis.Run(input, all, living, cautions);
        }
        FamilyList read;
        FamilyList livingOnly;
        TReadGed input(MemoryInput("family.ged", inputs[i]));
        FamilyPass({true, false}, nullptr).Run(input, living, read, livingOnly);
        FamilyList kept;
        members.LivingFamilies(living, kept);
        EXPECT_EQ(Keys(kept), Keys(read));
        if (i + 1 == inputs.size()) {
            EXPECT_EQ(Keys(kept), (std::vector<std::string>{"F1", "F2", "F3", "F4"}));
        }
    }
}

}  // namespace
}  // namespace kinshade
