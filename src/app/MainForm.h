#pragma once

#include <QWidget>
#include <memory>
#include <string>

#include "ui/BusyProgress.h"
#include "ui/Dialogs.h"
#include "wizard/WizardState.h"

class QPushButton;

namespace kinshade {

class TFrame1;
class TFrame2;
class THelpSystem;
class THelpHook;

// The wizard's one window: the options page or the review page above the buttons "&Help", "&Quit"
// or "&Back", and "&Next" or "&Finish". The window holds the wizard's state and hands it, with the
// dialogs, to the pages.
class TMainForm : public QWidget {
    Q_OBJECT
public:
    // programFile names the settings file; dialogs and fileSystem are the seams tests replace.
    TMainForm(Dialogs& dialogs, const std::string& programFile,
              FileSystem& fileSystem = RealFileSystem());
    ~TMainForm() override;

    // Buttons, state and captions as State.PageIndex says.
    void ShowPage();

    void HelpButClick();
    void MidButClick();
    void RightButClick();

    THelpSystem& Help() { return *help_; }
    TBusyProgress& BusyIndicator() { return busy_; }

    TWizardState State;

    // The controls, as tests reach them.
    QPushButton* HelpBut;
    QPushButton* RightBut;
    TFrame2* Frame2_1;
    QPushButton* MidBut;
    TFrame1* Frame1_1 = nullptr;

    // The window's size inside its frame, and where it opens on the screen.
    static constexpr int kClientWidth = 623;
    static constexpr int kClientHeight = 503;
    static constexpr int kLeft = 400;
    static constexpr int kTop = 145;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FormCreate(const std::string& programFile);
    void FormClose();
    // The analysis on "&Next" and the output pass on "&Finish".
    void GoToReview();
    void FinishFile();

    Dialogs& dialogs_;
    TBusyProgress busy_;
    std::unique_ptr<THelpSystem> help_;
    std::unique_ptr<THelpHook> HelpHook;
    bool closed_ = false;
    bool closePending_ = false;
};

}  // namespace kinshade
