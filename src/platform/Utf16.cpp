/*
 * Turns UTF-16 input into UTF-8 as it is read, and UTF-8 output into UTF-16 as it is written.
 * DecodeUtf16 takes up to two bytes to choose the form and hands them to a wrapper that owns the
 * source: one replays them and passes the rest on, the other decodes them with what follows. The
 * encoding it reports can be given to EncodeAs to write the same form again. Both converters carry
 * state between calls, since a chunk or a Write may end inside a character; one still incomplete
 * is refused at the end of input or in Close.
 */
#include "platform/Utf16.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/Error.h"
#include "platform/Text.h"

namespace kinshade {

namespace {

// Raw bytes asked for per decoding step. Their UTF-8 can be half as long again, as a two-byte unit
// gives up to three bytes.
constexpr size_t kChunk = size_t{1} << 16;

// A source made of another: the file, its name and its fingerprint stay the other's.
class InputOver : public InputSource {
public:
    explicit InputOver(std::unique_ptr<InputSource> input)
        : InputSource(false), input_(std::move(input)) {}

    uint64_t Fingerprint() const override { return input_->Fingerprint(); }
    const std::vector<uint64_t>& BlockFingerprints() const override {
        return input_->BlockFingerprints();
    }
    const InputSource& Origin() const override { return input_->Origin(); }
    // The size of the source underneath, not of the text delivered: decoded ASCII text comes out
    // at half of it.
    uint64_t Size() const override { return input_->Size(); }
    const std::string& Name() const override { return input_->Name(); }
    std::optional<FileIdentity> Identity() const override { return input_->Identity(); }
    bool IsRegularFile() const override { return input_->IsRegularFile(); }

protected:
    std::unique_ptr<InputSource> input_;
};

// Passes the input on, the bytes looked at first included.
class PeekedInput : public InputOver {
public:
    PeekedInput(std::unique_ptr<InputSource> input, std::string peeked)
        : InputOver(std::move(input)), peeked_(std::move(peeked)) {}

protected:
    // A call that hands out peeked bytes returns only those, even if more were asked for; the
    // input itself is read from the next call on.
    size_t ReadSome(char* data, size_t size) override {
        if (offset_ < peeked_.size()) {
            size_t count = std::min(size, peeked_.size() - offset_);
            std::memcpy(data, peeked_.data() + offset_, count);
            offset_ += count;
            return count;
        }
        return input_->Read(data, size);
    }

private:
    std::string peeked_;
    size_t offset_ = 0;
};

// UTF-16 read as UTF-8, a chunk at a time.
class Utf16Input : public InputOver {
public:
    Utf16Input(std::unique_ptr<InputSource> input, std::string peeked, bool bigEndian)
        : InputOver(std::move(input)), raw_(std::move(peeked)), bigEndian_(bigEndian) {}

protected:
    size_t ReadSome(char* data, size_t size) override {
        // One step may yield no text before the end, for example when it reads a single byte or
        // only a high surrogate. Returning 0 then would look like the end of the input, so it goes
        // on.
        while (decoded_.size() - taken_ == 0 && !finished_) {
            Decode();
        }
        size_t count = std::min(size, decoded_.size() - taken_);
        std::memcpy(data, decoded_.data() + taken_, count);
        taken_ += count;
        return count;
    }

private:
    [[noreturn]] void Invalid() const { throw Error(input_->Name(), "not valid UTF-16"); }

    void Decode() {
        decoded_.clear();
        taken_ = 0;
        // What is left in front, the peeked bytes at first and later perhaps an odd byte, is
        // joined to the new chunk, so a unit split between two reads comes out whole.
        size_t have = raw_.size();
        raw_.resize(have + kChunk);
        size_t got = input_->Read(raw_.data() + have, kChunk);
        raw_.resize(have + got);
        // The loop below still runs after this, so a file of just the two peeked bytes is decoded
        // too.
        if (got == 0) {
            finished_ = true;
        }
        size_t i = 0;
        for (; i + 1 < raw_.size(); i += 2) {
            auto first = static_cast<unsigned char>(raw_[i]);
            auto second = static_cast<unsigned char>(raw_[i + 1]);
            char16_t unit = bigEndian_ ? static_cast<char16_t>(first << 8 | second)
                                       : static_cast<char16_t>(second << 8 | first);
            // The high half may come from the previous chunk; only a low surrogate may follow it.
            if (pendingHigh_ != 0) {
                if (unit < 0xDC00 || unit > 0xDFFF) {
                    Invalid();
                }
                // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600.
                AppendUtf8(decoded_, 0x10000 + ((pendingHigh_ - 0xD800) << 10) + (unit - 0xDC00));
                pendingHigh_ = 0;
            } else if (unit >= 0xD800 && unit <= 0xDBFF) {
                pendingHigh_ = unit;
            } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
                Invalid();
            } else {
                // A byte-order mark takes this path like any other unit: U+FEFF becomes EF BB BF.
                AppendUtf8(decoded_, unit);
            }
        }
        raw_.erase(0, i);
        if (finished_ && (!raw_.empty() || pendingHigh_ != 0)) {
            Invalid();  // an odd byte, or a surrogate without its pair
        }
    }

