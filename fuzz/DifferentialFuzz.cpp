// The later passes' shortcuts against the plain way, on any bytes, with buffer sizes and options
// chosen by the input's hash: the output pass copies the lines it would write unchanged straight
// from the input, which must give byte for byte the output of writing every line through the
// writer, with the same counts; and the families made only of living members, found from what
// the analysis kept, must be those the family pass finds by reading the file again; and the
// analysis of the bytes cut into parts read at the same time must be the analysis of reading them
// whole (or the parts are not joined, and the whole read counts).
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "gedcom/ReadGed.h"
#include "gedcom/WriteGed.h"
#include "passes/AnalysisPass.h"
#include "passes/FamilyMembers.h"
#include "passes/FamilyPass.h"
#include "passes/OutputPass.h"
#include "platform/Error.h"
#include "platform/FileSystem.h"
#include "platform/InputSource.h"
#include "support/AnalysisDump.h"

namespace {

using namespace kinshade;

uint32_t Hash(std::string_view bytes) {
    uint32_t h = 2166136261u;
    for (char c : bytes)
        h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h;
}

struct Lists {
    PersonList all;
    TLivingList living;
    CautionList cautions;
    FamilyList families;
    FamilyList livingOnly;
    FamilyMemberIndex members;
};

std::vector<std::string> Keys(const FamilyList& list) {
    std::vector<std::string> keys;
    list.ForEach([&](const std::string& key, void*) { keys.push_back(key); });
    return keys;
}

std::string Output(const std::string& bytes, const TPruneOptions& options, const Lists& lists,
                   size_t bufferSize, ContinuationMode mode, bool copyLines, OutputCounts& counts) {
    std::string text;
    TReadGed input(MemoryInput("fuzz.ged", bytes), bufferSize);
    TWriteGed output(MemoryOutput(text), mode);
    OutputPass pass(options, lists.living, lists.families, lists.livingOnly, nullptr);
    pass.CopyUnchangedLines(copyLines);
    counts = pass.Run(input, output);
    output.Close();
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    uint32_t hash = Hash(bytes);
    static constexpr size_t kBufferSizes[] = {1, 3, 16, 100, 4096, TReadGed::kDefaultBufferSize};
    const size_t bufferSize = kBufferSizes[hash % 6];
    static constexpr ContinuationMode kModes[] = {
        ContinuationMode::NextLevel, ContinuationMode::Wrapped, ContinuationMode::SameLevel};
    const ContinuationMode mode = kModes[(hash >> 3) % 3];

    TPruneOptions options;
    options.NameAs = static_cast<NameStyle>((hash >> 5) % 3);
    options.NoDateLive = (hash & (1u << 7)) != 0;
    options.DropLivingOnly = (hash & (1u << 8)) != 0;
    {
        const int parts = 2 + static_cast<int>((hash >> 9) % 3);
        kinshade::test::WholeAndParts both =
            kinshade::test::AnalyseWholeAndInParts(bytes, options, parts, 1);
        FUZZ_CHECK(both.parts.empty() || both.parts == both.whole,
                   "the parts read at the same time gave another analysis than the whole read");
    }
    Lists lists;
    try {
        TReadGed input(MemoryInput("fuzz.ged", bytes), bufferSize);
        AnalysisPass analysis(options, nullptr);
        analysis.KeepFamilyMembers(&lists.members);
        analysis.Run(input, lists.all, lists.living, lists.cautions);
    } catch (const Error&) {
        return 0;  // a rejected input never reaches the output pass
    }
    for (LivingTreatment treatment : {LivingTreatment::Keep, LivingTreatment::Remove}) {
        options.KeepLive = treatment;
        lists.families.Clear();
        lists.livingOnly.Clear();
        if (!options.KeepsLiving()) {
            TReadGed input(MemoryInput("fuzz.ged", bytes), bufferSize);
            FamilyPass({true, options.DropLivingOnly}, nullptr)
                .Run(input, lists.living, lists.families, lists.livingOnly);
            FamilyList kept;
            lists.members.LivingFamilies(lists.living, kept);
            FUZZ_CHECK(Keys(kept) == Keys(lists.families),
                       "the kept family members give other living families than the family pass");
        }
        OutputCounts copiedCounts;
        OutputCounts writtenCounts;
        std::string copied, written;
        try {
            copied = Output(bytes, options, lists, bufferSize, mode, true, copiedCounts);
        } catch (const Error& e) {
            copied = std::string("error: ") + e.what();
        }
        try {
            written = Output(bytes, options, lists, bufferSize, mode, false, writtenCounts);
        } catch (const Error& e) {
            written = std::string("error: ") + e.what();
        }
        FUZZ_CHECK(copied == written, "copying lines changed the output");
        FUZZ_CHECK(copiedCounts.Masked == writtenCounts.Masked &&
                       copiedCounts.Removed == writtenCounts.Removed &&
                       copiedCounts.LivingOnly == writtenCounts.LivingOnly,
                   "copying lines changed the counts");
    }
    return 0;
}
