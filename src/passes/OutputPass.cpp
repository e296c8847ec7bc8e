#include "passes/OutputPass.h"

#include <functional>

#include "passes/AnalysisPass.h"
#include "passes/Initials.h"
#include "passes/PassCursor.h"
#include "passes/RecordFate.h"
#include "platform/FileSystem.h"
#include "platform/Text.h"

namespace kinshade {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kLivingName = "Living - details withheld";
constexpr std::string_view kLivingPersonNote = "Living Person - details withheld";
constexpr std::string_view kLivingSpouseNote = "Living Spouse(s) - details withheld";
constexpr std::string_view kLivingMention = "Living";
constexpr size_t kKeptFamilyLines = 4096;

// While it lasts, lines the writer copies from the reader's buffer are written before the
// reader reuses that buffer (and what else holds views of it, keep, is called); on an error
// they are let go.
class CopyScope {
public:
    CopyScope(TReadGed& input, TWriteGed& output, std::function<void()> keep)
        : input_(input), output_(output) {
        input_.SetBeforeRecycle([&output, keep = std::move(keep)] {
            output.FlushCopied();
            keep();
        });
    }
    ~CopyScope() {
        output_.ForgetCopied();
        input_.SetBeforeRecycle(nullptr);
    }
    CopyScope(const CopyScope&) = delete;
    CopyScope& operator=(const CopyScope&) = delete;

private:
    TReadGed& input_;
    TWriteGed& output_;
};

}  // namespace

void OutputPass::WriteCurrentLine(TWriteGed& output, const TReadGed& reader, bool withXRef) const {
    // A line the writer would give back unchanged is copied as it stands.
    if (copyLines_ && reader.InWriterForm() && (withXRef || reader.XRef().empty()) &&
        output.WritesAsIs(reader.Value())) {
        output.CopyLine(reader.RawLine());
        return;
    }
    output.WriteLine(reader.Level(), reader.Tag(), reader.Value(),
                     withXRef ? reader.XRef() : std::string_view());
}

OutputPass::OutputPass(const TPruneOptions& options, const TLivingList& livingPersons,
                       const FamilyList& livingFamilies, const FamilyList& livingOnlyRecords,
                       ProgressObserver* progress)
    : options_(options),
      livingPersons_(livingPersons),
      livingFamilies_(livingFamilies),
      livingOnlyRecords_(livingOnlyRecords),
      progress_(progress),
      livingTargets_(livingPersons.Count() + (options.KeepsLiving() ? 0 : livingFamilies.Count())) {
    livingPersons_.ForEach([this](std::string_view key, const void*) { livingTargets_.Add(key); });
    if (!options_.KeepsLiving()) {
        livingFamilies_.ForEach([this](std::string_view key, void*) { livingTargets_.Add(key); });
    }
    // Names kept as they are stay as they are in notes too.
    maskMentions_ =
        options_.MaskMentions && (!options_.KeepsLiving() || options_.NameAs != NameStyle::AsIs);
    if (maskMentions_) {
        CountMentions();
    }
}

void OutputPass::CountMentions() {
    if (!mentionFinder_) {
        mentionFinder_ = std::make_unique<MentionFinder>(livingPersons_);
    }
    if (mentionFinder_->Empty()) {
        mentionFinder_.reset();
    } else if (!note_) {
        note_ = std::make_unique<NoteText>(*mentionFinder_, maskMentions_);
    }
}

// Only counting, every line is written at once, as it is without mentions.
void OutputPass::PublishLine(TWriteGed& output, const TReadGed& reader, bool withXRef) {
    if (note_ &&
        note_->Take(reader.Level(), reader.Tag(), reader.Value(),
                    withXRef ? reader.XRef() : std::string_view(), 0, [&] { EndText(output); }) &&
        maskMentions_) {
        return;
    }
    WriteCurrentLine(output, reader, withXRef);
}

void OutputPass::PublishLine(TWriteGed& output, int level, std::string_view tag,
                             std::string_view value) {
    if (note_ && note_->Take(level, tag, value, {}, 0, [&] { EndText(output); }) && maskMentions_) {
        return;
    }
    output.WriteLine(level, tag, value);
}

