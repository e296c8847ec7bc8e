#pragma once

#include <QUrl>
#include <QWidget>

class QTextBrowser;
class QToolButton;

namespace kinshade {

// The program's help viewer: one window that shows the bundled help pages, with contents (the page
// it is given), back and forward.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QUrl contents, QWidget* parent = nullptr);

    void ShowPage(const QUrl& page);
    QUrl CurrentPage() const;
    QTextBrowser* Browser() const { return browser_; }

private:
    QTextBrowser* browser_;
    QToolButton* contentsBut_;
    QToolButton* backBut_;
    QToolButton* forwardBut_;
    QUrl contents_;
};

}  // namespace kinshade
