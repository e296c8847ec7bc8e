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
    PosixOutputFile(std::string path, int fd) : path_(std::move(path)), fd_(fd) {}
    ~PosixOutputFile() override {
        if (fd_ >= 0) {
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
        if (::fsync(fd_) != 0) {
            Fail("cannot flush the file to the disk");
        }
    }

    void Close() override {
        int fd = fd_;
        fd_ = -1;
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
};

std::unique_ptr<OutputFile> OpenForWriting(const std::string& path, int flags) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | flags, 0666);
    if (fd < 0) {
        throw Error(path, "cannot create the file: " + SystemReason(errno));
    }
    return std::make_unique<PosixOutputFile>(path, fd);
}

bool Identity(const std::string& path, struct stat& info) {
    return ::stat(path.c_str(), &info) == 0;
}

class PosixFileSystem : public FileSystem {
public:
    std::unique_ptr<OutputFile> Create(const std::string& path) override {
        return OpenForWriting(path, O_CREAT | O_TRUNC);
    }

    std::unique_ptr<OutputFile> CreateFresh(const std::string& path) override {
        if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
            throw Error(path, "cannot remove the old file: " + SystemReason(errno));
        }
        return OpenForWriting(path, O_CREAT | O_EXCL | O_NOFOLLOW);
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

    void SyncFolderOf(const std::string& path) override {
        std::string folder = std::filesystem::path(path).parent_path().string();
        int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd >= 0) {
            ::fsync(fd);
            ::close(fd);
        }
    }
};

}  // namespace

FileSystem& RealFileSystem() {
    static PosixFileSystem system;
    return system;
}

}  // namespace kinshade
