#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "passes/PersonLists.h"

namespace kinshade {

// Finds where text names withheld people by their NAME: the given names and the surname, in
// either order, as whole words in any ASCII letter case (other letters as written, but for the
// capitals of Latin-1 in UTF-8). A name of fewer than two words is never looked for: one word
// alone names too many people.
//
// Words are runs of ASCII letters and digits and of bytes from 0x80 up, but for the UTF-8
// punctuation of U+0080 to U+00BF and U+2000 to U+206F. Between two words of a name only blanks
// (space, tab, no-break space, the line break of a continuation) and the marks , . - ' and U+2019
// may stand, any number of them: "SMITH, Jane" and "Jane Smith's" name Jane /Smith/, "Janet
// Smithson", "Jane Smithfield" and "Jane (Smith)" do not.
//
// The words of each name are indexed in a hash table, so a text costs one look-up per word
// whatever the number of people.
class MentionFinder {
public:
    // Indexes the names of withheld (those whose NAME has two words or more).
    explicit MentionFinder(const TLivingList& withheld);

    // One mention: text[begin, end) names the people of form.
    struct Found {
        size_t begin = 0;
        size_t end = 0;
        uint32_t form = 0;
    };

    bool Empty() const { return forms_.empty(); }
    // Every mention in text, in order and without overlap (the longest name first).
    void Find(std::string_view text, std::vector<Found>& found) const;
    // Where the words of text begin that a name found later may still take in when more text
    // follows (the last words, as many as the longest name has); 0 when that is all of them.
    size_t UnsettledFrom(std::string_view text) const;
    // The people (positions in AllPersons) a found name is the name of: one for each withheld
    // person of that name.
    const std::vector<uint32_t>& PeopleOf(const Found& found) const {
        return forms_[found.form].people;
    }

private:
    struct Form {
        std::vector<uint32_t> words;
        std::vector<uint32_t> people;
    };
    // A word of a text that some name holds.
    struct RunWord {
        size_t begin;
        size_t end;
        uint32_t id;
    };
    void AddForm(std::vector<uint32_t> ids, uint32_t person);
    std::vector<uint32_t> WordIds(const std::vector<std::string>& words);
    // The words of the longest name that run begins with (0 for none), and its form.
    size_t MatchAt(const std::vector<RunWord>& run, uint32_t& form) const;
    uint32_t WordId(const std::string& word);

    std::unordered_map<std::string, uint32_t> wordIds_;
    std::unordered_map<std::string, uint32_t> formIds_;  // by the word ids, joined
    // By their first two words (every name has two): a common given name alone would lead to
    // thousands of forms.
    std::unordered_multimap<uint64_t, uint32_t> formsByFirstWords_;
    std::vector<Form> forms_;
    size_t longestForm_ = 0;
};

// The given names and the surname of a digest's list label ("Smith, John (1950-)"), as the
// analysis wrote them; a NAME without a marked surname takes its last word for one. Either
// part may be empty.
struct NameParts {
    std::vector<std::string> given;
    std::vector<std::string> surname;
};
NameParts NamePartsOf(const TPersData& person);

// The words of text, each folded as MentionFinder compares it.
std::vector<std::string> FoldedWords(std::string_view text);

}  // namespace kinshade
