#pragma once

#include <QString>
#include <QStringView>
#include <string>
#include <string_view>
#include <vector>

namespace kinshade {

// Text as the search compares it: lower case, accents dropped ("Núñez" gives "nunez", "Straße"
// "strasse"), as a collator's primary strength sees letters; commas and underscores part words.
// Appended to out as UTF-8.
void AppendFolded(std::string& out, QStringView text);
// The same for ASCII bytes, which need no decoding.
void AppendFoldedAscii(std::string& out, std::string_view text);
std::string FoldForSearch(QStringView text);

// The words of a search, folded; none for a search of blanks only.
std::vector<std::string> SearchWords(const QString& search);

// Whether text (folded) holds every word, in any order: "agnes brown" finds "brown, agnes".
inline bool HoldsEvery(std::string_view text, const std::vector<std::string>& words) {
    for (const std::string& word : words) {
        if (text.find(word) == std::string_view::npos) {
            return false;
        }
    }
    return true;
}

}  // namespace kinshade
