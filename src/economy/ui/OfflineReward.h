#pragma once

#include "equipment/Equipment.h"
#include "widgets/BaseDialog.h"

/// Tells what an absence has earned. It changes nothing: all of it has been paid already.
class OfflineReward final : public BaseDialog {
public:
    static constexpr std::string_view Template = "Prefabs/Dialog/OfflineRewardDialog";

    OfflineReward(std::vector<std::string> lines, std::vector<Equipment> items)
        : rewardDescList(std::move(lines)), rewardEquipmentList(std::move(items)) {}

private:
    void Start() override;

    std::vector<std::string> rewardDescList;
    std::vector<Equipment> rewardEquipmentList;
};
