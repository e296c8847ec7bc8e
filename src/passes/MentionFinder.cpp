#include "passes/MentionFinder.h"

#include <algorithm>

namespace kinshade {

namespace {

uint64_t FirstWords(uint32_t first, uint32_t second) {
    return (uint64_t{first} << 32) | second;
}

bool IsAsciiAlnum(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// The bytes of the character at text[i] when it is no word character, else 0.
size_t NonWordAt(std::string_view text, size_t i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
        return IsAsciiAlnum(c) ? 0 : 1;
    }
    const bool second = i + 1 < text.size();
    if (c == 0xC2 && second) {
        return 2;  // U+0080 to U+00BF: controls, no-break space, Latin-1 punctuation
    }
    if (c == 0xE2 && i + 2 < text.size() &&
        (static_cast<unsigned char>(text[i + 1]) == 0x80 ||
         static_cast<unsigned char>(text[i + 1]) == 0x81)) {
        return 3;  // U+2000 to U+207F: spaces, dashes, quotation marks
    }
    return 0;
}

// Whether the non-word character text[i, i + size) may stand between two words of a name.
bool JoinsWords(std::string_view text, size_t i, size_t size) {
    std::string_view c = text.substr(i, size);
    return (size == 1 && std::string_view(" \t\n\r,.-'").find(c[0]) != std::string_view::npos) ||
           c == "\xC2\xA0" || c == "\xE2\x80\x99";
}

void AppendFolded(std::string& out, std::string_view word) {
    for (size_t i = 0; i < word.size(); ++i) {
        auto c = static_cast<unsigned char>(word[i]);
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<unsigned char>(c + ('a' - 'A'));
        } else if (c == 0xC3 && i + 1 < word.size()) {
            // À to Þ but for ×: their small letters are 0x20 further.
            auto next = static_cast<unsigned char>(word[i + 1]);
            out += static_cast<char>(c);
            if (next >= 0x80 && next <= 0x9E && next != 0x97) {
                next = static_cast<unsigned char>(next + 0x20);
            }
            out += static_cast<char>(next);
            ++i;
            continue;
        }
        out += static_cast<char>(c);
    }
}

// Calls word(begin, end, joined) for every word of text; joined tells whether only characters
// that may stand inside a name part it from the word before.
template <class Fn>
void ForEachWord(std::string_view text, Fn&& word) {
    size_t i = 0;
    bool joined = false;
    while (i < text.size()) {
        if (size_t size = NonWordAt(text, i); size != 0) {
            joined = joined && JoinsWords(text, i, size);
            i += size;
            continue;
        }
        const size_t begin = i;
        while (i < text.size() && NonWordAt(text, i) == 0) {
            ++i;
        }
        word(begin, i, joined);
        joined = true;
    }
}

}  // namespace

std::vector<std::string> FoldedWords(std::string_view text) {
    std::vector<std::string> words;
    ForEachWord(text, [&](size_t begin, size_t end, bool) {
        words.emplace_back();
        AppendFolded(words.back(), text.substr(begin, end - begin));
    });
    return words;
}

NameParts NamePartsOf(const TPersData& person) {
    // The label is the reformatted NAME, then " (birth-death)" or " (m/d marriage-death)" when
    // there is a date to show.
    std::string_view label = person.Name;
    std::string_view date = person.BirthDate.empty() ? person.FamilyEventDate : person.BirthDate;
    if (!date.empty()) {
        const size_t suffix =
            (person.BirthDate.empty() ? 5 : 2) + date.size() + 1 + person.DeathDate.size() + 1;
        label = label.substr(0, label.size() > suffix ? label.size() - suffix : 0);
    }
    NameParts parts;
    // "Surname, Given": a NAME with its surname between slashes, reformatted.
    size_t comma = label.find(", ");
    if (comma != std::string_view::npos && label.find('/') == std::string_view::npos) {
        parts.surname = FoldedWords(label.substr(0, comma));
        parts.given = FoldedWords(label.substr(comma + 2));
        return parts;
    }
    parts.given = FoldedWords(label);
    if (parts.given.size() >= 2) {
        parts.surname.push_back(std::move(parts.given.back()));
        parts.given.pop_back();
    }
    return parts;
}

