#include "passes/AnalysedInput.h"

#include <fmt/format.h>

#include "platform/Error.h"

namespace kinshade {

namespace {

[[noreturn]] void Changed(const std::string& path) {
    throw Error(Error::Kind::InputChanged,
                fmt::format("{} changed since it was analysed; analyse it again", path));
}

}  // namespace

AnalysedInput AnalysedInput::Of(const TReadGed& input) {
    return AnalysedInput{input.FileName(), input.Identity(), input.Fingerprint(),
                         input.BytesRead()};
}

void AnalysedInput::CheckOpened(const TReadGed& input) const {
    if (!Identity || input.Identity() != Identity) {
        Changed(Path);
    }
}

void AnalysedInput::CheckRead(const TReadGed& input) const {
    if (input.BytesRead() != Bytes || input.Fingerprint() != Fingerprint) {
        Changed(Path);
    }
}

void AnalysedInput::CheckName() const {
    if (!Identity || IdentityOf(Path) != Identity) {
        Changed(Path);
    }
}

void AnalysedInput::CheckMovedTo(const std::string& movedTo) const {
    std::optional<FileIdentity> now = IdentityOf(movedTo);
    if (!Identity || !now || !now->SameContentsAs(*Identity)) {
        Changed(Path);
    }
}

}  // namespace kinshade
