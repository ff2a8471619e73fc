#pragma once

#include "core/Global.h"
#include "equipment/BagModel.h"

#include <fmt/core.h>

/// Rows of the game data that the tests pick by name.
namespace Rows {
inline constexpr int32_t Sword = 11;
inline constexpr int32_t Axe = 8; // made of the next two
inline constexpr int32_t FlintAxe = 3;
inline constexpr int32_t Dagger = 5;
inline constexpr int32_t Armor = 107;
inline constexpr int32_t Boots = 207;
inline constexpr int32_t Ring = 307;
inline constexpr int32_t LavaSet = 501; // the first of four
inline constexpr int32_t FurySet = 511;
} // namespace Rows

/// An item of this row, rolled at a chosen quality.
inline Equipment MakeItem(int32_t row, Define::QualityType quality = Define::QualityType::Normal) {
    Equipment equip = Equipment::FindRow(row).value();
    equip.qualityLevel = quality;
    equip.InitPrepare();
    equip.InitBaseProp();
    equip.InitWords();
    equip.InitShiShiWord();
    equip.InitSkills();
    return equip;
}

/// A word as a save holds it: `fields` are the members beside "class".
inline EquipmentWord MakeWord(std::string_view className, std::string_view fields = R"("level": 1)") {
    return FromJson<EquipmentWord>(fmt::format(R"({{"class": "{}", {}}})", className, fields));
}

/// Puts the item into the bag.
inline ItemSerial Give(const Equipment& equip) {
    Global::bagModel->AddItem(equip, false);
    return equip.serial;
}

inline int64_t Stones() {
    return Global::bagModel->Amount(Define::ResourceType::QiangHuaShi);
}
