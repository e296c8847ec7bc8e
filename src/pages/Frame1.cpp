#include "pages/Frame1.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QVBoxLayout>
#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <utility>

#include "pages/Layout.h"
#include "pages/WizardState.h"
#include "passes/OutputNames.h"
#include "platform/Paths.h"
#include "ui/Dialogs.h"
#include "ui/DisplayText.h"
#include "ui/ErrorReport.h"
#include "ui/FileFacts.h"
#include "ui/Messages.h"
#include "ui/Translate.h"
#include "ui/Trash.h"
#include "ui/YearBox.h"
#include "ui/help/HelpContext.h"

namespace kinshade {

namespace {

constexpr const char* kStartYearTip = QT_TRANSLATE_NOOP(
    "Kinshade",
    "Anyone born or christened in this year or later, with no known death, counts as living.");
constexpr const char* kFamilyYearTip = QT_TRANSLATE_NOOP(
    "Kinshade",
    "Anyone married or divorced in this year or later, with no known death, counts as living.");

YearBox* MakeYearBox(QWidget* parent, const char* name, int year) {
    auto* box = new YearBox(TFrame1::kFirstYear, TFrame1::kLastYear, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setValue(year);
    return box;
}

// The widest the options' column grows, in characters of the page's font.
constexpr int kColumnCharacters = 120;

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
    // The box is never narrower than a width that keeps its caption to a few lines, and asks for
    // the height of all of them there: wider, it needs fewer.
    QSize sizeHint() const override { return {WrapWidth(), heightForWidth(WrapWidth())}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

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
    // Characters on a line at the narrowest: the caption then takes three lines.
    static constexpr int kWrapCharacters = 26;

    // The height of a one-line check box.
    int LineHeight() const { return QCheckBox::sizeHint().height(); }
    // How far a one-line check box's caption lies below its top.
    int TextOffset() const { return std::max(0, (LineHeight() - fontMetrics().height()) / 2); }
    int TextFlags() const {
        return QStyle::visualAlignment(layoutDirection(), Qt::AlignLeft | Qt::AlignTop) |
               Qt::TextWordWrap | Qt::TextShowMnemonic;
    }
    int WrapWidth() const {
        const int oneLine = QCheckBox::sizeHint().width();
        QString caption = text();
        caption.remove(QLatin1Char('&'));
        const int indicator = oneLine - fontMetrics().horizontalAdvance(caption);
        return std::min(oneLine, indicator + fontMetrics().averageCharWidth() * kWrapCharacters);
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

}  // namespace

TFrame1::TFrame1(TWizardState& state, Dialogs& dialogs, QWidget* parent)
    : QWidget(parent), state_(state), dialogs_(dialogs) {
    SetHelpContext(this, kHelpOptionsPage);
    BuildControls();
    BuildLayout();
    SetTabOrder();
    SetToolTips();
    ShowOptions();
    Connect();
}

void TFrame1::BuildControls() {
    // Made in reading order; every control has a letter of its own (Alt with the underlined one).
    Label1 = MakeControl<QLabel>(this, "Label1", QT_TRANSLATE_NOOP("Kinshade", "Filename"));
    FilenameBox = MakeControl<QLabel>(this, "FilenameBox", "");
    FilenameBox->setTextFormat(Qt::PlainText);
    // A field that shows the file, not one to type in.
    FilenameBox->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    FilenameBox->setAutoFillBackground(true);
    FilenameBox->setBackgroundRole(QPalette::Base);
    FilenameBox->setIndent(4);
    // A long name is cut off rather than widen the window; its tooltip holds the whole path.
    FilenameBox->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    FilenameBox->setMinimumWidth(300);
    BrowseBut =
        MakeControl<QPushButton>(this, "BrowseBut", QT_TRANSLATE_NOOP("Kinshade", "B&rowse"));
    fileGroup_ =
        MakeControl<QGroupBox>(this, "FileGroup", QT_TRANSLATE_NOOP("Kinshade", "GEDCOM File"));

    GroupBox4 = MakeControl<QGroupBox>(
        this, "GroupBox4", QT_TRANSLATE_NOOP("Kinshade", "Determining Living Individuals"));
    GroupBox1 = MakeControl<QGroupBox>(GroupBox4, "GroupBox1",
                                       QT_TRANSLATE_NOOP("Kinshade", "Threshold Years "));
    Label2 = MakeControl<QLabel>(GroupBox1, "Label2",
                                 QT_TRANSLATE_NOOP("Kinshade", "Bir&th/Christening"));
    Label3 = MakeControl<QLabel>(GroupBox1, "Label3",
                                 QT_TRANSLATE_NOOP("Kinshade", "&Marriage/Divorce"));
    StartDateBox = MakeYearBox(GroupBox1, "StartDateBox", kStartYear);
    FamilyDateBox = MakeYearBox(GroupBox1, "FamilyDateBox", kFamilyYear);
    Label2->setBuddy(StartDateBox);
    Label3->setBuddy(FamilyDateBox);
    YearHint = MakeControl<QLabel>(GroupBox1, "YearHint", "");
    YearHint->setTextFormat(Qt::PlainText);
    NoDateLivesChk =
        MakeControl<QCheckBox>(GroupBox4, "NoDateLivesChk",
                               QT_TRANSLATE_NOOP("Kinshade", "Treat &Undated Records as Living"));
    CautiousChk = MakeControl<QCheckBox>(
        GroupBox4, "CautiousChk",
        QT_TRANSLATE_NOOP("Kinshade", "Treat people who may be &living as living"));
    DatelessDeathChk = MakeControl<WrappingCheckBox>(
        GroupBox4, "DatelessDeathChk",
        QT_TRANSLATE_NOOP("Kinshade",
                          "A &death or burial record without a date means the person has died"));
    Label4 = MakeControl<QLabel>(
        GroupBox4, "Label4",
        QT_TRANSLATE_NOOP("Kinshade", "These options may override selection by Dates"));
    UseNoteFlagChk = MakeControl<QCheckBox>(GroupBox4, "UseNoteFlagChk",
                                            QT_TRANSLATE_NOOP("Kinshade", "Observe !ALIVE fla&g"));
    UseInWebChk = MakeControl<QCheckBox>(
        GroupBox4, "UseInWebChk", QT_TRANSLATE_NOOP("Kinshade", "Observe In&Web Field (Quillory)"));

    GroupBox2 = MakeControl<QGroupBox>(
        this, "GroupBox2", QT_TRANSLATE_NOOP("Kinshade", "Treatment of Living Records"));
    KeepRecChk =
        MakeControl<QCheckBox>(GroupBox2, "KeepRecChk", QT_TRANSLATE_NOOP("Kinshade", "&Keep "));
    KeepRecChk->setChecked(true);
    GroupBox3 =
        MakeControl<QGroupBox>(GroupBox2, "GroupBox3", QT_TRANSLATE_NOOP("Kinshade", "Names"));
    NameAsIsBut = MakeControl<QRadioButton>(GroupBox3, "NameAsIsBut",
                                            QT_TRANSLATE_NOOP("Kinshade", "L&eave as is"));
    NameInitialsBut = MakeControl<QRadioButton>(GroupBox3, "NameInitialsBut",
                                                QT_TRANSLATE_NOOP("Kinshade", "&Initials only"));
    NameLivingBut = MakeControl<QRadioButton>(GroupBox3, "NameLivingBut",
                                              QT_TRANSLATE_NOOP("Kinshade", "&Change to 'Living'"));
    // Too long for the column: its caption wraps onto further lines under the names.
    DropLivingOnlyChk = MakeControl<WrappingCheckBox>(
        GroupBox2, "DropLivingOnlyChk",
        QT_TRANSLATE_NOOP(
            "Kinshade", "&Also remove notes, sources and media that only living people refer to"));
    MaskMentionsChk = MakeControl<WrappingCheckBox>(
        GroupBox2, "MaskMentionsChk",
        QT_TRANSLATE_NOOP("Kinshade",
                          "Write living &people's names in notes the way their names are written"));
}

void TFrame1::BuildLayout() {
    auto* thresholds = new QGridLayout(GroupBox1);
    thresholds->addWidget(Label2, 0, 0);
    thresholds->addWidget(Label3, 0, 1);
    thresholds->addWidget(StartDateBox, 1, 0, Qt::AlignLeft);
    thresholds->addWidget(FamilyDateBox, 1, 1, Qt::AlignLeft);
    // The hint's line is kept free, so that nothing moves when it appears.
    YearHint->setMinimumHeight(YearHint->fontMetrics().height());
    thresholds->addWidget(YearHint, 2, 0, 1, 3);
    thresholds->setColumnStretch(2, 1);

    // The one-line captions keep their own width: a click beside a caption toggles nothing.
    auto* determining = new QVBoxLayout(GroupBox4);
    determining->addWidget(GroupBox1);
    determining->addSpacing(8);
    determining->addWidget(NoDateLivesChk, 0, Qt::AlignLeft);
    determining->addWidget(CautiousChk, 0, Qt::AlignLeft);
    determining->addWidget(DatelessDeathChk);
    determining->addSpacing(4);
    determining->addWidget(Label4);
    determining->addWidget(UseNoteFlagChk, 0, Qt::AlignLeft);
    determining->addWidget(UseInWebChk, 0, Qt::AlignLeft);
    determining->addStretch();

    auto* names = new QVBoxLayout(GroupBox3);
    names->addWidget(NameAsIsBut, 0, Qt::AlignLeft);
    names->addWidget(NameInitialsBut, 0, Qt::AlignLeft);
    names->addWidget(NameLivingBut, 0, Qt::AlignLeft);

    auto* treatment = new QVBoxLayout(GroupBox2);
    treatment->addWidget(KeepRecChk, 0, Qt::AlignLeft);
    treatment->addWidget(GroupBox3);
    treatment->addSpacing(8);
    treatment->addWidget(DropLivingOnlyChk);
    treatment->addWidget(MaskMentionsChk);
    treatment->addStretch();

    // The file, with "Browse" on the line of its name, which grows with the page.
    auto* file = new QHBoxLayout(fileGroup_);
    file->addWidget(Label1);
    file->addSpacing(8);
    file->addWidget(FilenameBox, 1);
    file->addSpacing(16);
    file->addWidget(BrowseBut);
    auto* groups = new QHBoxLayout;
    groups->setSpacing(24);
    groups->addWidget(GroupBox4, 3);
    groups->addWidget(GroupBox2, 2);

    // A group per concern, in one column: the file, who counts as living, what happens to them.
    column_ = new QWidget(this);
    column_->setObjectName(QStringLiteral("OptionsColumn"));
    auto* rows = new QVBoxLayout(column_);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(16);
    rows->addWidget(fileGroup_);
    rows->addLayout(groups);

    // In a large window the column keeps a width that reads as one form, in the middle of the
    // page, a little above its centre; at the window's first size it fills the page.
    column_->setMaximumWidth(std::max(column_->minimumSizeHint().width(),
                                      fontMetrics().averageCharWidth() * kColumnCharacters));
    // The column takes the width it gains up to its widest; the two sides share the rest.
    auto* centred = new QHBoxLayout;
    centred->addStretch(0);
    centred->addWidget(column_, 1);
    centred->addStretch(0);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(14, 7, 14, 0);
    page->addStretch(1);
    page->addLayout(centred);
    page->addStretch(2);
}

void TFrame1::SetTabOrder() {
    // Reading order: the file, then the left column, then the right one.
    const std::initializer_list<QWidget*> order = {
        BrowseBut,        StartDateBox,   FamilyDateBox,     NoDateLivesChk, CautiousChk,
        DatelessDeathChk, UseNoteFlagChk, UseInWebChk,       KeepRecChk,     NameAsIsBut,
        NameInitialsBut,  NameLivingBut,  DropLivingOnlyChk, MaskMentionsChk};
    for (auto it = order.begin(); std::next(it) != order.end(); ++it) {
        setTabOrder(*it, *std::next(it));
    }
}

void TFrame1::SetToolTips() {
    const QString range = QStringLiteral("\n") + StartDateBox->RangeText();
    for (QWidget* control : {static_cast<QWidget*>(Label2), static_cast<QWidget*>(StartDateBox)}) {
        control->setToolTip(Kinshade::tr(kStartYearTip) + range);
    }
    for (QWidget* control : {static_cast<QWidget*>(Label3), static_cast<QWidget*>(FamilyDateBox)}) {
        control->setToolTip(Kinshade::tr(kFamilyYearTip) + range);
    }
    const std::pair<QWidget*, const char*> tips[] = {
        {BrowseBut,
         QT_TRANSLATE_NOOP("Kinshade", "Choose the GEDCOM file to prepare for sharing.")},
        {NoDateLivesChk, QT_TRANSLATE_NOOP("Kinshade",
                                           "Counts as living everyone with no birth, christening, "
                                           "marriage or divorce date and no "
                                           "known death.")},
        {CautiousChk,
         QT_TRANSLATE_NOOP(
             "Kinshade",
             "Counts as living everyone whom the rules would publish but who shows a sign of being "
             "alive.")},
        {DatelessDeathChk,
         QT_TRANSLATE_NOOP(
             "Kinshade",
             "Counts as dead everyone with a death, burial or cremation record, even one without a "
             "date (as \"1 DEAT Y\" says that the person has died).")},
        {UseNoteFlagChk, QT_TRANSLATE_NOOP("Kinshade",
                                           "Counts as living everyone with a note that begins with "
                                           "!ALIVE, whatever the dates say.")},
        {UseInWebChk,
         QT_TRANSLATE_NOOP(
             "Kinshade",
             "Counts as living everyone whose INWE field holds the letter N (not for the web).")},
        {KeepRecChk, QT_TRANSLATE_NOOP("Kinshade",
                                       "Ticked, the living stay in the file with their details "
                                       "withheld; not ticked, they are "
                                       "removed with every pointer to them.")},
        {NameAsIsBut, QT_TRANSLATE_NOOP("Kinshade", "A living person's name stays as it is.")},
        {NameInitialsBut,
         QT_TRANSLATE_NOOP(
             "Kinshade",
             "Each word of a living person's name is cut to its first letter: John Henry /Smith/ "
             "becomes J H /S/.")},
        {NameLivingBut,
         QT_TRANSLATE_NOOP("Kinshade",
                           "A living person's name becomes \"Living - details withheld\".")},
        {DropLivingOnlyChk,
         QT_TRANSLATE_NOOP(
             "Kinshade",
             "Leaves out of the output every note, source and media record that only living people "
             "refer to.")},
        {MaskMentionsChk,
         QT_TRANSLATE_NOOP(
             "Kinshade",
             "Where a published note names a living person by given names and surname, the name is "
             "written as the person's own name is: as initials, or as \"Living\" (always so when "
             "the living are removed). Names left as they are stay as they are.")},
    };
    for (const auto& [control, tip] : tips) {
        control->setToolTip(Kinshade::tr(tip));
    }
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
    DatelessDeathChk->setChecked(options.DatelessDeath);
    DropLivingOnlyChk->setChecked(options.DropLivingOnly);
    MaskMentionsChk->setChecked(options.MaskMentions);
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
    connect(DatelessDeathChk, &QCheckBox::toggled, this, &TFrame1::DatelessDeathChkChange);
    connect(DropLivingOnlyChk, &QCheckBox::toggled, this, &TFrame1::DropLivingOnlyChkChange);
    connect(MaskMentionsChk, &QCheckBox::toggled, this, &TFrame1::MaskMentionsChkChange);
    connect(UseNoteFlagChk, &QCheckBox::toggled, this, &TFrame1::UseNoteFlagChkChange);
    connect(UseInWebChk, &QCheckBox::toggled, this, &TFrame1::UseInWebChkChange);
    for (QRadioButton* button : {NameAsIsBut, NameInitialsBut, NameLivingBut}) {
        connect(button, &QRadioButton::clicked, this,
                [this, button] { NameStyleBoxChange(button); });
    }
    connect(StartDateBox, &QSpinBox::editingFinished, this, &TFrame1::StartDateBoxEditingDone);
    connect(FamilyDateBox, &QSpinBox::editingFinished, this, &TFrame1::FamilyDateBoxEditingDone);
    for (YearBox* box : {StartDateBox, FamilyDateBox}) {
        connect(box, &YearBox::RangeChecked, this, [this, box](bool outOfRange) {
            YearHint->setText(outOfRange ? box->RangeText() : QString());
        });
    }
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
    FileOpenRequest request{Kinshade::tr("Choose File to Process"),
                            Kinshade::tr("GEDCOM files (*.ged)"), StartFolder()};
    std::optional<QString> chosen = dialogs_.ChooseFileToOpen(request);
    if (chosen) {
        ChooseFile(*chosen);
    }
}

void TFrame1::ChooseFile(const QString& path) {
    state_.InputFileName = PathBytes(QFileInfo(path).absoluteFilePath());
    const std::string& input = state_.InputFileName;
    // The output pass's own backup name: never the chosen file itself, even when the file is
    // itself a ".gbk" or has another name for the same file.
    CheckOldBackup(input, OutputNamesFor(input, state_.Files).Backup);
    FilenameBox->setText(DisplayText(FileNamePart(input)));
    FilenameBox->setToolTip(PlainToolTip(DisplayText(input)));
    emit changed();
    // The file stays chosen when its folder cannot be remembered; the user is told why.
    RunReportingErrors(dialogs_,
                       [&] { state_.Settings.SetStartFolder(std::string(FolderPart(input))); });
}

void TFrame1::CheckOldBackup(const std::string& inputPath, const std::string& backupPath) {
    FileSystem& files = state_.Files;
    if (!files.Exists(backupPath)) {
        return;
    }
    // Yes and No each take one of the two files away: Enter, the default, leaves both.
    const QString question =
        OldBackupQuestion(FileFactsLine(files, inputPath, Kinshade::tr("your choice")),
                          FileFactsLine(files, backupPath, Kinshade::tr("the old version")));
    MessageButton answer =
        dialogs_.ShowMessage(question, MessageKind::Information,
                             kButtonYes | kButtonNo | kButtonCancel, kHelpOldBackup, kButtonCancel);
    if (answer == kButtonYes) {
        PutBackOldBackup(inputPath, backupPath);
    } else if (answer == kButtonNo) {
        DiscardOldBackup(backupPath);
    }
}

void TFrame1::PutBackOldBackup(const std::string& inputPath, const std::string& backupPath) {
    // The chosen file may hold newer work than the old version: it goes where the user can still
    // get it back, and is replaced without a copy only when the user says so.
    if (!MoveToTrash(QFile::decodeName(QByteArray::fromStdString(inputPath))) &&
        !ConfirmDeleteForGood(inputPath)) {
        return;
    }
    // The old version takes the name in one step: where the chosen file is still there, the name
    // never leads to no file.
    state_.Files.RenameReplace(backupPath, inputPath);
}

void TFrame1::DiscardOldBackup(const std::string& backupPath) {
    // The old version may be the only full original: it goes where the user can still get it
    // back, and is deleted for good only when the user says so.
    if (MoveToTrash(QFile::decodeName(QByteArray::fromStdString(backupPath)))) {
        return;
    }
    if (ConfirmDeleteForGood(backupPath)) {
        state_.Files.Remove(backupPath);
    }
}

bool TFrame1::ConfirmDeleteForGood(const std::string& path) {
    return dialogs_.ShowMessage(NoTrashQuestion(DisplayText(FileNamePart(path))),
                                MessageKind::Confirmation, kButtonYes | kButtonNo, kHelpNoTrash,
                                kButtonNo) == kButtonYes;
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

void TFrame1::DatelessDeathChkChange() {
    state_.PruneOptions.DatelessDeath = DatelessDeathChk->isChecked();
}

void TFrame1::DropLivingOnlyChkChange() {
    state_.PruneOptions.DropLivingOnly = DropLivingOnlyChk->isChecked();
}

void TFrame1::MaskMentionsChkChange() {
    state_.PruneOptions.MaskMentions = MaskMentionsChk->isChecked();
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
