#pragma once

#include <cstdint>
#include <string>

#include "gedcom/ReadGed.h"
#include "passes/Progress.h"
#include "platform/Error.h"

namespace kinshade {

// The reader of one pass with its more-lines flag, telling the progress observer how far the
// pass has got. Every step of a pass advances through it.
class PassCursor {
public:
    PassCursor(TReadGed& reader, ProgressObserver* progress, const std::string& step)
        : reader_(reader), busy_(progress, step, reader.FileSize()) {}

    // Makes the next line current and sets the flag from the result.
    void Advance() {
        more_ = reader_.NextLine();
        if (++linesSinceReport_ >= kLinesPerReport) {
            linesSinceReport_ = 0;
            busy_.Advance(reader_.BytesRead());
            if (busy_.CancelRequested()) {
                throw Error(Error::Kind::Cancelled, "Cancelled");
            }
        }
    }
    // True while the reader stands on a line.
    bool More() const { return more_; }
    // True while the reader stands on a line below the record header (level above 0).
    bool InRecord() const { return more_ && reader_.Level() > 0; }

    TReadGed& Reader() const { return reader_; }

private:
    // How many lines a pass reads between two progress reports (and looks for a cancel).
    static constexpr uint64_t kLinesPerReport = 1 << 14;

    TReadGed& reader_;
    BusyScope busy_;
    bool more_ = false;
    uint64_t linesSinceReport_ = 0;
};

}  // namespace kinshade
