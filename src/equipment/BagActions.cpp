/*
 * Carries out the player's commands on the whole bag: sorting, expanding and bulk decomposing.
 * Decomposing takes two steps: CollectSpare lists the candidates with their worth, and
 * DecomposeAll later applies that list to the bag as it then is.
 */
#include "equipment/BagActions.h"

#include "core/Dispatcher.h"
#include "core/Format.h"
#include "core/Global.h"
#include "core/Saturate.h"
#include "core/UserModel.h"
#include "equipment/BagModel.h"
#include "equipment/EquipSort.h"

namespace BagActions {
namespace {

bool IsSpare(const Equipment& equip) {
    return !equip.isLock && equip.enhanceLevel <= 0;
}

} // namespace

void Sort(Define::BagOrderType type) {
    Global::userModel->bagOrderType = type;
    EquipSort::SortEquip(Global::bagModel->equipmentList, type);
}

void SortByWord(Define::WordID word) {
    // Sort() is given only the order type, so the word is stored before it runs.
    Global::userModel->bagOrderWordID = word;
    Sort(Define::BagOrderType::Word);
}

void SortBySkill(Define::SkillID skill) {
    Global::userModel->bagOrderSkillID = skill;
    Sort(Define::BagOrderType::Skill);
}

Decimal ExpandCost() {
    return Util::QueryExpandBagCost(Global::userModel->expandBagTimes);
}

Outcome CanExpand() {
    return Global::userModel->IsDiamondEnough(ExpandCost()) ? Outcome::Ok()
                                                            : Outcome::Refused("对不起,钻石不足");
}

Outcome Expand() {
    if (Outcome check = CanExpand(); !check)
        return check;
    UserModel& user = *Global::userModel;
    // Taken before the counter rises, since ExpandCost() depends on it: the third expansion costs
    // 2000, the fourth 4000.
    const Decimal cost = ExpandCost();
    user.expandBagTimes = SaturatingAdd(user.expandBagTimes, 1);
    user.addDiamond(-cost);
    return Outcome::Ok("背包扩充成功");
}

Outcome CanDecomposeAll() {
    return Global::bagModel->equipmentList.empty() ? Outcome::Refused("当前包裹中没有可分解的物品")
                                                   : Outcome::Ok();
}

SpareItems CollectSpare(Define::QualityType quality) {
    SpareItems group;
    group.quality = quality;
    for (const Equipment& equip : Global::bagModel->equipmentList) {
        if (equip.qualityLevel == quality && IsSpare(equip)) {
            // Serials are kept, not positions or pointers, so the group stays valid when the bag
            // is sorted or loses items.
            group.items.insert(equip.serial);
            group.stones += Util::QueryRecycle(equip);
        }
    }
    return group;
}

Outcome DecomposeAll(const SpareItems& group) {
    BagModel& bag = *Global::bagModel;
    // Tested again here, so an item locked or enhanced since it was collected stays.
    const auto goes = [&](const Equipment& equip) {
        return group.items.contains(equip.serial) && IsSpare(equip);
    };
    int64_t stones = 0;
    // SellItem only pays, so the list is walked unchanged and the same items are erased afterwards
    // in one pass.
    for (const Equipment& equip : bag.equipmentList) {
        if (goes(equip))
            stones += bag.SellItem(equip);
    }
    const size_t count = std::erase_if(bag.equipmentList, goes);
    Dispatcher::Instance().BroadEvent(Define::NoticeType::ReflushAllEquip);
    return Outcome::Ok(fmt::format("分解{}件装备,获得强化石{}", count, Util::ToChinaNumber(stones)));
}

} // namespace BagActions
