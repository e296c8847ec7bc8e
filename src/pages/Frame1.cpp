#include "pages/Frame1.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <algorithm>
#include <charconv>
#include <string_view>

#include "ui/DisplayText.h"
#include "ui/ErrorReport.h"
#include "app/MainForm.h"
#include "ui/Messages.h"
#include "pages/Layout.h"
#include "platform/IniFile.h"
#include "ui/help/HelpContext.h"
#include "passes/OutputNames.h"

namespace kinshade {

namespace {

constexpr const char* kFolderSection = "StartFolder";
constexpr const char* kFolderKey = "input";
constexpr const char* kDefaultFolder = "C:\\brackwell";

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

// The folder part of a path, up to and including its last backslash, slash or colon.
std::string FolderPart(std::string_view path) {
    return std::string(path.substr(0, path.size() - FileNamePart(path).size()));
}

}  // namespace

TFrame1::TFrame1(TMainForm& owner) : QWidget(&owner), main_(owner) {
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
                                       {368, 104, 191, 168});
    GroupBox3 = MakeControl<QGroupBox>(GroupBox2, "GroupBox3", "Names", {8, 40, 168, 92});
    NameAsIsBut =
        MakeControl<QRadioButton>(GroupBox3, "NameAsIsBut", "Leave as is", {17, 7, 89, 21});
    NameInitialsBut =
        MakeControl<QRadioButton>(GroupBox3, "NameInitialsBut", "Initials only", {17, 27, 90, 21});
    NameLivingBut = MakeControl<QRadioButton>(GroupBox3, "NameLivingBut", "Change to 'Living'",
                                              {17, 48, 133, 21});
    KeepRecChk = MakeControl<QCheckBox>(GroupBox2, "KeepRecChk", "Keep ", {8, 13, 58, 21});
    KeepRecChk->setChecked(true);

    GroupBox4 = MakeControl<QGroupBox>(this, "GroupBox4", "Determining Living Individuals",
                                       {32, 104, 312, 258});
    GroupBox1 =
        MakeControl<QGroupBox>(GroupBox4, "GroupBox1", "Threshold Years ", {16, 8, 232, 91});
    Label2 = MakeControl<QLabel>(GroupBox1, "Label2", "Birth/Christening", {8, 8, 101, 17});
    Label3 = MakeControl<QLabel>(GroupBox1, "Label3", "Marriage/Divorce", {118, 8, 103, 17});
    StartDateBox = MakeYearBox(GroupBox1, "StartDateBox", {18, 32, 70, 25}, kStartYear);
    FamilyDateBox = MakeYearBox(GroupBox1, "FamilyDateBox", {118, 32, 74, 25}, kFamilyYear);
    NoDateLivesChk = MakeControl<QCheckBox>(GroupBox4, "NoDateLivesChk",
                                            "Treat Undated Records as Living", {16, 120, 222, 21});
    Label4 = MakeControl<QLabel>(
        GroupBox4, "Label4", "These options may override selection by Dates", {16, 160, 285, 17});
    UseNoteFlagChk = MakeControl<QCheckBox>(GroupBox4, "UseNoteFlagChk", "Observe !ALIVE flag",
                                            {16, 176, 143, 21});
    UseInWebChk = MakeControl<QCheckBox>(GroupBox4, "UseInWebChk", "Observe InWeb Field (Quillory)",
                                         {16, 200, 216, 21});

