// The wizard in the user's language: the language chosen from the locale, English unchanged, and
// the wizard started in German with no English left in what it shows (the options page, the
// review page with a person's details, the dialogs, the summary before writing and the report
// after it, the progress dialog and the help window), and French as well. The translations
// themselves are checked too: all finished, with the placeholders of their English text.
//
// A text counts as English when it holds a word that only the English texts of the translation
// files use: a word that the German translations use too ("Name", "OK", "Living", "GEDCOM") is
// allowed, and so are the file's own data, identifiers and dates, which hold no such word.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextBrowser>
#include <QTextEdit>
#include <QThread>
#include <QTimer>
#include <QXmlStreamReader>
#include <atomic>

#include "GuiTestSupport.h"
#include "pages/DetailsPanel.h"
#include "pages/Frame1.h"
#include "pages/Frame2.h"
#include "pages/ReviewWords.h"
#include "pages/RowColumns.h"
#include "pages/RowGrid.h"
#include "pages/RowList.h"
#include "pages/WarningsPanel.h"
#include "ui/BusyProgress.h"
#include "ui/FileFacts.h"
#include "ui/Messages.h"
#include "ui/QtDialogs.h"
#include "ui/Translate.h"
#include "ui/WriteMessages.h"
#include "ui/help/HelpContext.h"
#include "ui/help/HelpSystem.h"
#include "ui/help/HelpWindow.h"

using namespace kinshade;
using namespace kinshade::test;

namespace {

struct Message {
    QString context;
    QString source;
    QString translation;
    bool finished = false;
};

std::vector<Message> ReadTs(const QString& language) {
    QFile file(QStringLiteral(KINSHADE_TRANSLATIONS_DIR "/kinshade_") + language +
               QStringLiteral(".ts"));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    std::vector<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    // lupdate writes a carriage return as <byte value="xd"/>.
    QString* text = nullptr;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                message = Message{context, {}, {}, true};
            } else if (name == QLatin1String("source")) {
                text = &message.source;
            } else if (name == QLatin1String("translation")) {
                text = &message.translation;
                message.finished =
                    xml.attributes().value(QLatin1String("type")) != QLatin1String("unfinished");
            } else if (name == QLatin1String("byte") && text != nullptr) {
                *text += QChar(xml.attributes()
                                   .value(QLatin1String("value"))
                                   .toString()
                                   .mid(1)
                                   .toInt(nullptr, 16));
            }
        } else if (xml.isCharacters() && text != nullptr) {
            *text += xml.text();
        } else if (xml.isEndElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("source") || name == QLatin1String("translation")) {
                text = nullptr;
            } else if (name == QLatin1String("message")) {
                messages.push_back(message);
            }
        }
    }
    return messages;
}

// The words of a text: runs of letters, the accelerator's "&" taken out, in lower case.
QSet<QString> Words(QString text) {
    text.remove(QLatin1Char('&'));
    QSet<QString> words;
    static const QRegularExpression word(QStringLiteral("\\p{L}+"));
    for (auto it = word.globalMatch(text); it.hasNext();) {
        const QString found = it.next().captured().toLower();
        if (found.size() >= 2) {
            words.insert(found);
        }
    }
    return words;
}

// The words that only the English texts use, against the translations into language.
QSet<QString> EnglishOnly(const QString& language) {
    QSet<QString> english;
    QSet<QString> translated;
    for (const Message& message : ReadTs(language)) {
        english.unite(Words(message.source));
        translated.unite(Words(message.translation));
    }
    return english.subtract(translated);
}

