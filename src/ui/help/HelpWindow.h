#pragma once

#include <QUrl>
#include <QWidget>

class QTextBrowser;
class QToolButton;

namespace kinshade {

// The program's help viewer: one window that shows the bundled help pages, with contents, back
// and forward.
class THelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit THelpWindow(QWidget* parent = nullptr);

    void ShowPage(const QUrl& page);
    QUrl CurrentPage() const;
    QTextBrowser* Browser() const { return browser_; }

private:
    QTextBrowser* browser_;
    QToolButton* contentsBut_;
    QToolButton* backBut_;
    QToolButton* forwardBut_;
};

}  // namespace kinshade
