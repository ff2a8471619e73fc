#include "widgets/FloatMsg.h"

#include "platform/ui/Stage.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr double RiseSeconds = 3;
/// How much faster toasts rise while others wait for room: a burst of thirty is read and gone in under ten
/// seconds, and a short text still stays up for a second.
constexpr double CrowdedPace = 3;
/// Between two stacked toasts.
constexpr double StackSpacing = 10;

} // namespace

void FloatMsg::Show(const std::string& content) {
    // Never ahead of those that wait for room already.
    if (isCrowded || skipped > 0) {
        Enqueue(content);
    } else if (!TryShow(content)) {
        Enqueue(content);
        isCrowded = true;
    }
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
    rising.push_back({.toast = toast, .startY = *start, .rise = rise, .height = height});
    return true;
}

// Every toast moves by its rise times the same progress, so the gap between two changes steadily while both
// are up. A newer one clear below an older one now and when the older one ends is clear all the way. The
// rise is a third of the screen when a toast appears, so two differ only across a change of the window.
std::optional<double> FloatMsg::FindStart(double height, double rise) const {
    const double screen = Root().Height();
    double start = (screen - height) / 2;
    for (const Rising& other : rising) {
        if (!other.toast.IsShown())
            continue;
        const double clearBelow = other.toast.GetNumber("y") + other.height + StackSpacing;
        const double catchingUp = (rise - other.rise) * (1 - other.progress);
        start = std::max({start, clearBelow, clearBelow + catchingUp});
    }
    // The whole rise stays on the screen.
    if (start > screen - height || start < rise)
        return std::nullopt;
    return start;
}

void FloatMsg::Update(float deltaTime) {
    std::erase_if(rising, [](const Rising& each) { return !each.toast.IsShown(); });
    const double pace = isCrowded ? CrowdedPace : 1;
    for (Rising& each : rising) {
        each.progress = std::min(1.0, each.progress + deltaTime * pace / RiseSeconds);
        each.toast.Set("y", each.startY - each.rise * each.progress);
        each.toast.Set("age", each.progress);
        if (each.progress >= 1)
            each.toast.Destroy();
    }
}

void FloatMsg::FixedUpdate(float deltaTime) {
    if (msgQueue.empty() && skipped == 0) {
        isCrowded = false;
        return;
    }
    // The queue keeps its pace; one that waits for room takes the first there is.
    if (!inverval.Reaches(deltaTime) && !isCrowded)
        return;
    const std::string next = skipped > 0 ? fmt::format("另有{}条消息未显示", skipped) : msgQueue.front();
    if (!TryShow(next)) {
        isCrowded = true;
        return;
    }
    inverval.Reset();
    if (skipped > 0)
        skipped = 0;
    else
        msgQueue.pop_front();
}
