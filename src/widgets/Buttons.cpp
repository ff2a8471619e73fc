/*
 * Adds behaviour to plain buttons and toggles by hooking their events in Awake. The double press
 * is judged by the clock at each press, while the long press notes its start and is then driven by
 * FixedUpdate.
 */
#include "widgets/Buttons.h"

#include "platform/Clock.h"
#include "platform/Machine.h"
#include "platform/ui/Stage.h"
#include "widgets/Sound.h"

void DoubleClickButton::Awake() {
    Root().As<Button>().OnPress([this] { OnPointerDown(); });
}

void DoubleClickButton::OnPointerDown() {
    constexpr int64_t WindowMilliseconds = 200;
    SoundEffectController::PlaySoundEffect();
    const int64_t now = Machine::Current().clock.UnixMilliseconds();
    // The first press has nothing to compare with. After a press at 1000 ms, one at 1199 is a
    // double and one at 1200 is not.
    const bool isDouble = previousPress && now - *previousPress < WindowMilliseconds;
    previousPress = now;
    if (isDouble && onDouble)
        onDouble();
}

void LongPressButton::Awake() {
    const auto button = Root().As<Button>();
    button.OnPress([this] {
        SoundEffectController::PlaySoundEffect();
        timePressStarted = Stage::Current().Time();
        isPointerDown = true;
    });
    button.OnRelease([this] { isPointerDown = false; });
    // Sliding off ends the repeats, and only a new press starts them again.
    button.OnExit([this] { isPointerDown = false; });
    button.OnClick([this] {
        if (onClick)
            onClick();
    });
}

void LongPressButton::FixedUpdate(float deltaTime) {
    if (!isPointerDown)
        return;
    if (Stage::Current().Time() - timePressStarted > durationThreshold &&
        durationActionDelta > durationAction) {
        durationActionDelta = 0;
        // A button that is switched off under the finger would otherwise repeat its refusal.
        if (onLongPress && Root().As<Button>().IsInteractable())
            onLongPress();
    } else {
        // This also counts before the threshold is reached, so the two waits overlap instead of
        // adding up.
        durationActionDelta += deltaTime;
    }
}

void SwitchPanels::Awake() {
    const auto toggle = Root().As<Toggle>();
    toggle.OnChange([this](bool isOn) { OnToggleClick(isOn); });
    // The handler hears of later changes, so the starting state is applied by hand.
    OnToggleClick(toggle.IsOn());
}

void SwitchPanels::OnToggleClick(bool isActive) const {
    Menu.SetVisible(isActive);
    Panel.SetVisible(!isActive);
}
