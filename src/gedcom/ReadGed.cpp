#include "gedcom/ReadGed.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "gedcom/LineSource.h"
#include "platform/Utf16.h"

namespace kinshade {

namespace {

// A file larger than this many read buffers is split on a thread of its own.
constexpr uint64_t kThreadedFromBuffers = 4;
// How many filled batches the splitting thread may hold ready.
constexpr size_t kBatchesAhead = 2;

// A line as the splitter leaves it in a batch, in sixteen bytes: every byte of the records
// crosses from one core to the other. The value follows the tag after one space and the
// identifier comes shortly before it, so one offset places all three. A line that does not fit
// this form is kept whole (wide).
struct alignas(16) LineRecord {
    uint32_t tagOffset;  // in the batch's buffer; for a wide line the index in Batch::wide
    uint32_t valueSize;
    int16_t level;
    uint16_t lineStep;  // physical lines from the batch's line before (0 for its first)
    uint8_t xrefBack;   // from the start of the identifier to the start of the tag
    uint8_t xrefSize;
    uint8_t tagSize;
    uint8_t form;  // kWide, or kWriterForm for a line the writer would give back as it stands
};

constexpr uint8_t kWide = 1;
constexpr uint8_t kWriterForm = 2;

static_assert(sizeof(LineRecord) == 16);

// The records of a batch. They are written once, in order, by the splitting thread and read
// once by the caller's: writing them past the cache keeps the two cores from fighting over
// the cache lines of a recycled batch.
class LineList {
public:
    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    void clear() { size_ = 0; }
    const LineRecord& operator[](size_t i) const { return storage_[i]; }

    void push_back(uint32_t tagOffset, uint32_t valueSize, int16_t level, uint16_t lineStep,
                   uint8_t xrefBack, uint8_t xrefSize, uint8_t tagSize, uint8_t form) {
        if (size_ == storage_.size()) {
            storage_.resize(storage_.empty() ? 4096 : storage_.size() * 2);
        }
        LineRecord* slot = &storage_[size_++];
#if defined(__SSE2__) && defined(__x86_64__)
        // Two 8-byte words made in registers (the record's layout, little-endian): a record
        // made in memory and loaded whole would stall on the store forwarding.
        uint64_t low = tagOffset | uint64_t{valueSize} << 32;
        uint64_t high = uint64_t{static_cast<uint16_t>(level)} | uint64_t{lineStep} << 16 |
                        uint64_t{xrefBack} << 32 | uint64_t{xrefSize} << 40 |
                        uint64_t{tagSize} << 48 | uint64_t{form} << 56;
        auto* words = reinterpret_cast<long long*>(slot);
        _mm_stream_si64(words, static_cast<long long>(low));
        _mm_stream_si64(words + 1, static_cast<long long>(high));
#else
        *slot =
            LineRecord{tagOffset, valueSize, level, lineStep, xrefBack, xrefSize, tagSize, form};
#endif
    }

    // Makes the records written so far visible to another thread that takes the batch.
    static void Publish() {
#if defined(__SSE2__)
        _mm_sfence();
#endif
    }

private:
    std::vector<LineRecord> storage_;
    size_t size_ = 0;
};

}  // namespace

// The lines split from one read buffer, which the batch owns while they are handed out.
struct TReadGed::Batch {
    struct WideLine {
        std::string_view xref, tag, value;
        long lineNumber = 0;
        size_t keptWarnings = 0;   // warnings of this line kept in Batch::warnings
        size_t addedWarnings = 0;  // warnings of this line in all
    };

    LineSource::Buffer buffer;
    LineList lines;
    std::vector<WideLine> wide;
    std::deque<std::string> texts;  // fields of wide lines that are no views into the buffer
    std::vector<ReadWarning> warnings;
    // Where each header line (level 0) begins in the input, in order: a record can be read again
    // from there.
    std::vector<uint64_t> headerOffsets;
    long firstLine = 0;
    uint64_t bytesAtEnd = 0;
    long physicalLinesAtEnd = 0;
    bool last = false;
    std::exception_ptr error;

