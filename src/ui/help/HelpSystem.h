#pragma once

#include <QObject>
#include <QPointer>
#include <QUrl>

#include "ui/help/HelpWindow.h"

namespace kinshade {

// The program's help: the bundled pages, shown in one help window.
class HelpSystem {
public:
    HelpSystem() = default;
    ~HelpSystem();
    HelpSystem(const HelpSystem&) = delete;
    HelpSystem& operator=(const HelpSystem&) = delete;

    static QUrl ContentsPage();
    // The page of a help context number; the contents page for a number without a page.
    static QUrl TopicPage(int context);

    // Shows the contents page, or a topic, in the help window and brings it to the front, restored
    // when it was minimised.
    void ShowContents();
    void ShowTopic(int context);
    // Closes the help window, if one is open.
    void CloseAll();
    // The window the help window opens beside, so as not to cover it.
    void SetAnchor(QWidget* anchor) { anchor_ = anchor; }

    // The open help window, or nullptr.
    HelpWindow* Window() const { return window_; }

private:
    void Show(const QUrl& page);

    QPointer<HelpWindow> window_;
    QPointer<QWidget> anchor_;
};

// Answers F1 anywhere in the application with the help topic of the focused control (see
// FindHelpContext) while it exists; releasing it closes the help windows.
class THelpHook : public QObject {
    Q_OBJECT
public:
    explicit THelpHook(HelpSystem& help);
    ~THelpHook() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    HelpSystem& help_;
};

}  // namespace kinshade
