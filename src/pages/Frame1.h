#pragma once

#include <QWidget>
#include <string>

#include "passes/PruneOptions.h"
#include "ui/YearBox.h"

class QAbstractButton;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace kinshade {

class Dialogs;
class TWizardState;

// The options page: the file to prune and the options that decide who counts as living. Every
// control writes its option into the wizard's state at once; the page keeps no copy.
class TFrame1 : public QWidget {
    Q_OBJECT
public:
    // Builds the page as a child of parent and shows the options that state holds.
    TFrame1(TWizardState& state, Dialogs& dialogs, QWidget* parent);

    // The page's size when the window opens at its smallest; it grows with the window.
    static constexpr int kWidth = 585;
    static constexpr int kHeight = 424;
    // The range of the year boxes and the years they show by default.
    static constexpr int kFirstYear = 1700;
    static constexpr int kLastYear = 2000;
    static inline const int kStartYear = std::stoi(TPruneOptions{}.StartDate);
    static inline const int kFamilyYear = std::stoi(TPruneOptions{}.FamilyDate);

    void BrowseButClick();
    // Takes path as the file to prune, as a choice in "Browse" does: asks about an old backup of
    // it, shows it and remembers its folder.
    void ChooseFile(const QString& path);
    // Settles an old backup of the chosen file: put it back, move it to the trash, or leave it.
    // The question names both files with their sizes and times; Cancel is its default, and
    // neither file is ever lost without a copy in the trash or a second question.
    void CheckOldBackup(const std::string& inputPath, const std::string& backupPath);
    void KeepRecChkChange();
    void NameStyleBoxChange(QAbstractButton* sender);
    void NoDateLivesChkChange();
    void CautiousChkChange();
    void DropLivingOnlyChkChange();
    void MaskMentionsChkChange();
    void DatelessDeathChkChange();
    void UseNoteFlagChkChange();
    void UseInWebChkChange();
    void StartDateBoxEditingDone();
    void FamilyDateBoxEditingDone();
    // Stores the year of the box that has the focus, as leaving it would.
    void FinishYearEdit();

    // What a stored year shows in a box: the year when it is a whole number from kFirstYear to
    // kLastYear, the nearest bound when it lies outside, the default when it is no number.
    static int YearForBox(const std::string& stored, int defaultYear);

    QLabel* Label1;
    QLabel* FilenameBox;
    QPushButton* BrowseBut;
    QGroupBox* GroupBox2;
    QCheckBox* KeepRecChk;
    QGroupBox* GroupBox3;
    QRadioButton* NameAsIsBut;
    QRadioButton* NameInitialsBut;
    QRadioButton* NameLivingBut;
    QCheckBox* DropLivingOnlyChk;
    QCheckBox* MaskMentionsChk;
    QGroupBox* GroupBox4;
    QGroupBox* GroupBox1;
    QLabel* Label2;
    QLabel* Label3;
    YearBox* StartDateBox;
    YearBox* FamilyDateBox;
    // Says why a typed year was refused: "Years from 1700 to 2000"; empty otherwise.
    QLabel* YearHint;
    QCheckBox* NoDateLivesChk;
    QCheckBox* CautiousChk;
    QCheckBox* DatelessDeathChk;
    QLabel* Label4;
    QCheckBox* UseNoteFlagChk;
    QCheckBox* UseInWebChk;

signals:
    // The chosen file or an option that the window shows has changed.
    void changed();

private:
    void BuildControls();
    void BuildLayout();
    void SetTabOrder();
    void SetToolTips();
    void ShowOptions();
    void Connect();
    // Puts the old backup in the chosen file's place once the chosen file is in the trash; without
    // a trash, replaces it if the user confirms.
    void PutBackOldBackup(const std::string& inputPath, const std::string& backupPath);
    // Moves the old backup to the trash; without a trash, deletes it if the user confirms.
    void DiscardOldBackup(const std::string& backupPath);
    // Asks, naming the file, whether it may be deleted for good where no trash can take it.
    bool ConfirmDeleteForGood(const std::string& path);
    // The folder the file dialog opens in: the stored one when it exists, else the home folder.
    QString StartFolder() const;

    TWizardState& state_;
    Dialogs& dialogs_;
    // The page's groups stand in one column of a readable width, centred on the page.
    QWidget* column_ = nullptr;
    QGroupBox* fileGroup_ = nullptr;
};

}  // namespace kinshade
