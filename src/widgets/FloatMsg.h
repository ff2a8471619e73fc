#pragma once

#include "core/Interval.h"
#include "platform/ui/Component.h"

#include <deque>
#include <optional>

/// The toasts, on the scene's "UI/FloatArea": short texts that rise from the middle of the screen. Toasts
/// shown close together stack in the order they came: a new one starts as near the middle as it can below the
/// one before it without ever touching one that is still rising, and joins the queue while the screen has no
/// such place or other toasts wait there already.
///
/// A burst of thousands would take hours to show one by one, so only the latest few wait: those that they
/// push out are counted, and one toast that tells how many stands in their place, ahead of the others.
class FloatMsg final : public Component {
public:
    /// Some ten seconds of toasts, which rise as many at once as the screen has room for.
    static constexpr size_t MostWaiting = 12;

    void Show(const std::string& content);
    void Enqueue(std::string content);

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
    /// Toasts pushed out of the queue since the last count of them was shown.
    int64_t skipped = 0;
    Interval inverval{0.2f};
    std::vector<Rising> rising;
};
