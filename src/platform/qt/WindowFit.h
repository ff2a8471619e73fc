#pragma once

#include <QMargins>
#include <QSize>

class QWindow;

/// How large the game's window opens, and how small it may become.
struct WindowSizes {
    QSize first;
    QSize least;
};

/// On a screen with `available` room, for a window whose frame takes `frame`. The canvas keeps its shape at
/// the least size, and its smallest text stays legible there, unless the screen is too small for that: then
/// the least size is the largest that the screen shows whole, frame included.
WindowSizes FitWindow(QSize available, QMargins frame, int smallestTextSize);

/// Sizes a desktop window by its screen. Its frame is only known once the window system has drawn one, and
/// it may change, so `Follow` looks again each frame and sizes the window anew when it has.
class WindowFitter {
public:
    WindowFitter(QWindow& window, int smallestTextSize);

    /// Before the window is first shown.
    void Open();
    void Follow();

private:
    void Fit(bool isOpening);

    QWindow& window;
    int smallestTextSize;
    QMargins frame;
};
