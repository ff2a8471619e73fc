#pragma once

#include "core/Interval.h"
#include "widgets/View.h"

/// The chest beside the battle. It shakes while it is ready, and counts down while it is locked.
class Treasure final : public View {
private:
    void Start() override;
    void FixedUpdate(float deltaTime) override;

    void Reflush();
    void SetShaking(bool isShaking);
    void SetCheatDispear() const;

    Button treasureBtn;
    bool isShake = false;
    Interval checkDeltaTime{1};
};

namespace DialogView {

void OpenTreasureDialog(int32_t num);

} // namespace DialogView
