/*
 * Keeps the player's equipment and resource amounts, and fills them from drops and from timed
 * searches. Found equipment goes through PickItem, which either stores it or turns it into stones
 * at once. Gains and spending go through AddResource, so that spending can be counted in the
 * profile as well. Live amounts lie in resourceStore2; resourceStore is their plain copy, written
 * by StoreLiveValues and read back by RestoreLiveValues.
 */
#include "equipment/BagModel.h"

#include "battle/BossModel.h"
#include "core/Dispatcher.h"
#include "core/Format.h"
#include "core/Formulas.h"
#include "core/Global.h"
#include "core/Prompter.h"
#include "core/Random.h"
#include "core/Require.h"
#include "core/Saturate.h"
#include "core/SqliteService.h"
#include "core/Tables.h"
#include "core/Text.h"
#include "core/UserModel.h"

#include <cmath>

using Define::DropWay;
using Define::EquipmentType;
using Define::ResourceType;

namespace {

constexpr int64_t GridsPerExpansion = 10;

// A search looks among the items from four levels for each boss of the player's progress upward.
constexpr int64_t LevelsPerBoss = 4;
constexpr int32_t WeaponBandWidth = 5;
constexpr int32_t BandWidth = 10;

const std::map<ResourceType, std::string UserModel::*> ConsumeCounters = {
    {ResourceType::QiangHuaShi, &UserModel::consumeQiangHuaShi2},
    {ResourceType::ShuaXinQuan, &UserModel::consumeShuaXinQuan2},
    {ResourceType::JiNengShangXianShi, &UserModel::consumeJiNengShangXianShi2},
    {ResourceType::JiNengZhuanHuanShi, &UserModel::consumeJiNengZhuanHuanShi2},
};

EquipmentType DrawSlot() {
    constexpr std::array Quarters = {EquipmentType::Ring, EquipmentType::Boots, EquipmentType::Armor,
                                     EquipmentType::Weapon};
    // Each slot gets 25 of the rolls 0 to 99: a roll of 60 gives index 2, Armor. A roll of 100
    // would run past the array.
    return Quarters[Util::HundredRand() / 25];
}

void ToastFind(fmt::format_string<int32_t&> pattern, int32_t amount) {
    Util::ShowFloatMsgInQueue(fmt::format(pattern, amount));
}

} // namespace

// Checks no grid limit, so a caller that must respect it tests first, as PickItem does.
void BagModel::AddItem(Equipment equip, bool isFloatMsg) {
    if (isFloatMsg)
        Util::ShowFloatMsgInQueue(fmt::format("获得了装备:{}", equip.ColoredName()));
    equipmentList.push_back(std::move(equip));
}

std::optional<Equipment> BagModel::DeleteItem(ItemSerial serial) {
    const auto found = std::ranges::find(equipmentList, serial, &Equipment::serial);
    if (found == equipmentList.end())
        return std::nullopt;
    Equipment equip = std::move(*found);
    equipmentList.erase(found);
    return equip;
}

void BagModel::DeleteItemWithID(int32_t id) {
    const auto found = std::ranges::find(equipmentList, id, &Equipment::id);
    if (found != equipmentList.end())
        equipmentList.erase(found);
}

// The pointer goes into the vector, so adding, deleting or sorting can make it stale or leave it
// on another item.
Equipment* BagModel::GetItem(ItemSerial serial) {
    const auto found = std::ranges::find(equipmentList, serial, &Equipment::serial);
    return found == equipmentList.end() ? nullptr : &*found;
}

bool BagModel::HasItem(ItemSerial serial) const {
    return std::ranges::find(equipmentList, serial, &Equipment::serial) != equipmentList.end();
}

bool BagModel::HasValidItemWithID(int32_t id) const {
    return std::ranges::any_of(equipmentList,
                               [&](const Equipment& equip) { return equip.id == id && !equip.isLock; });
}

// Pays for the item but leaves it in the list; removing it is up to the caller.
int64_t BagModel::SellItem(const Equipment& equip) {
    const int64_t stones = Util::QueryRecycle(equip);
    AddResource(ResourceType::QiangHuaShi, stones);
    return stones;
}

