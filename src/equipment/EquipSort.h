#pragma once

#include "equipment/Equipment.h"

#include <vector>

/// The orders of a list of items. The best comes first, and items that tie keep their order.
namespace EquipSort {

/// The keys Word and Skill go by the word or the skill that the profile names.
void SortEquip(std::vector<Equipment>& items, Define::BagOrderType type);

// Of two items with equal keys, the higher row id comes first.
void OrderIDSort(std::vector<Equipment>& items);
void LevelSort(std::vector<Equipment>& items);
void EnhanceSort(std::vector<Equipment>& items);
void QualifySort(std::vector<Equipment>& items);
void PropSort(std::vector<Equipment>& items, Define::PropType prop);

} // namespace EquipSort

namespace Util {

/// By the value of one word.
void SortEquipWord(std::vector<Equipment>& items, Define::WordID wordID);
/// By the level of one skill, and then by row id.
void SortEquipSkill(std::vector<Equipment>& items, Define::SkillID skillID);

} // namespace Util
