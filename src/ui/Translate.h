#pragma once

#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <string_view>

// The one context of the wizard's translations: Kinshade::tr("...") anywhere, and
// QT_TRANSLATE_NOOP("Kinshade", "...") for texts kept in tables and translated where shown.
// English is the source language: with no translator installed every text is as written.
class Kinshade {
    Q_DECLARE_TR_FUNCTIONS(Kinshade)
};

namespace kinshade {

// Installs the wizard's translation (and Qt's own, where the system has it) for the first of the
// locale's languages that the wizard speaks: German, French or English. English, or a language
// it does not speak, removes any installed before. Returns the language chosen: "en", "de", "fr".
QString InstallTranslations(QCoreApplication& app, const QLocale& locale);

// The language InstallTranslations chose last ("en" before any call).
QString CurrentLanguage();

// Fixed English words of the core (the review page's reasons and signs, the steps of a pass), in
// the current language. Each run of digits stands for a number that the translation places
// where its %1, %2 say; words with no translation stay as they are.
QString CoreWords(std::string_view english);

}  // namespace kinshade
