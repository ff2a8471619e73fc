/*
 * Sorts lists of items in place, highest key first. SortEquip maps the chosen order to one of the
 * sort functions, which differ in the key that they hand to the templates. SortByKeyAndRow adds
 * the row id as a second key; SortEquipWord goes straight to SortByKey and does without it.
 */
#include "equipment/EquipSort.h"

#include "core/Global.h"
#include "core/Tables.h"
#include "core/UserModel.h"

namespace {

/// Works out each key once and moves each item twice: an enhanced prop is dear to compute, and an item is
/// large.
template <class Key>
void SortByKey(std::vector<Equipment>& items, Key key) {
    // Moving the items out leaves the list at its full length, with slots ready for the result.
    // The new vector must not grow after this, because keyed points into it.
    std::vector<Equipment> unsorted(std::make_move_iterator(items.begin()),
                                    std::make_move_iterator(items.end()));
    std::vector<std::pair<std::invoke_result_t<Key, const Equipment&>, Equipment*>> keyed;
    for (Equipment& equip : unsorted)
        keyed.emplace_back(key(equip), &equip);
    SortDescending(keyed.begin(), keyed.end(), [](const auto& entry) { return entry.first; });
    std::ranges::transform(keyed, items.begin(), [](const auto& entry) { return std::move(*entry.second); });
}

template <class Key>
void SortByKeyAndRow(std::vector<Equipment>& items, Key key) {
    // Pairs compare by key first and by id on a tie: (5, 12) goes ahead of (5, 9). std::invoke
    // lets the key be a member pointer as well as a lambda.
    SortByKey(items, [&](const Equipment& equip) { return std::pair(std::invoke(key, equip), equip.id); });
}

} // namespace

namespace EquipSort {

void SortEquip(std::vector<Equipment>& items, Define::BagOrderType type) {
    using Define::BagOrderType;
    switch (type) {
    case BagOrderType::OrderID: return OrderIDSort(items);
    case BagOrderType::Enhance: return EnhanceSort(items);
    case BagOrderType::Attack: return PropSort(items, Define::PropType::Attack);
    case BagOrderType::Speed: return PropSort(items, Define::PropType::SpeedLevel);
    case BagOrderType::CritHurt: return PropSort(items, Define::PropType::CritHurt);
    case BagOrderType::Quality: return QualifySort(items);
    case BagOrderType::Word: return Util::SortEquipWord(items, Global::userModel->bagOrderWordID);
    case BagOrderType::Skill: return Util::SortEquipSkill(items, Global::userModel->bagOrderSkillID);
    // A value without a case above sorts by level.
    default: return LevelSort(items);
    }
}

void OrderIDSort(std::vector<Equipment>& items) {
    SortByKeyAndRow(items, &Equipment::order);
}

void LevelSort(std::vector<Equipment>& items) {
    SortByKeyAndRow(items, &Equipment::level);
}

void EnhanceSort(std::vector<Equipment>& items) {
    SortByKeyAndRow(items, &Equipment::enhanceLevel);
}

void QualifySort(std::vector<Equipment>& items) {
    SortByKeyAndRow(items, &Equipment::qualityLevel);
}

void PropSort(std::vector<Equipment>& items, Define::PropType prop) {
    // Prop includes the enhancement, so an enhanced item can pass one with a higher base.
    SortByKeyAndRow(items, [&](const Equipment& equip) { return equip.Prop(prop); });
}

} // namespace EquipSort

namespace Util {

void SortEquipWord(std::vector<Equipment>& items, Define::WordID wordID) {
    // Items without the word share the value 0 and so keep the order they had among themselves.
    SortByKey(items, [&](const Equipment& equip) { return equip.WordValue(wordID); });
}

void SortEquipSkill(std::vector<Equipment>& items, Define::SkillID skillID) {
    SortByKeyAndRow(items, [&](const Equipment& equip) {
        // An item without the skill counts as level 0.
        const auto skill =
            std::ranges::find(equip.skills, static_cast<int32_t>(skillID), &SkillModelItem::id);
        return skill == equip.skills.end() ? 0 : skill->level;
    });
}

} // namespace Util
