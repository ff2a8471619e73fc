#pragma once

#include "core/Interval.h"
#include "platform/Machine.h"
#include "platform/ui/Component.h"

#include <deque>
#include <optional>

/// The toasts, on the scene's "UI/FloatArea": short texts that rise a third of the screen from its middle. A
/// toast shown now appears at once, and a queued one 0.2 s after the one before it. They stack in the order
/// they came, each below the one before it, and all rise at one steady speed, so that one placed clear of
/// the others stays clear all the way. One that finds no room on the screen waits, and those after it wait
/// behind it; while any waits, every toast rises faster to make room.
///
/// A burst of thousands would still take minutes, so only some ten seconds of toasts wait: those that they
/// push out are counted, and one toast that tells how many stands in their place, ahead of the others.
class FloatMsg final : public Component {
public:
    /// What a crowded screen shows in some ten seconds.
    static constexpr size_t MostWaiting = 50;

    void Show(const std::string& content);
    void Enqueue(std::string content);

private:
    struct Rising {
        Node toast;
        double startY;
        double rise;
        double height;
        /// From 0 when it appears to 1 when it goes.
        double progress = 0;
    };

    void FixedUpdate(float deltaTime) override;
    void Update(float deltaTime) override;

    bool TryShow(const std::string& content);
    /// Where a toast this high can start so that it never meets another, if it can.
    std::optional<double> FindStart(double height, double rise) const;

    std::deque<std::string> msgQueue;
    /// Toasts pushed out of the queue since the last count of them was shown.
    int64_t skipped = 0;
    /// Ten float steps of 0.02 s add up to a hair under 0.2 s, which must still be due on the tenth.
    Interval inverval{0.2f - FixedDeltaTime / 2};
    /// The first of the queue found no room when it was due, and nothing has drained the queue since.
    bool isCrowded = false;
    std::vector<Rising> rising;
};