    void Clear() {
        lines.clear();
        wide.clear();
        texts.clear();
        warnings.clear();
        headerOffsets.clear();
        firstLine = 0;
        bytesAtEnd = 0;
        physicalLinesAtEnd = 0;
        last = false;
        error = nullptr;
    }
};

// Fills batches from a line source, on the caller's thread or on its own.
class TReadGed::Producer : public LineSource::BufferOwner {
public:
    Producer(std::unique_ptr<InputSource> input, size_t bufferSize)
        : source_(std::move(input), bufferSize) {
        source_.SetBufferOwner(this);
    }
    ~Producer() override {
        if (thread_.joinable()) {
            {
                std::lock_guard lock(mutex_);
                stop_ = true;
            }
            changed_.notify_all();
            thread_.join();
        }
    }

    const LineSource& Source() const { return source_; }

    // Splits ahead on a thread of its own; without one (none can be started) the caller's
    // thread splits each batch when it is taken.
    void Start() {
        try {
            thread_ = std::thread([this] { Run(); });
        } catch (const std::system_error&) {
        }
    }

    // The next filled batch.
    std::unique_ptr<Batch> Take() {
        if (!thread_.joinable()) {
            std::unique_ptr<Batch> batch = SpareBatch();
            Fill(*batch);
            return batch;
        }
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return !ready_.empty() || failure_; });
        if (ready_.empty()) {
            std::rethrow_exception(failure_);
        }
        std::unique_ptr<Batch> batch = std::move(ready_.front());
        ready_.pop_front();
        lock.unlock();
        changed_.notify_all();
        return batch;
    }

    // Takes back a batch whose lines are no longer needed.
    void Give(std::unique_ptr<Batch> batch) {
        std::lock_guard lock(mutex_);
        spareBuffers_.push_back(std::move(batch->buffer));
        batch->Clear();
        spareBatches_.push_back(std::move(batch));
    }

