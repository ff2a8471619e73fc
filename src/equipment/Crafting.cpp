/*
 * Lists the recipes in the game data, picks the bag copies that a craft would use up, and carries
 * the craft out. Select turns a recipe into serials, the caller can show its warning, and Craft
 * then looks the serials up again in the shared Global::bagModel. The checks in Craft come before
 * its first change, so a refusal leaves the bag as it was.
 */
#include "equipment/Crafting.h"

#include "core/Dispatcher.h"
#include "core/Global.h"
#include "core/Saturate.h"
#include "core/SqliteService.h"
#include "core/UserModel.h"
#include "equipment/BagModel.h"
#include "platform/Markup.h"

#include <fmt/core.h>

namespace Crafting {
namespace {

Outcome NoMaterials() {
    return Outcome::Refused("没有找到合成材料哦");
}

// Null when no unlocked copy exists. The pointer leads into equipmentList, so it must not outlive
// a change to the bag.
const Equipment* ChooseCopy(int32_t id) {
    const Equipment* chosen = nullptr;
    for (const Equipment& equip : Global::bagModel->equipmentList) {
        if (equip.id != id || equip.isLock)
            continue;
        chosen = &equip;
        if (equip.enhanceLevel < 1)
            break;
    }
    return chosen;
}

bool IsUsable(ItemSerial serial) {
    const Equipment* equip = Global::bagModel->GetItem(serial);
    return equip && !equip->isLock;
}

// Every serial must still be in the bag, since the result of the lookup is dereferenced.
int64_t Refund(const std::vector<ItemSerial>& items) {
    int64_t diamonds = 0;
    for (const ItemSerial serial : items) {
        const Equipment& equip = *Global::bagModel->GetItem(serial);
        diamonds = SaturatingAdd(diamonds, Util::QueryEnhanceRecycle(equip.level, equip.enhanceLevel));
    }
    return diamonds;
}

} // namespace

std::vector<Recipe> Recipes() {
    std::vector<Recipe> recipes;
    // The grouping gives one row per result; the inner query then fetches the rows that name its
    // materials.
    for (const Formula& formula : Global::db->Query<Formula>("select * from formula group by itemID")) {
        Recipe& recipe = recipes.emplace_back();
        recipe.result = Equipment::FindRow(formula.itemID).value();
        for (const Formula& row :
             Global::db->Query<Formula>("select * from formula where itemID = ?", formula.itemID))
            recipe.materials.push_back(Equipment::FindRow(row.meterialID).value());
    }
    return recipes;
}

Outcome CanCraft(const Recipe& recipe) {
    const bool hasAll = std::ranges::all_of(recipe.materials, [](const Equipment& material) {
        return Global::bagModel->HasValidItemWithID(material.id);
    });
    return hasAll ? Outcome::Ok() : NoMaterials();
}

Selection Select(const Recipe& recipe) {
    Selection selection;
    selection.resultID = recipe.result.id;
    if (!CanCraft(recipe))
        return selection;

    std::string enhanced;
    for (const Equipment& material : recipe.materials) {
        // CanCraft has just found an unlocked copy of each material, so the pointer is not null
        // here.
        const Equipment& copy = *ChooseCopy(material.id);
        selection.items.push_back(copy.serial);
        if (copy.enhanceLevel > 0)
            enhanced += fmt::format("[{}]: 强化{}\n", Markup::PlainName(copy.name), copy.enhanceLevel);
    }
    if (!enhanced.empty()) {
        selection.warning = fmt::format("{}\n本次合成将删除以上强化物品(返还钻石{}),是否确认继续合成?",
                                        enhanced, Refund(selection.items));
    }
    return selection;
}

Outcome Craft(const Selection& selection) {
    // all_of is true for an empty list, so the empty selection of a failed Select needs its own
    // test.
    if (selection.items.empty() || !std::ranges::all_of(selection.items, IsUsable))
        return NoMaterials();

    Equipment result = Equipment::FindRow(selection.resultID).value();
    // The refund reads the items' enhancement, so it has to be worked out before they are deleted.
    const int64_t refund = Refund(selection.items);
    for (const ItemSerial serial : selection.items)
        Global::bagModel->DeleteItem(serial);
    if (refund > 0)
        Global::userModel->addDiamond(refund);
    // FindRow gives an unrolled row and AddItem takes its argument by value, so the roll must come
    // first.
    result.InitProps();
    Global::bagModel->AddItem(result, true);
    Dispatcher::Instance().BroadEvent(Define::NoticeType::AddItem, result);
    return Outcome::Ok();
}

} // namespace Crafting
