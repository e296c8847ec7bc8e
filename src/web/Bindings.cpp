// The session as the page's worker calls it: plain C functions (the page's security policy
// allows no code made at run time). Every call answers with JSON, kept until the next call; an
// error of the core comes back as {"error": MESSAGE}. What is made in pieces (the version to
// share, the report) and how far a pass has got go to the worker as they come.
#include <emscripten.h>

#include <algorithm>
#include <exception>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/Text.h"
#include "web/WebSession.h"

namespace {

using kinshade::ChunkSink;
using kinshade::ProgressObserver;
using kinshade::WebSession;

// clang-format off
EM_JS(void, PageProgress, (const char* what, double done, double total), {
    Module.onPassProgress(what ? UTF8ToString(what) : "", done, total);
});
EM_JS(void, PageChunk, (const char* data, size_t size), {
    Module.onChunk(HEAPU8.slice(data, data + size));
});
// clang-format on

WebSession& Session() {
    static WebSession session;
    return session;
}

const char* Answer(std::string text) {
    static std::string answer;
    answer = std::move(text);
    return answer.c_str();
}

const char* ErrorAnswer(const std::exception& error) {
    std::string message;
    for (char c : std::string_view(error.what())) {
        kinshade::AppendUtf8(message, static_cast<unsigned char>(c));
    }
    return Answer(nlohmann::json{{"error", message}}.dump());
}

// Tells the page how far a pass has got, often enough for a smooth bar and no more.
class Progress : public ProgressObserver {
public:
    void Begin(const std::string& what, uint64_t totalBytes) override {
        total_ = static_cast<double>(totalBytes);
        step_ = std::max<uint64_t>(totalBytes / 200, uint64_t{1} << 20);
        reported_ = 0;
        PageProgress(what.c_str(), 0, total_);
    }
    void Advance(uint64_t done) override {
        if (done >= reported_ + step_) {
            reported_ = done;
            PageProgress(nullptr, static_cast<double>(done), total_);
        }
    }
    void End() override {}

private:
    double total_ = 0;
    uint64_t step_ = 1;
    uint64_t reported_ = 0;
};

const ChunkSink kToPage = [](const char* data, size_t size) { PageChunk(data, size); };

template <typename Work>
const char* Answering(Work work) {
    try {
        return Answer(work());
    } catch (const std::exception& error) {
        return ErrorAnswer(error);
    }
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* ks_defaults() {
    return Answering([] { return WebSession::DefaultOptions(); });
}

EMSCRIPTEN_KEEPALIVE const char* ks_analyse(const char* path, const char* options) {
    return Answering([&] {
        Progress progress;
        return Session().Analyse(path, options, &progress);
    });
}

// The rows (see WebSession::Rows): their bytes start here, ks_rows_size of them.
EMSCRIPTEN_KEEPALIVE const char* ks_rows() {
    return Session().Rows().data();
}
EMSCRIPTEN_KEEPALIVE double ks_rows_size() {
    return static_cast<double>(Session().Rows().size());
}

EMSCRIPTEN_KEEPALIVE int ks_move(const char* identifier, int toLiving) {
    return Session().Move(identifier, toLiving != 0) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE const char* ks_details(uint32_t position, int moved) {
    return Answering([&] { return Session().Details(position, moved != 0); });
}

EMSCRIPTEN_KEEPALIVE const char* ks_mentions() {
    return Answering([] { return Session().Mentions(); });
}

EMSCRIPTEN_KEEPALIVE const char* ks_write_shared() {
    return Answering([] {
        Progress progress;
        return Session().WriteShared(kToPage, &progress);
    });
}

EMSCRIPTEN_KEEPALIVE const char* ks_write_report() {
    return Answering([] {
        Session().WriteReport(kToPage);
        return std::string("{}");
    });
}
}
