#include "pages/Frame1.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>
#include <charconv>

#include "pages/Layout.h"
#include "platform/Paths.h"
#include "ui/Dialogs.h"
#include "ui/DisplayText.h"
#include "ui/ErrorReport.h"
#include "ui/Messages.h"
#include "ui/Trash.h"
#include "ui/help/HelpContext.h"
#include "wizard/WizardState.h"

namespace kinshade {

namespace {

QSpinBox* MakeYearBox(QWidget* parent, const char* name, QRect geometry, int year) {
    auto* box = new QSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setRange(TFrame1::kFirstYear, TFrame1::kLastYear);
    box->setSingleStep(1);
    box->setValue(year);
    Place(box, geometry);
    return box;
}

std::string YearText(const QSpinBox* box) {
    return std::to_string(box->value());
}

// A check box whose caption wraps onto further lines within its width, for a caption longer than
// the column it stands in. Its first line lines up with the one-line check boxes beside it, and a
// click anywhere on the caption toggles it, as on theirs.
class WrappingCheckBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override {
        return std::max(LineHeight(), CaptionRect(width).bottom() + 1 + TextOffset());
    }
    // The size the box needs at its present width: it wraps rather than grows.
    QSize sizeHint() const override {
        return {std::min(width(), CaptionRect(width()).right() + 1), heightForWidth(width())};
    }

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        QStyleOptionButton option = FirstLine(width());
        QStyleOptionButton indicator = option;
        indicator.rect = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
        painter.drawPrimitive(QStyle::PE_IndicatorCheckBox, indicator);
        int flags = TextFlags();
        if (!style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this)) {
            flags |= Qt::TextHideMnemonic;
        }
        painter.drawItemText(TextArea(width()), flags, palette(), isEnabled(), text(),
                             QPalette::WindowText);
        if (option.state & QStyle::State_HasFocus) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(option);
            focus.rect = CaptionRect(width()).adjusted(-3, -2, 3, 2).intersected(rect());
            painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
        }
    }

private:
    // The height of a one-line check box.
    int LineHeight() const { return QCheckBox::sizeHint().height(); }
    // How far a one-line check box's caption lies below its top.
    int TextOffset() const { return std::max(0, (LineHeight() - fontMetrics().height()) / 2); }
    int TextFlags() const {
        return QStyle::visualAlignment(layoutDirection(), Qt::AlignLeft | Qt::AlignTop) |
               Qt::TextWordWrap | Qt::TextShowMnemonic;
    }
    // The style's layout of a one-line check box of this width.
    QStyleOptionButton FirstLine(int width) const {
        QStyleOptionButton option;
        initStyleOption(&option);
        option.rect = QRect(0, 0, width, LineHeight());
        return option;
    }
    // Where the caption may run: beside the indicator, from the first line's text downwards.
    QRect TextArea(int width) const {
        QStyleOptionButton option = FirstLine(width);
        QRect area = style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this);
        area.setTop(TextOffset());
        area.setHeight(QWIDGETSIZE_MAX / 2);
        return area;
    }
    // Where the wrapped caption lies.
    QRect CaptionRect(int width) const {
        return fontMetrics().boundingRect(TextArea(width), TextFlags(), text());
    }
};

// Makes a control tall enough for its wrapped caption at its width, and its group box tall enough
// to keep margin pixels below it: a larger font must not cut the caption off.
void FitWrappedCaption(QWidget* control, int margin) {
    control->resize(control->width(), control->heightForWidth(control->width()));
    QWidget* box = control->parentWidget();
    const int needed = control->geometry().bottom() + 1 + margin +
                       (box->height() - box->contentsRect().bottom() - 1);
    if (needed > box->height()) {
        box->resize(box->width(), needed);
    }
}

}  // namespace

TFrame1::TFrame1(TWizardState& state, Dialogs& dialogs, QWidget* parent)
    : QWidget(parent), state_(state), dialogs_(dialogs) {
    resize(kWidth, kHeight);
    // The page stands out from the window in a 3D-light shade, a little darker than the window's
    // own colour. Styles such as Fusion make their Midlight much darker, so the shade is derived
    // from the window's colour instead.
    QPalette colours = palette();
    colours.setColor(QPalette::Midlight, colours.color(QPalette::Window).darker(106));
    setPalette(colours);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Midlight);
    SetHelpContext(this, kHelpOptionsPage);
    BuildControls();
    ShowOptions();
    Connect();
}

