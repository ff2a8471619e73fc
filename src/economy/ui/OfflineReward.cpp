#include "economy/ui/OfflineReward.h"

#include "equipment/EquipSort.h"

void OfflineReward::Start() {
    BaseDialog::Start();
    CloseOnClick("Panel/Bottom/Button");

    std::string text;
    for (const std::string& line : rewardDescList)
        text += line + '\n';
    Find<Label>("Panel/Content/RewardDesc").SetText(text + "\n\n\n");

    EquipSort::SortEquip(rewardEquipmentList, Define::BagOrderType::Quality);
}
