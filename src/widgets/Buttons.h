#pragma once

#include "platform/ui/Component.h"

#include <cstdint>
#include <optional>

/// Makes a button report two presses in quick succession, and nothing for a single one.
class DoubleClickButton final : public Component {
public:
    std::function<void()> onDouble;

private:
    void Awake() override;
    void OnPointerDown();

    std::optional<int64_t> previousPress;
};

/// Makes a button repeat while it is held. Releasing it is a click as well.
class LongPressButton final : public Component {
public:
    std::function<void()> onClick;
    std::function<void()> onLongPress;

    /// How long the button is held before the repeats begin, and their spacing, in seconds.
    float durationThreshold = 0.1f;
    float durationAction = 0.1f;

private:
    void Awake() override;
    void FixedUpdate(float deltaTime) override;
    void OnHidden() override { isPointerDown = false; }

    float durationActionDelta = 0;
    bool isPointerDown = false;
    double timePressStarted = 0;
};

/// Makes a toggle show one of two items: `Menu` while it is on and `Panel` while it is off.
class SwitchPanels final : public Component {
public:
    SwitchPanels(Node menu, Node panel) : Menu(std::move(menu)), Panel(std::move(panel)) {}

    void OnToggleClick(bool isActive) const;

private:
    void Awake() override;

    Node Menu;
    Node Panel;
};