void TFrame1::BuildControls() {
    Label1 = MakeControl<QLabel>(this, "Label1", "Filename", {33, 32, 52, 17});
    FilenameBox = MakeControl<QLabel>(this, "FilenameBox", "", {32, 56, 300, 17});
    FilenameBox->setTextFormat(Qt::PlainText);
    FilenameBox->setAutoFillBackground(true);
    FilenameBox->setBackgroundRole(QPalette::Button);
    BrowseBut = MakeControl<QPushButton>(this, "BrowseBut", "Browse", {376, 56, 56, 25});

    GroupBox2 = MakeControl<QGroupBox>(this, "GroupBox2", "Treatment of Living Records",
                                       {368, 104, 199, 227});
    GroupBox3 = MakeControl<QGroupBox>(GroupBox2, "GroupBox3", "Names", {8, 40, 168, 92});
    NameAsIsBut =
        MakeControl<QRadioButton>(GroupBox3, "NameAsIsBut", "Leave as is", {17, 7, 89, 21});
    NameInitialsBut =
        MakeControl<QRadioButton>(GroupBox3, "NameInitialsBut", "Initials only", {17, 27, 90, 21});
    NameLivingBut = MakeControl<QRadioButton>(GroupBox3, "NameLivingBut", "Change to 'Living'",
                                              {17, 48, 133, 21});
    KeepRecChk = MakeControl<QCheckBox>(GroupBox2, "KeepRecChk", "Keep ", {8, 13, 58, 21});
    KeepRecChk->setChecked(true);
    // Too long for the column: its caption wraps onto three lines under the names.
    DropLivingOnlyChk = MakeControl<WrappingCheckBox>(
        GroupBox2, "DropLivingOnlyChk",
        "&Also remove notes, sources and media that only living people refer to", {8, 140, 181, 0});
    FitWrappedCaption(DropLivingOnlyChk, 16);
    DropLivingOnlyChk->setToolTip(QStringLiteral(
        "Leaves out of the output every note, source and media record that only living people "
        "refer to."));

    GroupBox4 = MakeControl<QGroupBox>(this, "GroupBox4", "Determining Living Individuals",
                                       {32, 104, 312, 282});
    GroupBox1 =
        MakeControl<QGroupBox>(GroupBox4, "GroupBox1", "Threshold Years ", {16, 8, 232, 91});
    Label2 = MakeControl<QLabel>(GroupBox1, "Label2", "Birth/Christening", {8, 8, 101, 17});
    Label3 = MakeControl<QLabel>(GroupBox1, "Label3", "Marriage/Divorce", {118, 8, 103, 17});
    StartDateBox = MakeYearBox(GroupBox1, "StartDateBox", {18, 32, 70, 25}, kStartYear);
    FamilyDateBox = MakeYearBox(GroupBox1, "FamilyDateBox", {118, 32, 74, 25}, kFamilyYear);
    NoDateLivesChk = MakeControl<QCheckBox>(GroupBox4, "NoDateLivesChk",
                                            "Treat Undated Records as Living", {16, 120, 222, 21});
    CautiousChk = MakeControl<QCheckBox>(
        GroupBox4, "CautiousChk", "Treat people who may be &living as living", {16, 144, 266, 21});
    CautiousChk->setToolTip(QStringLiteral(
        "Counts as living everyone whom the rules would publish but who shows a sign of being "
        "alive."));
    Label4 = MakeControl<QLabel>(
        GroupBox4, "Label4", "These options may override selection by Dates", {16, 184, 285, 17});
    UseNoteFlagChk = MakeControl<QCheckBox>(GroupBox4, "UseNoteFlagChk", "Observe !ALIVE flag",
                                            {16, 200, 143, 21});
    UseInWebChk = MakeControl<QCheckBox>(GroupBox4, "UseInWebChk", "Observe InWeb Field (Quillory)",
                                         {16, 224, 216, 21});

    setTabOrder(BrowseBut, NameAsIsBut);
    setTabOrder(NameAsIsBut, NameInitialsBut);
    setTabOrder(NameInitialsBut, NameLivingBut);
    setTabOrder(NameLivingBut, KeepRecChk);
    setTabOrder(KeepRecChk, DropLivingOnlyChk);
    setTabOrder(DropLivingOnlyChk, StartDateBox);
    setTabOrder(StartDateBox, FamilyDateBox);
    setTabOrder(FamilyDateBox, NoDateLivesChk);
    setTabOrder(NoDateLivesChk, CautiousChk);
    setTabOrder(CautiousChk, UseNoteFlagChk);
    setTabOrder(UseNoteFlagChk, UseInWebChk);
}

