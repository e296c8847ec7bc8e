/*
 * Folds text to a lower-case UTF-8 form without most accents, and splits a search into words of
 * that form. Each UTF-16 unit goes through AppendLetter, which hands ASCII to AppendAscii, while
 * surrogate pairs are handled before it. SearchWords relies on the folding having turned
 * separators into spaces, so it splits at spaces alone.
 */
#include "pages/RowSearch.h"

namespace kinshade {

namespace {

// Letters without a decomposition that a collator still puts with a plain letter (or two).
const char* PlainLetters(char16_t c) {
    switch (c) {
        case u'ß':
            return "ss";
        case u'æ':
        case u'Æ':
            return "ae";
        case u'œ':
        case u'Œ':
            return "oe";
        case u'ø':
        case u'Ø':
            return "o";
        case u'đ':
        case u'Đ':
        case u'ð':
        case u'Ð':
            return "d";
        case u'ł':
        case u'Ł':
            return "l";
        case u'þ':
        case u'Þ':
            return "th";
        case u'ı':
            return "i";
        case u'ħ':
        case u'Ħ':
            return "h";
        default:
            return nullptr;
    }
}

// Each byte gives exactly one byte, so separators side by side leave several spaces in a row.
void AppendAscii(std::string& out, char16_t c) {
    char a = static_cast<char>(c);
    if (a >= 'A' && a <= 'Z') {
        a = static_cast<char>(a - 'A' + 'a');
    } else if (a == ',' || a == '_' || a == '\t' || a == '\r' || a == '\n') {
        a = ' ';
    }
    out += a;
}

void AppendLetter(std::string& out, QChar c) {
    if (c.unicode() < 128) {
        AppendAscii(out, c.unicode());
        return;
    }
    if (const char* plain = PlainLetters(c.unicode())) {
        out += plain;
        return;
    }
    if (c.isMark()) {
        return;  // an accent of the letter before
    }
    // Only canonical decompositions are followed; a compatibility character such as the "ﬁ"
    // ligature stays whole.
    if (c.decompositionTag() == QChar::Canonical) {
        // The base letter, itself folded ("ǖ" to "ü" to "u"); its accents are marks.
        for (QChar part : c.decomposition()) {
            AppendLetter(out, part);
        }
        return;
    }
    out += QString(c.toLower()).toStdString();
}

}  // namespace

void AppendFolded(std::string& out, QStringView text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // Half a pair has no case of its own, so both halves are lowered together and the second
        // is skipped.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            out += text.mid(i, 2).toString().toLower().toStdString();
            ++i;
            continue;
        }
        AppendLetter(out, c);
    }
}

void AppendFoldedAscii(std::string& out, std::string_view text) {
    for (char c : text) {
        AppendAscii(out, static_cast<char16_t>(c));
    }
}

std::string FoldForSearch(QStringView text) {
    std::string folded;
    folded.reserve(static_cast<size_t>(text.size()));
    AppendFolded(folded, text);
    return folded;
}

std::vector<std::string> SearchWords(const QString& search) {
    std::vector<std::string> words;
    const std::string folded = FoldForSearch(search);
    size_t start = 0;
    while (start < folded.size()) {
        // "Brown, Agnes" folds to "brown  agnes": 0 to 5 gives "brown", 6 to 6 is empty and
        // skipped, 7 to 12 gives "agnes", and start 13 ends the loop.
        const size_t end = std::min(folded.find(' ', start), folded.size());
        if (end > start) {
            words.push_back(folded.substr(start, end - start));
        }
        start = end + 1;
    }
    return words;
}

}  // namespace kinshade