// A family whose review shows every kind of reason: a living man, the dead, a published woman
// with a living child and a residence dated late, her husband with no dates (whose living child is
// a sign of life), someone with no dates, a request for privacy; notes that name the living man,
// one on a line, one across two; their son, undated, whose birth is estimated from his brother's
// and whose daughter is living.
std::string Family() {
    return Lines({
        "0 HEAD",
        "1 CHAR UTF-8",
        "0 @I1@ INDI",
        "1 NAME John /Smith/",
        "1 SEX M",
        "1 BIRT",
        "2 DATE 12 MAR 1920",
        "1 FAMS @F1@",
        "0 @I2@ INDI",
        "1 NAME Ann /Brown/",
        "1 SEX F",
        "1 BIRT",
        "2 DATE 1850",
        "1 DEAT",
        "2 DATE 1920",
        "1 NOTE Mutter von John Smith",
        "1 FAMS @F1@",
        "0 @I3@ INDI",
        "1 NAME Mary /Adams/",
        "1 SEX F",
        "1 BIRT",
        "2 DATE 1890",
        "1 RESI",
        "2 DATE 2002",
        "1 NOTE Freundin von John",
        "2 CONT Smith",
        "1 FAMS @F2@",
        "0 @I4@ INDI",
        "1 NAME Peter /Adams/",
        "1 BIRT",
        "2 DATE 1950",
        "1 FAMC @F2@",
        "0 @I5@ INDI",
        "1 NAME Otto /Keller/",
        "0 @I6@ INDI",
        "1 NAME Rose /Hill/",
        "1 RESN privacy",
        "1 BIRT",
        "2 DATE 1880",
        "0 @I8@ INDI",
        "1 NAME Klaus /Vogel/",
        "1 SEX M",
        "1 FAMC @F2@",
        "1 FAMS @F3@",
        "0 @I9@ INDI",
        "1 NAME Lena /Vogel/",
        "1 BIRT",
        "2 DATE 1990",
        "1 FAMC @F3@",
        "0 @F1@ FAM",
        "1 HUSB @I1@",
        "1 WIFE @I2@",
        "1 MARR",
        "2 DATE 1905",
        "0 @I7@ INDI",
        "1 NAME Hans /Vogel/",
        "1 FAMS @F2@",
        "0 @F2@ FAM",
        "1 HUSB @I7@",
        "1 WIFE @I3@",
        "1 CHIL @I4@",
        "0 @F3@ FAM",
        "1 HUSB @I8@",
        "1 CHIL @I9@",
        "0 TRLR",
    });
}

}  // namespace

class TranslationTest : public QObject {
    Q_OBJECT

private:
    QSet<QString> englishOnly_;
    // Words of the file's own data: its text, its path, and the notes the output writes into
    // the records of the living (the output's words, in English for every reader of the file).
    QSet<QString> data_;
    QStringList found_;

    // Records each text that holds a word only English uses.
    void Check(const QString& where, const QString& text) {
        if (text.isEmpty()) {
            return;
        }
        QStringList english;
        for (const QString& word : Words(text)) {
            if (englishOnly_.contains(word) && !data_.contains(word)) {
                english << word;
            }
        }
        if (!english.isEmpty()) {
            english.sort();
            found_ << where + QStringLiteral(": \"") + text + QStringLiteral("\" (") +
                          english.join(QStringLiteral(", ")) + QLatin1Char(')');
        }
    }

    void CheckModel(const QString& where, const QAbstractItemModel& model) {
        for (int column = 0; column < model.columnCount(); ++column) {
            Check(where + QStringLiteral(" heading"),
                  model.headerData(column, Qt::Horizontal).toString());
        }
        for (int row = 0; row < model.rowCount(); ++row) {
            for (int column = 0; column < model.columnCount(); ++column) {
                const QModelIndex index = model.index(row, column);
                Check(where + QStringLiteral(" cell"), model.data(index).toString());
                Check(where + QStringLiteral(" tip"),
                      model.data(index, Qt::ToolTipRole).toString());
            }
        }
    }

