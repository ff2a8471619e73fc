#pragma once

#include "core/Outcome.h"
#include "equipment/Equipment.h"

// What the player can do with one item, wherever it lies. Each action finishes its change, the wearer's
// totals and the team's bonuses included, before it announces it; a screen has only to redraw.
namespace ItemActions {

/// The item in the bag or on a hero; null when it is gone.
Equipment* Find(ItemSerial serial);
bool IsWorn(ItemSerial serial);
/// How many pieces of the item's set its wearer has on; 0 for an item in the bag.
int32_t WornSuitCount(const Equipment& equip);

/// Moves an item from the bag onto a hero, and what the slot held into the bag. Announces UnEquipItem for the
/// one and then EquipItem for the other.
Outcome Equip(int32_t heroID, ItemSerial serial);
/// Moves a worn item into the bag. Announces UnEquipItem.
Outcome UnEquip(ItemSerial serial);

int64_t NextEnhanceCost(const Equipment& equip);
Outcome CanEnhance(ItemSerial serial);
/// Announces EnhanceItem.
Outcome Enhance(ItemSerial serial);

/// Announces ReflushEquipInBag.
Outcome ToggleLock(ItemSerial serial);

Outcome CanDecompose(ItemSerial serial);
/// Turns the item into enhancement stones. Announces SellItem.
Outcome Decompose(ItemSerial serial);

inline constexpr int32_t RongLianCost = 1000; // diamonds
/// Smelting and refining open up as the rounds are reached.
bool IsRongLianOpen();
bool IsJingLianOpen();
/// The check of both, at their price.
Outcome CanRework(ItemSerial serial, int32_t diamonds);
/// Smelts. Announces ReflushEquipInBag.
Outcome RongLian(ItemSerial serial);

/// Ends a change to an item's props or words: recomputes its wearer, if it has one, and sends the notice.
void AnnounceChange(const Equipment& equip, Define::NoticeType notice);

} // namespace ItemActions
