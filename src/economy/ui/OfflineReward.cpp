/*
 * Shows the text lines and the items it was given, the items through a list whose cells are filled
 * by index.
 */
#include "economy/ui/OfflineReward.h"

#include "equipment/EquipSort.h"
#include "equipment/ui/ItemViews.h"
#include "platform/ui/RecyclingList.h"

void OfflineReward::Start() {
    BaseDialog::Start();
    CloseOnClick("Panel/Bottom/Button");

    std::string text;
    for (const std::string& line : rewardDescList)
        text += line + '\n';
    Find<Label>("Panel/Content/RewardDesc").SetText(text + "\n\n\n");

    // Sorted before the list is bound, because a cell finds its item by position.
    EquipSort::SortEquip(rewardEquipmentList, Define::BagOrderType::Quality);
    const auto bind = [this](ItemWithNameView& cell, int index) {
        cell.SetData(rewardEquipmentList.at(static_cast<size_t>(index)));
    };
    Attach<RecyclingList<ItemWithNameView>>(Find("Panel/Content/Package"), bind)
        .ReloadData(static_cast<int>(rewardEquipmentList.size()));
}