    // Every text a user sees in the widget and in the widgets inside it.
    void CheckWidgets(QWidget& top) {
        QList<QWidget*> widgets = top.findChildren<QWidget*>();
        widgets.prepend(&top);
        for (QWidget* widget : widgets) {
            const QString where = QString::fromLatin1(widget->metaObject()->className()) +
                                  QLatin1Char(' ') + widget->objectName();
            if (widget->isWindow()) {
                Check(where + QStringLiteral(" title"), widget->windowTitle());
            }
            Check(where + QStringLiteral(" tip"), widget->toolTip());
            if (auto* label = qobject_cast<QLabel*>(widget)) {
                Check(where, label->text());
            } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
                Check(where, button->text());
            } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
                Check(where, group->title());
            } else if (auto* line = qobject_cast<QLineEdit*>(widget)) {
                Check(where, line->placeholderText());
            } else if (auto* edit = qobject_cast<QTextEdit*>(widget)) {
                Check(where, edit->toPlainText());
                Check(where + QStringLiteral(" placeholder"), edit->placeholderText());
            } else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) {
                Check(where, plain->toPlainText());
                Check(where + QStringLiteral(" placeholder"), plain->placeholderText());
            } else if (auto* view = qobject_cast<QAbstractItemView*>(widget)) {
                if (view->model() != nullptr) {
                    CheckModel(where, *view->model());
                }
            }
        }
    }

    // Chooses each row of both lists in turn and checks the window with that row's details.
    void CheckEveryRow(QWidget& form, TFrame2& page) {
        for (auto [list, grid] : {std::pair{page.LivingList, page.LivingListGrid},
                                  std::pair{page.OtherList, page.OtherListGrid}}) {
            for (int row = 0; row < list->Count(); ++row) {
                QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                                  grid->visualRect(list->index(row)).center());
                page.Details->FinishPreview();
                CheckWidgets(form);
            }
        }
    }

    void ExpectNoEnglish() {
        const QStringList found = found_;
        found_.clear();
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }

