// Times the wizard on a large file, as a user meets it, for bench/run:
//     kinshade_wizard_timing FILE.ged
// prints "next SECONDS" ("&Next" pressed on the options page until the review page has painted)
// and "finish SECONDS" ("&Finish" pressed, the summary answered "Write", until the report). The
// file is linked into a temporary folder beside it, so that writing in place renames the link and
// leaves FILE as it is; the settings go to a temporary folder too. Options: the wizard's defaults
// with initials for the names of the living (as bench/run's prune-keep).
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <filesystem>

#include "GuiTestSupport.h"
#include "platform/Paths.h"

using namespace kinshade;

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: kinshade_wizard_timing FILE.ged\n");
        return 2;
    }
    namespace fs = std::filesystem;
    const fs::path input = fs::absolute(argv[1]);
    QTemporaryDir beside(QString::fromStdString((input.parent_path() / "timing-XXXXXX").string()));
    if (!beside.isValid()) {
        std::fprintf(stderr, "cannot make a folder beside %s\n", input.c_str());
        return 1;
    }
    const fs::path linked = fs::path(beside.path().toStdString()) / input.filename();
    std::error_code error;
    fs::create_hard_link(input, linked, error);
    if (error) {
        std::fprintf(stderr, "cannot link %s: %s\n", input.c_str(), error.message().c_str());
        return 1;
    }

    test::Wizard wizard;
    wizard.WriteSettings("[Settings]\nNameAs=1\n");
    TMainForm& form = wizard.Open();
    wizard.Choose(linked.string());
    QTest::qWait(50);

    QElapsedTimer timer;
    timer.start();
    wizard.Right();
    form.repaint();
    QApplication::processEvents();
    const double next = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    if (form.State.PageIndex != 1 || !wizard.dialogs.errors.isEmpty()) {
        std::fprintf(stderr, "\"&Next\" did not reach the review page\n");
        return 1;
    }
    QTest::qWait(50);
    timer.restart();
    wizard.Right();
    const double finish = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    if (wizard.dialogs.written.empty() || !wizard.dialogs.errors.isEmpty()) {
        std::fprintf(stderr, "\"&Finish\" did not write the file\n");
        return 1;
    }
    std::printf("next %.6f\nfinish %.6f\n", next, finish);
    return 0;
}
