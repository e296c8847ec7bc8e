#include "app/MainForm.h"

#include <iostream>

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "ui/DisplayText.h"
#include "ui/ErrorReport.h"
#include "ui/Messages.h"
#include "pages/Frame1.h"
#include "pages/Frame2.h"
#include "pages/Layout.h"
#include "pages/RowGrid.h"
#include "ui/help/HelpContext.h"
#include "ui/help/HelpSystem.h"
#include "ui/help/Resources.h"
#include "passes/OutputNames.h"

namespace kinshade {

TMainForm::TMainForm(Dialogs& dialogs, const std::string& programFile, FileSystem& fileSystem)
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      TWizardState(fileSystem),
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
    Frame2_1 = new TFrame2(*this);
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

    Progress = &busy_;
    // The review page lets go of the digests before they are released.
    BeforePersonsReleased = [this] { Frame2_1->ReleaseRows(); };

    FormCreate(programFile);
}

TMainForm::~TMainForm() {
    if (!closed_) {
        FormClose();
    }
    BeforePersonsReleased = nullptr;
    Progress = nullptr;
}

void TMainForm::FormCreate(const std::string& programFile) {
    // A settings file that cannot be read leaves the defaults; the wizard still starts.
    RunReportingErrors(dialogs_, [&] { OpenSettings(programFile); });
    Frame1_1 = new TFrame1(*this);
    Frame1_1->setObjectName(QStringLiteral("Frame1_1"));
    Frame1_1->move(0, 0);
    setTabOrder(MidBut, Frame1_1->BrowseBut);
    Frame1_1->KeepRecChk->setChecked(PruneOptions.KeepLive);
    Frame1_1->NoDateLivesChk->setChecked(PruneOptions.NoDateLive);
    Frame1_1->UseNoteFlagChk->setChecked(PruneOptions.UseNoteFlag);
    Frame1_1->UseInWebChk->setChecked(PruneOptions.UseInWebField);
    InitLists();
    help_ = std::make_unique<THelpSystem>();
    HelpHook = std::make_unique<THelpHook>(*help_);
    ShowPage();
}

void TMainForm::FormClose() {
    closed_ = true;
    // Options that cannot be saved are reported on stderr; the window closes all the same.
    try {
        SaveSettings();
    } catch (const std::exception& error) {
        std::cerr << "kinshade: " << error.what() << '\n';
    }
    ReleaseLists();
    HelpHook.reset();
    help_->CloseAll();
}

void TMainForm::ShowPage() {
    if (PageIndex != 0 && PageIndex != 1) {
        return;
    }
    const bool options = PageIndex == 0;
    Frame1_1->setVisible(options);
    Frame2_1->setVisible(!options);
    MidBut->setText(options ? QStringLiteral("&Quit") : QStringLiteral("&Back"));
    RightBut->setText(options ? QStringLiteral("&Next") : QStringLiteral("&Finish"));
    RightBut->setEnabled(!options || !InputFileName.empty());
    FitCaption(MidBut);
    FitCaption(RightBut);
    if (!options) {
        return;
    }
    if (!InputFileName.empty()) {
        setWindowTitle(
            PlainWindowTitle(QStringLiteral("Kinshade - ") + DisplayText(InputFileName)));
    } else {
        setWindowTitle(QStringLiteral("Kinshade"));
        Frame1_1->FilenameBox->clear();
        Frame1_1->FilenameBox->setToolTip(QString());
    }
    Frame1_1->GroupBox3->setEnabled(PruneOptions.KeepLive);
}

void TMainForm::HelpButClick() {
    help_->ShowContents();
}

void TMainForm::MidButClick() {
    if (PageIndex == 0) {
        close();
    } else if (PageIndex == 1) {
        PageIndex = 0;
        ShowPage();
    }
}

void TMainForm::RightButClick() {
    if (busy_.Busy()) {
        return;
    }
    // A year typed into a box counts even when "&Next" is reached by its accelerator.
    Frame1_1->FinishYearEdit();
    if (PageIndex == 0) {
        GoToReview();
    } else if (PageIndex == 1) {
        FinishFile();
    }
    if (closePending_) {
        closePending_ = false;
        close();
    }
}

void TMainForm::GoToReview() {
    RunReportingErrors(dialogs_, [&] {
        BusyScope busy(&busy_, std::string(FileNamePart(InputFileName)), 0);
        AnalyseFile(false);
        Frame2_1->FillLists();
        PageIndex = 1;
        ShowPage();
    });
}

void TMainForm::FinishFile() {
    TPruneResult result;
    bool written = RunReportingErrors(dialogs_, [&] {
        BusyScope busy(&busy_, std::string(FileNamePart(InputFileName)), 0);
        result = WritePrunedFile();
    });
    if (!written) {
        return;
    }
    if (!result.RenameWarning.empty()) {
        dialogs_.ShowMessage(DisplayText(result.RenameWarning), MessageKind::Warning, kButtonOk,
                             kHelpRenameWarning);
    }
    InputFileName.clear();
    PageIndex = 0;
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
