#include "passes/NoteText.h"

#include <algorithm>

#include "platform/Text.h"

namespace kinshade {

bool NoteText::Begins(std::string_view tag, std::string_view value) {
    const bool pointer = value.size() > 2 && value.front() == '@' && value.back() == '@';
    return !pointer && (TagIs(tag, "NOTE") || TagIs(tag, "TEXT"));
}

bool NoteText::Continues(int level, std::string_view tag) const {
    return open_ && level == lines_[0].level + 1 && (TagIs(tag, "CONT") || TagIs(tag, "CONC"));
}

NoteText::Line& NoteText::NextLine() {
    if (count_ == lines_.size()) {
        lines_.emplace_back();
    }
    return lines_[count_++];
}

namespace {

// Text held before the settled part of it is dropped, and how much is appended at a time.
constexpr size_t kHeldText = size_t{1} << 20;

}  // namespace

void NoteText::Begin(int level, std::string_view tag, std::string_view value, std::string_view xref,
                     uint32_t number) {
    count_ = 0;
    text_.clear();
    dropped_ = 0;
    mentions_.clear();
    Line& line = NextLine();
    line.level = level;
    line.tag.assign(tag);
    line.xref.assign(xref);
    line.number = number;
    line.offset = 0;
    line.size = value.size();
    open_ = true;
    Append(value);
}

void NoteText::Add(int level, std::string_view tag, std::string_view value, uint32_t number) {
    if (TagIs(tag, "CONT")) {
        Append("\n");
    }
    Line& line = NextLine();
    line.level = level;
    line.tag.assign(tag);
    line.xref.clear();
    line.number = number;
    line.offset = dropped_ + text_.size();
    line.size = value.size();
    Append(value);
}

void NoteText::Append(std::string_view value) {
    if (keepLines_) {
        text_.append(value);
        return;
    }
    while (!value.empty()) {
        const size_t piece = std::min(value.size(), kHeldText);
        text_.append(value.substr(0, piece));
        value.remove_prefix(piece);
        if (text_.size() >= kHeldText) {
            Settle();
        }
    }
}

void NoteText::Settle() {
    const size_t unsettled = finder_.UnsettledFrom(text_);
    if (unsettled == 0) {
        return;
    }
    found_.clear();
    finder_.Find(text_, found_);
    size_t keepFrom = unsettled;
    for (const MentionFinder::Found& found : found_) {
        if (found.begin >= unsettled) {
            break;
        }
        Record(found);
        keepFrom = std::max(keepFrom, found.end);
    }
    text_.erase(0, keepFrom);
    dropped_ += keepFrom;
}

void NoteText::Record(const MentionFinder::Found& inText) {
    MentionFinder::Found found = inText;
    const std::string written = text_.substr(found.begin, found.end - found.begin);
    found.begin += dropped_;
    found.end += dropped_;
    size_t line = mentions_.empty() ? 0 : mentions_.back().line;
    while (line + 1 < count_ && lines_[line + 1].offset <= found.begin) {
        ++line;
    }
    const Line& at = lines_[line];
    mentions_.push_back({found, line, found.end <= at.offset + at.size, written});
}

const std::vector<NoteText::Mention>& NoteText::Close() {
    open_ = false;
    found_.clear();
    finder_.Find(text_, found_);
    for (const MentionFinder::Found& found : found_) {
        Record(found);
    }
    return mentions_;
}

std::string NoteText::MaskedValue(
    size_t i, const std::function<std::string(std::string_view)>& writing) const {
    const Line& line = lines_[i];
    const std::string_view whole = ValueAt(i);
    std::string value;
    size_t from = 0;  // in line.value
    for (const Mention& mention : mentions_) {
        if (mention.line != i || !mention.oneLine) {
            continue;
        }
        const size_t begin = mention.found.begin - line.offset;
        const size_t end = mention.found.end - line.offset;
        value.append(whole.substr(from, begin - from));
        value += writing(whole.substr(begin, end - begin));
        from = end;
    }
    value.append(whole.substr(from));
    return value;
}

}  // namespace kinshade
