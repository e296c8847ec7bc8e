#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "gedcom/ReadGed.h"
#include "platform/InputSource.h"

namespace kinshade {

// What the analysis read: the file as it was opened and a fingerprint of every byte. The later
// passes of the same run check that they read exactly this, so that nothing saved into the file
// after the review is ever written out under rules that never saw it.
struct AnalysedInput {
    std::string Path;
    std::optional<FileIdentity> Identity;
    uint64_t Fingerprint = 0;
    uint64_t Bytes = 0;

    // The record of an input that has been read to its end.
    static AnalysedInput Of(const TReadGed& input);

    // Raise "FILE changed since it was analysed; analyse it again" when the file a later pass
    // opened is not the one analysed (another file, another size or modification time)...
    void CheckOpened(const TReadGed& input) const;
    // ...when the bytes it read to the end differ...
    void CheckRead(const TReadGed& input) const;
    // ...or when the name now leads to another file or to a changed one.
    void CheckName() const;
    // ...or when the file, renamed to movedTo by this run (which changes its change time), is no
    // longer the one analysed.
    void CheckMovedTo(const std::string& movedTo) const;
};

}  // namespace kinshade
