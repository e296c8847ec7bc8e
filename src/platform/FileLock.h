#pragma once

#include <memory>
#include <string>

namespace kinshade {

// An exclusive advisory lock (flock) on a file, held until the object goes. Two runs over one file
// cannot both hold it, so the second one stops before it writes anything.
class FileLock {
public:
    // The lock, or nullptr when another process holds it. A file that cannot be opened raises
    // Error.
    static std::unique_ptr<FileLock> TryLock(const std::string& path);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    explicit FileLock(int fd) : fd_(fd) {}
    int fd_;
};

}  // namespace kinshade
