#pragma once

#include "core/Interval.h"
#include "platform/ui/Component.h"

/// The button that summons the assist character, with the time until it can do so again.
class AssistWidget final : public Component {
    void Start() override;
    void FixedUpdate(float deltaTime) override;

    void AskToSummon();
    void CreateAssist() const;
    void ShowColdDown() const;

    Interval interval{1};
};
