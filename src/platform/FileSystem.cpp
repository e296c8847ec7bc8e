#include "platform/FileSystem.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include <fmt/format.h>

#include "platform/Error.h"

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

std::unique_ptr<OutputFile> OpenForWriting(const std::string& path, int flags,
                                           const struct stat* model = nullptr) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | flags, 0666);
    if (fd < 0) {
        throw Error(path, "cannot create the file: " + SystemReason(errno));
    }
    auto file = std::make_unique<PosixOutputFile>(path, fd);
    if (model != nullptr) {
        // The group first: changing it may clear set-id bits that the mode then puts back.
        // Another group is not always allowed (not a member of it), which is no failure.
        if (::fchown(fd, static_cast<uid_t>(-1), model->st_gid) != 0 && errno != EPERM) {
            throw Error(path, "cannot set the file's group: " + SystemReason(errno));
        }
        if (::fchmod(fd, model->st_mode & 07777) != 0) {
            throw Error(path, "cannot set the file's permissions: " + SystemReason(errno));
        }
    }
    return file;
}

bool Identity(const std::string& path, struct stat& info) {
    return ::stat(path.c_str(), &info) == 0;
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
        if (::syscall(SYS_renameat2, AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(),
                      RENAME_NOREPLACE) == 0) {
            return true;
        }
        if (errno != EINVAL && errno != ENOSYS) {
            return false;
        }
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
        std::string folder = std::filesystem::path(path).parent_path().string();
        int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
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
