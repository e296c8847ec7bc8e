#pragma once

#include <cstdint>
#include <string>

namespace kinshade {

// Makes SIGINT, SIGTERM and SIGHUP end the process with 128 + the signal's number after removing
// the temporary file being written, if any, and makes a write past the file-size limit fail as an
// error (SIGXFSZ ignored) instead of ending the process. Called once at the start of a program.
void InstallInterruptCleanup();

// While it lives, an interrupt removes the file at path, if the name still leads to the file of
// this device and inode (a file of someone else's that took the name is left alone): a partial
// temporary file is never left behind. One at a time.
class RemoveOnInterrupt {
public:
    RemoveOnInterrupt(const std::string& path, uint64_t device, uint64_t inode);
    ~RemoveOnInterrupt();
    RemoveOnInterrupt(const RemoveOnInterrupt&) = delete;
    RemoveOnInterrupt& operator=(const RemoveOnInterrupt&) = delete;
};

// While it lives, an interrupt waits: a step that must not be cut in two (the renames that put an
// output in place) runs to its end. The interrupt then ends the process when the object goes,
// or at EndIfInterrupted. Without InstallInterruptCleanup it changes nothing.
class HoldInterrupts {
public:
    HoldInterrupts();
    ~HoldInterrupts();
    HoldInterrupts(const HoldInterrupts&) = delete;
    HoldInterrupts& operator=(const HoldInterrupts&) = delete;

    // Ends the process now, as the interrupt would have, when one came while held.
    void EndIfInterrupted();
};

}  // namespace kinshade
