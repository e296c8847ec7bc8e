/*
 * Checks how the names of living people are found in the notes of a GEDCOM file, masked there on
 * request, and counted. One fixture drives MentionFinder alone on short strings. The other writes
 * a whole file to a temporary directory and analyses it, then asks for the mentions or for the
 * pruned text, both of which follow the living list as it stands at that moment. The file tests
 * share one sample, and some edit a copy of it by line. The last test runs the command line on the
 * same sample and compares its reports and messages.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "gedcom/ReadGed.h"
#include "gedcom/WriteGed.h"
#include "passes/MentionFinder.h"
#include "passes/OutputPass.h"
#include "platform/FileSystem.h"
#include "support/CliRun.h"
#include "support/Pruning.h"
#include "support/TestSupport.h"

namespace kinshade {
namespace {

using Lines = std::vector<std::string>;

// Withheld people by their list labels, as the analysis makes them.
struct Withheld {
    explicit Withheld(const std::vector<std::string>& labels) {
        for (const std::string& label : labels) {
            people.emplace_back("", "", label, true);
            // The new person is already counted in size(), so one is taken off: the first label
            // gets 0 and the sixth gets 5. These numbers are what the expected strings show after
            // "=I".
            people.back().ListIndex = static_cast<int32_t>(people.size() - 1);
        }
        // The list is given addresses into people, so this waits until every label has been added;
        // nothing is added to people after it.
        for (TPersData& person : people) {
            list.Append(fmt::format("I{}", person.ListIndex), &person);
        }
    }
    // Gives one string per mention: the matched bytes exactly as they stand in the text, then "
    // =I" and a number for each person who bears that name. begin and end form a half-open byte
    // range, so a match from 31 to 41 is ten bytes long.
    std::vector<std::string> Found(std::string_view text) const {
        MentionFinder finder(list);
        std::vector<MentionFinder::Found> found;
        finder.Find(text, found);
        std::vector<std::string> names;
        for (const auto& f : found) {
            names.emplace_back(text.substr(f.begin, f.end - f.begin));
            for (uint32_t person : finder.PeopleOf(f)) {
                names.back() += fmt::format(" =I{}", person);
            }
        }
        return names;
    }
    std::deque<TPersData> people;
    TLivingList list;
};

TEST(MentionFinder, WholeNamesInEitherOrderAndAnyCase) {
    // I0 Jane /Smith/, I1 Mary Anne /Smith/, I2 José /Müller/, I3 "Prince" (one word), I4 a NAME
    // without slashes, I5 the same name as I0.
    Withheld withheld({"Smith, Jane ", "Smith, Mary Anne ", "Müller, José ", "Prince", "Tom Baker",
                       "Smith, Jane "});
    // The cases without a match fix the limits. Smithson and Smithfield do not count as Smith, a
    // bracket or another word between the two parts breaks the name, and Mary Anne must have both
    // given names. A line break between the words is accepted, and so is a possessive ending after
    // them. Two people with the same name give one mention that lists both. Prince is a single
    // word and is not reported, even when it is repeated.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"survived by her granddaughter Jane Smith of Leeds", {"Jane Smith =I0 =I5"}},
        {"SMITH, Jane's cousin; smith jane", {"SMITH, Jane =I0 =I5", "smith jane =I0 =I5"}},
        {"Janet Smithson, Jane Smithfield, Jane (Smith), Jane and Smith", {}},
        {"Mary Anne Smith, not Mary Smith nor Anne Smith", {"Mary Anne Smith =I1"}},
        {"\xE2\x80\x9CJane\nSmith\xE2\x80\x9D", {"Jane\nSmith =I0 =I5"}},
        {"JOSÉ MÜLLER and Tom Baker and baker, TOM",
         {"JOSÉ MÜLLER =I2", "Tom Baker =I4", "baker, TOM =I4"}},
        {"Prince Prince and Prince", {}},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(withheld.Found(text), expected) << text;
    }
}

const Lines kFile = {"0 HEAD",                                                         // 1
                     "1 CHAR UTF-8",                                                   // 2
                     "0 @I1@ INDI",                                                    // 3
                     "1 NAME Mary /Smith/",                                            // 4
                     "1 DEAT",                                                         // 5
                     "2 DATE 1990",                                                    // 6
                     "1 NOTE Survived by her granddaughter Jane Smith of Leeds,",      // 7
                     "2 CONT and by SMITH, Jane's cousin Janet Smithson.",             // 8
                     "1 NOTE @N1@",                                                    // 9
                     "0 @I2@ INDI",                                                    // 10
                     "1 NAME Jane /Smith/",                                            // 11
                     "1 BIRT",                                                         // 12
                     "2 DATE 1990",                                                    // 13
                     "1 NOTE Jane Smith wrote to John Baker.",                         // 14
                     "0 @I3@ INDI",                                                    // 15
                     "1 NAME Prince",                                                  // 16
                     "1 BIRT",                                                         // 17
                     "2 DATE 1995",                                                    // 18
                     "0 @I4@ INDI",                                                    // 19
                     "1 NAME John /Baker/",                                            // 20
                     "1 BIRT",                                                         // 21
                     "2 DATE 1992",                                                    // 22
                     "0 @N1@ NOTE A letter to baker john, and to Prince and Jane Sm",  // 23
                     "1 CONC ithfield.",                                               // 24
                     "0 @F1@ FAM",                                                     // 25
                     "1 WIFE @I2@",                                                    // 26
                     "1 NOTE Jane Smith married here.",                                // 27
                     "0 TRLR"};                                                        // 28

struct Mentions {
    // The order matters: ChooseInputFile sets the path that WriteFile then fills, and both the
    // options and the file must be in place before AnalyseFile reads them.
    explicit Mentions(TPruneOptions options, const Lines& input = kFile) {
        state.PruneOptions = options;
        state.ChooseInputFile(dir.File("family.ged"));
        test::WriteFile(state.InputFileName, test::CrLf(input));
        state.AnalyseFile();
    }
    // "person record line written" for every mention.
    std::vector<std::string> Found() {
        std::vector<std::string> found;
        for (const Mention& m : state.Job->FindMentions()) {
            // Key turns the person of the mention into the identifier used in the file, such as
            // I2. The word "split" is added when the name runs over more than one line, so a plain
            // string also proves that the name lay on a single line.
            found.push_back(std::string(state.AllPersons().Key(m.person)) + " " + m.record + " " +
                            std::to_string(m.line) + " " + m.written + (m.oneLine ? "" : " split"));
        }
        return found;
    }
    std::string Output(OutputCounts* counts = nullptr) {
        std::string text;
        // The pruned text goes to memory, so the input in the temporary directory stays as it was
        // written. Each call runs a pass of its own over that input.
        OutputCounts written = state.WritePrunedText(MemoryOutput(text));
        if (counts != nullptr) {
            *counts = written;
        }
        return text;
    }

    test::TempDir dir;
    test::Pruning state;
};

TPruneOptions Options(LivingTreatment treatment, NameStyle names, bool mask) {
    TPruneOptions options;
    options.KeepLive = treatment;
    options.NameAs = names;
    options.MaskMentions = mask;
    return options;
}

TEST(Mentions, OnlyTextTheOutputPublishesCounts) {
    // Kept: the living's own records and the family with a living wife are masked, so their
    // notes are not published; the dead grandmother's note and the shared note are.
    Mentions kept(Options(LivingTreatment::Keep, NameStyle::Initials, false));
    ASSERT_EQ(kept.state.Job->LivingPersons().Count(), 3u);
    const std::vector<std::string> expected = {"I2 I1 7 Jane Smith", "I2 I1 8 SMITH, Jane",
                                               "I4 N1 23 baker john"};
    EXPECT_EQ(kept.Found(), expected);

    // Removed: the family keeps its dead... none here: the wife is living and alone, so the
    // family goes as well; what the others publish is the same.
    Mentions removed(Options(LivingTreatment::Remove, NameStyle::AsIs, false));
    EXPECT_EQ(removed.Found(), expected);

    // Jane moved off the living list: her record, and the family, now publish their notes,
    // and nobody names her any more.
    Mentions moved(Options(LivingTreatment::Keep, NameStyle::AsIs, false));
    ASSERT_TRUE(moved.state.LivingPersons().RemoveFirst("I2"));
    EXPECT_EQ(moved.Found(),
              (std::vector<std::string>{"I4 I2 14 John Baker", "I4 N1 23 baker john"}));
}

TEST(Mentions, ANameSplitBetweenLinesIsFoundAndLeftAsItStands) {
    Lines input = kFile;
    input[22] = "0 @N1@ NOTE A letter to Jane Sm";
    input[23] = "1 CONC ith.";
    Mentions m(Options(LivingTreatment::Keep, NameStyle::Living, true), input);
    // A split name is reported at the line where it begins, 23 and not 24.
    EXPECT_EQ(m.Found().back(), "I2 N1 23 Jane Smith split");
    OutputCounts counts;
    const std::string output = m.Output(&counts);
    EXPECT_NE(output.find("0 @N1@ NOTE A letter to Jane Sm\r\n1 CONC ith.\r\n"), std::string::npos);
    EXPECT_EQ(counts.Mentions, 3u);
    EXPECT_EQ(counts.MentionsLeft, 1u);
}

TEST(Mentions, AHugeNoteIsSearchedWholeWithoutHoldingIt) {
    // The dead grandmother's note as one line of some megabytes, a name across each point where
    // the text held is settled (every megabyte) and one at its very end.
    std::string note;
    for (size_t mark : {size_t{1} << 20, size_t{2} << 20, size_t{3} << 20}) {
        // Six is the length of "Jane, " and five that of "Jane ". A further word is added only if
        // it ends at least five bytes before the mark, so the subtraction in the padding below
        // cannot go under zero.
        while (note.size() + 6 + 5 <= mark) {
            note += "Jane, ";  // a word of the name, alone: no mention
        }
        // Blanks fill the note up to five bytes before the mark, so "Jane " ends exactly at the
        // mark and "Smith" starts on it. For the first mark, 1048576, the name starts at offset
        // 1048571.
        note.append(mark - 5 - note.size(), ' ');
        note += "Jane Smith ";
    }
    note += "and Jane Smith";
    Lines input = kFile;
    input[6] = "1 NOTE " + note;
    Mentions m(Options(LivingTreatment::Keep, NameStyle::Initials, false), input);
    const std::vector<std::string> found = m.Found();
    // Three names lie across the marks and one stands at the end. The strings are compared whole,
    // so a name wrongly reported as split would not be counted.
    EXPECT_EQ(std::count(found.begin(), found.end(), "I2 I1 7 Jane Smith"), 4) << found.size();
    EXPECT_EQ(found.size(), 6u);
    OutputCounts counts;
    m.Output(&counts);
    EXPECT_EQ(counts.Mentions, 6u);
}

TEST(MaskMentions, EachMentionIsWrittenAsItsPersonsNameIs) {
    struct Case {
        TPruneOptions options;
        Lines noteLines;  // lines 7, 8, 23 and 24 as written
        // Mentions still standing in the output under the person's own name: 0 when they are
        // masked, and all 3 when masking is off or when names are published as they are.
        size_t left;
    };
    const Lines asInput = {kFile[6], kFile[7], kFile[22], kFile[23]};
    // With initials, only the words of the name are cut and the text between them stays, so
    // "SMITH, Jane's" becomes "S, J's" and keeps its order. When living people are removed, the
    // name style no longer matters and the mention becomes "Living". With AsIs, masking changes
    // nothing.
    const Case cases[] = {
        {Options(LivingTreatment::Keep, NameStyle::Initials, true),
         {"1 NOTE Survived by her granddaughter J S of Leeds,",
          "2 CONT and by S, J's cousin Janet Smithson.",
          "0 @N1@ NOTE A letter to b j, and to Prince and Jane Sm", "1 CONC ithfield."},
         0},
        {Options(LivingTreatment::Keep, NameStyle::Living, true),
         {"1 NOTE Survived by her granddaughter Living of Leeds,",
          "2 CONT and by Living's cousin Janet Smithson.",
          "0 @N1@ NOTE A letter to Living, and to Prince and Jane Sm", "1 CONC ithfield."},
         0},
        {Options(LivingTreatment::Remove, NameStyle::Initials, true),
         {"1 NOTE Survived by her granddaughter Living of Leeds,",
          "2 CONT and by Living's cousin Janet Smithson.",
          "0 @N1@ NOTE A letter to Living, and to Prince and Jane Sm", "1 CONC ithfield."},
         0},
        {Options(LivingTreatment::Keep, NameStyle::AsIs, true), asInput, 3},
        {Options(LivingTreatment::Keep, NameStyle::Initials, false), asInput, 3},
        {Options(LivingTreatment::Remove, NameStyle::AsIs, false), asInput, 3},
    };
    for (const Case& c : cases) {
        Mentions m(c.options);
        OutputCounts counts;
        const std::string output = m.Output(&counts);
        for (const std::string& line : c.noteLines) {
            // The line break on both sides makes this a match of a whole line, so a name left over
            // before or after the expected text would fail the test.
            EXPECT_NE(output.find("\n" + line + "\r\n"), std::string::npos) << line << "\n"
                                                                            << output;
        }
        EXPECT_EQ(counts.Mentions, 3u);
        EXPECT_EQ(counts.MentionsLeft, c.left);
    }
}

TEST(MaskMentions, WithoutTheOptionTheOutputIsTheSameAsBefore) {
    // Looking for mentions writes the lines of a text itself: a pass that does not look for them
    // gives the same bytes, for lines in the writer's form and out of it (blanks, a value with a
    // CR of its own).
    Lines input = kFile;
    // The doubled blank, the blank at the end and the CR inside the value are bytes that a rewrite
    // of the line could easily lose. The empty CONT inserted after it adds a line without a value.
    input[6] = "1 NOTE  Survived by Jane Smith \r of Leeds ";
    input.insert(input.begin() + 7, "2 CONT");
    Mentions m(Options(LivingTreatment::Keep, NameStyle::Initials, false), input);
    OutputCounts counts;
    const std::string output = m.Output(&counts);
    // Proves that this pass did look for mentions, without which the comparison below would say
    // nothing.
    EXPECT_EQ(counts.Mentions, 3u);

    std::string expected;
    {
        const FamilyList none;
        TReadGed reader(m.state.InputFileName);
        TWriteGed writer(MemoryOutput(expected), ContinuationMode::NextLevel);
        // The reference run uses the same input, options and living list, but the last argument is
        // null, so it copies the lines without a search. expected is read only after the writer
        // has been closed.
        OutputPass(m.state.PruneOptions, m.state.Job->LivingPersons(), none, none, nullptr)
            .Run(reader, writer);
        writer.Close();
    }
    EXPECT_EQ(output, expected);
}

TEST(MentionsCli, TheReportsListThemAndPruneCountsWhatIsLeft) {
    test::TempDir dir;
    const std::string file = dir.File("family.ged");
    test::WriteFile(file, test::CrLf(kFile));

    test::CliOutcome json = test::RunCli({"analyse", "--json", file.c_str()});
    ASSERT_EQ(json.code, 0) << json.err;
    // Parsed values are compared, so the order of keys within an object is free, but the order of
    // the mentions in the array is not.
    const nlohmann::json expected = nlohmann::json::parse(R"([
        {"person": "I2", "name": "Jane Smith", "record": "I1", "line": 7, "split": false},
        {"person": "I2", "name": "SMITH, Jane", "record": "I1", "line": 8, "split": false},
        {"person": "I4", "name": "baker john", "record": "N1", "line": 23, "split": false}])");
    EXPECT_EQ(nlohmann::json::parse(json.out)["mentions"], expected);

    test::CliOutcome explained = test::RunCli({"analyse", "--explain", file.c_str()});
    ASSERT_EQ(explained.code, 0) << explained.err;
    EXPECT_NE(explained.out.find("\tborn 1990 (line 13); named in published notes: I1 (line 7), "
                                 "I1 (line 8)\n"),
              std::string::npos)
        << explained.out;
    const std::string section =
        "\nLiving people named in published notes (person, name, record, line):\n"
        "I2\tJane Smith\tI1\t7\nI2\tSMITH, Jane\tI1\t8\nI4\tbaker john\tN1\t23\n";
    // The section has to be the very end of the report, so anything printed after it breaks this
    // check.
    EXPECT_TRUE(explained.out.ends_with(section)) << explained.out;

    // The message appears only when names are changed elsewhere but left standing in notes. It
    // goes to the error stream and does not alter the exit code, which stays 0 in all three runs.
    const std::pair<std::vector<const char*>, std::string> prunes[] = {
        {{"--names", "initials"},
         "kinshade-cli: 3 mentions of living people remain in published notes (--mask-mentions "
         "writes them as their names are written)\n"},
        {{"--names", "initials", "--mask-mentions"}, ""},
        {{"--names", "asis"}, ""},  // the names are published as they are anyway
    };
    for (const auto& [options, err] : prunes) {
        std::vector<const char*> args{"prune", "--quiet", "--output", "-"};
        // The arguments are bare pointers, so file and the option literals must outlive the call.
        // The input path goes last, after the options.
        args.insert(args.end(), options.begin(), options.end());
        args.push_back(file.c_str());
        test::CliOutcome pruned = test::RunCli(args);
        EXPECT_EQ(pruned.code, 0);
        EXPECT_EQ(pruned.err, err);
    }
}

}  // namespace
}  // namespace kinshade
