#include "widgets/FloatMsg.h"

#include "platform/ui/Stage.h"
#include "platform/ui/Tween.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr float RiseSeconds = 3;
constexpr Tween::Ease RiseEase = Tween::Ease::Out;
/// Between two stacked toasts.
constexpr double StackSpacing = 10;
/// How far the count of a toast's age may stray from its tween's own, which sees some frames earlier.
constexpr float AgeSlack = 0.05f;

} // namespace

void FloatMsg::Show(const std::string& content) {
    // Never ahead of those that wait already.
    if (!msgQueue.empty() || skipped > 0 || !TryShow(content))
        Enqueue(content);
}

void FloatMsg::Enqueue(std::string content) {
    if (msgQueue.size() >= MostWaiting) {
        msgQueue.pop_front();
        ++skipped;
    }
    msgQueue.push_back(std::move(content));
}

bool FloatMsg::TryShow(const std::string& content) {
    const Node toast = Root().Instantiate("Prefabs/FloatMsg");
    toast.Find<Label>("Text").SetText(content);
    const double height = toast.Height();
    const double rise = std::floor(Util::GetScreenSize().height / 3);
    const std::optional<double> start = FindStart(height, rise);
    if (!start) {
        toast.Destroy();
        return false;
    }
    toast.Set("y", *start);
    Tween(toast)
        .To("y", *start - rise, RiseSeconds, RiseEase)
        .With("age", 1)
        .OnComplete([toast] { toast.Destroy(); })
        .Play();
    rising.push_back({.toast = toast, .startY = *start, .rise = rise, .height = height});
    return true;
}

// All toasts rise along the same eased curve, so the gap between an older toast and a newer one changes in
// one direction only while both are up. If the newer one is clear of the older one now and when the older one
// ends, it is clear all the way, on the same side. So each toast still up rules out one band of starts.
std::optional<double> FloatMsg::FindStart(double height, double rise) const {
    struct Band {
        double top;
        double bottom;
    };
    std::vector<Band> taken;
    // Each toast comes below the one before it, so that they read from the oldest down.
    std::optional<double> belowTheLast;
    for (const Rising& other : rising) {
        if (!other.toast.IsShown())
            continue;
        // Where the new toast would have to start to stand level with the older one when that one ends.
        const auto levelAtItsEnd = [&](float remaining) {
            const double progress = std::clamp(remaining / RiseSeconds, 0.0f, 1.0f);
            return other.startY - other.rise + rise * Tween::Eased(RiseEase, progress);
        };
        const float remaining = RiseSeconds - other.elapsed;
        const double now = other.toast.GetNumber("y");
        const double early = levelAtItsEnd(remaining - AgeSlack);
        const double late = levelAtItsEnd(remaining + AgeSlack);
        taken.push_back({std::min({now, early, late}) - height - StackSpacing,
                         std::max({now, early, late}) + other.height + StackSpacing});
        belowTheLast = taken.back().bottom;
    }

    const double screen = Root().Height();
    const double middle = (screen - height) / 2;
    // The whole rise stays on the screen.
    const double highest = rise;
    const double lowest = screen - height;
    std::vector<double> candidates{middle};
    for (const Band& band : taken) {
        candidates.push_back(band.top);
        candidates.push_back(band.bottom);
    }
    std::optional<double> best;
    for (const double start : candidates) {
        const bool isFree = std::ranges::none_of(
            taken, [start](const Band& band) { return start > band.top && start < band.bottom; });
        if (!isFree || start < highest || start > lowest || (belowTheLast && start < *belowTheLast))
            continue;
        // Nearest the middle; of two as near, the lower.
        const double distance = std::abs(start - middle);
        if (!best || distance < std::abs(*best - middle) ||
            (distance == std::abs(*best - middle) && start > *best))
            best = start;
    }
    return best;
}

void FloatMsg::Update(float deltaTime) {
    std::erase_if(rising, [](const Rising& each) { return !each.toast.IsShown(); });
    for (Rising& each : rising)
        each.elapsed += deltaTime;
}

void FloatMsg::FixedUpdate(float deltaTime) {
    if ((msgQueue.empty() && skipped == 0) || !inverval.Reaches(deltaTime))
        return;
    if (skipped > 0) {
        if (TryShow(fmt::format("另有{}条消息未显示", skipped)))
            skipped = 0;
    } else if (TryShow(msgQueue.front())) {
        msgQueue.pop_front();
    }
}
