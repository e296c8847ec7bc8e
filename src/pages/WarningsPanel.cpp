#include "pages/WarningsPanel.h"

#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/DisplayText.h"
#include "ui/Translate.h"

namespace kinshade {

namespace {

// Enough to see that there are several without taking the lists' room.
constexpr int kListLines = 4;

}  // namespace

WarningsPanel::WarningsPanel(QWidget* parent) : QWidget(parent) {
    Toggle = new QToolButton(this);
    Toggle->setObjectName(QStringLiteral("WarningsToggle"));
    Toggle->setCheckable(true);
    Toggle->setAutoRaise(true);
    Toggle->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    List = new QPlainTextEdit(this);
    List->setObjectName(QStringLiteral("WarningsList"));
    List->setReadOnly(true);
    List->setTabChangesFocus(true);
    List->setLineWrapMode(QPlainTextEdit::NoWrap);
    const int lineHeight = List->fontMetrics().lineSpacing();
    List->setFixedHeight(lineHeight * kListLines + 2 * List->frameWidth() +
                         static_cast<int>(List->document()->documentMargin() * 2));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(Toggle);
    layout->addWidget(List);
    connect(Toggle, &QToolButton::toggled, this, &WarningsPanel::Expand);
    Clear();
}

void WarningsPanel::Show(const std::vector<ReadWarning>& kept, size_t total,
                         const std::vector<SharedIdentifier>& shared, const QStringList& mentions) {
    QStringList lines;
    for (const ReadWarning& warning : kept) {
        lines << Kinshade::tr("line %1: ").arg(warning.line) + DisplayText(warning.message);
    }
    if (total > kept.size()) {
        lines << Kinshade::tr("%1 more warnings of the reader are not listed.")
                     .arg(total - kept.size());
    }
    for (const SharedIdentifier& identifier : shared) {
        lines << (identifier.Records == 2
                      ? Kinshade::tr("2 records have the identifier %1: the output treats them "
                                     "alike, so moving one moves both.")
                            .arg(DisplayText(identifier.Identifier))
                      : Kinshade::tr("%1 records have the identifier %2: the output treats them "
                                     "alike, so moving one moves them all.")
                            .arg(QString::number(identifier.Records),
                                 DisplayText(identifier.Identifier)));
    }
    lines << mentions;
    List->setPlainText(lines.join(QLatin1Char('\n')));
    const size_t count = total + shared.size() + static_cast<size_t>(mentions.size());
    Toggle->setEnabled(count > 0);
    Toggle->setText(count > 0 ? Kinshade::tr("Warnings (%1)").arg(count)
                              : Kinshade::tr("No warnings"));
    Expand(count > 0);
}

void WarningsPanel::Expand(bool open) {
    const QSignalBlocker quiet(Toggle);
    Toggle->setChecked(open);
    Toggle->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
    List->setVisible(open);
}

}  // namespace kinshade
