#pragma once

#include <QGroupBox>
#include <QRect>
#include <QString>

#include <type_traits>

#include "ui/Translate.h"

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

// A captioned control with its object name, for a layout to place. The caption, marked with
// QT_TRANSLATE_NOOP("Kinshade", ...), is shown in the user's language.
template <class Control>
Control* MakeControl(QWidget* parent, const char* name, const char* caption) {
    auto* control = new Control(parent);
    control->setObjectName(QString::fromLatin1(name));
    if constexpr (std::is_same_v<Control, QGroupBox>) {
        control->setTitle(Kinshade::tr(caption));
    } else {
        control->setText(Kinshade::tr(caption));
    }
    return control;
}

// A captioned control with its object name, at its layout position, wide enough for its caption.
template <class Control>
Control* MakeControl(QWidget* parent, const char* name, const char* caption, QRect geometry) {
    Control* control = MakeControl<Control>(parent, name, caption);
    Place(control, geometry);
    FitCaption(control);
    return control;
}

}  // namespace kinshade