void OutputPass::EndText(TWriteGed& output) {
    if (!note_ || !note_->Open()) {
        return;
    }
    const std::vector<NoteText::Mention>& mentions = note_->Close();
    for (const NoteText::Mention& mention : mentions) {
        const size_t people = mentionFinder_->PeopleOf(mention.found).size();
        mentions_ += people;
        mentionsLeft_ += maskMentions_ && mention.oneLine ? 0 : people;
    }
    if (!maskMentions_) {
        return;  // written as they came
    }
    const auto writing = [this](std::string_view written) { return MaskedMention(written); };
    for (size_t i = 0; i < note_->LineCount(); ++i) {
        const NoteText::Line& line = note_->LineAt(i);
        if (mentions.empty()) {
            output.WriteLine(line.level, line.tag, note_->ValueAt(i), line.xref);
        } else {
            output.WriteLine(line.level, line.tag, note_->MaskedValue(i, writing), line.xref);
        }
    }
}

std::string OutputPass::MaskedMention(std::string_view written) const {
    if (options_.KeepsLiving() && options_.NameAs == NameStyle::Initials) {
        return Initials(written);
    }
    return std::string(kLivingMention);
}

OutputCounts OutputPass::Run(TReadGed& input, TWriteGed& output) {
    OutputCounts counts;
    if (input.ByteOrderMark()) {
        output.WriteBytes(kByteOrderMark);
    }
    PassCursor cursor(input, progress_, "Writing");
    CopyScope copying(input, output, [this] { CopyHeldLines(); });
    cursor.Advance();
    while (cursor.More()) {
        WriteRecord(cursor, output, counts);
    }
    output.FlushCopied();
    counts.Mentions = mentions_;
    counts.MentionsLeft = mentionsLeft_;
    return counts;
}

void OutputPass::WriteRecord(PassCursor& cursor, TWriteGed& output, OutputCounts& counts) {
    const TReadGed& input = cursor.Reader();
    std::string_view tag = input.Tag();
    switch (FateOf(input, options_, livingPersons_, livingFamilies_, livingOnlyRecords_,
                   &livingTargets_)) {
        case RecordFate::LivingOnly:
            SkipRecord(cursor);
            ++counts.LivingOnly;
            break;
        case RecordFate::Removed:
            SkipRecord(cursor);
            ++counts.Removed;
            break;
        case RecordFate::Written:
            if (options_.KeepsLiving() && TagIs(tag, "INDI")) {
                counts.Masked += MaskIndiRecord(cursor, output) ? 1 : 0;
            } else if (options_.KeepsLiving() && TagIs(tag, "FAM")) {
                MaskFamRecord(cursor, output);
            } else {
                CopyRecord(cursor, output);
            }
            break;
    }
}

std::optional<std::string> OutputPass::Preview(TReadGed& input, uint32_t position) {
    PassCursor cursor(input, nullptr, "Preview");
    uint32_t individuals = 0;
    cursor.Advance();
    while (cursor.More()) {
        if (input.Level() == 0 && TagIs(input.Tag(), "INDI") && individuals++ == position) {
            return PreviewCurrent(cursor);
        }
        cursor.Advance();
    }
    return std::string();
}

bool OutputPass::PreviewAt(TReadGed& input, std::string_view identifier,
                           std::optional<std::string>& lines) {
    PassCursor cursor(input, nullptr, "Preview");
    cursor.Advance();
    if (!cursor.More() || input.Level() != 0 || !TagIs(input.Tag(), "INDI") ||
        input.XRef() != identifier) {
        return false;
    }
    lines = PreviewCurrent(cursor);
    return true;
}

std::optional<std::string> OutputPass::PreviewCurrent(PassCursor& cursor) {
    std::string text;
    OutputCounts counts;
    {
        TWriteGed output(MemoryOutput(text), ContinuationMode::NextLevel);
        {
            CopyScope copying(cursor.Reader(), output, [this] { CopyHeldLines(); });
            WriteRecord(cursor, output, counts);
            output.FlushCopied();
        }
        output.Close();
    }
    if (counts.Removed != 0) {
        return std::nullopt;
    }
    return text;
}

void OutputPass::SkipRecord(PassCursor& cursor) {
    do {
        cursor.Advance();
    } while (cursor.InRecord());
}

bool OutputPass::IsLivingTarget(std::string_view value) const {
    std::string target = StripChar('@', value);
    if (target.empty() || !livingTargets_.MayContain(target)) {
        return false;
    }
    // With the living kept no family is removed, so no pointer to one is dropped.
    return livingPersons_.Contains(target) ||
           (!options_.KeepsLiving() && livingFamilies_.Contains(target));
}

