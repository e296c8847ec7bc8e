#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "job/Analysis.h"
#include "job/PruneJob.h"
#include "passes/MentionPass.h"
#include "passes/Progress.h"
#include "passes/PruneOptions.h"

namespace kinshade {

// Where the browser edition sends what it makes: the pruned text and the report, in pieces as
// they are written, so that neither is ever held whole.
using ChunkSink = std::function<void(const char* data, size_t size)>;

// One file under review in the browser: its analysis, the user's moves, and what the page shows
// and downloads. Texts for the page are JSON; the file's own bytes in them are written one
// character per byte (U+0000 to U+00FF), which the page reads back as bytes and shows in the
// file's character set.
class WebSession {
public:
    // The options as a new user finds them, JSON under the report's names.
    static std::string DefaultOptions();

    // Analyses the file at path under the options (JSON: the report's option names and values;
    // absent ones take their defaults). Returns what the page says of it: the counts, the
    // character set, the reader's warnings. Raises Error as the analysis does.
    std::string Analyse(const std::string& path, const std::string& optionsJson,
                        ProgressObserver* progress);

    // Every individual in file order, one line each of fields separated by TAB (the file's
    // bytes, with TAB, CR and LF as spaces): identifier, name, birth date, death date, the
    // reason in short, flags ("L" judged living, "C" may be living, then the reason's group as a
    // digit), and the keys the dates sort by. Empty lines stand for positions without a record.
    const std::string& Rows();

    // Moves the individual into the living list or out of it; false when no such person is
    // there to move.
    bool Move(const std::string& identifier, bool toLiving);

    // What the details panel shows of the person at this position, JSON: name, identifier,
    // reason (moved: in the user's words), dates, signs, the names in notes, and the lines the
    // output will hold (or that they are removed, or why they cannot be shown).
    std::string Details(uint32_t position, bool moved);

    // Where published notes name living people as the lists now stand, JSON; reads the file
    // again.
    std::string Mentions();

    // The version to share, as the lists now stand; returns the counts (JSON).
    std::string WriteShared(const ChunkSink& sink, ProgressObserver* progress);

    // The analysis as the command line's JSON report has it.
    void WriteReport(const ChunkSink& sink);

private:
    std::shared_ptr<const Analysis> analysis_;
    std::unique_ptr<PruneJob> job_;
    std::string rows_;
    std::vector<Mention> mentions_;
    bool mentionsFound_ = false;
};

}  // namespace kinshade
