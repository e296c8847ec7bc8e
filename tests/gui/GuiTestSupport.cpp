/*
 * Runs the real main form in tests without a person at the screen. Dialog calls are recorded and
 * answered from queues the test fills beforehand, while clicks go to the form's own buttons
 * through QTest. Wizard points three environment variables into a temporary folder before it opens
 * a form and puts the old values back at the end. A form must be open before the helpers that
 * click on it are used. Other helpers hold or cancel a running pass and build GEDCOM texts as
 * input.
 */
#include "GuiTestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <utility>

#include "pages/Frame1.h"
#include "support/TestSupport.h"

namespace kinshade::test {

// The question is recorded before the queue is looked at, so a test finds it in messages even when
// its answers have run out.
MessageButton FakeDialogs::ShowMessage(const QString& text, MessageKind kind,
                                       MessageButtons buttons, int helpContext,
                                       MessageButtons defaultButton) {
    messages.push_back({text, kind, buttons, helpContext, defaultButton});
    if (answers.empty()) {
        return kButtonCancel;
    }
    MessageButton answer = answers.front();
    answers.pop_front();
    return answer;
}

// An empty name is taken off the queue too, so a scripted cancel uses up one entry: with "" and
// then "a.ged" queued, the first call gives nullopt and the second a.ged.
std::optional<QString> FakeDialogs::ChooseFileToOpen(const FileOpenRequest& request) {
    requests.push_back(request);
    QString file = files.empty() ? QString() : files.front();
    if (!files.empty()) {
        files.pop_front();
    }
    if (file.isEmpty()) {
        return std::nullopt;
    }
    return file;
}

std::optional<QString> FakeDialogs::ChooseFileToSave(const FileSaveRequest& request) {
    saveRequests.push_back(request);
    QString file = saveFiles.empty() ? QString() : saveFiles.front();
    if (!saveFiles.empty()) {
        saveFiles.pop_front();
    }
    if (file.isEmpty()) {
        return std::nullopt;
    }
    return file;
}

// writeAnswers stays untouched while writeChoices has entries. With one choice queued and
// writeAnswers holding false, the first call returns the choice and the second returns Cancel.
WriteChoice FakeDialogs::ConfirmWrite(const WriteSummary& summary) {
    summaries.push_back(summary);
    if (!writeChoices.empty()) {
        WriteChoice choice = writeChoices.front();
        writeChoices.pop_front();
        return choice;
    }
    if (writeAnswers.empty()) {
        return WriteChoice::Write;
    }
    bool answer = writeAnswers.front();
    writeAnswers.pop_front();
    return answer ? WriteChoice::Write : WriteChoice::Cancel;
}

void HeldProgress::Advance(uint64_t bytesDone) {
    shown_.Advance(bytesDone);
    // exchange returns the old value, so just the first report goes on to wait; later ones have
    // been passed on above and return here.
    if (held_.exchange(true)) {
        return;
    }
    // A test that never lets go fails on its own checks rather than hang.
    QElapsedTimer clock;
    clock.start();
    while (!released_ && !shown_.CancelRequested() && clock.elapsed() < 20'000) {
        QThread::msleep(5);
    }
}

void PressCancelWhenShown(BusyProgress& busy) {
    // Owned by busy, so the timer does not outlive the object its lambda refers to.
    auto* timer = new QTimer(&busy);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, &busy] {
        QProgressDialog* dialog = busy.Dialog();
        if (dialog == nullptr || !dialog->isVisible()) {
            return;
        }
        auto* cancel = dialog->findChild<QPushButton*>();
        QTest::mouseClick(cancel, Qt::LeftButton);
        // Deletion is put off because this lambda belongs to the timer's own connection; stopping
        // the timer keeps another tick from coming before then.
        timer->deleteLater();
        timer->stop();
    });
    timer->start(10);
}

// Surnames repeat every 97 individuals and birth years every 100: individual 100 gets /Family3/
// and 1900, since 100 % 97 is 3 and 100 % 100 is 0.
std::string ManyIndividuals(int count) {
    std::string text = "0 HEAD\n1 CHAR UTF-8\n";
    for (int i = 1; i <= count; ++i) {
        const std::string n = std::to_string(i);
        text += "0 @I" + n + "@ INDI\n1 NAME Given" + n + " /Family" + std::to_string(i % 97) +
                "/\n1 BIRT\n2 DATE " + std::to_string(1900 + i % 100) + "\n";
    }
    return text + "0 TRLR\n";
}

