// Renders the wizard's two pages into PNG files for the documentation, as a user sees them after
// choosing a file and after "&Next":
//     kinshade_screenshots FILE.ged OUTPUT_FOLDER
// Run it on a real display or under Xvfb, so that the platform's own fonts and style are used. The
// file is copied into a temporary folder first; the settings go to a temporary folder too.
#include <QApplication>
#include <QDir>
#include <QTest>
#include <cstdio>

#include "GuiTestSupport.h"
#include "pages/Frame1.h"
#include "platform/Paths.h"
#include "support/TestSupport.h"
#include "ui/help/Resources.h"

using namespace kinshade;

namespace {

bool Save(QWidget& window, const QString& folder, const char* name) {
    const QString path = QDir(folder).filePath(QString::fromLatin1(name));
    if (!window.grab().save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: kinshade_screenshots FILE.ged OUTPUT_FOLDER\n");
        return 2;
    }
    RegisterResources();
    const std::string input = argv[1];
    const QString folder = QString::fromLocal8Bit(argv[2]);

    test::Wizard wizard;
    const std::string chosen =
        wizard.Write(std::string(FileNamePart(input)), test::ReadFile(input));
    TMainForm& form = wizard.Open();
    if (!QTest::qWaitForWindowExposed(&form)) {
        std::fprintf(stderr, "the window was never shown\n");
        return 1;
    }
    wizard.Choose(chosen);
    QTest::qWait(200);
    if (!Save(form, folder, "options-page.png")) {
        return 1;
    }
    wizard.Right();
    QTest::qWait(200);
    if (form.State.PageIndex != 1 || !wizard.dialogs.errors.isEmpty()) {
        std::fprintf(stderr, "\"&Next\" did not reach the review page\n");
        return 1;
    }
    return Save(form, folder, "review-page.png") ? 0 : 1;
}
