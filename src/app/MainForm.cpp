#include "app/MainForm.h"

#include <iostream>
#include <utility>

#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include "app/LivingMark.h"
#include "app/WindowPlacement.h"
#include "app/WriteFigures.h"
#include "pages/Frame1.h"
#include "pages/Frame2.h"
#include "pages/RowList.h"
#include "platform/Error.h"
#include "platform/Paths.h"
#include "ui/DisplayText.h"
#include "ui/ErrorReport.h"
#include "ui/Messages.h"
#include "ui/Translate.h"
#include "ui/help/HelpContext.h"
#include "ui/help/HelpSystem.h"
#include "ui/help/Resources.h"

namespace kinshade {

namespace {

QPushButton* MakeButton(QWidget* parent, const char* name, const char* caption) {
    auto* button = new QPushButton(Kinshade::tr(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setMinimumSize(75, 25);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return button;
}

}  // namespace

TMainForm::TMainForm(Dialogs& dialogs, const std::string& programFile, FileSystem& fileSystem)
    : QWidget(nullptr, Qt::Window), State(fileSystem), dialogs_(dialogs), busy_(this) {
    RegisterResources();
    setObjectName(QStringLiteral("MainForm"));
    setWindowIcon(QIcon(QStringLiteral(":/kinshade.png")));
    SetHelpContext(this, kHelpMainWindow);
    State.Progress = &busy_;
    State.RunPass = [this](const char* step, const std::function<void()>& work) {
        busy_.Run(DisplayText(FileNamePart(State.InputFileName)), QString::fromLatin1(step), work);
    };
    FormCreate(programFile);
}

TMainForm::~TMainForm() {
    if (!closed_) {
        FormClose();
    }
    State.Progress = nullptr;
    State.RunPass = nullptr;
}

void TMainForm::FormCreate(const std::string& programFile) {
    // A settings file that cannot be read leaves the defaults; the wizard still starts.
    RunReportingErrors(dialogs_, [&] {
        State.Settings.Open(programFile);
        State.PruneOptions = State.Settings.ReadOptions();
    });
    // Made in reading order, which Tab follows: the pages, then the buttons below them.
    Frame1_1 = new TFrame1(State, dialogs_, this);
    Frame1_1->setObjectName(QStringLiteral("Frame1_1"));
    Frame2_1 = new TFrame2(State, dialogs_, this);
    Frame2_1->setObjectName(QStringLiteral("Frame2_1"));
    BuildButtons();
    BuildLayout();
    connect(Frame1_1, &TFrame1::changed, this, &TMainForm::ShowPage);
    State.PageIndex = 0;
    State.InputFileName.clear();
    help_ = std::make_unique<HelpSystem>();
    help_->SetAnchor(this);
    HelpHook = std::make_unique<THelpHook>(*help_);
    ShowPage();
    OpenCentred(*this, StoredWindowSize(State.Settings, {kClientWidth, kClientHeight}));
}

void TMainForm::BuildButtons() {
    HelpBut = MakeButton(this, "HelpBut", QT_TRANSLATE_NOOP("Kinshade", "&Help"));
    MidBut = MakeButton(this, "MidBut", QT_TRANSLATE_NOOP("Kinshade", "&Quit"));
    RightBut = MakeButton(this, "RightBut", QT_TRANSLATE_NOOP("Kinshade", "&Next"));
    RightBut->setDefault(true);
    SaveAsBut = MakeButton(this, "SaveAsBut", QT_TRANSLATE_NOOP("Kinshade", "&Save as…"));
    SaveAsBut->setToolTip(
        Kinshade::tr("Writes the version to share to another file and leaves this one as it is."));
    connect(HelpBut, &QPushButton::clicked, this, &TMainForm::HelpButClick);
    connect(MidBut, &QPushButton::clicked, this, &TMainForm::MidButClick);
    connect(RightBut, &QPushButton::clicked, this, &TMainForm::RightButClick);
    connect(SaveAsBut, &QPushButton::clicked, this, &TMainForm::SaveAsButClick);
}

void TMainForm::BuildLayout() {
    // Both pages share one place, which is never smaller than at first and grows with the window.
    auto* pages = new QGridLayout;
    pages->addItem(new QSpacerItem(TFrame1::kWidth, TFrame1::kHeight, QSizePolicy::Minimum,
                                   QSizePolicy::Minimum),
                   0, 0);
    pages->addWidget(Frame1_1, 0, 0);
    pages->addWidget(Frame2_1, 0, 0);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(HelpBut);
    buttons->addStretch(1);
    buttons->addWidget(MidBut);
    buttons->addStretch(1);
    buttons->addWidget(RightBut);
    buttons->addWidget(SaveAsBut);
    buttons->addStretch(1);

    auto* window = new QVBoxLayout(this);
    window->setContentsMargins(19, 25, 19, 22);
    window->setSpacing(7);
    window->addLayout(pages, 1);
    window->addLayout(buttons);
}

void TMainForm::FormClose() {
    closed_ = true;
    // Options that cannot be saved are reported on stderr; the window closes all the same.
    try {
        State.Settings.SaveOptions(State.PruneOptions);
        StoreWindowSize(State.Settings,
                        isMaximized() || isFullScreen() ? normalGeometry().size() : size());
    } catch (const std::exception& error) {
        std::cerr << "kinshade: " << error.what() << '\n';
    }
    ReleaseReview();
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
    SaveAsBut->setVisible(!options);
    MidBut->setText(options ? Kinshade::tr("&Quit") : Kinshade::tr("&Back"));
    RightBut->setText(options ? Kinshade::tr("&Next") : Kinshade::tr("&Finish"));
    RightBut->setEnabled(!options || !State.InputFileName.empty());
    if (options) {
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
    // Laid out now, not at the next turn of the event loop: the page shown has its place at once.
    layout()->activate();
}

bool TMainForm::HasUnwrittenMoves() const {
    return State.PageIndex == 1 && LivingMark(State.Job->LivingPersons()) != writtenMark_;
}

void TMainForm::ChooseGivenFile(const QString& path) {
    RunReportingErrors(dialogs_, [&] {
        const QFileInfo file(path);
        if (!file.isFile()) {
            throw Error(PathBytes(path),
                        file.exists() ? "not a file: choose a GEDCOM file" : "no such file");
        }
        Frame1_1->ChooseFile(path);
    });
}

void TMainForm::HelpButClick() {
    help_->ShowContents();
}

void TMainForm::MidButClick() {
    if (State.PageIndex == 0) {
        close();
    } else if (State.PageIndex == 1) {
        // The review is given up: another run may have the file now.
        State.InputLock.reset();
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
    CloseIfAsked();
}

void TMainForm::SaveAsButClick() {
    if (busy_.Busy() || State.PageIndex != 1) {
        return;
    }
    SaveFileAs();
    CloseIfAsked();
}

void TMainForm::CloseIfAsked() {
    if (closePending_) {
        closePending_ = false;
        close();
    }
}

TMainForm::PassEnd TMainForm::RunPass(const char* step, const std::function<void()>& work) {
    bool cancelled = false;
    const bool done = RunReportingErrors(dialogs_, [&] {
        try {
            busy_.Run(DisplayText(FileNamePart(State.InputFileName)), QString::fromLatin1(step),
                      work);
        } catch (const Error& error) {
            if (error.Which() != Error::Kind::Cancelled) {
                throw;
            }
            cancelled = true;
        }
    });
    if (cancelled) {
        return PassEnd::Cancelled;
    }
    return done ? PassEnd::Done : PassEnd::Failed;
}

void TMainForm::GoToReview() {
    // The file is held from here to the end of "&Finish", so that no other run rewrites it
    // in between.
    if (!RunReportingErrors(
            dialogs_, [&] { State.InputLock = LockInput(State.Files, State.InputFileName); })) {
        return;
    }
    KeepMovesOfReview();
    // The last review goes before the next is read: two of a large file need not fit at once.
    ReleaseReview();
    const bool reviewing = RunPass("Analysing", [this] { AnalyseFile(); }) == PassEnd::Done &&
                           RunReportingErrors(dialogs_, [&] {
                               Frame2_1->FillLists();
                               writtenMark_ = LivingMark(State.Job->LivingPersons());
                               reviewedFile_ = State.InputFileName;
                               State.PageIndex = 1;
                               ShowPage();
                               if (!HasStoredWindowSize(State.Settings)) {
                                   // A first start: room for every column of the review.
                                   GrowWithin(*this, sizeHint());
                               }
                               ReapplyKeptMoves();
                           });
    if (!reviewing) {
        // Failed or cancelled: the options page as before "&Next", the file free again.
        State.InputLock.reset();
    }
}

void TMainForm::AnalyseFile() {
    State.Job = std::make_unique<PruneJob>(Analyse(State.InputFileName, State.PruneOptions,
                                                   State.Progress, AnalyseFor{.review = true}),
                                           State.Files);
    // The rows are made while the analysis's progress still shows.
    Frame2_1->PrepareLists(State.Progress);
}

PruneResult TMainForm::WritePrunedFile() {
    State.Job->SetProgress(State.Progress);
    return State.Job->WritePrunedFile();
}

PruneResult TMainForm::WritePrunedFileTo(const std::string& output) {
    State.Job->SetProgress(State.Progress);
    return State.Job->WritePrunedFileTo(output, true);
}

void TMainForm::ReleaseReview() {
    // The rows refer to the records of the analysis: they go first.
    Frame2_1->ReleaseRows();
    State.Job.reset();
}

void TMainForm::KeepMovesOfReview() {
    if (State.InputFileName != keptFile_) {
        keptMoves_.clear();  // moves of another file never apply here
        keptFile_ = State.InputFileName;
    }
    if (reviewedFile_ == State.InputFileName && Frame2_1->HasUnwrittenMoves()) {
        // The review's own moves replace any kept from before it (they were made again in it).
        keptMoves_ = Frame2_1->KeptMoves();
    }
}

void TMainForm::ReapplyKeptMoves() {
    if (keptMoves_.empty() || keptFile_ != State.InputFileName) {
        return;
    }
    const std::vector<KeptMove> notMade = Frame2_1->ReapplyMoves(keptMoves_);
    keptMoves_.clear();
    if (notMade.empty()) {
        return;
    }
    constexpr size_t kShownAtMost = 12;
    QStringList people;
    for (size_t i = 0; i < notMade.size() && i < kShownAtMost; ++i) {
        people << DisplayText(notMade[i].Identifier) + QLatin1Char(' ') +
                      DisplayText(notMade[i].Label).simplified();
    }
    dialogs_.ShowMessage(MovesNotMadeAgain(people, notMade.size() - size_t(people.size())),
                         MessageKind::Information, kButtonOk, kHelpReviewPage);
}

void TMainForm::FinishFile() {
    // Nothing is written before the user has seen what will be, and who of those published may
    // be living.
    bool confirmed = false;
    for (bool asking = true; asking;) {
        asking = false;
        RunReportingErrors(dialogs_, [&] {
            switch (dialogs_.ConfirmWrite(SummaryOf(State, *Frame2_1))) {
                case WriteChoice::Write:
                    confirmed = true;
                    break;
                case WriteChoice::MoveMayBeLiving:
                    Frame2_1->MoveCautionedButClick();
                    asking = true;
                    break;
                case WriteChoice::Cancel:
                    break;
            }
        });
    }
    if (!confirmed) {
        return;
    }
    PruneResult result;
    if (RunPass("Writing", [&] { result = WritePrunedFile(); }) != PassEnd::Done) {
        return;  // still reviewing, and still holding the file, for another try
    }
    State.InputLock.reset();
    // Written: a new review of the same name starts from the rules alone.
    reviewedFile_.clear();
    keptMoves_.clear();
    // Without a backup the first rename failed: the original still has its name.
    ReportWritten(result, result.BackupPath.empty() ? State.InputFileName : result.BackupPath);
    State.InputFileName.clear();
    State.PageIndex = 0;
    ShowPage();
}

void TMainForm::SaveFileAs() {
    const std::string input = State.InputFileName;
    const QFileInfo chosenInput(QFile::decodeName(QByteArray::fromStdString(input)));
    const FileSaveRequest request{Kinshade::tr("Save Shared Copy As"),
                                  Kinshade::tr("GEDCOM files (*.ged)"), chosenInput.absolutePath(),
                                  chosenInput.completeBaseName() + Kinshade::tr("-shared.ged")};
    const std::optional<QString> chosen = dialogs_.ChooseFileToSave(request);
    if (!chosen) {
        return;
    }
    const std::string output = PathBytes(QFileInfo(*chosen).absoluteFilePath());
    PruneResult result;
    // An existing file is replaced: the file dialog has asked about it.
    if (RunPass("Writing", [&] { result = WritePrunedFileTo(output); }) != PassEnd::Done) {
        return;
    }
    writtenMark_ = LivingMark(State.Job->LivingPersons());
    ReportWritten(result, input);
}

void TMainForm::ReportWritten(const PruneResult& result, const std::string& original) {
    if (!result.RenameWarning.empty()) {
        // Where each text is: nothing was lost, but the user has to know where to look.
        dialogs_.ShowMessage(
            DisplayText(result.RenameWarning) + QLatin1Char('\r') +
                Kinshade::tr("The version to share is in %1.\rYour original, whole, is %2.")
                    .arg(DisplayText(result.OutputPath), DisplayText(original)),
            MessageKind::Warning, kButtonOk, kHelpRenameWarning);
    }
    if (!result.SyncWarning.empty()) {
        dialogs_.ShowMessage(DisplayText(result.SyncWarning), MessageKind::Warning, kButtonOk,
                             kHelpFolderFlush);
    }
    dialogs_.ReportWritten(ReportOf(result, original, !State.PruneOptions.KeepsLiving()));
}

void TMainForm::closeEvent(QCloseEvent* event) {
    if (busy_.Busy()) {
        // The pass ends first; the window closes right after it.
        closePending_ = true;
        event->ignore();
        return;
    }
    if (!closed_ && HasUnwrittenMoves() &&
        dialogs_.ShowMessage(CloseUnwrittenQuestion(), MessageKind::Confirmation,
                             kButtonYes | kButtonNo, kHelpCloseUnwritten,
                             kButtonNo) != kButtonYes) {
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