    std::string raw_;  // bytes read and not decoded yet (at most one)
    bool bigEndian_;
    // A high surrogate waiting for its low half; 0 means none, as 0 is no surrogate.
    char16_t pendingHigh_ = 0;
    std::string decoded_;
    size_t taken_ = 0;
    bool finished_ = false;
};

// UTF-8 written as UTF-16.
class Utf16Output : public OutputFile {
public:
    Utf16Output(std::unique_ptr<OutputFile> file, bool bigEndian)
        : file_(std::move(file)), bigEndian_(bigEndian) {}

    // The whole piece is encoded before the file sees it, so a piece that raises an error writes
    // none of its own bytes.
    void Write(const char* data, size_t size) override {
        encoded_.clear();
        for (size_t i = 0; i < size; ++i) {
            Take(static_cast<unsigned char>(data[i]));
        }
        file_->Write(encoded_.data(), encoded_.size());
    }
    void Sync() override { file_->Sync(); }
    void Close() override {
        // A character may continue in the next Write, so only here is a missing byte known to be
        // missing.
        if (needed_ != 0) {
            Unwritable();
        }
        file_->Close();
    }
    const std::string& Path() const override { return file_->Path(); }

private:
    [[noreturn]] void Unwritable() const {
        throw Error(file_->Path(), "the text is not valid UTF-8 and cannot be written as UTF-16");
    }
    void Unit(char16_t unit) {
        char high = static_cast<char>(unit >> 8);
        char low = static_cast<char>(unit & 0xFF);
        encoded_ += bigEndian_ ? high : low;
        encoded_ += bigEndian_ ? low : high;
    }
    // Feeds one byte. needed_ and code_ hold a character begun earlier, and its units are written
    // once its last byte is in.
    void Take(unsigned char byte) {
        if (needed_ == 0) {
            if (byte < 0x80) {
                Unit(byte);
                return;
            }
            // Bytes 0x80 to 0xBF get 0: they continue a character, but none has begun.
            needed_ = byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : byte >= 0xC0 ? 1 : 0;
            if (needed_ == 0 || byte > 0xF4) {
                Unwritable();
            }
            // Keeps the lead's payload bits: for E2, needed_ is 2, the mask 0x0F and code_ 2.
            code_ = byte & (0x3F >> needed_);
            return;
        }
        if ((byte & 0xC0) != 0x80) {
            Unwritable();
        }
        code_ = code_ << 6 | (byte & 0x3F);
        if (--needed_ == 0) {
            // Beyond 16 bits a pair is needed: U+1F600 leaves 0xF600, which gives D83D and DE00.
            if (code_ >= 0x10000) {
                Unit(static_cast<char16_t>(0xD800 + ((code_ - 0x10000) >> 10)));
                Unit(static_cast<char16_t>(0xDC00 + ((code_ - 0x10000) & 0x3FF)));
            } else {
                Unit(static_cast<char16_t>(code_));
            }
        }
    }

    std::unique_ptr<OutputFile> file_;
    bool bigEndian_;
    int needed_ = 0;  // continuation bytes still to come
    char32_t code_ = 0;
    std::string encoded_;
};

}  // namespace

std::unique_ptr<InputSource> DecodeUtf16(std::unique_ptr<InputSource> input,
                                         TextEncoding& encoding) {
    std::string peeked(2, '\0');
    size_t got = 0;
    // Read may return fewer bytes than asked for; only 0 ends the input, so a file of one byte or
    // none stops here.
    while (got < 2) {
        size_t n = input->Read(peeked.data() + got, 2 - got);
        if (n == 0) {
            break;
        }
        got += n;
    }
    peeked.resize(got);
    auto byte = [&](size_t i) { return static_cast<unsigned char>(peeked[i]); };
    bool bigEndian = false;
    // The marks are tested before the NUL rule, which relies on the text starting with an ASCII
    // character: "A" is 00 41 in big-endian and 41 00 in little-endian.
    if (got == 2 && byte(0) == 0xFE && byte(1) == 0xFF) {
        bigEndian = true;
    } else if (got == 2 && byte(0) == 0xFF && byte(1) == 0xFE) {
        bigEndian = false;
    } else if (got >= 1 && byte(0) == 0) {
        bigEndian = true;
    } else if (got == 2 && byte(1) == 0) {
        bigEndian = false;
    } else {
        encoding = TextEncoding::Bytes;
        return std::make_unique<PeekedInput>(std::move(input), std::move(peeked));
    }
    encoding = bigEndian ? TextEncoding::Utf16BigEndian : TextEncoding::Utf16LittleEndian;
    // The mark, if any, is still in peeked and is decoded with the text.
    return std::make_unique<Utf16Input>(std::move(input), std::move(peeked), bigEndian);
}

std::unique_ptr<OutputFile> EncodeAs(TextEncoding encoding, std::unique_ptr<OutputFile> file) {
    if (encoding == TextEncoding::Bytes) {
        return file;
    }
    return std::make_unique<Utf16Output>(std::move(file), encoding == TextEncoding::Utf16BigEndian);
}

}  // namespace kinshade