MentionFinder::MentionFinder(const TLivingList& withheld) {
    withheld.ForEach([this](std::string_view, const TPersData* person) {
        // The words become their identifiers at once: a name of a great many words is held as
        // text only once, never in both orders.
        std::vector<uint32_t> given;
        std::vector<uint32_t> surname;
        {
            NameParts parts = NamePartsOf(*person);
            if (parts.given.size() + parts.surname.size() < 2) {
                return;
            }
            given = WordIds(parts.given);
            surname = WordIds(parts.surname);
        }
        const auto position = static_cast<uint32_t>(person->ListIndex);
        std::vector<uint32_t> ids = given;
        ids.insert(ids.end(), surname.begin(), surname.end());
        AddForm(std::move(ids), position);
        if (!given.empty() && !surname.empty()) {
            ids = std::move(surname);
            ids.insert(ids.end(), given.begin(), given.end());
            AddForm(std::move(ids), position);
        }
    });
}

uint32_t MentionFinder::WordId(const std::string& word) {
    auto [it, added] = wordIds_.try_emplace(word, static_cast<uint32_t>(wordIds_.size()));
    return it->second;
}

std::vector<uint32_t> MentionFinder::WordIds(const std::vector<std::string>& words) {
    std::vector<uint32_t> ids;
    ids.reserve(words.size());
    for (const std::string& word : words) {
        ids.push_back(WordId(word));
    }
    return ids;
}

void MentionFinder::AddForm(std::vector<uint32_t> ids, uint32_t person) {
    std::string key;
    for (uint32_t id : ids) {
        key.append(reinterpret_cast<const char*>(&id), sizeof(uint32_t));
    }
    auto [it, added] = formIds_.try_emplace(key, static_cast<uint32_t>(forms_.size()));
    if (added) {
        forms_.push_back(Form{std::move(ids), {}});
        formsByFirstWords_.emplace(FirstWords(forms_.back().words[0], forms_.back().words[1]),
                                   it->second);
        longestForm_ = std::max(longestForm_, forms_.back().words.size());
    }
    std::vector<uint32_t>& people = forms_[it->second].people;
    // The same name in both orders ("Ann Ann") is one form: its person once.
    if (people.empty() || people.back() != person) {
        people.push_back(person);
    }
}

size_t MentionFinder::UnsettledFrom(std::string_view text) const {
    // The beginnings of the last words, in a ring.
    std::vector<size_t> begins(longestForm_ + 1);
    size_t words = 0;
    ForEachWord(text, [&](size_t begin, size_t, bool) { begins[words++ % begins.size()] = begin; });
    return words < begins.size() ? 0 : begins[words % begins.size()];
}

size_t MentionFinder::MatchAt(const std::vector<RunWord>& run, uint32_t& form) const {
    size_t longest = 0;
    if (run.size() < 2) {
        return 0;
    }
    auto [first, last] = formsByFirstWords_.equal_range(FirstWords(run[0].id, run[1].id));
    for (auto it = first; it != last; ++it) {
        const std::vector<uint32_t>& words = forms_[it->second].words;
        if (words.size() <= longest || words.size() > run.size()) {
            continue;
        }
        size_t k = 2;
        while (k < words.size() && run[k].id == words[k]) {
            ++k;
        }
        if (k == words.size()) {
            longest = k;
            form = it->second;
        }
    }
    return longest;
}

void MentionFinder::Find(std::string_view text, std::vector<Found>& found) const {
    // The words are read once, into a run of known words joined as a name's are, which never
    // holds more words than the longest name: a text may be one huge line.
    std::vector<RunWord> run;
    std::string folded;
    const auto takeFirst = [&] {
        uint32_t form = 0;
        const size_t words = MatchAt(run, form);
        if (words == 0) {
            run.erase(run.begin());
            return;
        }
        found.push_back({run.front().begin, run[words - 1].end, form});
        run.erase(run.begin(), run.begin() + static_cast<std::ptrdiff_t>(words));
    };
    ForEachWord(text, [&](size_t begin, size_t end, bool joined) {
        folded.clear();
        AppendFolded(folded, text.substr(begin, end - begin));
        auto it = wordIds_.find(folded);
        if (!joined || it == wordIds_.end()) {
            while (!run.empty()) {
                takeFirst();
            }
        }
        if (it == wordIds_.end()) {
            return;
        }
        run.push_back({begin, end, it->second});
        if (run.size() == longestForm_) {
            takeFirst();
        }
    });
    while (!run.empty()) {
        takeFirst();
    }
}

}  // namespace kinshade
