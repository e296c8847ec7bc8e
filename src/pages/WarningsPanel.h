#pragma once

#include <QStringList>
#include <QWidget>
#include <string>
#include <vector>

#include "gedcom/ReadWarning.h"

class QPlainTextEdit;
class QToolButton;

namespace kinshade {

// An identifier that more than one individual record has.
struct SharedIdentifier {
    std::string Identifier;
    int Records = 0;
};

// The foot of the review page: what the reader repaired in the file, the identifiers that
// several records share and where published notes name living people, under a heading that opens
// and closes the list. Without any it stays closed.
class WarningsPanel : public QWidget {
    Q_OBJECT
public:
    explicit WarningsPanel(QWidget* parent);

    // kept: the reader's first warnings; total: how many it found.
    // mentions: a line for each place a published note names a living person.
    void Show(const std::vector<ReadWarning>& kept, size_t total,
              const std::vector<SharedIdentifier>& shared, const QStringList& mentions = {});
    void Clear() { Show({}, 0, {}); }
    // Opens or closes the list.
    void Expand(bool open);

    QToolButton* Toggle;
    QPlainTextEdit* List;
};

}  // namespace kinshade
