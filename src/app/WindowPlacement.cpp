/*
 * Keeps a window's size between runs and fits a window to its screen. The size is two integers in
 * one section of the settings file; while no file is open, reading gives the fallback and storing
 * does nothing. Both placement functions bound a wanted size by the screen's available area, then
 * centre the window there.
 */
#include "app/WindowPlacement.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "job/Settings.h"

namespace kinshade {

namespace {

constexpr const char* kSection = "Window";

}  // namespace

QSize StoredWindowSize(const TSettings& settings, QSize fallback) {
    if (!settings.IsOpen()) {
        return fallback;
    }
    const TIniFile& file = *settings.SettingsFile;
    // Each key falls back by itself: with only "Width" stored, the height is the fallback's.
    return {file.ReadInteger(kSection, "Width", fallback.width()),
            file.ReadInteger(kSection, "Height", fallback.height())};
}

void StoreWindowSize(TSettings& settings, QSize size) {
    if (!settings.IsOpen()) {
        return;
    }
    settings.SettingsFile->WriteInteger(kSection, "Width", size.width());
    settings.SettingsFile->WriteInteger(kSection, "Height", size.height());
}

bool HasStoredWindowSize(const TSettings& settings) {
    if (!settings.IsOpen()) {
        return false;
    }
    const TIniFile& file = *settings.SettingsFile;
    // Zero stands for a missing key, so both sides must be present and positive.
    return file.ReadInteger(kSection, "Width", 0) > 0 &&
           file.ReadInteger(kSection, "Height", 0) > 0;
}

void GrowWithin(QWidget& window, QSize wanted) {
    QScreen* screen = window.screen();
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    QSize size = window.size().expandedTo(wanted);
    if (screen == nullptr) {
        window.resize(size);
        return;
    }
    // The frame takes its share of the screen too.
    const QRect area = screen->availableGeometry();
    const QSize frame = window.frameGeometry().size() - window.size();
    // The last step wins, so the window never shrinks. With 623 by 503 now, 1100 by 700 wanted, a
    // 1024 by 768 area and a 10 by 30 frame, the bound is 1014 by 738 and the result 1014 by 700.
    size = size.boundedTo(area.size() - frame).expandedTo(window.size());
    if (size == window.size()) {
        return;
    }
    window.resize(size);
    window.move(area.center() -
                QPoint((size.width() + frame.width()) / 2, (size.height() + frame.height()) / 2));
}

void OpenCentred(QWidget& window, QSize wanted) {
    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    QSize size = wanted.expandedTo(window.minimumSize());
    if (screen != nullptr) {
        // A size remembered from a larger screen shrinks to this one, but not below the minimum.
        const QRect area = screen->availableGeometry();
        // The minimum is applied last, so on a smaller screen the window may exceed the area.
        size = size.boundedTo(area.size()).expandedTo(window.minimumSize());
        window.resize(size);
        window.move(area.center() - QPoint(size.width() / 2, size.height() / 2));
    } else {
        window.resize(size);
    }
}

}  // namespace kinshade
