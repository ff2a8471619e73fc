#pragma once

#include "widgets/View.h"

#include <vector>

/// A button that shows how many levels a press buys, and moves on to the next of its steps when it is tapped.
class UpgradeStepButton : public View {
public:
    explicit UpgradeStepButton(std::vector<Define::UpgradeBtnType> offered) : steps(std::move(offered)) {}

private:
    void Start() override;
    void ShowStep() const;

    std::vector<Define::UpgradeBtnType> steps;
};

/// The step button of the functions dialog, which passes over X1000.
class MuiltyUpgradeBtn final : public UpgradeStepButton {
public:
    using enum Define::UpgradeBtnType;
    MuiltyUpgradeBtn() : UpgradeStepButton({Single, Ten, Hundred, MAX}) {}
};
