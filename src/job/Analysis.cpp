#include "job/Analysis.h"

#include "gedcom/ReadGed.h"
#include "platform/InputSource.h"

namespace kinshade {

std::shared_ptr<const Analysis> Analyse(const std::string& input, const TPruneOptions& options,
                                        ProgressObserver* progress, AnalyseFor wanted) {
    std::shared_ptr<Analysis> made(new Analysis());
    Analysis& a = *made;
    a.options_ = options;
    std::unique_ptr<InputSource> source = OpenInputFile(input);
    if (wanted.review) {
        source->KeepBlockFingerprints();
    }
    TReadGed reader(std::move(source));
    AnalysisPass pass(options, progress);
    a.familyMembersKept_ = !options.KeepsLiving();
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
