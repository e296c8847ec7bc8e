#include "platform/FileSystem.h"

#include <fcntl.h>
#if defined(__linux__)
#include <linux/fs.h>
#endif
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <optional>

#include <fmt/format.h>

#include "platform/Error.h"
#include "platform/Interrupts.h"

namespace kinshade {

namespace {

class PosixOutputFile : public OutputFile {
public:
    // A stream (standard output) is not flushed to a disk: a pipe cannot be.
    PosixOutputFile(std::string path, int fd, bool stream = false)
        : path_(std::move(path)), fd_(fd), stream_(stream) {}
    ~PosixOutputFile() override {
        if (fd_ >= 0 && !stream_) {
            ::close(fd_);
        }
    }

    void Write(const char* data, size_t size) override {
        while (size > 0) {
            ssize_t done = ::write(fd_, data, size);
            if (done < 0) {
                if (errno == EINTR) {
                    continue;
                }
                Fail("cannot write to the file");
            }
            data += done;
            size -= static_cast<size_t>(done);
        }
    }

    void Sync() override {
        if (!stream_ && ::fsync(fd_) != 0) {
            Fail("cannot flush the file to the disk");
        }
    }

    void Close() override {
        int fd = fd_;
        fd_ = -1;
        if (stream_) {
            return;  // standard output stays open for whatever the program writes after
        }
        if (fd >= 0 && ::close(fd) != 0) {
            Fail("cannot close the file");
        }
    }

    const std::string& Path() const override { return path_; }

private:
    [[noreturn]] void Fail(const char* what) const {
        throw Error(path_, fmt::format("{}: {}", what, SystemReason(errno)));
    }

    std::string path_;
    int fd_;
    bool stream_;
};

// Gives the file open at fd the owner, group and permission bits of model, as far as allowed.
void TakePermissions(const std::string& path, int fd, const struct stat& model) {
    // Owner and group first: changing them may clear set-id bits that the mode then puts back.
    // Root gives the file the input's owner, so that it stays readable by whoever owned it;
    // others may only keep their own, and another group is not always allowed (not a member of
    // it), which is no failure.
    if (::fchown(fd, model.st_uid, model.st_gid) != 0) {
        if (errno != EPERM) {
            throw Error(path, "cannot set the file's owner: " + SystemReason(errno));
        }
        if (::fchown(fd, static_cast<uid_t>(-1), model.st_gid) != 0 && errno != EPERM) {
            throw Error(path, "cannot set the file's group: " + SystemReason(errno));
        }
    }
    if (::fchmod(fd, model.st_mode & 07777) != 0) {
        throw Error(path, "cannot set the file's permissions: " + SystemReason(errno));
    }
}

std::unique_ptr<OutputFile> OpenForWriting(const std::string& path, int flags,
                                           const struct stat* model = nullptr) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | flags, 0666);
    if (fd < 0) {
        throw Error(path, "cannot create the file: " + SystemReason(errno));
    }
    auto file = std::make_unique<PosixOutputFile>(path, fd);
    if (model != nullptr) {
        TakePermissions(path, fd, *model);
    }
    return file;
}

bool Identity(const std::string& path, struct stat& info) {
    return ::stat(path.c_str(), &info) == 0;
}

// Whether another process holds a lock on the file that has the name (a run writing it).
bool HeldByAnotherRun(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return false;  // a link, a file we may not read: no run of ours made it
    }
    bool held = false;
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EINTR) {
            held = errno == EWOULDBLOCK;
            break;
        }
    }
    ::close(fd);  // which releases a lock just taken
    return held;
}

[[noreturn]] void ThrowBusy(const std::string& path) {
    throw Error(Error::Kind::InputLocked, fmt::format("{} is being written by another run", path));
}

class PosixTemporaryFile : public TemporaryFile {
public:
    PosixTemporaryFile(std::string path, int fd) : path_(std::move(path)), fd_(fd) {
        struct stat info {};
        ::fstat(fd_, &info);
        device_ = info.st_dev;
        inode_ = info.st_ino;
        cleanup_.emplace(path_, device_, inode_);
    }
    ~PosixTemporaryFile() override {
        if (!kept_ && StillOwn()) {
            ::unlink(path_.c_str());
        }
        cleanup_.reset();
        ::close(fd_);  // which releases the lock
    }
    PosixTemporaryFile(const PosixTemporaryFile&) = delete;
    PosixTemporaryFile& operator=(const PosixTemporaryFile&) = delete;

