#include "app/MainForm.h"

#include <iostream>

#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "pages/Frame1.h"
#include "pages/Frame2.h"
#include "pages/Layout.h"
#include "pages/RowGrid.h"
#include "platform/Paths.h"
#include "ui/DisplayText.h"
#include "ui/ErrorReport.h"
#include "ui/help/HelpContext.h"
#include "ui/help/HelpSystem.h"
#include "ui/help/Resources.h"

namespace kinshade {

TMainForm::TMainForm(Dialogs& dialogs, const std::string& programFile, FileSystem& fileSystem)
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      State(fileSystem),
      dialogs_(dialogs),
      busy_(this) {
    // The layout: buttons and the review page, in tab order.
    RegisterResources();
    setObjectName(QStringLiteral("MainForm"));
    setFixedSize(kClientWidth, kClientHeight);
    move(kLeft, kTop);
    setWindowIcon(QIcon(QStringLiteral(":/kinshade.png")));
    SetHelpContext(this, kHelpMainWindow);
    HelpBut = MakeControl<QPushButton>(this, "HelpBut", "&Help", QRect(104, 456, 75, 25));
    RightBut = MakeControl<QPushButton>(this, "RightBut", "&Next", QRect(416, 456, 75, 25));
    RightBut->setDefault(true);
    Frame2_1 = new TFrame2(State, dialogs_, this);
    Frame2_1->setObjectName(QStringLiteral("Frame2_1"));
    Frame2_1->setGeometry(19, 25, TFrame2::kWidth, TFrame2::kHeight);
    Frame2_1->hide();
    MidBut = MakeControl<QPushButton>(this, "MidBut", "&Quit", QRect(272, 456, 75, 25));
    setTabOrder(HelpBut, RightBut);
    setTabOrder(RightBut, Frame2_1->LivingListGrid);
    setTabOrder(Frame2_1->ToLivingBut, MidBut);
    connect(HelpBut, &QPushButton::clicked, this, &TMainForm::HelpButClick);
    connect(RightBut, &QPushButton::clicked, this, &TMainForm::RightButClick);
    connect(MidBut, &QPushButton::clicked, this, &TMainForm::MidButClick);

    State.Progress = &busy_;
    // The review page lets go of the digests before they are released.
    State.BeforePersonsReleased = [this] { Frame2_1->ReleaseRows(); };

    FormCreate(programFile);
}

TMainForm::~TMainForm() {
    if (!closed_) {
        FormClose();
    }
    State.BeforePersonsReleased = nullptr;
    State.Progress = nullptr;
}

void TMainForm::FormCreate(const std::string& programFile) {
    // A settings file that cannot be read leaves the defaults; the wizard still starts.
    RunReportingErrors(dialogs_, [&] { State.OpenSettings(programFile); });
    Frame1_1 = new TFrame1(State, dialogs_, this);
    Frame1_1->setObjectName(QStringLiteral("Frame1_1"));
    Frame1_1->move(0, 0);
    setTabOrder(MidBut, Frame1_1->BrowseBut);
    connect(Frame1_1, &TFrame1::changed, this, &TMainForm::ShowPage);
    State.InitLists();
    help_ = std::make_unique<THelpSystem>();
    HelpHook = std::make_unique<THelpHook>(*help_);
    ShowPage();
}

void TMainForm::FormClose() {
    closed_ = true;
    // Options that cannot be saved are reported on stderr; the window closes all the same.
    try {
        State.SaveSettings();
    } catch (const std::exception& error) {
        std::cerr << "kinshade: " << error.what() << '\n';
    }
    State.ReleaseLists();
    HelpHook.reset();
    help_->CloseAll();
}

void TMainForm::ShowPage() {
    if (State.PageIndex != 0 && State.PageIndex != 1) {
        return;
    }
    const bool options = State.PageIndex == 0;
    Frame1_1->setVisible(options);
    Frame2_1->setVisible(!options);
    MidBut->setText(options ? QStringLiteral("&Quit") : QStringLiteral("&Back"));
    RightBut->setText(options ? QStringLiteral("&Next") : QStringLiteral("&Finish"));
    RightBut->setEnabled(!options || !State.InputFileName.empty());
    FitCaption(MidBut);
    FitCaption(RightBut);
    if (!options) {
        return;
    }
    if (!State.InputFileName.empty()) {
        setWindowTitle(
            PlainWindowTitle(QStringLiteral("Kinshade - ") + DisplayText(State.InputFileName)));
    } else {
        setWindowTitle(QStringLiteral("Kinshade"));
        Frame1_1->FilenameBox->clear();
        Frame1_1->FilenameBox->setToolTip(QString());
    }
    Frame1_1->GroupBox3->setEnabled(State.PruneOptions.KeepsLiving());
}

void TMainForm::HelpButClick() {
    help_->ShowContents();
}

void TMainForm::MidButClick() {
    if (State.PageIndex == 0) {
        close();
    } else if (State.PageIndex == 1) {
        // The review is given up: another run may have the file now.
        State.UnlockInput();
        State.PageIndex = 0;
        ShowPage();
    }
}

void TMainForm::RightButClick() {
    if (busy_.Busy()) {
        return;
    }
    // A year typed into a box counts even when "&Next" is reached by its accelerator.
    Frame1_1->FinishYearEdit();
    if (State.PageIndex == 0) {
        GoToReview();
    } else if (State.PageIndex == 1) {
        FinishFile();
    }
    if (closePending_) {
        closePending_ = false;
        close();
    }
}

void TMainForm::GoToReview() {
    // The file is held from here to the end of "&Finish", so that no other run rewrites it
    // in between.
    bool analysed = RunReportingErrors(dialogs_, [&] {
        State.LockInput();
        BusyScope busy(&busy_, std::string(FileNamePart(State.InputFileName)), 0);
        State.AnalyseFile();
        Frame2_1->FillLists();
        State.PageIndex = 1;
        ShowPage();
    });
    if (!analysed) {
        State.UnlockInput();
    }
}

void TMainForm::FinishFile() {
    TPruneResult result;
    bool written = RunReportingErrors(dialogs_, [&] {
        BusyScope busy(&busy_, std::string(FileNamePart(State.InputFileName)), 0);
        result = State.WritePrunedFile();
    });
    if (!written) {
        return;  // still reviewing, and still holding the file, for another try
    }
    State.UnlockInput();
    if (!result.RenameWarning.empty()) {
        dialogs_.ShowMessage(DisplayText(result.RenameWarning), MessageKind::Warning, kButtonOk,
                             kHelpRenameWarning);
    }
    if (!result.SyncWarning.empty()) {
        dialogs_.ShowMessage(DisplayText(result.SyncWarning), MessageKind::Warning, kButtonOk,
                             kHelpFolderFlush);
    }
    State.InputFileName.clear();
    State.PageIndex = 0;
    ShowPage();
}

void TMainForm::closeEvent(QCloseEvent* event) {
    if (busy_.Busy()) {
        // The pass ends first; the window closes right after it.
        closePending_ = true;
        event->ignore();
        return;
    }
    if (!closed_) {
        FormClose();
    }
    event->accept();
}

void TMainForm::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        // Enter presses the focused button, or else the default button "&Next"/"&Finish".
        auto* focused = qobject_cast<QPushButton*>(focusWidget());
        QPushButton* target = focused != nullptr ? focused : RightBut;
        if (target->isEnabled() && target->isVisible()) {
            target->click();
        }
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace kinshade
