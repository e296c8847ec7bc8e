#pragma once

#include <string>

namespace kinshade {

// Makes SIGINT, SIGTERM and SIGHUP end the process with 128 + the signal's number after removing
// the temporary file being written, if any, and makes a write past the file-size limit fail as an
// error (SIGXFSZ ignored) instead of ending the process. Called once at the start of a program.
void InstallInterruptCleanup();

// While it lives, an interrupt removes the file at path: a partial temporary file is never left
// behind. One at a time.
class RemoveOnInterrupt {
public:
    explicit RemoveOnInterrupt(const std::string& path);
    ~RemoveOnInterrupt();
    RemoveOnInterrupt(const RemoveOnInterrupt&) = delete;
    RemoveOnInterrupt& operator=(const RemoveOnInterrupt&) = delete;
};

}  // namespace kinshade