namespace {

// Sets an environment variable, or removes it when it was not set before.
void RestoreVariable(const char* name, const QByteArray& saved) {
    // qgetenv gives a null array for an unset variable; isEmpty would also match one set to an
    // empty value.
    if (saved.isNull()) {
        qunsetenv(name);
    } else {
        qputenv(name, saved);
    }
}

}  // namespace

Wizard::Wizard()
    : savedAppData_(qgetenv("appdata")),
      savedHome_(qgetenv("HOME")),
      savedDataHome_(qgetenv("XDG_DATA_HOME")) {
    // The settings, the home folder and the trash all lie in the temporary folder, so that no
    // test touches the user's own. The trash is the data folder's: Qt uses it for files on the
    // home folder's disk.
    const std::pair<const char*, const char*> folders[] = {
        {"appdata", "appdata"}, {"HOME", "home"}, {"XDG_DATA_HOME", "data"}};
    for (const auto& [variable, folder] : folders) {
        const QString path = QDir(dir_.path()).filePath(QString::fromLatin1(folder));
        QDir().mkdir(path);
        qputenv(variable, QFile::encodeName(path));
    }
}

Wizard::~Wizard() {
    // The form goes first, while the variables still lead into the temporary folder.
    form_.reset();
    RestoreVariable("appdata", savedAppData_);
    RestoreVariable("HOME", savedHome_);
    RestoreVariable("XDG_DATA_HOME", savedDataHome_);
}

TMainForm& Wizard::Open(FileSystem& files) {
    // A second Open builds the new form before the old one is destroyed, and references to the old
    // one then dangle.
    form_ = std::make_unique<TMainForm>(dialogs, Path("kinshade"), files);
    form_->show();
    return *form_;
}

void Wizard::Close() {
    form_->close();
    form_.reset();
}

std::string Wizard::Path(const std::string& name) const {
    return QFile::encodeName(dir_.path()).toStdString() + "/" + name;
}

std::string Wizard::Write(const std::string& name, const std::string& bytes) const {
    std::string path = Path(name);
    WriteFile(path, bytes);
    return path;
}

std::string Wizard::SettingsPath() const {
    return Path("appdata/Brackwell/kinshade.INI");
}

std::string Wizard::SettingsText() const {
    return QFile::exists(QFile::decodeName(SettingsPath().c_str())) ? ReadFile(SettingsPath())
                                                                    : std::string();
}

void Wizard::WriteSettings(const std::string& text) const {
    // The constructor makes just the appdata folder; mkpath adds the one below it and accepts one
    // that is already there.
    QDir().mkpath(QFile::decodeName(Path("appdata/Brackwell").c_str()));
    WriteFile(SettingsPath(), text);
}

std::string Wizard::TrashPath(const std::string& name) const {
    return Path("data/Trash/files/" + name);
}

void Wizard::RemoveTrash() {
    // The data folder under a regular file: no trash folder can be made in it.
    Write("no-folder", "");
    // savedDataHome_ still holds the value from before the constructor, so the destructor's
    // restore is not affected.
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(Path("no-folder/data")));
}

void Wizard::Choose(std::optional<std::string> path) {
    // Queued before the click, since the click is what asks for the file. The entry joins the end
    // of the queue, so any left unused from before are taken first.
    dialogs.files.push_back(path ? QFile::decodeName(path->c_str()) : QString());
    QTest::mouseClick(form_->Frame1_1->BrowseBut, Qt::LeftButton);
}

void Wizard::Right() {
    QTest::mouseClick(form_->RightBut, Qt::LeftButton);
}

void Wizard::Middle() {
    QTest::mouseClick(form_->MidBut, Qt::LeftButton);
}

// The last line gets its LF too, and an empty list gives an empty text.
std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\n";
    }
    return text;
}

std::string SmallFamily() {
    return Lines({
        "0 HEAD",
        "1 CHAR UTF-8",
        "0 @I1@ INDI",
        "1 NAME John /Smith/",
        "1 SEX M",
        "1 BIRT",
        "2 DATE 12 MAR 1920",
        "2 PLAC London",
        "1 FAMS @F1@",
        "0 @I2@ INDI",
        "1 NAME Ann /Brown/",
        "1 BIRT",
        "2 DATE 1850",
        "1 DEAT",
        "2 DATE 1920",
        "1 FAMS @F1@",
        "0 @I7@ INDI",
        "1 NAME mary /adams/",
        "1 BIRT",
        "2 DATE 1800",
        "0 @F1@ FAM",
        "1 HUSB @I1@",
        "1 WIFE @I2@",
        "1 MARR",
        "2 DATE 1890",
        "0 TRLR",
    });
}

}  // namespace kinshade::test
