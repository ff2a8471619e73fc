#pragma once

#include "core/Interval.h"
#include "platform/ui/Component.h"

#include <deque>
#include <optional>

/// The toasts, on the scene's "UI/FloatArea": short texts that rise from the middle of the screen. Toasts
/// shown close together stack in the order they came: a new one starts as near the middle as it can below the
/// one before it without ever touching one that is still rising, and joins the queue while the screen has no
/// such place or other toasts wait there already.
class FloatMsg final : public Component {
public:
    void Show(const std::string& content);
    void Enqueue(std::string content) { msgQueue.push_back(std::move(content)); }

private:
    struct Rising {
        Node toast;
        double startY;
        double rise;
        double height;
        /// Counted beside its tween, which moves on the same frame time.
        float elapsed = 0;
    };

    void FixedUpdate(float deltaTime) override;
    void Update(float deltaTime) override;

    bool TryShow(const std::string& content);
    /// Where a toast this high can start so that it never meets another, if it can.
    std::optional<double> FindStart(double height, double rise) const;

    std::deque<std::string> msgQueue;
    Interval inverval{0.2f};
    std::vector<Rising> rising;
};
