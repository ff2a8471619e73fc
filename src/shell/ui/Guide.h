#pragma once

#include "shell/ui/GuideController.h"
#include "widgets/Tutorial.h"
#include "widgets/View.h"

/// The tutorial of a first run: five steps, each with a hint and a hole over the control to use next. It is
/// not saved, so it does not return after a restart.
class Guide final : public View, private Tutorial {
public:
    static constexpr std::string_view Template = "Prefabs/Guide/Guide";

private:
    void Awake() override;
    void Update(float deltaTime) override;
    void OnDone(Define::GuideStep step, const Node& nextTarget) override;

    void NextStep(size_t stepID);
    void FinishGuide();
    Node Target() const;

    /// The hints, in the order of Define::GuideStep.
    std::vector<Node> steps;
    size_t curStep = 0;
    /// Named by the page that finished the step before.
    Node givenTarget;
    GuideController controller;
    bool isGuiding = true;
};
