// Times the wizard on a large file, as a user meets it, for bench/run:
//     kinshade_wizard_timing FILE.ged
// prints, one "NAME SECONDS" a line:
//   next            "&Next" pressed on the options page until the review page has painted
//   finish          "&Finish" pressed, the summary answered "Write", until the report
//   longest-stall   the longest the window's thread went without turning its event loop, over
//                   "&Next" and every step below (not "&Finish", whose pass holds the window)
//   search          "Evans" typed into the search box until both lists show its rows (the pause
//                   after the last key included)
//   sort            the heading "Born" of the other list clicked until its rows are in that order
//   preview-last    the record of the file's last individual read for the details, once due
//   move-cautioned  "Move all who may be living" pressed until the page has settled
//   undo            "Undo" of that move pressed until the page has settled
// The file is linked into a temporary folder beside it, so that writing in place renames the link
// and leaves FILE as it is; the settings go to a temporary folder too. Options: the wizard's
// defaults with initials for the names of the living (as bench/run's prune-keep).
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "GuiTestSupport.h"
#include "pages/DetailsPanel.h"
#include "pages/Frame2.h"
#include "pages/RowGrid.h"
#include "pages/RowList.h"
#include "platform/Paths.h"

using namespace kinshade;

namespace {

// The longest time between two turns of the event loop while it watches: a timer due every few
// milliseconds fires late by as long as the thread was held.
class StallWatch {
public:
    StallWatch() {
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(kIntervalMs);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            const qint64 now = clock_.nsecsElapsed();
            longest_ = std::max(longest_, now - last_);
            last_ = now;
        });
        clock_.start();
    }
    void Start() {
        last_ = clock_.nsecsElapsed();
        timer_.start();
    }
    // Stops watching; the time since the last turn counts too.
    void Stop() {
        longest_ = std::max(longest_, clock_.nsecsElapsed() - last_);
        timer_.stop();
    }
    double LongestSeconds() const { return static_cast<double>(longest_) / 1e9; }

private:
    static constexpr int kIntervalMs = 5;
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 last_ = 0;
    qint64 longest_ = 0;
};

double Seconds(const QElapsedTimer& timer) {
    return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

// Turns the event loop until the page shows what was asked of it.
void WaitUntilSettled(const TFrame2& page) {
    while (page.Rearranging()) {
        QTest::qWait(1);
    }
    QApplication::processEvents();
}

}  // namespace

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
    StallWatch watch;

    QElapsedTimer timer;
    watch.Start();
    timer.start();
    wizard.Right();
    form.repaint();
    QApplication::processEvents();
    const double next = Seconds(timer);
    if (form.State.PageIndex != 1 || !wizard.dialogs.errors.isEmpty()) {
        std::fprintf(stderr, "\"&Next\" did not reach the review page\n");
        return 1;
    }
    TFrame2& page = *form.Frame2_1;
    QTest::qWait(50);

    timer.restart();
    QTest::keyClicks(page.SearchBox, QStringLiteral("Evans"));
    WaitUntilSettled(page);
    const double search = Seconds(timer);
    page.SearchBox->clear();
    WaitUntilSettled(page);

    QHeaderView* header = page.OtherListGrid->header();
    const QPoint born(
        header->sectionViewportPosition(kDateColumn) + header->sectionSize(kDateColumn) / 2,
        header->height() / 2);
    timer.restart();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, born);
    WaitUntilSettled(page);
    const double sort = Seconds(timer);

    // The last individual of the file, in whichever list holds them (looked for unwatched).
    watch.Stop();
    const auto last = static_cast<uint32_t>(form.State.Analysed().AllPersons().Slots() - 1);
    const ReviewRow* lastRow = nullptr;
    bool living = false;
    for (RowList* list : {page.LivingList, page.OtherList}) {
        for (int row = 0; row < list->Count() && lastRow == nullptr; ++row) {
            if (static_cast<uint32_t>(list->At(row).Record->ListIndex) == last) {
                lastRow = &list->At(row);
                living = list == page.LivingList;
            }
        }
    }
    if (lastRow == nullptr) {
        std::fprintf(stderr, "the last individual is in neither list\n");
        return 1;
    }
    watch.Start();
    page.Details->ShowRow(lastRow, living, false);
    timer.restart();
    page.Details->FinishPreview();
    const double previewLast = Seconds(timer);
    QApplication::processEvents();

    timer.restart();
    QTest::mouseClick(page.MoveCautionedBut, Qt::LeftButton);
    WaitUntilSettled(page);
    const double moveCautioned = Seconds(timer);
    page.Details->FinishPreview();
    QTest::qWait(50);
    timer.restart();
    QTest::mouseClick(page.UndoBut, Qt::LeftButton);
    WaitUntilSettled(page);
    const double undo = Seconds(timer);
    page.Details->FinishPreview();
    QApplication::processEvents();
    watch.Stop();

    QTest::qWait(50);
    timer.restart();
    wizard.Right();
    const double finish = Seconds(timer);
    if (wizard.dialogs.written.empty() || !wizard.dialogs.errors.isEmpty()) {
        std::fprintf(stderr, "\"&Finish\" did not write the file\n");
        return 1;
    }
    std::printf(
        "next %.6f\nfinish %.6f\nlongest-stall %.6f\nsearch %.6f\nsort %.6f\npreview-last "
        "%.6f\nmove-cautioned %.6f\nundo %.6f\n",
        next, finish, watch.LongestSeconds(), search, sort, previewLast, moveCautioned, undo);
    return 0;
}
