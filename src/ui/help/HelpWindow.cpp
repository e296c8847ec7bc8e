/*
 * Shows help pages in a text browser under a row of three buttons. ShowPage and the contents
 * button both set the browser's source. The browser keeps the page history itself, and its signals
 * switch the back and forward buttons and renew the window title.
 */
#include "ui/help/HelpWindow.h"
#include "ui/Translate.h"

#include <utility>

#include <QHBoxLayout>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

namespace kinshade {

HelpWindow::HelpWindow(QUrl contents, QWidget* parent)
    : QWidget(parent, Qt::Window),
      browser_(new QTextBrowser(this)),
      contentsBut_(new QToolButton(this)),
      backBut_(new QToolButton(this)),
      forwardBut_(new QToolButton(this)),
      contents_(std::move(contents)) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(Kinshade::tr("Kinshade Help"));
    resize(680, 600);

    contentsBut_->setText(Kinshade::tr("&Contents"));
    backBut_->setText(Kinshade::tr("&Back"));
    forwardBut_->setText(Kinshade::tr("&Forward"));
    // A new browser has no history, so both start disabled; the availability signals connected
    // below switch them from then on.
    backBut_->setEnabled(false);
    forwardBut_->setEnabled(false);
    // Pages link to each other inside the program; links to the web open in the browser.
    browser_->setOpenExternalLinks(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(contentsBut_);
    buttons->addWidget(backBut_);
    buttons->addWidget(forwardBut_);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser_);

    // The constructor loads no page: the browser stays empty until ShowPage is called or this
    // button is clicked.
    connect(contentsBut_, &QToolButton::clicked, this, [this] { ShowPage(contents_); });
    connect(backBut_, &QToolButton::clicked, browser_, &QTextBrowser::backward);
    connect(forwardBut_, &QToolButton::clicked, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::backwardAvailable, backBut_, &QToolButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forwardBut_, &QToolButton::setEnabled);
    // The signal also comes for links, back and forward, so the title follows moves that do not
    // pass through ShowPage.
    connect(browser_, &QTextBrowser::sourceChanged, this, [this] {
        setWindowTitle(Kinshade::tr("Kinshade Help - %1").arg(browser_->documentTitle()));
    });
}

void HelpWindow::ShowPage(const QUrl& page) {
    browser_->setSource(page);
}

QUrl HelpWindow::CurrentPage() const {
    return browser_->source();
}

}  // namespace kinshade