int TFrame1::YearForBox(const std::string& stored, int defaultYear) {
    long long year = 0;
    const char* first = stored.data();
    const char* last = stored.data() + stored.size();
    if (first != last && *first == '+') {
        ++first;
    }
    auto [end, error] = std::from_chars(first, last, year);
    if (first == last || end != last) {
        return defaultYear;
    }
    if (error == std::errc::result_out_of_range) {
        return stored.find('-') == std::string::npos ? kLastYear : kFirstYear;
    }
    return static_cast<int>(std::clamp<long long>(year, kFirstYear, kLastYear));
}

void TFrame1::ShowOptions() {
    TPruneOptions& options = state_.PruneOptions;
    // A style from a hand-edited file that is none of the three checks no button.
    switch (options.NameAs) {
        case NameStyle::AsIs:
            NameAsIsBut->setChecked(true);
            break;
        case NameStyle::Initials:
            NameInitialsBut->setChecked(true);
            break;
        case NameStyle::Living:
            NameLivingBut->setChecked(true);
            break;
        default:
            break;
    }
    KeepRecChk->setChecked(options.KeepsLiving());
    NoDateLivesChk->setChecked(options.NoDateLive);
    UseNoteFlagChk->setChecked(options.UseNoteFlag);
    UseInWebChk->setChecked(options.UseInWebField);
    CautiousChk->setChecked(options.Cautious);
    DropLivingOnlyChk->setChecked(options.DropLivingOnly);
    // An empty StartDate leaves both boxes at their defaults and both years as stored. Otherwise
    // each option takes the year its box shows, so that the analysis uses what the user sees.
    if (!options.StartDate.empty()) {
        StartDateBox->setValue(YearForBox(options.StartDate, kStartYear));
        options.StartDate = YearText(StartDateBox);
        FamilyDateBox->setValue(YearForBox(options.FamilyDate, kFamilyYear));
        options.FamilyDate = YearText(FamilyDateBox);
    }
}

void TFrame1::Connect() {
    connect(BrowseBut, &QPushButton::clicked, this, &TFrame1::BrowseButClick);
    connect(KeepRecChk, &QCheckBox::toggled, this, &TFrame1::KeepRecChkChange);
    connect(NoDateLivesChk, &QCheckBox::toggled, this, &TFrame1::NoDateLivesChkChange);
    connect(CautiousChk, &QCheckBox::toggled, this, &TFrame1::CautiousChkChange);
    connect(DropLivingOnlyChk, &QCheckBox::toggled, this, &TFrame1::DropLivingOnlyChkChange);
    connect(UseNoteFlagChk, &QCheckBox::toggled, this, &TFrame1::UseNoteFlagChkChange);
    connect(UseInWebChk, &QCheckBox::toggled, this, &TFrame1::UseInWebChkChange);
    for (QRadioButton* button : {NameAsIsBut, NameInitialsBut, NameLivingBut}) {
        connect(button, &QRadioButton::clicked, this,
                [this, button] { NameStyleBoxChange(button); });
    }
    connect(StartDateBox, &QSpinBox::editingFinished, this, &TFrame1::StartDateBoxEditingDone);
    connect(FamilyDateBox, &QSpinBox::editingFinished, this, &TFrame1::FamilyDateBoxEditingDone);
}

QString TFrame1::StartFolder() const {
    const std::string stored = state_.Settings.StartFolder();
    QString folder = QFile::decodeName(QByteArray::fromStdString(stored));
    if (!folder.isEmpty() && QFileInfo(folder).isDir()) {
        return folder;
    }
    return QDir::homePath();
}

