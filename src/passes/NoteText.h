#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "passes/MentionFinder.h"

namespace kinshade {

// One text of a record (a NOTE or TEXT value with its CONT and CONC lines), read line by line and
// searched whole, so that a name split between two lines is found too. Unless its lines are kept
// for writing them again, only the last megabyte or so of the text is held: the mentions before
// it are settled as it grows (a text may be one huge line). The lines are reused from text to
// text.
class NoteText {
public:
    // A line's value is kept in the whole text only (a text may be one huge line).
    struct Line {
        int32_t level = 0;
        std::string tag;
        std::string xref;
        uint32_t number = 0;  // in the input, from 1
        size_t offset = 0;    // where the value begins in the whole text
        size_t size = 0;
    };
    // A mention with the line it begins on (an index into Lines), whether it ends there, and
    // how the text writes it.
    struct Mention {
        MentionFinder::Found found;  // its places in the whole text
        size_t line = 0;
        bool oneLine = true;
        std::string written;
    };

    // Looks for finder's names; keepLines holds every line's value, for MaskedValue.
    NoteText(const MentionFinder& finder, bool keepLines)
        : finder_(finder), keepLines_(keepLines) {}

    // Whether a line begins a text: a NOTE or TEXT line whose value is no pointer.
    static bool Begins(std::string_view tag, std::string_view value);
    bool Open() const { return open_; }
    // Whether a line continues the open text: CONT or CONC one level below its first line.
    bool Continues(int level, std::string_view tag) const;

    // Takes a line of a record the output publishes: true when the line is one of a text (held
    // until the text ends), false for any other line. Before a line that does not continue the
    // open text, calls ended(), which must Close it.
    // (A template: it runs for every line of the output.)
    template <class Ended>
    bool Take(int level, std::string_view tag, std::string_view value, std::string_view xref,
              uint32_t number, Ended&& ended) {
        if (Continues(level, tag)) {
            Add(level, tag, value, number);
            return true;
        }
        if (open_) {
            ended();
        }
        if (!Begins(tag, value)) {
            return false;
        }
        Begin(level, tag, value, xref, number);
        return true;
    }

    void Begin(int level, std::string_view tag, std::string_view value, std::string_view xref,
               uint32_t number);
    void Add(int level, std::string_view tag, std::string_view value, uint32_t number);
    // Finds the mentions of the open text and closes it; its lines stay until the next Begin.
    const std::vector<Mention>& Close();

    size_t LineCount() const { return count_; }
    const Line& LineAt(size_t i) const { return lines_[i]; }
    // With the lines kept: the value of line i.
    std::string_view ValueAt(size_t i) const {
        return std::string_view(text_).substr(lines_[i].offset, lines_[i].size);
    }
    // The value of line i with each mention that lies wholly within it replaced by
    // writing(the mention as written); mentions split between lines stay.
    std::string MaskedValue(size_t i,
                            const std::function<std::string(std::string_view)>& writing) const;

private:
    Line& NextLine();
    // Appends to the text, settling what it can when the lines are not kept.
    void Append(std::string_view value);
    // Records the mentions of text_ that nothing read later can change, and drops the text before
    // the words that may still belong to a name.
    void Settle();
    void Record(const MentionFinder::Found& found);

    const MentionFinder& finder_;
    bool keepLines_;
    size_t dropped_ = 0;  // bytes of the whole text before text_

    std::vector<Line> lines_;
    size_t count_ = 0;
    std::string text_;
    std::vector<MentionFinder::Found> found_;
    std::vector<Mention> mentions_;
    bool open_ = false;
};

}  // namespace kinshade
