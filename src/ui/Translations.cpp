/*
 * Picks the interface language from a locale, installs the matching translators and turns the
 * core's fixed English phrases into that language. InstallTranslations first clears what an
 * earlier call left, lets LanguageFor choose, then loads Qt's texts and the wizard's own. The two
 * translators and the chosen language live in function statics, and CurrentLanguage and CoreWords
 * read the chosen language from there, so a switch takes effect from their next call on. The word
 * tables serve only the extraction of texts: CoreWords looks its phrases up through the installed
 * translators, not in them.
 */
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QStringList>
#include <QTranslator>
#include <memory>

#include "ui/Translate.h"

namespace kinshade {

namespace {

// The languages the wizard speaks besides English; their translations are built into the program
// as :/i18n/kinshade_LANG.qm.
constexpr const char* kLanguages[] = {"de", "fr"};

// The core's fixed words that the desktop shows, for lupdate: the reasons and signs of the review
// page (passes/ReasonCodes.cpp, passes/EventWords.cpp) and the steps of the passes. A number in
// them stands as %1.
[[maybe_unused]] constexpr const char* kCoreWords[] = {
    // Reasons.
    QT_TRANSLATE_NOOP("CoreWords", "no dates"),
    QT_TRANSLATE_NOOP("CoreWords", "marked living by an !ALIVE note"),
    QT_TRANSLATE_NOOP("CoreWords", "marked living in the InWeb field"),
    QT_TRANSLATE_NOOP("CoreWords", "died "),
    QT_TRANSLATE_NOOP("CoreWords", "born "),
    QT_TRANSLATE_NOOP("CoreWords", "married or divorced "),
    QT_TRANSLATE_NOOP("CoreWords", "may be living"),
    QT_TRANSLATE_NOOP("CoreWords", "moved by hand"),
    // Signs of being alive.
    QT_TRANSLATE_NOOP("CoreWords", "an unclear birth date, "),
    QT_TRANSLATE_NOOP("CoreWords", "an unclear christening date, "),
    QT_TRANSLATE_NOOP("CoreWords", "a christening date "),
    QT_TRANSLATE_NOOP("CoreWords", "a birth date "),
    QT_TRANSLATE_NOOP("CoreWords", "a marriage or divorce dated "),
    QT_TRANSLATE_NOOP("CoreWords", " (family "),
    QT_TRANSLATE_NOOP("CoreWords", "an estimated birth in %1 or later"),
    QT_TRANSLATE_NOOP("CoreWords", "a child"),
    QT_TRANSLATE_NOOP("CoreWords", "a living spouse"),
    QT_TRANSLATE_NOOP("CoreWords", "a spouse"),
    QT_TRANSLATE_NOOP("CoreWords", "a parent"),
    QT_TRANSLATE_NOOP("CoreWords", "a brother or sister"),
    QT_TRANSLATE_NOOP("CoreWords", " born %1"),
    QT_TRANSLATE_NOOP("CoreWords", " born %1 or later"),
    QT_TRANSLATE_NOOP("CoreWords", " who may be living"),
    QT_TRANSLATE_NOOP("CoreWords", "a privacy restriction"),
    QT_TRANSLATE_NOOP("CoreWords", "a name already withheld: "),
    QT_TRANSLATE_NOOP("CoreWords", "an adoption dated "),
    QT_TRANSLATE_NOOP("CoreWords", "a baptism dated "),
    QT_TRANSLATE_NOOP("CoreWords", "a bar mitzvah dated "),
    QT_TRANSLATE_NOOP("CoreWords", "a bat mitzvah dated "),
    QT_TRANSLATE_NOOP("CoreWords", "a blessing dated "),
    QT_TRANSLATE_NOOP("CoreWords", "a caste dated "),
    QT_TRANSLATE_NOOP("CoreWords", "a census dated "),
    QT_TRANSLATE_NOOP("CoreWords", "an adult christening dated "),
    QT_TRANSLATE_NOOP("CoreWords", "a confirmation dated "),
    QT_TRANSLATE_NOOP("CoreWords", "a description dated "),
    QT_TRANSLATE_NOOP("CoreWords", "an education dated "),
    QT_TRANSLATE_NOOP("CoreWords", "an emigration dated "),
    QT_TRANSLATE_NOOP("CoreWords", "an event dated "),
    QT_TRANSLATE_NOOP("CoreWords", "a fact dated "),
    QT_TRANSLATE_NOOP("CoreWords", "a first communion dated "),
    QT_TRANSLATE_NOOP("CoreWords", "a graduation dated "),
    QT_TRANSLATE_NOOP("CoreWords", "an identity number dated "),
    QT_TRANSLATE_NOOP("CoreWords", "an immigration dated "),
    QT_TRANSLATE_NOOP("CoreWords", "a nationality dated "),
    QT_TRANSLATE_NOOP("CoreWords", "a naturalisation dated "),
    QT_TRANSLATE_NOOP("CoreWords", "a count of children dated "),
    QT_TRANSLATE_NOOP("CoreWords", "a count of marriages dated "),
    QT_TRANSLATE_NOOP("CoreWords", "an occupation dated "),
    QT_TRANSLATE_NOOP("CoreWords", "an ordination dated "),
    QT_TRANSLATE_NOOP("CoreWords", "a probate dated "),
    QT_TRANSLATE_NOOP("CoreWords", "a property dated "),
    QT_TRANSLATE_NOOP("CoreWords", "a religion dated "),
    QT_TRANSLATE_NOOP("CoreWords", "a residence dated "),
    QT_TRANSLATE_NOOP("CoreWords", "a retirement dated "),
    QT_TRANSLATE_NOOP("CoreWords", "a social security number dated "),
    QT_TRANSLATE_NOOP("CoreWords", "a title dated "),
    QT_TRANSLATE_NOOP("CoreWords", "a will dated "),
    QT_TRANSLATE_NOOP("CoreWords", "an entry dated "),
    // Steps of the passes.
    QT_TRANSLATE_NOOP("CoreWords", "Analysing"),
    QT_TRANSLATE_NOOP("CoreWords", "Writing"),
    QT_TRANSLATE_NOOP("CoreWords", "Finding names in notes"),
    QT_TRANSLATE_NOOP("CoreWords", "Finding what goes with the living"),
    QT_TRANSLATE_NOOP("CoreWords", "Listing the people"),
    QT_TRANSLATE_NOOP("CoreWords", "Looking for living people named in notes"),
};

// The buttons of Qt's message boxes, so that they speak the wizard's language even where Qt's
// own translations are not installed.
[[maybe_unused]] constexpr const char* kQtButtons[] = {
    QT_TRANSLATE_NOOP("QPlatformTheme", "&Yes"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "&No"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "OK"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel"),
};

// Owns the wizard's translator while it is installed; null means there is none. The application
// keeps only a plain pointer to an installed translator, so it must be owned here for as long as
// it is in use.
std::unique_ptr<QTranslator>& Ours() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

// Owns Qt's translator in the same way. It may stay null while Ours() is set, because a system
// without Qt's file for the language is no error.
std::unique_ptr<QTranslator>& Qts() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

// Starts as English, so CurrentLanguage and CoreWords give a valid answer before anything is
// installed.
QString& Chosen() {
    static QString language = QStringLiteral("en");
    return language;
}

// The first of the locale's languages that the wizard speaks; English when none.
QString LanguageFor(const QLocale& locale) {
    QStringList languages = locale.uiLanguages();
    // The plain language code goes last, as a fallback for a list that does not name the locale's
    // own language.
    languages << QLocale::languageToCode(locale.language());
    for (const QString& name : languages) {
        // Keeps only the language part, whichever separator is used: "de-AT" and "de_AT" both
        // become "de".
        const QString language =
            name.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        // English ends the search even when a spoken language follows: "en-GB", "de-DE" gives
        // "en", while "nl-NL", "de-DE" passes over Dutch and gives "de". "c" is the C locale,
        // which counts as English.
        if (language == QLatin1String("en") || language == QLatin1String("c")) {
            return QStringLiteral("en");
        }
        for (const char* spoken : kLanguages) {
            if (language == QLatin1String(spoken)) {
                return language;
            }
        }
    }
    return QStringLiteral("en");
}

// Takes the translator out of the application before destroying it, so that the application is not
// left with a pointer to a dead object. Does nothing when none is installed.
void Remove(QCoreApplication& app, std::unique_ptr<QTranslator>& translator) {
    if (translator) {
        app.removeTranslator(translator.get());
        translator.reset();
    }
}

}  // namespace

QString InstallTranslations(QCoreApplication& app, const QLocale& locale) {
    Remove(app, Ours());
    Remove(app, Qts());
    // English stands until the wizard's own file has loaded, so a failed load below returns "en"
    // and CoreWords leaves its phrases alone.
    Chosen() = QStringLiteral("en");
    const QString language = LanguageFor(locale);
    if (language == QLatin1String("en")) {
        return Chosen();
    }
    // Qt's own first, so that the wizard's, installed last, is asked first.
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QStringLiteral("qtbase_") + language,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        app.installTranslator(qt.get());
        Qts() = std::move(qt);
    }
    auto ours = std::make_unique<QTranslator>();
    if (ours->load(QStringLiteral(":/i18n/kinshade_") + language)) {
        // Moving the unique_ptr afterwards does not move the translator itself, so the pointer
        // installed here stays valid.
        app.installTranslator(ours.get());
        Ours() = std::move(ours);
        Chosen() = language;
    }
    return Chosen();
}

QString CurrentLanguage() {
    return Chosen();
}

// Swaps each run of digits for a numbered place, looks the resulting pattern up and puts the
// digits back. " born 1920 or later" becomes " born %1 or later" with "1920" set aside, so one
// entry in the translation serves every year. The pattern must match an entry of the "CoreWords"
// context exactly, spaces at the ends included.
QString CoreWords(std::string_view english) {
    // The length is passed on because a string_view need not end in a zero byte.
    const QString text = QString::fromUtf8(english.data(), static_cast<qsizetype>(english.size()));
    if (Chosen() == QLatin1String("en") || text.isEmpty()) {
        return text;
    }
    static const QRegularExpression digits(QStringLiteral("[0-9]+"));
    QString pattern;
    QStringList numbers;
    qsizetype from = 0;
    for (auto it = digits.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        // The place is numbered before its digits are added to the list, so the first run gets %1
        // and is kept at index 0.
        pattern += text.mid(from, match.capturedStart() - from) + QLatin1Char('%') +
                   QString::number(numbers.size() + 1);
        numbers << match.captured();
        from = match.capturedEnd();
    }
    // The text after the last number, or the whole text when it has no digits.
    pattern += text.mid(from);
    const QByteArray key = pattern.toUtf8();
    const QString translated = QCoreApplication::translate("CoreWords", key.constData());
    // Qt hands back the source text when it finds no translation. The original is returned then,
    // as the pattern would show "%1" in place of the number.
    if (translated == pattern) {
        return text;
    }
    QString result = translated;
    // Goes from the highest place down: with ten numbers or more, replacing %1 first would also
    // hit the start of %10 and spoil it.
    for (qsizetype i = numbers.size(); i > 0; --i) {
        result.replace(QLatin1Char('%') + QString::number(i), numbers[i - 1]);
    }
    return result;
}

}  // namespace kinshade