void TFrame1::BrowseButClick() {
    FileOpenRequest request{QStringLiteral("Choose File to Process"),
                            QStringLiteral("GEDCOM files (*.ged)"), StartFolder()};
    std::optional<QString> chosen = dialogs_.ChooseFileToOpen(request);
    if (!chosen) {
        return;
    }
    state_.ChooseInputFile(PathBytes(QFileInfo(*chosen).absoluteFilePath()));
    const std::string& input = state_.InputFileName;
    // The output pass's own backup name: never the chosen file itself, even when the file is
    // itself a ".gbk" or has another name for the same file.
    CheckOldBackup(input, state_.OutputNames().Backup);
    FilenameBox->setText(DisplayText(FileNamePart(input)));
    FilenameBox->setToolTip(PlainToolTip(DisplayText(input)));
    emit changed();
    // The file stays chosen when its folder cannot be remembered; the user is told why.
    RunReportingErrors(dialogs_,
                       [&] { state_.Settings.SetStartFolder(std::string(FolderPart(input))); });
}

void TFrame1::CheckOldBackup(const std::string& inputPath, const std::string& backupPath) {
    FileSystem& files = state_.Files();
    if (!files.Exists(backupPath)) {
        return;
    }
    MessageButton answer =
        dialogs_.ShowMessage(OldBackupQuestion(), MessageKind::Information,
                             kButtonYes | kButtonNo | kButtonCancel, kHelpOldBackup);
    if (answer == kButtonYes) {
        // The old version takes the chosen file's place in one step: there is always a file.
        files.RenameReplace(backupPath, inputPath);
    } else if (answer == kButtonNo) {
        DiscardOldBackup(backupPath);
    }
}

void TFrame1::DiscardOldBackup(const std::string& backupPath) {
    // The old version may be the only full original: it goes where the user can still get it
    // back, and is deleted for good only when the user says so.
    if (MoveToTrash(QFile::decodeName(QByteArray::fromStdString(backupPath)))) {
        return;
    }
    MessageButton answer =
        dialogs_.ShowMessage(NoTrashQuestion(DisplayText(FileNamePart(backupPath))),
                             MessageKind::Confirmation, kButtonYes | kButtonNo, kHelpNoTrash);
    if (answer == kButtonYes) {
        state_.Files().Remove(backupPath);
    }
}

void TFrame1::KeepRecChkChange() {
    state_.PruneOptions.KeepLive =
        KeepRecChk->isChecked() ? LivingTreatment::Keep : LivingTreatment::Remove;
    emit changed();
}

void TFrame1::NameStyleBoxChange(QAbstractButton* sender) {
    if (sender == NameAsIsBut) {
        state_.PruneOptions.NameAs = NameStyle::AsIs;
    } else if (sender == NameInitialsBut) {
        state_.PruneOptions.NameAs = NameStyle::Initials;
    } else if (sender == NameLivingBut) {
        state_.PruneOptions.NameAs = NameStyle::Living;
    }
}

void TFrame1::NoDateLivesChkChange() {
    state_.PruneOptions.NoDateLive = NoDateLivesChk->isChecked();
    emit changed();
}

void TFrame1::CautiousChkChange() {
    state_.PruneOptions.Cautious = CautiousChk->isChecked();
}

void TFrame1::DropLivingOnlyChkChange() {
    state_.PruneOptions.DropLivingOnly = DropLivingOnlyChk->isChecked();
}

void TFrame1::UseNoteFlagChkChange() {
    state_.PruneOptions.UseNoteFlag = UseNoteFlagChk->isChecked();
}

void TFrame1::UseInWebChkChange() {
    state_.PruneOptions.UseInWebField = UseInWebChk->isChecked();
}

void TFrame1::StartDateBoxEditingDone() {
    state_.PruneOptions.StartDate = YearText(StartDateBox);
}

void TFrame1::FamilyDateBoxEditingDone() {
    state_.PruneOptions.FamilyDate = YearText(FamilyDateBox);
}

void TFrame1::FinishYearEdit() {
    if (StartDateBox->hasFocus()) {
        StartDateBox->interpretText();
        StartDateBoxEditingDone();
    } else if (FamilyDateBox->hasFocus()) {
        FamilyDateBox->interpretText();
        FamilyDateBoxEditingDone();
    }
}

}  // namespace kinshade
