/*
 * Sets the application's name and version, and passes events through the error report once one is
 * set.
 */
#include "app/Application.h"

#include <QIcon>

#include "ui/ErrorReport.h"

namespace kinshade {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("Kinshade"));
    setApplicationVersion(QStringLiteral(KINSHADE_VERSION));
    setDesktopFileName(QStringLiteral("org.kinshade.Kinshade"));
}

bool Application::notify(QObject* receiver, QEvent* event) {
    if (errorReport_ == nullptr) {
        return QApplication::notify(receiver, event);
    }
    // Stays false when the handler throws, so the caller is told the event was not handled.
    bool handled = false;
    RunReportingErrors(*errorReport_, [&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

}  // namespace kinshade
