#pragma once

#include <QApplication>

namespace kinshade {

class Dialogs;

// The application object: a failure that escapes an event handler is shown by the error report
// and the message loop goes on.
class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);

    void SetErrorReport(Dialogs* dialogs) { errorReport_ = dialogs; }
    bool notify(QObject* receiver, QEvent* event) override;

private:
    Dialogs* errorReport_ = nullptr;
};

}  // namespace kinshade
