/*
 * Holds one review session: Analyse reads a file and builds an analysis with a job on top of it,
 * and the later calls answer from those two. Move changes the job's lists, and Mentions and
 * WriteShared work through that job, while Rows and WriteReport describe the analysis without the
 * moves. Rows and mentions are kept once made; Analyse drops both, and Move marks the mentions as
 * out of date. Details, Mentions, WriteShared and WriteReport need an Analyse that has succeeded.
 */
#include "web/WebSession.h"

#include <ostream>
#include <streambuf>

#include <nlohmann/json.hpp>

#include "cli/Explain.h"
#include "cli/PruneOptionsArgs.h"
#include "gedcom/DateSortKey.h"
#include "passes/OptionTable.h"
#include "platform/Error.h"
#include "platform/Text.h"
#include "web/PageWords.h"

namespace kinshade {

namespace {

using json = nlohmann::json;

// The file's bytes as JSON text the page reads back byte for byte.
std::string Bytes(std::string_view bytes) {
    // Each byte is taken as a code point of its own: byte 0xE9 becomes U+00E9, two bytes in UTF-8.
    // The result is valid UTF-8 whatever the file's character set, which dump() requires, as it
    // throws on invalid text. The reserved size is exact for ASCII only; higher bytes make the
    // string grow.
    std::string text;
    text.reserve(bytes.size());
    for (char c : bytes) {
        AppendUtf8(text, static_cast<unsigned char>(c));
    }
    return text;
}

// Walks the option table, not the JSON, so names the table lacks are ignored, and absent or null
// ones keep their defaults. Malformed JSON or a value of the wrong type throws out of here.
TPruneOptions OptionsOf(const std::string& optionsJson) {
    TPruneOptions options;
    const json given = json::parse(optionsJson);
    for (const OptionRow& row : OptionRows()) {
        const auto value = given.find(std::string(row.jsonName));
        if (value == given.end() || value->is_null()) {
            continue;
        }
        switch (row.kind) {
            case OptionKind::Year:
                options.*row.text = value->get<std::string>();
                break;
            case OptionKind::Flag:
                options.*row.flag = value->get<bool>();
                break;
            case OptionKind::Treatment:
                // The JSON holds a yes or no to removing the living: true means Remove, false
                // means Keep.
                options.KeepLive =
                    value->get<bool>() ? LivingTreatment::Remove : LivingTreatment::Keep;
                break;
            case OptionKind::Names:
                options.NameAs = StyleOf(value->get<std::string>());
                break;
        }
    }
    return options;
}

// A separator inside a field becomes one space, so a field cannot split its row, and its length in
// bytes stays the same. The TAB goes after the field, the last one included; Rows relies on that.
void AppendField(std::string& out, std::string_view field) {
    for (char c : field) {
        out += (c == '\t' || c == '\r' || c == '\n') ? ' ' : c;
    }
    out += '\t';
}

// A sort key of a date: the calendar's order as text, empty for no date.
std::string DateKey(std::string_view date) {
    if (date.empty()) {
        return {};
    }
    try {
        return DateSortKey(date);
    } catch (const Error&) {
        // One date that cannot be read gets a fixed key, so it does not stop the whole list.
        return std::string(kUnreadableDateKey);
    }
}

// Lets the job write to a sink as if to a file. It adds no buffer, and Sync and Close have nothing
// to do. Only a reference to the sink is kept, so the sink must outlive this object.
class SinkOutput : public OutputFile {
public:
    explicit SinkOutput(const ChunkSink& sink) : sink_(sink) {}
    void Write(const char* data, size_t size) override { sink_(data, size); }
    void Sync() override {}
    void Close() override {}
    const std::string& Path() const override { return name_; }

private:
    const ChunkSink& sink_;
    std::string name_ = "download";
};

// Passes what a stream writes on to a sink in pieces of a fair size.
class SinkBuffer : public std::streambuf {
public:
    explicit SinkBuffer(const ChunkSink& sink) : sink_(sink) { buffer_.reserve(kPiece); }
    ~SinkBuffer() override { Flush(); }
    void Flush() {
        if (!buffer_.empty()) {
            sink_(buffer_.data(), buffer_.size());
            buffer_.clear();
        }
    }

protected:
    // No put area is ever set up, so single characters arrive here one by one. not_eof keeps the
    // answer from looking like a failure, whatever the character.
    int_type overflow(int_type c) override {
        if (c != traits_type::eof()) {
            buffer_ += static_cast<char>(c);
            if (buffer_.size() >= kPiece) {
                Flush();
            }
        }
        return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char* data, std::streamsize size) override {
        // The data is added whole before the size is tested, so a piece can be larger than kPiece:
        // with 900 KiB waiting, a write of 300 KiB sends one piece of 1200 KiB.
        buffer_.append(data, static_cast<size_t>(size));
        if (buffer_.size() >= kPiece) {
            Flush();
        }
        return size;
    }

private:
    static constexpr size_t kPiece = size_t{1} << 20;
    const ChunkSink& sink_;
    std::string buffer_;
};

}  // namespace

// The mirror of OptionsOf: the same table and the same kinds of value, so the page can hand this
// text back to Analyse. A new option kind needs a case in both.
std::string WebSession::DefaultOptions() {
    const TPruneOptions options;
    json given = json::object();
    for (const OptionRow& row : OptionRows()) {
        json& value = given[std::string(row.jsonName)];
        switch (row.kind) {
            case OptionKind::Year:
                value = options.*row.text;
                break;
            case OptionKind::Flag:
                value = options.*row.flag;
                break;
            case OptionKind::Treatment:
                value = !options.KeepsLiving();
                break;
            case OptionKind::Names:
                value = std::string(WordOf(options.NameAs));
                break;
        }
    }
    return given.dump();
}

std::string WebSession::Analyse(const std::string& path, const std::string& optionsJson,
                                ProgressObserver* progress) {
    // The old state goes before the new analysis starts. If that throws, the session is left
    // empty: Rows gives an empty string and Move gives false, rather than answers about the
    // previous file.
    job_.reset();
    analysis_.reset();
    rows_.clear();
    mentions_.clear();
    mentionsFound_ = false;
    analysis_ = kinshade::Analyse(path, OptionsOf(optionsJson), progress, AnalyseFor{true});
    job_ = std::make_unique<PruneJob>(analysis_);
    const Analysis& state = *analysis_;
    json warnings = json::array();
    for (const ReadWarning& warning : state.ReadWarnings()) {
        warnings.push_back({{"line", warning.line}, {"message", Bytes(warning.message)}});
    }
    return json{{"individuals", state.AllPersons().Count()},
                {"living", state.LivingPersons().Count()},
                {"cautioned", state.Cautions().People()},
                {"characterSet", Bytes(state.CharacterSet())},
                {"warnings", warnings},
                {"warningCount", state.ReadWarningCount()}}
        .dump();
}

const std::string& WebSession::Rows() {
    // Text that is already there is still right, since it comes from the analysis alone and
    // Analyse clears it; moves do not alter it.
    if (!rows_.empty() || !analysis_) {
        return rows_;
    }
    const Analysis& state = *analysis_;
    const PersonList& persons = state.AllPersons();
    for (size_t i = 0; i < persons.Slots(); ++i) {
        const TPersData* person = persons.Object(i);
        if (person == nullptr) {
            // An empty slot still takes a line, so a line's index, counted from 0, is the position
            // that Details expects.
            rows_ += '\n';
            continue;
        }
        const auto position = static_cast<uint32_t>(i);
        const auto cautions = state.Cautions().Of(position);
        AppendField(rows_, persons.Key(i));
        std::string_view name = state.ReadableName(i);
        AppendField(rows_, name.empty() ? std::string_view(person->Name) : name);
        AppendField(rows_, person->BirthDate);
        AppendField(rows_, person->DeathDate);
        AppendField(rows_, ReasonWords(*person, false, cautions, false));
        std::string flags = state.LivingPersons().Contains(persons.Key(i)) ? "L" : "";
        flags += cautions.empty() ? "" : "C";
        // The group is written as a single digit, which holds for values 0 to 9 only. Someone
        // judged living, with cautions and a reason of group 2, gets "LC2".
        flags += static_cast<char>('0' + static_cast<int>(RowOf(person->ShownReason()).group));
        AppendField(rows_, flags);
        AppendField(rows_, DateKey(person->BirthDate));
        AppendField(rows_, DateKey(person->DeathDate));
        // Turns the TAB after the last field into the line's end, which leaves eight fields with
        // seven TABs.
        rows_.back() = '\n';
    }
    return rows_;
}

bool WebSession::Move(const std::string& identifier, bool toLiving) {
    if (!job_) {
        return false;
    }
    // The names found in notes depend on who is living, so the next Mentions must search again.
    mentionsFound_ = false;
    if (!toLiving) {
        return job_->LivingPersonsToMove().RemoveFirst(identifier);
    }
    TPersData* person = analysis_->AllPersons().Find(identifier);
    // Moving in needs a person the analysis knows and the job's living list does not yet hold;
    // otherwise nothing is appended.
    if (person == nullptr || job_->LivingPersons().Contains(identifier)) {
        return false;
    }
    job_->LivingPersonsToMove().Append(identifier, person);
    return true;
}

// The moved flag only changes the wording of the reason; the caller says whether the user moved
// this person. A slot without a record answers with the JSON text null.
std::string WebSession::Details(uint32_t position, bool moved) {
    const Analysis& state = *analysis_;
    const TPersData* person = state.AllPersons().Object(position);
    if (person == nullptr) {
        return "null";
    }
    const auto cautions = state.Cautions().Of(position);
    json details{{"identifier", Bytes(state.AllPersons().Key(position))},
                 {"reason", Bytes(ReasonWords(*person, moved, cautions, true))},
                 {"born", Bytes(person->BirthDate)},
                 {"died", Bytes(person->DeathDate)},
                 {"married", Bytes(person->FamilyEventDate)}};
    json signs = json::array();
    for (const auto& [who, caution] : cautions) {
        signs.push_back(Bytes(SignWords(caution, true)));
    }
    details["signs"] = signs;
    json named = json::array();
    // Uses a search already made but never starts one, so "named" is empty until Mentions has run
    // since the last Move.
    if (mentionsFound_) {
        for (const Mention& mention : mentions_) {
            if (mention.person == position) {
                named.push_back(Bytes(MentionPlace(mention)));
            }
        }
    }
    details["named"] = named;
    // A failed preview is reported in its own field, and the rest of the panel still reaches the
    // page. An "output" of null means that the preview gave no lines.
    try {
        std::optional<std::string> lines = job_->PreviewRecord(position);
        details["output"] = lines ? json(Bytes(*lines)) : json(nullptr);
    } catch (const std::exception& error) {
        details["outputError"] = Bytes(error.what());
    }
    return details.dump();
}

std::string WebSession::Mentions() {
    // A flag is needed because a search may rightly find nothing. It is set after the search, so
    // one that throws is tried again at the next call.
    if (!mentionsFound_) {
        mentions_ = job_->FindMentions();
        mentionsFound_ = true;
    }
    const Analysis& state = *analysis_;
    json list = json::array();
    for (const Mention& mention : mentions_) {
        list.push_back({{"position", mention.person},
                        {"identifier", Bytes(state.AllPersons().Key(mention.person))},
                        {"written", Bytes(mention.written)},
                        {"record", Bytes(mention.record)},
                        {"place", Bytes(MentionPlace(mention))},
                        {"line", mention.line}});
    }
    return list.dump();
}

std::string WebSession::WriteShared(const ChunkSink& sink, ProgressObserver* progress) {
    // The job would keep this pointer after the call, while the observer may live only as long as
    // the caller's scope. It is therefore taken back on both ways out, the failing one included.
    job_->SetProgress(progress);
    OutputCounts counts;
    try {
        counts = job_->WritePrunedText(std::make_unique<SinkOutput>(sink));
    } catch (...) {
        job_->SetProgress(nullptr);
        throw;
    }
    job_->SetProgress(nullptr);
    return json{{"removed", counts.Removed},
                {"masked", counts.Masked},
                {"livingOnly", counts.LivingOnly},
                {"mentions", counts.Mentions},
                {"mentionsLeft", counts.MentionsLeft},
                {"living", job_->LivingPersons().Count()},
                {"individuals", analysis_->AllPersons().Count()}}
        .dump();
}

// Fills in the arguments a command line would have given, from the options the analysis ran with,
// so that the shared JSON writer can be used.
void WebSession::WriteReport(const ChunkSink& sink) {
    cli::PruneOptionsArgs args;
    args.options = analysis_->PruneOptions();
    args.names = std::string(WordOf(args.options.NameAs));
    args.remove = !args.options.KeepsLiving();
    args.file = analysis_->InputFileName();
    // The report is of the analysis, as the command's is: without the user's moves.
    const std::vector<Mention> mentions = PruneJob(analysis_).FindMentions();
    SinkBuffer buffer(sink);
    std::ostream out(&buffer);
    cli::WriteJson(*analysis_, args, &mentions, out);
    out.flush();
    // SinkBuffer does not override sync(), so flushing the stream sends nothing on; this call
    // sends the last piece, which is under 1 MiB.
    buffer.Flush();
}

}  // namespace kinshade