private:
    LineSource::Buffer Acquire(size_t size) override {
        LineSource::Buffer buffer;
        {
            std::lock_guard lock(mutex_);
            if (!spareBuffers_.empty()) {
                buffer = std::move(spareBuffers_.back());
                spareBuffers_.pop_back();
            }
        }
        if (buffer.capacity() > 2 * size) {
            buffer = LineSource::Buffer();  // a buffer that held a longer line: let it go
        }
        buffer.reserve(size);  // exactly: a resize alone may take twice the room
        buffer.resize(size);
        return buffer;
    }

    void Retire(LineSource::Buffer&& full) override {
        filling_->buffer = std::move(full);
        retired_ = true;
    }

    std::unique_ptr<Batch> SpareBatch() {
        std::lock_guard lock(mutex_);
        if (spareBatches_.empty()) {
            return std::make_unique<Batch>();
        }
        std::unique_ptr<Batch> batch = std::move(spareBatches_.back());
        spareBatches_.pop_back();
        return batch;
    }

    void Run() {
        try {
            for (;;) {
                {
                    std::unique_lock lock(mutex_);
                    changed_.wait(lock, [this] { return stop_ || ready_.size() < kBatchesAhead; });
                    if (stop_) {
                        return;
                    }
                }
                std::unique_ptr<Batch> batch = SpareBatch();
                Fill(*batch);
                bool last = batch->last;
                {
                    std::lock_guard lock(mutex_);
                    ready_.push_back(std::move(batch));
                }
                changed_.notify_all();
                if (last) {
                    return;
                }
            }
        } catch (...) {
            // No memory for a batch: the caller gets the error once the ready lines are read.
            {
                std::lock_guard lock(mutex_);
                failure_ = std::current_exception();
            }
            changed_.notify_all();
        }
    }

    // Splits lines into the batch until the source moves on to a fresh buffer, or to the end
    // of the file, or to an error (which the batch carries to its place behind its lines).
    void Fill(Batch& batch) {
        filling_ = &batch;
        retired_ = false;
        try {
            if (carry_) {
                // The line that was being read when the last batch took its buffer.
                carry_ = false;
                Record(batch, carryWarnings_);
            }
            for (;;) {
                size_t warningsBefore = source_.WarningCount();
                bool more = source_.NextLine();
                if (retired_) {
                    carry_ = more;
                    carryWarnings_ = warningsBefore;
                    break;
                }
                if (!more) {
                    batch.last = true;
                    batch.buffer = source_.TakeBuffer();
                    break;
                }
                Record(batch, warningsBefore);
            }
        } catch (...) {
            batch.error = std::current_exception();
            batch.last = true;
            if (!retired_) {
                batch.buffer = source_.TakeBuffer();
            }
        }
        batch.bytesAtEnd = source_.BytesRead();
        batch.physicalLinesAtEnd = source_.PhysicalLines();
        filling_ = nullptr;
        LineList::Publish();
    }

    void Record(Batch& batch, size_t warningsBefore) {
        long number = source_.LineNumber();
        if (batch.lines.empty()) {
            batch.firstLine = number;
            lastLine_ = number;
        }
        uint64_t step = static_cast<uint64_t>(number - lastLine_);
        lastLine_ = number;
        std::string_view xref = source_.XRef(), tag = source_.Tag(), value = source_.Value();
        size_t added = source_.WarningCount() - warningsBefore;
        if (source_.Level() == 0) {
            batch.headerOffsets.push_back(source_.LineOffset());
        }
        if (!source_.Joined() && added == 0 && step <= UINT16_MAX) {
            const char* base = source_.BufferData();
            auto tagOffset = static_cast<uint64_t>(tag.data() - base);
            uint64_t xrefBack = xref.empty() ? 0 : static_cast<uint64_t>(tag.data() - xref.data());
            bool fits = tag.size() <= UINT8_MAX && xref.size() <= UINT8_MAX &&
                        xrefBack <= UINT8_MAX &&
                        tagOffset + tag.size() + 1 + value.size() <= UINT32_MAX &&
                        (value.empty() || value.data() == tag.data() + tag.size() + 1);
            if (fits) {
                batch.lines.push_back(
                    static_cast<uint32_t>(tagOffset), static_cast<uint32_t>(value.size()),
                    source_.Level(), static_cast<uint16_t>(step), static_cast<uint8_t>(xrefBack),
                    static_cast<uint8_t>(xref.size()), static_cast<uint8_t>(tag.size()),
                    source_.InWriterForm() ? kWriterForm : 0);
                source_.HoldViews(true);
                return;
            }
        }
        Batch::WideLine line;
        line.lineNumber = source_.LineNumber();
        line.addedWarnings = added;
        const std::vector<ReadWarning>& kept = source_.Warnings();
        for (size_t i = warningsBefore; i < kept.size(); ++i) {
            batch.warnings.push_back(kept[i]);
            ++line.keptWarnings;
        }
        if (source_.Joined()) {
            // Owned copies in the source, replaced by the next line: the batch keeps its own.
            line.xref = batch.texts.emplace_back(xref);
            line.tag = batch.texts.emplace_back(tag);
            line.value = batch.texts.emplace_back(value);
        } else {
            line.xref = xref;
            line.tag = tag;
            line.value = value;
            source_.HoldViews(true);
        }
        batch.lines.push_back(static_cast<uint32_t>(batch.wide.size()), 0, source_.Level(), 0, 0, 0,
                              0, kWide);
        batch.wide.push_back(line);
    }

    LineSource source_;
    Batch* filling_ = nullptr;
    bool retired_ = false;
    bool carry_ = false;
    size_t carryWarnings_ = 0;
    long lastLine_ = 0;  // the line recorded last in the batch being filled

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::unique_ptr<Batch>> ready_;
    std::vector<std::unique_ptr<Batch>> spareBatches_;
    std::vector<LineSource::Buffer> spareBuffers_;
    bool stop_ = false;
    std::exception_ptr failure_;  // the splitting thread ended without a last batch
    std::thread thread_;
};

