#pragma once

#include <cstdint>
#include <string>

namespace kinshade {

// Told when a pass starts and ends and how far it has got: the wizard turns this into the hourglass
// and a progress dialog. Every Begin is followed by exactly one End, errors included.
class ProgressObserver {
public:
    virtual ~ProgressObserver() = default;
    // totalBytes is the size of the file being read (0 when unknown).
    virtual void Begin(const std::string& what, uint64_t totalBytes) = 0;
    virtual void Advance(uint64_t bytesDone) = 0;
    virtual void End() = 0;
    // Asked between lines (from the thread the pass runs on): true stops the pass with an error of
    // the kind Cancelled; a pass that writes removes what it wrote, and the input stays as it was.
    virtual bool CancelRequested() { return false; }
};

// Begin on construction, End on destruction; a null observer is allowed.
class BusyScope {
public:
    BusyScope(ProgressObserver* observer, const std::string& what, uint64_t totalBytes)
        : observer_(observer) {
        if (observer_ != nullptr) {
            observer_->Begin(what, totalBytes);
        }
    }
    ~BusyScope() {
        if (observer_ != nullptr) {
            observer_->End();
        }
    }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

    void Advance(uint64_t bytesDone) {
        if (observer_ != nullptr) {
            observer_->Advance(bytesDone);
        }
    }
    bool CancelRequested() const { return observer_ != nullptr && observer_->CancelRequested(); }

private:
    ProgressObserver* observer_;
};

}  // namespace kinshade
