#pragma once

#include "platform/ui/Node.h"

/// The shape of the hole.
enum class GuideType { Rect, Circle };
/// Whether the hole jumps to a new target or slides there.
enum class TranslateType { Direct, Slow };

/// The tutorial's dark mask, with a hole over one control. Taps outside of that control are swallowed.
class GuideController {
public:
    struct Spotlight {
        GuideType guideType = GuideType::Rect;
        /// The hole starts this much larger, and shrinks onto the control in `transTime` seconds.
        double scale = 1;
        float transTime = 1;
        TranslateType translateType = TranslateType::Direct;
        float moveTime = 1;
    };

    explicit GuideController(Node item = {}) : mask(std::move(item)) {}

    /// Starts the move to a new target.
    void Guide(const Spotlight& next);
    /// The target is given afresh each frame, so the hole follows it when the window or the insets change.
    void Update(const Rect& target, float deltaTime);

private:
    Node mask;
    Spotlight spotlight;
    Point startCenter;
    Point center;
    float elapsed = 0;
};
