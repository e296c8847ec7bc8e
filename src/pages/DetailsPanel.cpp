#include "pages/DetailsPanel.h"

#include <QApplication>
#include <exception>

#include "pages/ReviewWords.h"
#include "pages/RowList.h"
#include "pages/WizardState.h"
#include "ui/CharacterSets.h"
#include "ui/DisplayText.h"
#include "ui/Translate.h"

namespace kinshade {

namespace {

// Long enough that running through the rows with the arrow keys reads nothing on the way.
constexpr int kPreviewDelayMs = 150;
constexpr int kHintLines = 6;

QString Html(const QString& text) {
    return text.toHtmlEscaped();
}

}  // namespace

DetailsPanel::DetailsPanel(TWizardState& state, QWidget* parent)
    : QTextBrowser(parent), state_(state) {
    setOpenLinks(false);
    document()->setDefaultStyleSheet(
        QStringLiteral("p, ul, pre { margin-top: 0; margin-bottom: 4px; }"));
    setPlaceholderText(Kinshade::tr(
        "Select a person to see why they are in their list and how the output will hold them."));
    previewTimer_.setSingleShot(true);
    previewTimer_.setInterval(kPreviewDelayMs);
    connect(&previewTimer_, &QTimer::timeout, this, &DetailsPanel::FinishPreview);
}

QSize DetailsPanel::sizeHint() const {
    return {QTextBrowser::sizeHint().width(), fontMetrics().lineSpacing() * kHintLines};
}

void DetailsPanel::ShowRow(const ReviewRow* row, bool living, bool moved) {
    moved_ = moved;
    record_ = row != nullptr ? row->Record : nullptr;
    name_ = row != nullptr ? RowList::NameOf(state_, *row) : QString();
    living_ = living;
    preview_.reset();
    previewError_.clear();
    previewDue_ = record_ != nullptr;
    if (previewDue_) {
        previewTimer_.start();
    } else {
        previewTimer_.stop();
    }
    Render();
}

void DetailsPanel::FinishPreview() {
    previewTimer_.stop();
    if (!previewDue_ || record_ == nullptr) {
        return;
    }
    previewDue_ = false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        std::optional<std::string> lines =
            state_.Job->PreviewRecord(static_cast<uint32_t>(record_->ListIndex));
        if (lines) {
            // The record's bytes as the file's own character set shows them.
            QString text = DisplayText(*lines, state_.Analysed().CharacterSet());
            text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            preview_ = text.trimmed();
        }
    } catch (const std::exception& error) {
        previewError_ = DisplayText(error.what());
    }
    QApplication::restoreOverrideCursor();
    Render();
}

void DetailsPanel::Render() {
    if (record_ == nullptr) {
        clear();
        return;
    }
    // Why on the left, the record on the right: the panel is wide and low.
    const auto position = static_cast<uint32_t>(record_->ListIndex);
    const std::string& characterSet = state_.Analysed().CharacterSet();
    QString why = QStringLiteral("<p><b>") + Html(name_) + QStringLiteral("</b> (") +
                  Html(DisplayText(state_.Analysed().AllPersons().Key(position), characterSet)) +
                  QStringLiteral(")</p>");
    const auto cautions = state_.Analysed().Cautions().Of(position);
    why += QStringLiteral("<p>") +
           (living_ ? Kinshade::tr("In the living list: ") : Kinshade::tr("In the other list: ")) +
           Html(ReasonWords(*record_, moved_, cautions, true, characterSet)) +
           QStringLiteral("</p>");
    QStringList dates;
    for (const auto& [words, date] :
         {std::pair{QT_TRANSLATE_NOOP("Kinshade", "Born "), &record_->BirthDate},
          std::pair{QT_TRANSLATE_NOOP("Kinshade", "Died "), &record_->DeathDate},
          std::pair{QT_TRANSLATE_NOOP("Kinshade", "Married or divorced "),
                    &record_->FamilyEventDate}}) {
        if (!date->empty()) {
            dates << Kinshade::tr(words) + DateWords(*date, characterSet);
        }
    }
    if (!dates.isEmpty()) {
        why += QStringLiteral("<p>") + Html(dates.join(QStringLiteral(" \u00B7 "))) +
               QStringLiteral("</p>");
    }
    if (!cautions.empty()) {
        why += Kinshade::tr("<p>May be living:</p><ul>");
        for (const auto& [person, caution] : cautions) {
            why += QStringLiteral("<li>") + Html(SignWords(caution, true, characterSet)) +
                   QStringLiteral("</li>");
        }
        why += QStringLiteral("</ul>");
    }
    if (mentionIndex_ != nullptr) {
        if (auto named = mentionIndex_->find(position); named != mentionIndex_->end()) {
            QStringList places;
            for (size_t i : named->second) {
                places << MentionPlaceWords((*mentions_)[i], characterSet);
            }
            why += Kinshade::tr("<p>Named in published notes: ") +
                   Html(places.join(QStringLiteral(", "))) + QStringLiteral("</p>");
        }
    }
    QString output = Kinshade::tr("<p>In the output: ");
    if (previewDue_) {
        output += Kinshade::tr("reading the file\u2026") + QStringLiteral("</p>");
    } else if (!previewError_.isEmpty()) {
        output += Kinshade::tr("cannot be shown: ") + Html(previewError_) + QStringLiteral("</p>");
    } else if (!preview_) {
        output += Kinshade::tr("removed") + QStringLiteral("</p>");
    } else {
        // Long lines wrap rather than push the explanation aside.
        output += QStringLiteral("</p><pre style='white-space:pre-wrap'>") + Html(*preview_) +
                  QStringLiteral("</pre>");
    }
    setHtml(QStringLiteral("<table width='100%' cellspacing='0' cellpadding='0'><tr>"
                           "<td width='50%' style='padding-right:12px'>") +
            why + QStringLiteral("</td><td width='50%'>") + output +
            QStringLiteral("</td></tr></table>"));
}

}  // namespace kinshade
