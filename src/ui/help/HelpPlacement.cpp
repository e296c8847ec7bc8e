/*
 * Computes where the help window fits beside the main window, then applies that to the real
 * widgets. BesideRect is pure arithmetic on frame rectangles; PlaceBeside converts between those
 * and Qt's frameless window sizes.
 */
#include "ui/help/HelpPlacement.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace kinshade {

namespace {

// The narrowest help window still worth reading.
constexpr int kMinimumHelpWidth = 360;

}  // namespace

QRect BesideRect(const QRect& main, QSize wanted, const QRect& available, int minimumWidth) {
    const int height = std::min(wanted.height(), available.height());
    // The height was capped first, so the upper limit cannot fall below the lower one, which
    // std::clamp requires.
    const int top = std::clamp(main.top(), available.top(), available.bottom() + 1 - height);
    const int roomRight = available.right() - main.right();
    const int roomLeft = main.left() - available.left();
    if (roomRight >= wanted.width()) {
        return {main.right() + 1, top, wanted.width(), height};
    }
    if (roomLeft >= wanted.width()) {
        return {main.left() - wanted.width(), top, wanted.width(), height};
    }
    // With 120 pixels free on the right, 100 on the left and a minimum of 360, the window becomes
    // 360 wide and overlaps the main one.
    const int width =
        std::min(std::max(std::max(roomRight, roomLeft), minimumWidth), available.width());
    const int left = roomRight >= roomLeft ? available.right() + 1 - width : available.left();
    return {left, top, width, height};
}

void PlaceBeside(QWidget& window, const QWidget& anchor) {
    const QScreen* screen = anchor.screen();
    if (screen == nullptr || !anchor.isVisible()) {
        return;
    }
    // The help window's frame is taken to be as wide as the main window's.
    const QSize frame = anchor.frameGeometry().size() - anchor.geometry().size();
    const QRect place = BesideRect(anchor.frameGeometry(), window.size() + frame,
                                   screen->availableGeometry(), kMinimumHelpWidth);
    // resize() counts without the frame, move() with it.
    window.resize(place.size() - frame);
    window.move(place.topLeft());
}

}  // namespace kinshade
