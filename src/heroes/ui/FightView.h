#pragma once

#include "core/Interval.h"
#include "widgets/View.h"

class RecyclingListBase;

/// The team page: the party as a list of HeroView rows, below the buttons that sort it and choose how many
/// levels a press buys.
class FightView final : public View {
private:
    void Awake() override;
    void OnShown() override;
    void OnHidden() override { RemoveNotifications(); }
    void FixedUpdate(float deltaTime) override;

    void Sort(Define::HeroOrderType type);
    void Reflush();

    Node sortContainer;
    RecyclingListBase* listController = nullptr;
    Interval sizeChecks{1};
};
