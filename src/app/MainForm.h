#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "pages/ReviewMoves.h"
#include "pages/WizardState.h"
#include "ui/BusyProgress.h"
#include "ui/Dialogs.h"

class QPushButton;

namespace kinshade {

class TFrame1;
class TFrame2;
class HelpSystem;
class THelpHook;

// The wizard's one window: the options page or the review page above the buttons "&Help", "&Quit"
// or "&Back", "&Next" or "&Finish", and on the review page "&Save as…". The window holds the
// wizard's state and hands it, with the dialogs, to the pages. The passes run on a worker thread.
class TMainForm : public QWidget {
    Q_OBJECT
public:
    // programFile names the settings file; dialogs and fileSystem are the seams tests replace.
    TMainForm(Dialogs& dialogs, const std::string& programFile,
              FileSystem& fileSystem = RealFileSystem());
    ~TMainForm() override;

    // Buttons, state and captions as State.PageIndex says.
    void ShowPage();

    // The file named on the command line, chosen as "Browse" would choose it; a name that is no
    // file is reported and leaves none chosen.
    void ChooseGivenFile(const QString& path);

    void HelpButClick();
    void MidButClick();
    void RightButClick();
    void SaveAsButClick();

    // True on the review page when the living list is not as the file was last read or written.
    bool HasUnwrittenMoves() const;

    HelpSystem& Help() { return *help_; }
    BusyProgress& BusyIndicator() { return busy_; }

    TWizardState State;

    // The controls, as tests reach them.
    TFrame1* Frame1_1 = nullptr;
    TFrame2* Frame2_1 = nullptr;
    QPushButton* HelpBut = nullptr;
    QPushButton* MidBut = nullptr;
    QPushButton* RightBut = nullptr;
    QPushButton* SaveAsBut = nullptr;

    // The window's size inside its frame when it first opens, and its smallest size.
    static constexpr int kClientWidth = 623;
    static constexpr int kClientHeight = 503;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    enum class PassEnd { Done, Cancelled, Failed };

    void FormCreate(const std::string& programFile);
    void BuildButtons();
    void BuildLayout();
    void FormClose();
    // The analysis on "&Next", the output pass on "&Finish" and on "&Save as…".
    void GoToReview();
    void FinishFile();
    void SaveFileAs();
    // The analysis of the chosen file, its rows prepared for the review page (on the worker).
    void AnalyseFile();
    // The output in place of the file under review, or (replacing any file there) to output.
    PruneResult WritePrunedFile();
    PruneResult WritePrunedFileTo(const std::string& output);
    // The review page's rows and the job they show go.
    void ReleaseReview();
    // Runs a pass on the worker thread under the progress dialog. A failure goes to the error
    // report; a cancel is no failure and is not reported.
    PassEnd RunPass(const char* step, const std::function<void()>& work);
    // The warnings of a pass that wrote, then where the files are.
    void ReportWritten(const PruneResult& result, const std::string& original);
    // After a handler that ran a pass: a close asked for meanwhile happens now.
    void CloseIfAsked();
    // The moves of the review page, kept when the same file is analysed again, then made again on
    // the new lists; those that cannot be are shown.
    void KeepMovesOfReview();
    void ReapplyKeptMoves();

    Dialogs& dialogs_;
    BusyProgress busy_;
    std::unique_ptr<HelpSystem> help_;
    std::unique_ptr<THelpHook> HelpHook;
    bool closed_ = false;
    bool closePending_ = false;
    // LivingMark of the living list as the file was last read or written.
    uint64_t writtenMark_ = 0;
    // The file the review page was last filled from, until it is written.
    std::string reviewedFile_;
    // Moves of an earlier review of keptFile_ still to be made again.
    std::vector<KeptMove> keptMoves_;
    std::string keptFile_;
};

}  // namespace kinshade
