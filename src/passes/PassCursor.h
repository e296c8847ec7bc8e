#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "gedcom/ReadGed.h"
#include "passes/Progress.h"
#include "platform/Error.h"

namespace kinshade {

// What the parts of one pass, read at the same time, share: how many bytes the parts other than
// the first have read, and the word to stop (the user cancelled, or a part failed).
struct SharedProgress {
    std::atomic<uint64_t> othersBytes{0};
    std::atomic<bool> stop{false};
    std::atomic<bool> cancelled{false};
};

// The reader of one pass with its more-lines flag, telling the progress observer how far the
// pass has got. Every step of a pass advances through it.
class PassCursor {
public:
    PassCursor(TReadGed& reader, ProgressObserver* progress, const std::string& step)
        : reader_(reader), busy_(progress, step, reader.FileSize()) {}
    // The cursor of one part of a pass read in parts: the first part tells the observer about
    // all of them (of totalBytes); the others only add what they have read.
    PassCursor(TReadGed& reader, ProgressObserver* progress, const std::string& step,
               SharedProgress& shared, bool first, uint64_t totalBytes)
        : reader_(reader),
          busy_(first ? progress : nullptr, step, totalBytes),
          shared_(&shared),
          first_(first) {}

    // Makes the next line current and sets the flag from the result.
    void Advance() {
        more_ = reader_.NextLine();
        if (++linesSinceReport_ >= kLinesPerReport) {
            linesSinceReport_ = 0;
            Report();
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

    void Report() {
        if (shared_ == nullptr) {
            busy_.Advance(reader_.BytesRead());
            if (busy_.CancelRequested()) {
                throw Error(Error::Kind::Cancelled, "Cancelled");
            }
            return;
        }
        if (!first_) {
            shared_->othersBytes += reader_.BytesRead() - reported_;
            reported_ = reader_.BytesRead();
        } else {
            busy_.Advance(reader_.BytesRead() + shared_->othersBytes);
            if (busy_.CancelRequested()) {
                shared_->cancelled = true;
                shared_->stop = true;
            }
        }
        if (shared_->stop) {
            throw Error(Error::Kind::Cancelled, "Cancelled");
        }
    }

    TReadGed& reader_;
    BusyScope busy_;
    SharedProgress* shared_ = nullptr;
    bool first_ = true;
    uint64_t reported_ = 0;
    bool more_ = false;
    uint64_t linesSinceReport_ = 0;
};

}  // namespace kinshade
