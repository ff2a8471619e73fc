#include "platform/qt/WindowFit.h"

#include "platform/Log.h"
#include "platform/qt/QtDisplay.h"

#include <QScreen>
#include <QWindow>

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace {

/// No window may shrink the theme's smallest text below this. Below twelve pixels the strokes of a Chinese
/// character run together, which is why twelve is the least that Chinese interfaces use.
constexpr double LegibleTextPixels = 12;
/// Of the room that a screen has, a window takes this much when it opens.
constexpr double ShareOfScreen = 0.9;

} // namespace

WindowSizes FitWindow(QSize available, QMargins frame, int smallestTextSize) {
    const QSize canvas(QtDisplay::CanvasWidth, QtDisplay::MinCanvasHeight);
    const QSize room = available.shrunkBy(frame).expandedTo({1, 1});
    const double leastScale = LegibleTextPixels / std::max(1, smallestTextSize);
    const QSize legible(static_cast<int>(std::ceil(canvas.width() * leastScale)),
                        static_cast<int>(std::ceil(canvas.height() * leastScale)));
    const QSize least = legible.boundedTo(canvas.scaled(room, Qt::KeepAspectRatio));
    const QSize first = canvas.scaled((room * ShareOfScreen).boundedTo(canvas), Qt::KeepAspectRatio);
    return {.first = first.expandedTo(least), .least = least};
}

WindowFitter::WindowFitter(QWindow& shown, int smallest) : window(shown), smallestTextSize(smallest) {}

void WindowFitter::Open() {
    // A platform window of its own first, which may know its frame already.
    window.create();
    Fit(true);
}

void WindowFitter::Follow() {
    if (window.isVisible() && window.frameMargins() != frame)
        Fit(false);
}

void WindowFitter::Fit(bool isOpening) {
    frame = window.frameMargins();
    const QRect area = window.screen()->availableGeometry();
    const WindowSizes sizes = FitWindow(area.size(), frame, smallestTextSize);
    window.setMinimumSize(sizes.least);
    if (isOpening) {
        window.resize(sizes.first);
    } else if (window.windowStates() == Qt::WindowNoState && !area.contains(window.frameGeometry())) {
        // A frame that came late has pushed the window past the screen's edge.
        window.resize(window.size().boundedTo(area.size().shrunkBy(frame)).expandedTo(sizes.least));
        const QRect framed = window.frameGeometry();
        window.setFramePosition(
            {std::clamp(framed.x(), area.left(), std::max(area.left(), area.right() + 1 - framed.width())),
             std::clamp(framed.y(), area.top(), std::max(area.top(), area.bottom() + 1 - framed.height()))});
    }
    Log::Info(fmt::format("window {}x{}, at least {}x{}, in a frame of {} {} {} {} on {}x{}", window.width(),
                          window.height(), sizes.least.width(), sizes.least.height(), frame.left(),
                          frame.top(), frame.right(), frame.bottom(), area.width(), area.height()));
}
