#pragma once

#include <QSize>

class QWidget;

namespace kinshade {

class TSettings;

// The window's size as the settings file holds it (keys "Width" and "Height" of the section
// "Window"), or fallback when it holds none.
QSize StoredWindowSize(const TSettings& settings, QSize fallback);
// Writes the window's size; raises Error when the file cannot be written.
void StoreWindowSize(TSettings& settings, QSize size);
// Whether the settings file holds a window size (a first start has none).
bool HasStoredWindowSize(const TSettings& settings);

// Gives a window that is not shown yet the wanted size, kept within its minimum size and the
// screen that holds the mouse pointer, and centres it on that screen.
void OpenCentred(QWidget& window, QSize wanted);

// Grows a window to wanted, as far as the screen it is on allows, and centres it there again: a
// page that needs more room than the window was opened with (the review page, on a first start,
// asks for room for all its columns). A window already as large stays as it is.
void GrowWithin(QWidget& window, QSize wanted);

}  // namespace kinshade