TReadGed::TReadGed(const std::string& fileName, size_t bufferSize)
    : TReadGed(OpenInputFile(fileName), bufferSize) {}

TReadGed::TReadGed(std::unique_ptr<InputSource> input, size_t bufferSize)
    : fileName_(input->Name()),
      producer_(std::make_unique<Producer>(DecodeUtf16(std::move(input), encoding_), bufferSize)) {
    const LineSource& source = producer_->Source();
    fileSize_ = source.FileSize();
    byteOrderMark_ = source.ByteOrderMark();
    identity_ = source.Input().Identity();
    regularFile_ = source.Input().IsRegularFile();
    bytesConsumed_ = source.BytesRead();
    if (fileSize_ / kThreadedFromBuffers > source.BufferSize()) {
        producer_->Start();
    }
}

TReadGed::~TReadGed() = default;

const InputSource& TReadGed::Input() const {
    return producer_->Source().Input();
}

uint64_t TReadGed::Fingerprint() const {
    return producer_->Source().Input().Fingerprint();
}

const std::vector<uint64_t>& TReadGed::BlockFingerprints() const {
    return producer_->Source().Input().BlockFingerprints();
}

bool TReadGed::NextLine() {
    while (batch_ == nullptr || next_ == batch_->lines.size()) {
        if (!NextBatch()) {
            return false;
        }
    }
    const LineRecord& line = batch_->lines[next_++];
    level_ = line.level;
    if (level_ == 0) {
        recordOffset_ = batch_->headerOffsets[headersTaken_++];
    }
    writerForm_ = line.form == kWriterForm;
    if (line.form != kWide) {
        const char* tag = batch_->buffer.data() + line.tagOffset;
        xref_ = line.xrefSize == 0 ? std::string_view()
                                   : std::string_view(tag - line.xrefBack, line.xrefSize);
        tag_ = std::string_view(tag, line.tagSize);
        value_ = line.valueSize == 0 ? std::string_view()
                                     : std::string_view(tag + line.tagSize + 1, line.valueSize);
        lineNumber_ += line.lineStep;
        return true;
    }
    const Batch::WideLine& wide = batch_->wide[line.tagOffset];
    xref_ = wide.xref;
    tag_ = wide.tag;
    value_ = wide.value;
    lineNumber_ = wide.lineNumber;
    warningCount_ += wide.addedWarnings;
    for (size_t i = 0; i < wide.keptWarnings; ++i) {
        warnings_.push_back(std::move(batch_->warnings[warningsTaken_ + i]));
    }
    warningsTaken_ += wide.keptWarnings;
    return true;
}

std::string_view TReadGed::RawLine() const {
    size_t digits = 1;
    for (int level = level_; level >= 10; level /= 10) {
        ++digits;
    }
    size_t before = digits + 1 + (xref_.empty() ? 0 : xref_.size() + 3);
    size_t after = tag_.size() + 1 + value_.size() + 2;
    return std::string_view(tag_.data() - before, before + after);
}

bool TReadGed::NextBatch() {
    if (batch_ != nullptr) {
        if (batch_->error) {
            std::rethrow_exception(batch_->error);
        }
        if (batch_->last) {
            return false;
        }
        if (beforeRecycle_) {
            beforeRecycle_();  // views into the batch's buffer are about to go stale
        }
        producer_->Give(std::move(batch_));
    }
    batch_ = producer_->Take();
    next_ = 0;
    warningsTaken_ = 0;
    headersTaken_ = 0;
    lineNumber_ = batch_->firstLine;
    bytesConsumed_ = batch_->bytesAtEnd;
    physicalLines_ = batch_->physicalLinesAtEnd;
    return true;
}

}  // namespace kinshade
