#include "passes/AnalysisInParts.h"

#include <exception>
#include <future>

#include "gedcom/ReadGed.h"
#include "passes/PassCursor.h"
#include "platform/Error.h"

namespace kinshade {

namespace {

// One part of the file with what its pass digests. The first part's pass digests into the lists
// of the whole analysis; the others into their own.
struct Part {
    std::unique_ptr<TReadGed> reader;
    std::unique_ptr<AnalysisPass> pass;
    std::unique_ptr<PersonList> persons;
    FamilyMemberIndex members;
    RecordExtras extras;
    std::exception_ptr failure;
};

void DigestPart(Part& part, bool first, PersonList& persons, size_t expected,
                ProgressObserver* progress, SharedProgress& shared, uint64_t totalBytes) {
    try {
        PassCursor cursor(*part.reader, progress, "Analysing", shared, first, totalBytes);
        part.pass->DigestPart(cursor, persons, expected, first);
    } catch (...) {
        part.failure = std::current_exception();
        shared.stop = true;
    }
}

}  // namespace

std::optional<PartsRead> AnalyseInParts(const std::shared_ptr<const PartedInput>& whole,
                                        const std::vector<uint64_t>& bounds,
                                        const TPruneOptions& options, ProgressObserver* progress,
                                        PersonList& allPersons, TLivingList& livingPersons,
                                        CautionList& cautions, FamilyMemberIndex* members,
                                        RecordExtras* extras) {
    if (bounds.size() < 3) {
        return std::nullopt;
    }
    std::vector<Part> parts(bounds.size() - 1);
    for (size_t i = 0; i < parts.size(); ++i) {
        Part& part = parts[i];
        const bool first = i == 0;
        part.reader = std::make_unique<TReadGed>(PartOf(whole, bounds[i], bounds[i + 1]));
        if (part.reader->Encoding() != TextEncoding::Bytes) {
            return std::nullopt;  // read as UTF-8, whose lines the cuts do not know
        }
        part.pass = std::make_unique<AnalysisPass>(options, first ? progress : nullptr);
        if (members != nullptr) {
            part.pass->KeepFamilyMembers(first ? members : &part.members);
        }
        if (extras != nullptr) {
            part.pass->KeepRecordExtras(first ? extras : &part.extras);
        }
        if (!first) {
            part.persons = std::make_unique<PersonList>();
        }
    }

    SharedProgress shared;
    std::vector<std::future<void>> others;
    try {
        for (size_t i = 1; i < parts.size(); ++i) {
            Part& part = parts[i];
            others.push_back(std::async(std::launch::async, [&part, &shared] {
                DigestPart(part, false, *part.persons, ExpectedIndividuals(part.reader->FileSize()),
                           nullptr, shared, 0);
            }));
        }
    } catch (const std::system_error&) {
        shared.stop = true;  // no thread for a part: the file is read whole
    }
    if (!shared.stop) {
        DigestPart(parts[0], true, allPersons, ExpectedIndividuals(whole->Size()), progress, shared,
                   whole->Size());
    }
    for (auto& other : others) {
        other.wait();
    }
    if (shared.cancelled) {
        throw Error(Error::Kind::Cancelled, "Cancelled");
    }
    if (others.size() + 1 < parts.size()) {
        return std::nullopt;
    }
    for (const Part& part : parts) {
        if (part.failure) {
            return std::nullopt;
        }
    }

    AnalysisPass& pass = *parts[0].pass;
    PartsRead read;
    uint64_t lineBase = 0;
    uint64_t bytes = 0;
    std::vector<const InputSource*> sources;
    for (size_t i = 0; i < parts.size(); ++i) {
        Part& part = parts[i];
        if (lineBase > UINT32_MAX) {
            return std::nullopt;  // line numbers that the digests cannot hold
        }
        if (i > 0 && !pass.Join(*part.pass, std::move(part.persons), allPersons,
                                static_cast<uint32_t>(lineBase), bounds[i])) {
            return std::nullopt;
        }
        for (const ReadWarning& warning : part.reader->Warnings()) {
            if (read.warnings.size() < kMaxKeptReadWarnings) {
                read.warnings.push_back(
                    {warning.line + static_cast<long>(lineBase), warning.message});
            }
        }
        read.warningCount += part.reader->WarningCount();
        lineBase += static_cast<uint64_t>(part.reader->PhysicalLines());
        bytes += part.reader->BytesRead();
        sources.push_back(&part.reader->Input().Origin());
    }
    pass.Finish(whole->Name(), allPersons, livingPersons, cautions);

    read.blocks = InputSource::JoinedBlockFingerprints(sources);
    read.input = AnalysedInput{whole->Name(), whole->Identity(),
                               InputSource::FingerprintOf(read.blocks), bytes};
    read.characterSet = pass.CharacterSet();
    return read;
}

}  // namespace kinshade
