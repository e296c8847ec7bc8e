#pragma once

#include <QRect>
#include <QSize>

class QWidget;

namespace kinshade {

// Where a window of the wanted size (frame included) goes beside the main window's frame on the
// screen's available area: right of it when it fits there, else left of it, else on the side
// with more room, as wide as that room but never narrower than minimumWidth (then it covers part
// of the main window, at the screen's edge). Its top is the main window's, moved up as far as it
// must to stay on the screen.
QRect BesideRect(const QRect& main, QSize wanted, const QRect& available, int minimumWidth);

// Puts a window that has not been shown yet beside anchor, on anchor's screen.
void PlaceBeside(QWidget& window, const QWidget& anchor);

}  // namespace kinshade
