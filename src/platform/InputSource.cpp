#include "platform/InputSource.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/Error.h"

namespace kinshade {

namespace {

class FileInput : public InputSource {
public:
    explicit FileInput(const std::string& path) : path_(path) {
        fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd_ < 0) {
            throw Error(path, "cannot open the file: " + SystemReason(errno));
        }
        struct stat info {};
        if (::fstat(fd_, &info) != 0) {
            int err = errno;
            ::close(fd_);
            throw Error(path, "cannot read the file: " + SystemReason(err));
        }
        if (S_ISDIR(info.st_mode)) {
            ::close(fd_);
            throw Error(path, "is a folder, not a GEDCOM file");
        }
        size_ = S_ISREG(info.st_mode) ? static_cast<uint64_t>(info.st_size) : 0;
    }
    ~FileInput() override { ::close(fd_); }
    FileInput(const FileInput&) = delete;
    FileInput& operator=(const FileInput&) = delete;

    size_t Read(char* data, size_t size) override {
        for (;;) {
            ssize_t got = ::read(fd_, data, size);
            if (got >= 0) {
                return static_cast<size_t>(got);
            }
            if (errno != EINTR) {
                throw Error(path_, "cannot read the file: " + SystemReason(errno));
            }
        }
    }
    uint64_t Size() const override { return size_; }
    const std::string& Name() const override { return path_; }

private:
    std::string path_;
    int fd_ = -1;
    uint64_t size_ = 0;
};

class BufferInput : public InputSource {
public:
    BufferInput(std::string name, std::string bytes)
        : name_(std::move(name)), bytes_(std::move(bytes)) {}

    size_t Read(char* data, size_t size) override {
        size_t count = std::min(size, bytes_.size() - position_);
        std::memcpy(data, bytes_.data() + position_, count);
        position_ += count;
        return count;
    }
    uint64_t Size() const override { return bytes_.size(); }
    const std::string& Name() const override { return name_; }

private:
    std::string name_;
    std::string bytes_;
    size_t position_ = 0;
};

}  // namespace

std::unique_ptr<InputSource> OpenInputFile(const std::string& path) {
    return std::make_unique<FileInput>(path);
}

std::unique_ptr<InputSource> MemoryInput(std::string name, std::string bytes) {
    return std::make_unique<BufferInput>(std::move(name), std::move(bytes));
}

}  // namespace kinshade
