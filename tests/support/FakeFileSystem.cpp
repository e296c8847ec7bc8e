/*
 * Passes file operations on to the real file system, lists them in calls and makes them fail where
 * the public fields ask for it. Create, CreateFresh and a temporary file's Output all hand their
 * file to Wrap, so its writes, syncs and closes come back through File to the owner's limit, hook
 * and list. File and Temporary keep a reference to the FakeFileSystem, which must therefore
 * outlive them.
 */
#include "support/FakeFileSystem.h"

#include "platform/Error.h"
#include "platform/Paths.h"

namespace kinshade::test {

class FakeFileSystem::File : public OutputFile {
public:
    File(std::unique_ptr<OutputFile> inner, FakeFileSystem& owner)
        : inner_(std::move(inner)), owner_(owner) {}
    void Write(const char* data, size_t size) override {
        written_ += static_cast<long>(size);
        // The limit counts per wrapper, and a block that crosses it is refused whole: with a limit
        // of 10, two writes of 6 bytes leave 6 in the file, as the second brings written_ to 12.
        if (owner_.failWriteAfterBytes >= 0 && written_ > owner_.failWriteAfterBytes) {
            throw Error(Path(), "cannot write: No space left on device");
        }
        inner_->Write(data, size);
    }
    void Sync() override {
        owner_.calls.push_back("sync");
        inner_->Sync();
        // Runs after the inner sync has returned, so the hook finds the file already flushed.
        if (owner_.onSync) {
            owner_.onSync();
        }
    }
    void Close() override {
        owner_.calls.push_back("close");
        inner_->Close();
    }
    const std::string& Path() const override { return inner_->Path(); }

private:
    std::unique_ptr<OutputFile> inner_;
    FakeFileSystem& owner_;
    long written_ = 0;
};

std::unique_ptr<OutputFile> FakeFileSystem::Wrap(std::unique_ptr<OutputFile> file) {
    return std::make_unique<File>(std::move(file), *this);
}

std::unique_ptr<OutputFile> FakeFileSystem::Create(const std::string& path) {
    if (readOnly) {
        throw Error("Cannot create " + path + ": Permission denied");
    }
    return Wrap(real_.Create(path));
}

std::unique_ptr<OutputFile> FakeFileSystem::CreateFresh(const std::string& path,
                                                        const std::string& permissionsOf) {
    // Listed before the readOnly check, so a refused creation shows in calls too.
    calls.push_back("create " + std::string(FileNamePart(path)));
    if (readOnly) {
        throw Error("Cannot create " + path + ": Permission denied");
    }
    return Wrap(real_.CreateFresh(path, permissionsOf));
}

// The real temporary file, its output wrapped so that writes fail on demand.
class FakeFileSystem::Temporary : public TemporaryFile {
public:
    Temporary(std::unique_ptr<TemporaryFile> inner, FakeFileSystem& owner)
        : inner_(std::move(inner)), owner_(owner) {}
    const std::string& Path() const override { return inner_->Path(); }
    std::unique_ptr<OutputFile> Output() override { return owner_.Wrap(inner_->Output()); }
    bool StillOwn() const override { return inner_->StillOwn(); }
    void Keep() override { inner_->Keep(); }

private:
    std::unique_ptr<TemporaryFile> inner_;
    FakeFileSystem& owner_;
};

std::unique_ptr<TemporaryFile> FakeFileSystem::CreateTemporary(
    const std::vector<std::string>& names, const std::string& permissionsOf) {
    if (readOnly) {
        throw Error(names.front(), "cannot create the file: Permission denied");
    }
    auto temp = std::make_unique<Temporary>(real_.CreateTemporary(names, permissionsOf), *this);
    // Listed only after creation, since the name comes from the file that was made.
    calls.push_back("create " + std::string(FileNamePart(temp->Path())));
    return temp;
}

bool FakeFileSystem::RenameNoReplace(const std::string& from, const std::string& to) {
    calls.push_back("rename " + std::string(FileNamePart(from)) + " " +
                    std::string(FileNamePart(to)));
    // The counter rises on every call, so 2 lets the first rename through, fails the second and
    // lets the third through. It is at least 1 when compared, so 0 fails none.
    if (++renames_ == failRenameNumber) {
        return false;
    }
    return real_.RenameNoReplace(from, to);
}

}  // namespace kinshade::test
