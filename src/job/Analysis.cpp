#include "job/Analysis.h"

#include "gedcom/ReadGed.h"
#include "gedcom/RecordParts.h"
#include "passes/AnalysisInParts.h"
#include "platform/InputSource.h"
#include "platform/Parallel.h"

namespace kinshade {

namespace {

// A part smaller than this costs more in threads and joining than reading it alongside saves.
constexpr uint64_t kMinPartBytes = uint64_t{8} << 20;

}  // namespace

// An empty analysis under options.
std::shared_ptr<Analysis> BeginAnalysis(const TPruneOptions& options) {
    std::shared_ptr<Analysis> made(new Analysis());
    made->options_ = options;
    made->familyMembersKept_ = !options.KeepsLiving();
    return made;
}

std::shared_ptr<const Analysis> Analyse(const std::string& input, const TPruneOptions& options,
                                        ProgressObserver* progress, AnalyseFor wanted) {
    // A large file is read in parts at the same time, one for each processor; a stream, a small
    // file and a file whose parts cannot be read alone are read whole.
    if (std::shared_ptr<const PartedInput> whole = OpenPartedFile(input)) {
        std::shared_ptr<Analysis> made = BeginAnalysis(options);
        Analysis& a = *made;
        std::optional<PartsRead> read;
        try {
            const std::vector<uint64_t> bounds =
                RecordBoundaries(*whole, Processors(), kMinPartBytes);
            read = AnalyseInParts(whole, bounds, options, progress, a.allPersons_, a.livingPersons_,
                                  a.cautions_, a.familyMembersKept_ ? &a.familyMembers_ : nullptr,
                                  wanted.review ? &a.extras_ : nullptr);
        } catch (const Error& e) {
            if (e.Which() == Error::Kind::Cancelled) {
                throw;
            }
            // (The whole read below meets the same failure and reports it as it always has.)
        }
        if (read) {
            a.characterSet_ = read->characterSet;
            a.read_ = std::move(read->input);
            a.encoding_ = TextEncoding::Bytes;
            a.readWarnings_ = std::move(read->warnings);
            a.readWarningCount_ = read->warningCount;
            a.offsetsInFile_ = wanted.review;
            if (a.offsetsInFile_) {
                a.blocks_ = std::move(read->blocks);
            }
            return made;
        }
    }

    std::shared_ptr<Analysis> made = BeginAnalysis(options);
    Analysis& a = *made;
    TReadGed reader(OpenInputFile(input));
    AnalysisPass pass(options, progress);
    if (a.familyMembersKept_) {
        pass.KeepFamilyMembers(&a.familyMembers_);
    }
    if (wanted.review) {
        pass.KeepRecordExtras(&a.extras_);
    }
    pass.Run(reader, a.allPersons_, a.livingPersons_, a.cautions_);
    a.characterSet_ = pass.CharacterSet();
    a.read_ = AnalysedInput::Of(reader);
    a.encoding_ = reader.Encoding();
    a.readWarnings_ = reader.Warnings();
    a.readWarningCount_ = reader.WarningCount();
    a.offsetsInFile_ = wanted.review && reader.Encoding() == TextEncoding::Bytes;
    if (a.offsetsInFile_) {
        a.blocks_ = reader.BlockFingerprints();
    }
    return made;
}

}  // namespace kinshade