void OutputPass::CopyRecord(PassCursor& cursor, TWriteGed& output) {
    const TReadGed& reader = cursor.Reader();
    PublishLine(output, reader, true);
    const bool keep = options_.KeepsLiving();
    for (cursor.Advance(); cursor.InRecord(); cursor.Advance()) {
        // Only the pointer line itself goes; the lines below it are tested on their own.
        if ((!keep || TagIs(reader.Tag(), "INDI")) && IsLivingTarget(reader.Value())) {
            continue;
        }
        PublishLine(output, reader, true);
    }
    EndText(output);
}

bool OutputPass::MaskIndiRecord(PassCursor& cursor, TWriteGed& output) {
    const TReadGed& reader = cursor.Reader();
    WriteCurrentLine(output, reader, true);
    const bool living = IsLivingPerson(reader.XRef());
    const NameStyle nameAs = options_.NameAs;
    for (cursor.Advance(); cursor.InRecord(); cursor.Advance()) {
        std::string_view tag = reader.Tag();
        if (!living) {
            PublishLine(output, reader, false);
        } else if (TagIs(tag, "NAME")) {
            switch (nameAs) {
                case NameStyle::AsIs:
                    WriteCurrentLine(output, reader, false);
                    break;
                case NameStyle::Initials:
                    output.WriteLine(reader.Level(), tag, Initials(reader.Value()));
                    break;
                case NameStyle::Living:
                    output.WriteLine(reader.Level(), tag, kLivingName);
                    break;
                default:
                    break;  // a style the settings file should not hold: no name at all
            }
        } else if (reader.Level() == 1 &&
                   (TagIs(tag, "SEX") || TagIs(tag, "FAMS") || TagIs(tag, "FAMC"))) {
            WriteCurrentLine(output, reader, false);
        }
    }
    EndText(output);
    if (living && nameAs != NameStyle::Living) {
        output.WriteLine(1, "NOTE", kLivingPersonNote);
    }
    return living;
}

void OutputPass::MaskFamRecord(PassCursor& cursor, TWriteGed& output) {
    const TReadGed& reader = cursor.Reader();
    WriteCurrentLine(output, reader, true);
    // The lines are held as views of the reader's buffer, copied only if it is to be reused
    // before the record ends.
    std::vector<TSaveRec>& buffer = familyLines_;
    heldLines_ = 0;
    copiedLines_ = 0;
    bool livingSpouse = false;
    for (cursor.Advance(); cursor.InRecord(); cursor.Advance()) {
        if (heldLines_ == buffer.size()) {
            buffer.emplace_back();
        }
        buffer[heldLines_++] = TSaveRec{reader.Level(), reader.Tag(), reader.Value()};
        if (!livingSpouse && reader.Level() == 1 && IsSpouseTag(reader.Tag())) {
            // A value without "@" is no pointer, even to a record stored without identifier.
            std::string spouse = StripChar('@', reader.Value());
            livingSpouse = !spouse.empty() && IsLivingPerson(spouse);
        }
    }
    const size_t count = heldLines_;
    for (size_t i = 0; i < count; ++i) {
        const TSaveRec& line = buffer[i];
        if (!livingSpouse ||
            (line.Level == 1 && (IsSpouseTag(line.Tag) || TagIs(line.Tag, "CHIL")))) {
            PublishLine(output, line.Level, line.Tag, line.Value);
        }
    }
    heldLines_ = 0;
    copiedLines_ = 0;
    heldCopies_.clear();
    EndText(output);
    if (livingSpouse) {
        output.WriteLine(1, "NOTE", kLivingSpouseNote);
    }
    // A family of enormous size gives its memory back rather than keeping it for the pass.
    if (count > kKeptFamilyLines) {
        std::vector<TSaveRec>().swap(buffer);
        std::deque<std::string>().swap(heldCopies_);
    }
}

void OutputPass::CopyHeldLines() {
    for (; copiedLines_ < heldLines_; ++copiedLines_) {
        TSaveRec& line = familyLines_[copiedLines_];
        line.Tag = heldCopies_.emplace_back(line.Tag);
        line.Value = heldCopies_.emplace_back(line.Value);
    }
}

}  // namespace kinshade
