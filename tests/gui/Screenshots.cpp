// Renders the wizard into PNG files for the documentation, as a user sees it:
//     kinshade_screenshots FILE.ged OUTPUT_FOLDER [SUFFIX [LANGUAGE]]
// writes options-page, review-page-first-use (the review page in the window as a first start
// opens it), review-page (in a larger window), summary (the question before writing) and progress
// (the dialog of a long pass, over the window), each followed by SUFFIX (for example "@2x") and
// ".png". LANGUAGE ("de", "fr") shows the wizard in that language, as its locale would.
// Run it on a real display or under Xvfb, so that the platform's own fonts and style are used;
// QT_SCALE_FACTOR=2 renders them at twice the pixels. The file is copied into a temporary folder
// first; the settings go to a temporary folder too, and nothing is written to the file.
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPainter>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdio>

#include "GuiTestSupport.h"
#include "ReviewScreenshot.h"
#include "app/WriteFigures.h"
#include "pages/Frame1.h"
#include "platform/Paths.h"
#include "support/TestSupport.h"
#include "ui/QtDialogs.h"
#include "ui/Translate.h"
#include "ui/help/Resources.h"

using namespace kinshade;

namespace {

QString folder;
QString suffix;

bool Save(const QPixmap& shot, const char* name) {
    const QString path =
        QDir(folder).filePath(QString::fromLatin1(name) + suffix + QStringLiteral(".png"));
    if (!shot.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

// The window with a dialog over it where it stands, framed by a line: without a window manager
// the dialog has no frame of its own.
QPixmap WithDialog(QWidget& window, QWidget& dialog) {
    QPixmap shot = window.grab();
    QPainter painter(&shot);
    const QRect at(dialog.geometry().topLeft() - window.geometry().topLeft(), dialog.size());
    painter.drawPixmap(at.topLeft(), dialog.grab());
    painter.setPen(window.palette().color(QPalette::Shadow));
    painter.drawRect(at.adjusted(-1, -1, 0, 0));
    return shot;
}

bool Fail(const char* why) {
    std::fprintf(stderr, "%s\n", why);
    return false;
}

bool Pages(test::Wizard& wizard, TMainForm& form, const std::string& chosen) {
    wizard.Choose(chosen);
    QTest::qWait(200);
    if (!Save(form.grab(), "options-page")) {
        return false;
    }
    wizard.Right();
    QTest::qWait(200);
    if (form.State.PageIndex != 1 || !wizard.dialogs.errors.isEmpty()) {
        return Fail("\"&Next\" did not reach the review page");
    }
    test::StageReviewScreenshot(*form.Frame2_1, false);
    QTest::qWait(200);
    if (!Save(form.grab(), "review-page-first-use")) {
        return false;
    }
    test::StageReviewScreenshot(*form.Frame2_1);
    QTest::qWait(200);
    bool saved = Save(form.grab(), "review-page");
    // The other pictures show the window at its first size.
    form.resize(form.minimumSize());
    QTest::qWait(100);
    return saved;
}

bool Summary(TMainForm& form) {
    std::unique_ptr<QMessageBox> box = MakeSummaryBox(SummaryOf(form.State, *form.Frame2_1), &form);
    box->setWindowModality(Qt::NonModal);
    box->show();
    if (!QTest::qWaitForWindowExposed(box.get())) {
        return Fail("the summary was never shown");
    }
    QTest::qWait(200);
    return Save(WithDialog(form, *box), "summary");
}

// A long analysis, held at its first report until the dialog has been taken, then cancelled.
bool Progress(test::Wizard& wizard, TMainForm& form) {
    wizard.Middle();
    wizard.Choose(wizard.Write("family-tree.ged", test::ManyIndividuals(20000)));
    BusyProgress& busy = form.BusyIndicator();
    test::HeldProgress held(busy);
    form.State.Progress = &held;
    bool saved = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        QProgressDialog* dialog = busy.Dialog();
        if (dialog == nullptr || !dialog->isVisible() || dialog->value() <= 0) {
            return;
        }
        watch.stop();
        QTest::qWait(300);
        saved = Save(WithDialog(form, *dialog), "progress");
        busy.RequestCancel();
    });
    watch.start(20);
    wizard.Right();
    form.State.Progress = &busy;
    return saved || Fail("the progress dialog was never shown");
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 3 || argc > 5) {
        std::fprintf(stderr,
                     "usage: kinshade_screenshots FILE.ged OUTPUT_FOLDER [SUFFIX [LANGUAGE]]\n");
        return 2;
    }
    RegisterResources();
    if (argc == 5) {
        InstallTranslations(app, QLocale(QString::fromLocal8Bit(argv[4])));
    }
    const std::string input = argv[1];
    folder = QString::fromLocal8Bit(argv[2]);
    suffix = argc >= 4 ? QString::fromLocal8Bit(argv[3]) : QString();

    test::Wizard wizard;
    const std::string chosen =
        wizard.Write(std::string(FileNamePart(input)), test::ReadFile(input));
    TMainForm& form = wizard.Open();
    if (!QTest::qWaitForWindowExposed(&form)) {
        std::fprintf(stderr, "the window was never shown\n");
        return 1;
    }
    const bool done = Pages(wizard, form, chosen) && Summary(form) && Progress(wizard, form);
    return done ? 0 : 1;
}
