#pragma once

#include "core/Interval.h"
#include "widgets/BaseDialog.h"

/// The temple: a row for each blessing, the player's Titan stones, and the reset.
class ShenDianDialog final : public BaseDialog {
public:
    static constexpr std::string_view Template = "Prefabs/ShenDian/ShenDianDialog";

private:
    void Start() override;
    void FixedUpdate(float deltaTime) override;

    void loadZhuFu() const;
    void ShowStones() const;
    void AskToReset() const;

    Interval collapse{0.1f};
};
