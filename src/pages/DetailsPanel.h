#pragma once

#include <QTextBrowser>
#include <QTimer>
#include <optional>

#include "passes/MentionPass.h"

namespace kinshade {

class TPersData;
class TWizardState;
struct ReviewRow;

// The review page's account of one person: the name, the list it is in and the reason with its
// evidence line, the dates, every sign that the person may be alive, and the record as the
// output will hold it, or "removed". The record is read from the input a moment after the person
// is chosen (so that running through the rows reads nothing on the way), from where the analysis
// found it.
class DetailsPanel : public QTextBrowser {
    Q_OBJECT
public:
    DetailsPanel(TWizardState& state, QWidget* parent);

    // Shows the person of the row, from the living list or the other one; nullptr shows no one.
    // Showing the person again reads the record again (a move may have changed it).
    // moved: the user put them in the list.
    void ShowRow(const ReviewRow* row, bool living, bool moved);
    void Clear() { ShowRow(nullptr, false, false); }
    // Reads the record now when a reading is due.
    void FinishPreview();
    const TPersData* Record() const { return record_; }
    // Where published notes name people (kept by the page, which finds them again after moves).
    void SetMentions(const std::vector<Mention>* mentions, const MentionsByPerson* index) {
        mentions_ = mentions;
        mentionIndex_ = index;
        Render();
    }

    // Room for the reason, a caution or two and the first lines of the record.
    QSize sizeHint() const override;

private:
    void Render();

    TWizardState& state_;
    const TPersData* record_ = nullptr;
    QString name_;
    bool living_ = false;
    bool moved_ = false;
    // The lines the output will hold (nothing: removed), or why they cannot be shown.
    bool previewDue_ = false;
    std::optional<QString> preview_;
    QString previewError_;
    QTimer previewTimer_;
    const std::vector<Mention>* mentions_ = nullptr;
    const MentionsByPerson* mentionIndex_ = nullptr;
};

}  // namespace kinshade