    const std::string& Path() const override { return path_; }

    std::unique_ptr<OutputFile> Output() override {
        // A second descriptor of the same open file: closing it keeps the lock.
        int fd = ::fcntl(fd_, F_DUPFD_CLOEXEC, 0);
        if (fd < 0) {
            throw Error(path_, "cannot write to the file: " + SystemReason(errno));
        }
        return std::make_unique<PosixOutputFile>(path_, fd);
    }

    bool StillOwn() const override {
        struct stat info {};
        return ::lstat(path_.c_str(), &info) == 0 && info.st_dev == device_ &&
               info.st_ino == inode_;
    }

    void Keep() override {
        kept_ = true;
        cleanup_.reset();
    }

private:
    std::string path_;
    int fd_;
    dev_t device_ = 0;
    ino_t inode_ = 0;
    bool kept_ = false;
    std::optional<RemoveOnInterrupt> cleanup_;
};

// Locks the new file at fd and gives it its permissions; closes fd on failure.
void PrepareTemporary(const std::string& path, int fd, const struct stat* model) {
    try {
        while (::flock(fd, LOCK_EX) != 0) {
            if (errno != EINTR) {
                throw Error(path, "cannot lock the file: " + SystemReason(errno));
            }
        }
        if (model != nullptr) {
            TakePermissions(path, fd, *model);
        }
    } catch (...) {
        ::close(fd);
        throw;
    }
}

std::string FolderOf(const std::string& path) {
    std::string folder = std::filesystem::path(path).parent_path().string();
    return folder.empty() ? "." : folder;
}

// An unnamed file in the folder of path (-1 where the file system has none), so that the file is
// locked before a name leads to it.
int OpenUnnamed(const std::string& path) {
#ifdef O_TMPFILE
    if (::access("/proc/self/fd", X_OK) != 0) {
        return -1;  // no way to give it a name
    }
    int fd = ::open(FolderOf(path).c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
        return -1;
    }
    if (fd < 0) {
        throw Error(path, "cannot create the file: " + SystemReason(errno));
    }
    return fd;
#else
    (void)path;
    return -1;
#endif
}

std::unique_ptr<TemporaryFile> CreateNamed(const std::vector<std::string>& names,
                                           const struct stat* model) {
    for (const std::string& name : names) {
        int fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0) {
            // (Here the name leads to a file not yet locked, for as long as two calls take.)
            PrepareTemporary(name, fd, model);
            return std::make_unique<PosixTemporaryFile>(name, fd);
        }
        if (errno != EEXIST) {
            throw Error(name, "cannot create the file: " + SystemReason(errno));
        }
        if (HeldByAnotherRun(name)) {
            ThrowBusy(name);
        }
    }
    throw Error(names.back(), "cannot create the file: every temporary name is taken");
}

std::unique_ptr<TemporaryFile> LinkUnnamed(int fd, const std::vector<std::string>& names) {
    std::string self = fmt::format("/proc/self/fd/{}", fd);
    for (const std::string& name : names) {
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            return std::make_unique<PosixTemporaryFile>(name, fd);
        }
        int err = errno;
        if (err != EEXIST) {
            ::close(fd);
            throw Error(name, "cannot create the file: " + SystemReason(err));
        }
        if (HeldByAnotherRun(name)) {
            ::close(fd);
            ThrowBusy(name);
        }
    }
    ::close(fd);
    throw Error(names.back(), "cannot create the file: every temporary name is taken");
}

class PosixFileSystem : public FileSystem {
public:
    using FileSystem::CreateFresh;
    std::unique_ptr<OutputFile> Create(const std::string& path) override {
        return OpenForWriting(path, O_CREAT | O_TRUNC);
    }