private slots:
    void init() {
        found_.clear();
        data_ =
            Words(QString::fromStdString(Family()) +
                  QStringLiteral(" NOTE Living Person - details withheld family.ged family.gbk ") +
                  QDir::tempPath());
    }
    void cleanup() { InstallTranslations(*qApp, QLocale(QLocale::English)); }

    void languageFollowsTheLocale() {
        QCOMPARE(InstallTranslations(*qApp, QLocale(QStringLiteral("de_DE"))),
                 QStringLiteral("de"));
        QCOMPARE(CurrentLanguage(), QStringLiteral("de"));
        QCOMPARE(Kinshade::tr("&Next"), QStringLiteral("&Weiter"));
        QCOMPARE(InstallTranslations(*qApp, QLocale(QStringLiteral("de_AT"))),
                 QStringLiteral("de"));
        QCOMPARE(InstallTranslations(*qApp, QLocale(QStringLiteral("fr_CA"))),
                 QStringLiteral("fr"));
        QCOMPARE(Kinshade::tr("&Next"), QStringLiteral("&Suivant"));
        QCOMPARE(InstallTranslations(*qApp, QLocale(QStringLiteral("fr_BE"))),
                 QStringLiteral("fr"));
        // A language the wizard does not speak, and English itself: English, as written.
        QCOMPARE(InstallTranslations(*qApp, QLocale(QStringLiteral("ja_JP"))),
                 QStringLiteral("en"));
        QCOMPARE(Kinshade::tr("&Next"), QStringLiteral("&Next"));
        QCOMPARE(InstallTranslations(*qApp, QLocale(QStringLiteral("de_DE"))),
                 QStringLiteral("de"));
        QCOMPARE(InstallTranslations(*qApp, QLocale(QLocale::English)), QStringLiteral("en"));
        QCOMPARE(Kinshade::tr("&Next"), QStringLiteral("&Next"));
        QCOMPARE(CoreWords("born "), QStringLiteral("born "));
        QCOMPARE(OldBackupQuestion().left(39),
                 QStringLiteral("An old version of the input-file exists"));
        // Several languages in order of preference: the first the wizard speaks wins.
        QCOMPARE(InstallTranslations(*qApp, QLocale(QStringLiteral("it_IT"))),
                 QStringLiteral("en"));
    }

    void translationsAreCompleteAndKeepTheirPlaceholders() {
        for (const QString& language : {QStringLiteral("de"), QStringLiteral("fr")}) {
            const std::vector<Message> messages = ReadTs(language);
            QVERIFY2(messages.size() > 150, qPrintable(language));
            static const QRegularExpression placeholder(QStringLiteral("%\\d"));
            for (const Message& message : messages) {
                const QString what = language + QStringLiteral(": ") + message.source;
                QVERIFY2(message.finished && !message.translation.isEmpty(), qPrintable(what));
                QStringList sourceMarks;
                QStringList translatedMarks;
                for (auto it = placeholder.globalMatch(message.source); it.hasNext();) {
                    sourceMarks << it.next().captured();
                }
                for (auto it = placeholder.globalMatch(message.translation); it.hasNext();) {
                    translatedMarks << it.next().captured();
                }
                sourceMarks.sort();
                translatedMarks.sort();
                QVERIFY2(sourceMarks == translatedMarks, qPrintable(what));
                QCOMPARE(message.source.count(QLatin1Char('\r')),
                         message.translation.count(QLatin1Char('\r')));
                QCOMPARE(message.source.count(QLatin1Char('&')) > 0,
                         message.translation.count(QLatin1Char('&')) > 0);
                // The core's words keep their spaces at either end: pieces are joined as they are.
                if (message.context == QLatin1String("CoreWords")) {
                    QCOMPARE(message.source.startsWith(QLatin1Char(' ')),
                             message.translation.startsWith(QLatin1Char(' ')));
                    QCOMPARE(message.source.endsWith(QLatin1Char(' ')),
                             message.translation.endsWith(QLatin1Char(' ')));
                }
            }
        }
    }

    // Each control of the options page has an accelerator of its own, with the window's buttons.
    void acceleratorsStayUnique_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("de") << QStringLiteral("de");
        QTest::newRow("fr") << QStringLiteral("fr");
    }
    void acceleratorsStayUnique() {
        QFETCH(QString, language);
        QCOMPARE(InstallTranslations(*qApp, QLocale(language)), language);
        Wizard wizard;
        TMainForm& form = wizard.Open();
        QStringList letters;
        QList<QWidget*> controls = form.Frame1_1->findChildren<QWidget*>();
        for (QWidget* button :
             {static_cast<QWidget*>(form.HelpBut), static_cast<QWidget*>(form.MidBut),
              static_cast<QWidget*>(form.RightBut)}) {
            controls.append(button);
        }
        for (QWidget* control : controls) {
            QString text;
            if (auto* label = qobject_cast<QLabel*>(control)) {
                text = label->text();
            } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
                text = button->text();
            }
            const qsizetype at = text.indexOf(QLatin1Char('&'));
            if (at >= 0 && at + 1 < text.size()) {
                const QString letter = text.mid(at + 1, 1).toLower();
                QVERIFY2(!letters.contains(letter), qPrintable(text));
                letters << letter;
            }
        }
        QVERIFY(letters.size() >= 15);
    }

    void germanShowsNoEnglish() {
        QCOMPARE(InstallTranslations(*qApp, QLocale(QStringLiteral("de_DE"))),
                 QStringLiteral("de"));
        englishOnly_ = EnglishOnly(QStringLiteral("de"));
        // The check knows English when it sees it.
        QVERIFY(englishOnly_.contains(QStringLiteral("living")) == false);  // „Living“ is a name
        QVERIFY(englishOnly_.contains(QStringLiteral("browse")));
        QVERIFY(englishOnly_.contains(QStringLiteral("the")));
        Check(QStringLiteral("probe"), QStringLiteral("Living Individuals (3 of 120)"));
        Check(QStringLiteral("probe"), QStringLiteral("may be living: a child, I7, born 1947"));
        QCOMPARE(found_.size(), 2);
        found_.clear();

        Wizard wizard;
        TMainForm& form = wizard.Open();
        const std::string file = wizard.Write("family.ged", Family());
        data_.unite(Words(QString::fromStdString(file)));
        wizard.Choose(file);
        // The options page, with a year out of range so that the hint under the boxes shows.
        form.Frame1_1->YearHint->setText(form.Frame1_1->StartDateBox->RangeText());
        CheckWidgets(form);
        ExpectNoEnglish();
        QCOMPARE(form.RightBut->text(), QStringLiteral("&Weiter"));
        QCOMPARE(form.Frame1_1->GroupBox4->title(), QStringLiteral("Lebende Personen ermitteln"));

        // The review page, each person's details in turn, each list's rows with their tips.
        wizard.Right();
        QCOMPARE(form.State.PageIndex, 1);
        QVERIFY2(wizard.dialogs.errors.isEmpty(), qPrintable(wizard.dialogs.errors.join('\n')));
        TFrame2& page = *form.Frame2_1;
        QVERIFY(page.OtherList->CautionedCount() >= 2);
        CheckEveryRow(form, page);
        ExpectNoEnglish();
        QVERIFY(page.Label1->text().startsWith(QStringLiteral("Lebende Personen (")));
        // The estimate's account of relatives, in the tip of the undated son.
        bool estimated = false;
        for (int row = 0; row < page.OtherList->Count(); ++row) {
            const QString tip =
                page.OtherList->index(row, kNameColumn).data(Qt::ToolTipRole).toString();
            estimated =
                estimated || tip.contains(QStringLiteral("eine geschätzte Geburt 1930 oder später "
                                                         "(Bruder von I4, geboren 1950)"));
        }
        QVERIFY(estimated);
        QVERIFY2(page.Warnings->List->toPlainText().contains(QStringLiteral("über zwei Zeilen")),
                 qPrintable(page.Warnings->List->toPlainText()));
        // A search narrows the lists: the headings say how many of how many.
        page.SearchBox->setText(QStringLiteral("adams"));
        page.FinishSearch();
        CheckWidgets(form);
        ExpectNoEnglish();
        QVERIFY2(page.Label2->text().contains(QStringLiteral(" von ")),
                 qPrintable(page.Label2->text()));

        // The summary before writing and the report after it.
        WriteSummary summary{QStringLiteral("family.ged"), false, 3, 1, true,
                             QStringLiteral("family.gbk"), 2,     1};
        for (bool removes : {false, true}) {
            summary.removes = removes;
            for (size_t count : {size_t{1}, size_t{2}}) {
                summary.living = summary.published = summary.mayBeLiving = summary.moved = count;
                auto box = MakeSummaryBox(summary, &form);
                CheckWidgets(*box);
            }
        }
        WrittenReport report{QStringLiteral("/home/ann/family.ged"),
                             QStringLiteral("/home/ann/family.gbk"),
                             QStringLiteral("/home/ann"),
                             false,
                             3,
                             2};
        for (bool removed : {false, true}) {
            report.removed = removed;
            auto box = MakeWrittenBox(report, &form);
            CheckWidgets(*box);
        }
        ExpectNoEnglish();

        // The messages, in a box with the standard buttons as QtDialogs shows them.
        const QString facts = FileFactsLine(form.State.Files, file, Kinshade::tr("your choice"));
        for (const QString& text :
             {OldBackupQuestion(facts, FileFactsLine(form.State.Files, file + "x",
                                                     Kinshade::tr("the old version"))),
              NoFileManagerWarning(QStringLiteral("/home/ann")),
              NoTrashQuestion(QStringLiteral("family.gbk")),
              LivingEntryNotFound(QStringLiteral("I9")), CloseUnwrittenQuestion(),
              MovesNotMadeAgain({QStringLiteral("I12 Smith, John")}, 3), WriteSummaryText(summary),
              WrittenText(report)}) {
            QMessageBox box(
                QMessageBox::Question, Kinshade::tr("Confirmation"), text,
                QMessageBox::Yes | QMessageBox::No | QMessageBox::Ok | QMessageBox::Cancel);
            CheckWidgets(box);
        }
        for (const char* title : {"Warning", "Error", "Information", "Confirmation"}) {
            Check(QStringLiteral("title"), Kinshade::tr(title));
        }
        ExpectNoEnglish();

        // The progress dialog of a long pass, at each of its steps.
        for (const char* step :
             {"Analysing", "Writing", "Finding names in notes", "Finding what goes with the living",
              "Listing the people", "Looking for living people named in notes"}) {
            Check(QStringLiteral("step"), CoreWords(step));
        }
        BusyProgress busy(&form, std::chrono::milliseconds(0));
        std::atomic<bool> seen{false};
        QTimer look;
        look.setInterval(10);
        connect(&look, &QTimer::timeout, this, [&] {
            QProgressDialog* dialog = busy.Dialog();
            if (dialog != nullptr && dialog->isVisible() && !seen) {
                CheckWidgets(*dialog);
                seen = true;
            }
        });
        look.start();
        busy.Run(QStringLiteral("family.ged"), QStringLiteral("Analysing"), [&] {
            QElapsedTimer waited;
            waited.start();
            while (!seen && waited.elapsed() < 5000) {
                QThread::msleep(10);
            }
        });
        look.stop();
        QVERIFY(seen);
        ExpectNoEnglish();

        // The help window: its contents and every topic in German.
        HelpSystem& help = form.Help();
        help.ShowContents();
        QVERIFY(help.Window() != nullptr);
        QCOMPARE(help.Window()->CurrentPage(), QUrl(QStringLiteral("qrc:/help/de/index.html")));
        CheckWidgets(*help.Window());
        ExpectNoEnglish();
        help.ShowTopic(kHelpOptionsPage);
        QCOMPARE(help.Window()->CurrentPage(), QUrl(QStringLiteral("qrc:/help/de/options.html")));
        QVERIFY(help.Window()->windowTitle().startsWith(QStringLiteral("Kinshade-Hilfe - ")));
        help.CloseAll();
        wizard.Close();
    }

    void frenchShowsNoEnglish() {
        QCOMPARE(InstallTranslations(*qApp, QLocale(QStringLiteral("fr_FR"))),
                 QStringLiteral("fr"));
        englishOnly_ = EnglishOnly(QStringLiteral("fr"));
        Wizard wizard;
        TMainForm& form = wizard.Open();
        const std::string file = wizard.Write("family.ged", Family());
        data_.unite(Words(QString::fromStdString(file)));
        wizard.Choose(file);
        CheckWidgets(form);
        ExpectNoEnglish();
        wizard.Right();
        QCOMPARE(form.State.PageIndex, 1);
        TFrame2& page = *form.Frame2_1;
        CheckEveryRow(form, page);
        ExpectNoEnglish();
        QCOMPARE(page.Label1->text().left(19), QStringLiteral("Personnes vivantes "));
        form.Help().ShowContents();
        QCOMPARE(form.Help().Window()->CurrentPage(),
                 QUrl(QStringLiteral("qrc:/help/fr/index.html")));
        form.Help().CloseAll();
        wizard.Close();
    }

    // Every help topic has its German and French page, each with the same links as the English.
    void helpTopicsInEveryLanguage() {
        const QStringList pages =
            QDir(QStringLiteral(":/help")).entryList({QStringLiteral("*.html")});
        QVERIFY(pages.size() >= 19);
        static const QRegularExpression link(QStringLiteral("href=\"([^\"]+)\""));
        for (const QString& language : {QStringLiteral("de"), QStringLiteral("fr")}) {
            for (const QString& page : pages) {
                QFile english(QStringLiteral(":/help/") + page);
                QFile translated(QStringLiteral(":/help/") + language + QLatin1Char('/') + page);
                QVERIFY2(translated.open(QIODevice::ReadOnly), qPrintable(language + '/' + page));
                QVERIFY(english.open(QIODevice::ReadOnly));
                const QString englishText = QString::fromUtf8(english.readAll());
                const QString translatedText = QString::fromUtf8(translated.readAll());
                QSet<QString> englishLinks;
                QSet<QString> translatedLinks;
                for (auto it = link.globalMatch(englishText); it.hasNext();) {
                    englishLinks << it.next().captured(1);
                }
                for (auto it = link.globalMatch(translatedText); it.hasNext();) {
                    translatedLinks << it.next().captured(1);
                }
                englishLinks.remove(QStringLiteral("help.css"));
                QVERIFY2(translatedLinks.remove(QStringLiteral("../help.css")),
                         qPrintable(language + '/' + page));
                QVERIFY2(englishLinks == translatedLinks, qPrintable(language + '/' + page));
                QVERIFY2(translatedText != englishText, qPrintable(language + '/' + page));
            }
        }
    }
};

QTEST_MAIN(TranslationTest)
#include "TranslationTest.moc"