void BagModel::PickItem(const std::vector<Equipment>& equips, bool isShowSellInfo) {
    for (const Equipment& equip : equips) {
        const bool isWanted = ValueOrZero(Global::userModel->settingQuality, equip.qualityLevel);
        // The room is measured anew for each item: with one free grid, the first wanted item is
        // kept and the next is decomposed.
        if (isWanted && std::ssize(equipmentList) < Util::GetBagGridCount()) {
            AddItem(equip, true);
            Dispatcher::Instance().BroadEvent(Define::NoticeType::AddItem, equip);
            continue;
        }
        const int64_t stones = SellItem(equip);
        if (isShowSellInfo) {
            Util::ShowFloatMsgInQueue(fmt::format("自动分解[{}]获得<color=red>{}</color>强化石",
                                                  equip.ColoredName(), Util::ToChinaNumber(stones)));
        }
    }
}

// Counted pieces exist only as a number and a sum of stones, so they skip the quality setting and
// the grid limit.
void BagModel::PickDrops(const SetDrops& drops, bool isShowSellInfo) {
    PickItem(drops.pieces, isShowSellInfo);
    if (drops.countedPieces == 0)
        return;
    AddResource(ResourceType::QiangHuaShi, drops.countedStones);
    if (isShowSellInfo) {
        Util::ShowFloatMsgInQueue(fmt::format("自动分解{}件套装获得<color=red>{}</color>强化石",
                                              Util::ToChinaNumber(drops.countedPieces),
                                              Util::ToChinaNumber(drops.countedStones)));
    }
}

int64_t BagModel::Amount(ResourceType type) const {
    const auto amount = resourceStore2.find(type);
    return amount == resourceStore2.end() ? 0 : amount->second.Get();
}

void BagModel::AddResource(ResourceType type, int64_t num) {
    // The caller must know that there is enough: the sum may go below zero, which Validate()
    // rejects in the mirror.
    resourceStore2[type] = SaturatingAdd(Amount(type), num);
    const auto counter = ValueOrZero(ConsumeCounters, type);
    // Spending 30 adds 30 to the counter. The saturating product also handles the lowest int64_t,
    // whose plain negation would overflow.
    if (num < 0 && counter)
        Text::AddToCounter(*Global::userModel.*counter, SaturatingMultiply(num, -1));
}

void BagModel::UpdateResearch(float deltaTime) {
    // The time must pass the interval, not just meet it. With an interval of 2 and frames of 1
    // second it goes 1, 2, 3, and the fourth call searches. A long frame still yields a single
    // search.
    if (findDeltaTime <= Util::QueryFindInterval()) {
        findDeltaTime += deltaTime;
        return;
    }
    findDeltaTime = 0;
    Research();
}

void BagModel::Research() {
    // The first hit ends the search, so the order shapes the odds: a later draw is made only when
    // those above it fail. FindJiNengItem adds its item itself, while the other amounts are
    // returned and added here.
    if (const int32_t titanStones = FindTaiTanShi()) {
        ShenDianUtil::AddTaiTanShi(titanStones);
        ToastFind("寻找到<color=#00E1FF>泰坦石{}个</color>", titanStones);
    } else if (FindJiNengItem(DropWay::Research, ResourceType::JiNengShangXianShi, ResearchMultiple)) {
        ToastFind("寻找到<color=yellow>技能上限石{}个</color>", 1);
    } else if (FindJiNengItem(DropWay::Research, ResourceType::JiNengZhuanHuanShi, ResearchMultiple)) {
        ToastFind("寻找到<color=yellow>技能转换石{}个</color>", 1);
    } else if (const int32_t stones = FindQiangHuaShi()) {
        AddResource(ResourceType::QiangHuaShi, stones);
        ToastFind("寻找到强化石{}个", stones);
    } else if (const int32_t tickets = FindShuaXinQuan()) {
        AddResource(ResourceType::ShuaXinQuan, tickets);
        ToastFind("寻找到刷新券{}个", tickets);
    } else {
        PickItem(FindEquipment(AnySlot), Global::userModel->isShowAutoSellInfo);
    }
}

std::vector<Equipment> BagModel::FindEquipment(int32_t type) {
    // While curRound is behind round, bossCount sets the level range instead of processBossID.
    const bool isReplaying = Global::userModel->curRound < Global::userModel->round;
    const int32_t progress = isReplaying ? Global::bossModel->bossCount : Global::bossModel->processBossID;
    const EquipmentType slot = type == AnySlot ? DrawSlot() : static_cast<EquipmentType>(type);
    // At progress 10 a weapon is sought from level 40 to 45, another slot from 40 to 50, both ends
    // included.
    const int64_t lowest = progress * LevelsPerBoss;
    const int64_t highest = lowest + (slot == EquipmentType::Weapon ? WeaponBandWidth : BandWidth);

    std::vector<Equipment> rows = Global::db->Query<Equipment>(
        "select * from equipment where level >= ? and level <= ? and type = ? and isFind = ?", lowest,
        highest, slot, true);
    std::vector<Equipment> found = Util::RandomTake(rows, 1);
    for (Equipment& equip : found)
        equip.InitProps();
    return found;
}

