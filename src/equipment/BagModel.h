#pragma once

#include "equipment/Equipment.h"
#include "equipment/Formula.h"
#include "platform/Masked.h"

#include <map>
#include <vector>

struct SetDrops;

/// The items that no hero wears, the five counted resources, and the search that fills both. Saved under
/// "bag".
class BagModel {
public:
    /// For FindEquipment: a slot drawn at random.
    static constexpr int32_t AnySlot = 0;
    /// What a search passes to FindJiNengItem.
    static constexpr int32_t ResearchMultiple = 20;

    /// Takes the item whether or not there is room, and announces nothing.
    void AddItem(Equipment equip, bool isFloatMsg);
    /// Takes the item out; nothing when it is not in the bag.
    std::optional<Equipment> DeleteItem(ItemSerial serial);
    /// Removes the first item of that row.
    void DeleteItemWithID(int32_t id);
    /// Null when it is not in the bag.
    Equipment* GetItem(ItemSerial serial);
    bool HasItem(ItemSerial serial) const;
    /// Whether an unlocked item of that row is in the bag.
    bool HasValidItemWithID(int32_t id) const;
    /// Pays the item's stones and returns them. The caller disposes of the item.
    int64_t SellItem(const Equipment& equip);
    /// Keeps the finds that the player wants and has room for, and decomposes the others.
    void PickItem(const std::vector<Equipment>& equips, bool isShowSellInfo);
    /// Picks the rolled pieces, and decomposes the counted ones with a single toast for all of them.
    void PickDrops(const SetDrops& drops, bool isShowSellInfo);

    int64_t Amount(Define::ResourceType type) const;
    bool ResIsEnough(Define::ResourceType type, int64_t num) const { return Amount(type) >= num; }
    /// A negative amount spends; the caller has checked ResIsEnough.
    void AddResource(Define::ResourceType type, int64_t num);

    /// Advances the timed search by one step of the game.
    void UpdateResearch(float deltaTime);
    /// One search, which ends with the first thing that it finds.
    void Research();

    /// One rolled item that suits the player's progress, or none. `type` is a slot's number or AnySlot.
    static std::vector<Equipment> FindEquipment(int32_t type);
    /// These three only draw an amount, mostly 0. The caller adds it.
    static int32_t FindTaiTanShi();
    static int32_t FindQiangHuaShi();
    static int32_t FindShuaXinQuan();
    /// Draws for a skill stone and adds it; returns 1 or 0. A greater `muiltible` shortens the odds.
    int32_t FindJiNengItem(Define::DropWay dropWay, Define::ResourceType type, int32_t muiltible);

    /// Brings the mirror up to date for a save.
    void StoreLiveValues();
    void RestoreLiveValues();

    void Serialize(Archive& archive);
    /// Throws std::runtime_error for a loaded bag that could not be played.
    void Validate() const;

    std::vector<Equipment> equipmentList; // in the order shown
    std::vector<Formula> formulas;        // always empty; kept so that saves keep their shape
    float findDeltaTime = 0;              // seconds towards the next search
    std::map<Define::ResourceType, int64_t> resourceStore; // mirror of resourceStore2
    std::map<Define::ResourceType, Masked<int64_t>> resourceStore2;
    int32_t dropRand = 0; // a set piece drops when dropFactor passes this
    double dropFactor = 0;
};

namespace Util {

/// The bag's capacity. Only finds respect it.
int32_t GetBagGridCount();
/// The diamonds for the next expansion, after `times` of them.
Decimal QueryExpandBagCost(int32_t times);

} // namespace Util
