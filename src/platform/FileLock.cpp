#include "platform/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "platform/Error.h"

namespace kinshade {

std::unique_ptr<FileLock> FileLock::TryLock(const std::string& path) {
    // Without blocking: opening a pipe for reading would wait for a writer.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        throw Error(path, "cannot open the file: " + SystemReason(errno));
    }
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        int err = errno;
        if (err == EINTR) {
            continue;
        }
        ::close(fd);
        if (err == EWOULDBLOCK) {
            return nullptr;
        }
        throw Error(path, "cannot lock the file: " + SystemReason(err));
    }
    return std::unique_ptr<FileLock>(new FileLock(fd));
}

FileLock::~FileLock() {
    ::close(fd_);  // which releases the lock
}

}  // namespace kinshade
