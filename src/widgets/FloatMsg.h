#pragma once

#include "core/Interval.h"
#include "platform/ui/Component.h"

#include <deque>

/// The toasts, on the scene's "UI/FloatArea": short texts that rise from the middle of the screen.
class FloatMsg final : public Component {
public:
    void Show(const std::string& content) const;
    void Enqueue(std::string content) { msgQueue.push_back(std::move(content)); }

private:
    void FixedUpdate(float deltaTime) override;

    std::deque<std::string> msgQueue;
    Interval inverval{0.2f};
};
