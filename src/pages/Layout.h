#pragma once

#include <QRect>

class QWidget;

namespace kinshade {

// Places a control at its layout position inside its parent; inside a group box the position
// counts from the box's client area, below its caption.
void Place(QWidget* control, QRect geometry);

// The width a control needs to show its caption in full in this platform's font and style. A push
// button needs its text and its frame, not the style's wider minimum for buttons.
int CaptionWidth(const QWidget* control);

// Widens a control just enough to show its caption in full; it never narrows one.
void FitCaption(QWidget* control);

}  // namespace kinshade
