/*
 * Animates the hole in the mask from two progress values that share one clock: one for the slide,
 * one for the shrinking. Guide resets the clock, and Update advances it and writes the result into
 * the mask node.
 */
#include "shell/ui/GuideController.h"

#include <algorithm>
#include <cmath>

void GuideController::Guide(const Spotlight& next) {
    spotlight = next;
    // The slide begins wherever the hole is now, even halfway through an earlier move.
    startCenter = center;
    elapsed = 0;
}

void GuideController::Update(const Rect& target, float deltaTime) {
    elapsed += deltaTime;
    const auto progress = [this](float seconds) -> double { return std::min(elapsed / seconds, 1.0f); };

    const double moved = spotlight.translateType == TranslateType::Slow ? progress(spotlight.moveTime) : 1;
    center = {std::lerp(startCenter.x, target.Center().x, moved),
              std::lerp(startCenter.y, target.Center().y, moved)};

    const bool isCircle = spotlight.guideType == GuideType::Circle;
    const double scale = std::lerp(spotlight.scale, 1.0, progress(spotlight.transTime));
    // A circle needs the diagonal as its diameter to take in the corners: a 30 by 40 control gives
    // 50, so a radius of 25 at scale 1 and 50 at scale 2.
    const double diagonal = std::hypot(target.width, target.height);
    mask.Set("isCircle", isCircle);
    mask.Set("centerX", center.x);
    mask.Set("centerY", center.y);
    mask.Set("halfWidth", (isCircle ? diagonal : target.width) * scale / 2);
    mask.Set("halfHeight", (isCircle ? diagonal : target.height) * scale / 2);

    const Node opening = mask.Find("Opening");
    opening.SetPosition({target.x, target.y});
    opening.Set("width", target.width);
    opening.Set("height", target.height);
}
