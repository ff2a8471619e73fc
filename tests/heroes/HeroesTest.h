#pragma once

#include "core/Dispatcher.h"
#include "heroes/RecruitModel.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

inline SkillModelItem Skill(Define::SkillID id, int32_t level = 1, int32_t maxLevel = 20) {
    return {.id = static_cast<int32_t>(id), .level = level, .maxLevel = maxLevel};
}

/// Puts a level-1 hero with 1,000 base attack and no other props into the party, whatever its size. The
/// reference holds until the next one is added.
inline Hero& AddHero(std::vector<SkillModelItem> skills = {},
                     Define::HeroQualify quality = Define::HeroQualify::Normal) {
    Hero& hero = Global::heroModel->heroList.emplace_back(Hero::NewHero());
    hero.headImgID = 1;
    hero.qualify = quality;
    hero.baseProp = {{Define::PropType::Attack, 1000}};
    hero.heroSkills = std::move(skills);
    Global::heroModel->RebuildBonuses();
    return hero;
}

/// Puts on an item that has nothing but its attack.
inline Equipment& Wear(Hero& hero, Define::EquipmentType slot, Decimal attack) {
    Equipment item = Equipment::FindRow(1).value();
    item.type = slot;
    item.baseProps = {{Define::PropType::Attack, attack}};
    item.equipToHero = hero.id;
    return hero.equipments[slot] = item;
}

/// All that an action could take or change. A refusal leaves it as it was.
inline std::string Possessions() {
    Global::bagModel->StoreLiveValues();
    return ToJson(*Global::userModel) + ToJson(*Global::heroModel) + ToJson(*Global::bagModel) +
           ToJson(*Global::recruitModel);
}

/// The toast of an action that is refused and changes nothing.
template <class Action>
std::string HarmlessRefusal(Action action) {
    const std::string before = Possessions();
    const std::string refusal = RefusalOf(action());
    return Possessions() == before ? refusal : "(something changed) " + refusal;
}