    setTabOrder(BrowseBut, NameAsIsBut);
    setTabOrder(NameAsIsBut, NameInitialsBut);
    setTabOrder(NameInitialsBut, NameLivingBut);
    setTabOrder(NameLivingBut, KeepRecChk);
    setTabOrder(KeepRecChk, StartDateBox);
    setTabOrder(StartDateBox, FamilyDateBox);
    setTabOrder(FamilyDateBox, NoDateLivesChk);
    setTabOrder(NoDateLivesChk, UseNoteFlagChk);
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
    TPruneOptions& options = main_.PruneOptions;
    switch (options.NameAs) {
        case 0:
            NameAsIsBut->setChecked(true);
            break;
        case 1:
            NameInitialsBut->setChecked(true);
            break;
        case 2:
            NameLivingBut->setChecked(true);
            break;
        default:
            break;
    }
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
    std::string stored = kDefaultFolder;
    if (main_.SettingsFile != nullptr) {
        stored = main_.SettingsFile->ReadString(kFolderSection, kFolderKey, kDefaultFolder);
    }
    QString folder = QFile::decodeName(QByteArray::fromStdString(stored));
    if (!folder.isEmpty() && QFileInfo(folder).isDir()) {
        return folder;
    }
    return QDir::homePath();
}

void TFrame1::BrowseButClick() {
    FileOpenRequest request{QStringLiteral("Choose File to Process"),
                            QStringLiteral("GEDCOM files (*.ged)"), StartFolder()};
    std::optional<QString> chosen = main_.UserDialogs().ChooseFileToOpen(request);
    if (!chosen) {
        return;
    }
    main_.InputFileName = PathBytes(QFileInfo(*chosen).absoluteFilePath());
    const std::string& input = main_.InputFileName;
    // The output pass's own backup name: never the chosen file itself, even when the file is
    // itself a ".gbk" or has another name for the same file.
    CheckOldBackup(input, OutputNamesFor(input, main_.Files()).Backup);
    FilenameBox->setText(DisplayText(FileNamePart(input)));
    FilenameBox->setToolTip(PlainToolTip(DisplayText(input)));
    main_.ShowPage();
    if (main_.SettingsFile != nullptr) {
        // The file stays chosen when its folder cannot be remembered; the user is told why.
        RunReportingErrors(main_.UserDialogs(), [&] {
            main_.SettingsFile->WriteString(kFolderSection, kFolderKey, FolderPart(input));
        });
    }
}

void TFrame1::CheckOldBackup(const std::string& inputPath, const std::string& backupPath) {
    FileSystem& files = main_.Files();
    if (!files.Exists(backupPath)) {
        return;
    }
    MessageButton answer =
        main_.UserDialogs().ShowMessage(OldBackupQuestion(), MessageKind::Information,
                                        kButtonYes | kButtonNo | kButtonCancel, kHelpOldBackup);
    if (answer == kButtonYes) {
        // The old version takes the chosen file's place in one step: there is always a file.
        files.RenameReplace(backupPath, inputPath);
    } else if (answer == kButtonNo) {
        files.Remove(backupPath);
    }
}

void TFrame1::KeepRecChkChange() {
    main_.PruneOptions.KeepLive = KeepRecChk->isChecked();
    main_.ShowPage();
}

void TFrame1::NameStyleBoxChange(QAbstractButton* sender) {
    if (sender == NameAsIsBut) {
        main_.PruneOptions.NameAs = 0;
    } else if (sender == NameInitialsBut) {
        main_.PruneOptions.NameAs = 1;
    } else if (sender == NameLivingBut) {
        main_.PruneOptions.NameAs = 2;
    }
}

void TFrame1::NoDateLivesChkChange() {
    main_.PruneOptions.NoDateLive = NoDateLivesChk->isChecked();
    main_.ShowPage();
}

void TFrame1::UseNoteFlagChkChange() {
    main_.PruneOptions.UseNoteFlag = UseNoteFlagChk->isChecked();
}

void TFrame1::UseInWebChkChange() {
    main_.PruneOptions.UseInWebField = UseInWebChk->isChecked();
}

void TFrame1::StartDateBoxEditingDone() {
    main_.PruneOptions.StartDate = YearText(StartDateBox);
}

void TFrame1::FamilyDateBoxEditingDone() {
    main_.PruneOptions.FamilyDate = YearText(FamilyDateBox);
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