    std::unique_ptr<OutputFile> CreateFresh(const std::string& path,
                                            const std::string& permissionsOf) override {
        struct stat model {};
        if (!permissionsOf.empty() && ::stat(permissionsOf.c_str(), &model) != 0) {
            throw Error(permissionsOf,
                        "cannot read the file's permissions: " + SystemReason(errno));
        }
        if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
            throw Error(path, "cannot remove the old file: " + SystemReason(errno));
        }
        return OpenForWriting(path, O_CREAT | O_EXCL | O_NOFOLLOW,
                              permissionsOf.empty() ? nullptr : &model);
    }

    std::unique_ptr<TemporaryFile> CreateTemporary(const std::vector<std::string>& names,
                                                   const std::string& permissionsOf) override {
        if (names.empty()) {
            throw Error("no name for a temporary file");
        }
        struct stat model {};
        if (!permissionsOf.empty() && ::stat(permissionsOf.c_str(), &model) != 0) {
            throw Error(permissionsOf,
                        "cannot read the file's permissions: " + SystemReason(errno));
        }
        const struct stat* modelOrNone = permissionsOf.empty() ? nullptr : &model;
        int unnamed = OpenUnnamed(names.front());
        if (unnamed < 0) {
            return CreateNamed(names, modelOrNone);
        }
        PrepareTemporary(names.front(), unnamed, modelOrNone);
        return LinkUnnamed(unnamed, names);
    }

    FileKind KindOf(const std::string& path) override {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0) {
            return FileKind::Missing;
        }
        if (S_ISREG(info.st_mode)) {
            return FileKind::Regular;
        }
        return S_ISLNK(info.st_mode) ? FileKind::SymbolicLink : FileKind::Other;
    }

    std::optional<FileStatus> StatusOf(const std::string& path) override {
        struct stat info {};
        if (::stat(path.c_str(), &info) != 0) {
            return std::nullopt;
        }
        return FileStatus{S_ISREG(info.st_mode), S_ISDIR(info.st_mode),
                          static_cast<uint64_t>(info.st_size),
                          static_cast<int64_t>(info.st_mtim.tv_sec)};
    }

    bool Exists(const std::string& path) override {
        struct stat info {};
        return ::lstat(path.c_str(), &info) == 0;
    }

    bool SameFile(const std::string& a, const std::string& b) override {
        struct stat first = {};
        struct stat second = {};
        return Identity(a, first) && Identity(b, second) && first.st_dev == second.st_dev &&
               first.st_ino == second.st_ino;
    }

    bool Remove(const std::string& path) override { return ::unlink(path.c_str()) == 0; }

    bool RenameNoReplace(const std::string& from, const std::string& to) override {
#if defined(__linux__)
        if (::syscall(SYS_renameat2, AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(),
                      RENAME_NOREPLACE) == 0) {
            return true;
        }
        if (errno != EINVAL && errno != ENOSYS) {
            return false;
        }
#endif
        // The file system refuses the flag: a hard link never replaces a name either.
        if (::link(from.c_str(), to.c_str()) == 0) {
            if (::unlink(from.c_str()) == 0) {
                return true;
            }
            ::unlink(to.c_str());
            return false;
        }
        if (errno == EEXIST) {
            return false;
        }
        // No hard links here: check, then rename. Two names of one file (a case-insensitive
        // file system) count as free, since the rename only changes the spelling.
        if (Exists(to) && !SameFile(from, to)) {
            return false;
        }
        return ::rename(from.c_str(), to.c_str()) == 0;
    }

    bool RenameReplace(const std::string& from, const std::string& to) override {
        return ::rename(from.c_str(), to.c_str()) == 0;
    }

    bool SyncFolderOf(const std::string& path) override {
        int fd = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) {
            return false;
        }
        bool synced = ::fsync(fd) == 0;
        ::close(fd);
        return synced;
    }
};

}  // namespace

FileSystem& RealFileSystem() {
    static PosixFileSystem system;
    return system;
}

namespace {

class StringOutput : public OutputFile {
public:
    explicit StringOutput(std::string& sink) : sink_(sink) {}
    void Write(const char* data, size_t size) override { sink_.append(data, size); }
    void Sync() override {}
    void Close() override {}
    const std::string& Path() const override { return name_; }

private:
    std::string& sink_;
    std::string name_ = "memory";
};

}  // namespace

std::unique_ptr<OutputFile> MemoryOutput(std::string& sink) {
    return std::make_unique<StringOutput>(sink);
}

std::unique_ptr<OutputFile> StandardOutput() {
    return std::make_unique<PosixOutputFile>("standard output", STDOUT_FILENO, true);
}

}  // namespace kinshade
