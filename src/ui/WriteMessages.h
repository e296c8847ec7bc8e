#pragma once

#include <QString>

#include "ui/Dialogs.h"

namespace kinshade {

// The summary shown before "&Finish" writes: the file, what happens to the living, how many are
// published in full and where the original goes.
QString WriteSummaryText(const WriteSummary& summary);

// The report after writing: where the file to share and the original are, and what was done.
QString WrittenText(const WrittenReport& report);

}  // namespace kinshade
