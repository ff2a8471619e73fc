#pragma once

#include "widgets/View.h"

/// The top bar: gold, diamonds and the way to the settings.
class TopBarView final : public View {
private:
    void Start() override;
    void Update(float deltaTime) override;
    void ShowDiamonds() const;

    Label moneyValue;
    /// Gold changes on every hit, and is written once a frame.
    bool isMoneyStale = true;
};

/// The tab bar, which shows one page of "UI/Layout/TabContent" at a time.
class BottomMenu final : public Component {
private:
    void Start() override;
};

/// The buttons at the right edge of the battle.
class RightSizeBar final : public Component {
private:
    void Start() override;
};