int32_t BagModel::FindTaiTanShi() {
    return Util::HundredRand() == 0 ? 1 : 0;
}

int32_t BagModel::FindQiangHuaShi() {
    constexpr int32_t Chance = 41;
    if (Util::HundredRand() >= Chance)
        return 0;
    // The 64-bit one widens the product before it is saturated. A roll of 50 with curRound 2 gives
    // 150.
    return Saturate<int32_t>(Util::RangeRight(10, 99) * (int64_t{1} + Global::userModel->curRound));
}

int32_t BagModel::FindShuaXinQuan() {
    constexpr int32_t Chance = 6;
    return Util::HundredRand() < Chance ? Util::RangeRight(1, 2) : 0;
}

int32_t BagModel::FindJiNengItem(DropWay dropWay, ResourceType type, int32_t muiltible) {
    UserModel& user = *Global::userModel;
    const bool isConversion = type == ResourceType::JiNengZhuanHuanShi;
    // A reference, so the increment below lands in the profile; the first lookup of a dropWay
    // starts its entry at 0.
    int32_t& today =
        (isConversion ? user.jiNengShangZhuanHuanShiRecord : user.jiNengShangXianShiRecord)[dropWay];
    const int32_t weight = ValueOrZero(isConversion ? Define::jiNengZhuanHuanShiDropProbility
                                                    : Define::jiNengShangXianShiDropProbility,
                                       today);
    // The count so far picks the weight, and a count without an entry gives 0, which ends these
    // finds. A larger multiple shortens the range and so raises the odds: weight 100 with multiple
    // 5 draws between 0 and 20, and a roll above 1 loses.
    if (weight == 0 || Util::RangeRight(0, weight / std::max(muiltible, 1)) > 1)
        return 0;
    AddResource(type, 1);
    ++today;
    return 1;
}

// Has to run before a save, or the mirror keeps older amounts.
void BagModel::StoreLiveValues() {
    for (const ResourceType type : Define::ResourceTypes)
        resourceStore[type] = Amount(type);
}

// Overwrites the live amounts, so it belongs after a load and before they are used; a type missing
// from the mirror becomes 0.
void BagModel::RestoreLiveValues() {
    for (const ResourceType type : Define::ResourceTypes)
        resourceStore2[type] = ValueOrZero(resourceStore, type);
}

void BagModel::Serialize(Archive& archive) {
    archive.Field("equipmentList", equipmentList).Field("formulas", formulas);
    archive.Field("findDeltaTime", findDeltaTime);
    archive.Field("resourceStore", resourceStore).Field("resourceStore2", resourceStore2);
    archive.Field("dropRand", dropRand).Field("dropFactor", dropFactor);
}

void BagModel::Validate() const {
    for (const Equipment& equip : equipmentList)
        equip.Validate();
    // The next kill pays it out, and counts the pieces that it does not roll.
    constexpr double MostDropFactor = 1e6;
    Require(dropFactor <= MostDropFactor, "too many set pieces are due");
    Require(dropFactor >= 0 && dropRand >= 0, "the set drops are in an impossible state");
    // The save trusts the mirror, and a resource is spent only when there is enough of it.
    for (const auto& [type, amount] : resourceStore)
        Require(amount >= 0, "the bag holds a negative amount");
}

namespace Util {

int32_t GetBagGridCount() {
    // The 64-bit factor keeps the product from overflowing before it is cut to int32_t. Three
    // expansions add 30 grids.
    return Saturate<int32_t>(Define::MaxGridCount + GridsPerExpansion * Global::userModel->expandBagTimes);
}

Decimal QueryExpandBagCost(int32_t times) {
    constexpr int32_t FlatFrom = 15;
    constexpr int32_t FlatCost = 2'000'000;
    // The power is cut to a whole number before the multiplication, so prices are whole thousands:
    // 1.7 to the third is 4.913, giving 4000. The flat price from 15 on also keeps the power
    // within int32_t.
    return times >= FlatFrom ? FlatCost : static_cast<int32_t>(std::pow(1.7, times)) * 1000;
}

} // namespace Util
