#pragma once

#include "core/Interval.h"
#include "equipment/Refining.h"
#include "widgets/BaseDialog.h"

/// Refines one item, once or over and over. A guard keeps a rare word from being thrown away unasked.
class JingLianDialog final : public BaseDialog {
public:
    static constexpr std::string_view Template = "Prefabs/Dialog/JingLianDialog";

    explicit JingLianDialog(ItemSerial equip) : refining(equip) {}

private:
    void Start() override;
    void FixedUpdate(float deltaTime) override;
    void OnHidden() override;

    void OfferGuardGrades();
    void ReflushData();
    void CalculateCost() const;

    void JingLian();
    void doJingLian();
    void OnAuto();
    void SetAuto(bool isOn);
    void StopAutoJingLian() { SetAuto(false); }

    Refining refining;
    Define::WordQualify noticeLevel = Define::WordQualify::Yellow;
    bool isAutoJingLian = false;
    Interval aotuJingLianTime{0.2f};
};
