/*
 * Carries out what the player does to one item: wearing, enhancing, locking, decomposing and
 * smelting. Items are named by serial and looked up afresh for each action, in the heroes' slots,
 * in the bag or in both. An action makes its checks before it touches anything, so a refusal
 * leaves everything as it was. The notice goes out last, when totals are already recomputed, so
 * that observers read the finished state.
 */
#include "equipment/ItemActions.h"

#include "core/Dispatcher.h"
#include "core/Format.h"
#include "core/Global.h"
#include "core/Saturate.h"
#include "core/UserModel.h"
#include "equipment/BagModel.h"
#include "heroes/HeroModel.h"

using Define::NoticeType;
using Define::ResourceType;

namespace ItemActions {
namespace {

constexpr int32_t RongLianRound = 5;
constexpr int32_t JingLianRound = 10;

// `slot` means something only while `hero` is set.
struct WornItem {
    Hero* hero = nullptr;
    std::map<Define::EquipmentType, Equipment>::iterator slot;
};

/// Goes by where the item lies: an older save may have left `equipToHero` unset.
WornItem FindWorn(ItemSerial serial) {
    for (Hero& hero : Global::heroModel->heroList) {
        const auto slot = std::ranges::find_if(
            hero.equipments, [&](const auto& worn) { return worn.second.serial == serial; });
        if (slot != hero.equipments.end())
            return {&hero, slot};
    }
    return {};
}

/// An epic item's skills count for the whole team.
void AfterMove(Hero& wearer, const Equipment& moved) {
    if (moved.qualityLevel == Define::QualityType::ShiShi || !moved.skills.empty())
        Global::heroModel->RebuildBonuses();
    else
        wearer.Recalculate();
}

Equipment TakeOff(const WornItem& worn) {
    // The node leaves the map here, so `worn.slot` is dead afterwards, while `worn.hero` stays
    // good. AfterMove has to follow the removal, or the totals would still count the item.
    Equipment equip = std::move(worn.hero->equipments.extract(worn.slot).mapped());
    equip.equipToHero = 0;
    AfterMove(*worn.hero, equip);
    return equip;
}

/// Sends a copy, since an observer may sort the bag.
void Announce(NoticeType notice, Equipment equip) {
    Dispatcher::Instance().BroadEvent(notice, equip);
}

Outcome NotFound() {
    return Outcome::Refused("对不起,没有找到这件装备~");
}

} // namespace

// For a worn item the pointer leads into the hero's map and dies when the item is taken off, so
// keep the serial and not the pointer.
Equipment* Find(ItemSerial serial) {
    if (const WornItem worn = FindWorn(serial); worn.hero)
        return &worn.slot->second;
    return Global::bagModel->GetItem(serial);
}

bool IsWorn(ItemSerial serial) {
    return FindWorn(serial).hero != nullptr;
}

int32_t WornSuitCount(const Equipment& equip) {
    const Hero* wearer = FindWorn(equip.serial).hero;
    if (!wearer)
        return 0;
    // The item counts itself, so a worn piece gives at least 1.
    return static_cast<int32_t>(std::ranges::count_if(
        wearer->equipments, [&](const auto& worn) { return worn.second.suitID == equip.suitID; }));
}

Outcome Equip(int32_t heroID, ItemSerial serial) {
    Hero* hero = Global::heroModel->GetHero(heroID);
    // HasItem makes the dereference below valid. An item that is already worn is refused here too,
    // since it is not in the bag.
    if (!hero || !Global::bagModel->HasItem(serial))
        return NotFound();

    Equipment equip = *Global::bagModel->DeleteItem(serial);
    std::optional<Equipment> replaced;
    // The slot has to be emptied before the emplace below, which leaves an occupied key alone: the
    // new item, already out of the bag, would be lost.
    if (const auto slot = hero->equipments.find(equip.type); slot != hero->equipments.end()) {
        replaced = TakeOff({hero, slot});
        Global::bagModel->AddItem(*replaced, false);
    }
    // Set before emplace, which stores a copy.
    equip.equipToHero = heroID;
    hero->equipments.emplace(equip.type, equip);
    AfterMove(*hero, equip);

    if (replaced)
        Announce(NoticeType::UnEquipItem, *replaced);
    Announce(NoticeType::EquipItem, equip);
    return Outcome::Ok();
}

Outcome UnEquip(ItemSerial serial) {
    const WornItem worn = FindWorn(serial);
    if (!worn.hero)
        return Outcome::Refused("对不起,角色身上没有这件装备哦");
    const Equipment equip = TakeOff(worn);
    Global::bagModel->AddItem(equip, false);
    Announce(NoticeType::UnEquipItem, equip);
    return Outcome::Ok();
}

int64_t NextEnhanceCost(const Equipment& equip) {
    // An item at level 3 pays for the step to 4. The addition saturates, so the highest level
    // cannot overflow.
    return Util::QueryEnhanceCost(equip.level, SaturatingAdd(equip.enhanceLevel, 1));
}

Outcome CanEnhance(ItemSerial serial) {
    const Equipment* equip = Find(serial);
    if (!equip)
        return NotFound();
    // Asks EnhanceCap and not maxEnhanceLevel, so that the smiths' levels count.
    if (equip->enhanceLevel >= equip->EnhanceCap())
        return Outcome::Refused("此装备已经达到最大强化等级");
    if (!Global::bagModel->ResIsEnough(ResourceType::QiangHuaShi, NextEnhanceCost(*equip)))
        return Outcome::Refused("强化石不足");
    return Outcome::Ok();
}

Outcome Enhance(ItemSerial serial) {
    if (Outcome check = CanEnhance(serial); !check)
        return check;
    Equipment& equip = *Find(serial);
    // Paid before the level rises, because the cost is read from the current level; the other way
    // round, the item would pay for the step after this one.
    Global::bagModel->AddResource(ResourceType::QiangHuaShi, SaturatingMultiply(NextEnhanceCost(equip), -1));
    ++equip.enhanceLevel;
    AnnounceChange(equip, NoticeType::EnhanceItem);
    return Outcome::Ok();
}

Outcome ToggleLock(ItemSerial serial) {
    Equipment* equip = Find(serial);
    if (!equip)
        return NotFound();
    equip->isLock = !equip->isLock;
    // A lock changes no props, so the wearer is not recomputed.
    Announce(NoticeType::ReflushEquipInBag, *equip);
    return Outcome::Ok();
}

Outcome CanDecompose(ItemSerial serial) {
    const Equipment* equip = Find(serial);
    if (!equip)
        return NotFound();
    return equip->isLock ? Outcome::Refused("该物品已经被锁定,无法分解") : Outcome::Ok();
}

Outcome Decompose(ItemSerial serial) {
    if (Outcome check = CanDecompose(serial); !check)
        return check;
    const WornItem worn = FindWorn(serial);
    // CanDecompose has found the item, so one that nobody wears lies in the bag and the
    // dereference holds. A worn one goes through TakeOff, which also brings its wearer's totals up
    // to date.
    const Equipment equip = worn.hero ? TakeOff(worn) : *Global::bagModel->DeleteItem(serial);
    const int64_t stones = Global::bagModel->SellItem(equip);
    Announce(NoticeType::SellItem, equip);
    return Outcome::Ok(fmt::format("分解[{}]获得<color=red>{}</color>强化石", equip.ColoredName(),
                                   Util::ToChinaNumber(stones)));
}

bool IsRongLianOpen() {
    // Round 5 itself is enough.
    return Global::userModel->round >= RongLianRound;
}

bool IsJingLianOpen() {
    return Global::userModel->round >= JingLianRound;
}

Outcome CanRework(ItemSerial serial, int32_t diamonds) {
    if (!Find(serial))
        return NotFound();
    return Global::userModel->IsDiamondEnough(diamonds) ? Outcome::Ok() : Outcome::Refused("钻石不足哦");
}

Outcome RongLian(ItemSerial serial) {
    if (Outcome check = CanRework(serial, RongLianCost); !check)
        return check;
    Global::userModel->addDiamond(-RongLianCost);
    Equipment& equip = *Find(serial);
    equip.RongLian();
    AnnounceChange(equip, NoticeType::ReflushEquipInBag);
    return Outcome::Ok();
}

// Finds the wearer by serial, so a copy of the item serves as well. For an item in the bag only
// the notice is sent.
void AnnounceChange(const Equipment& equip, NoticeType notice) {
    if (Hero* wearer = FindWorn(equip.serial).hero)
        wearer->Recalculate();
    Announce(notice, equip);
}

} // namespace ItemActions
