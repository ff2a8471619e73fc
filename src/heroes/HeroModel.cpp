/*
 * Keeps the party list and everything that is derived from it. The skills of heroes and items and
 * the blessings add to bonuses held in Global, not in this class. Adding is all they can do, so a
 * change that takes something away clears the bonuses and starts every source again. The heroes'
 * own totals are recalculated after that, never before.
 */
#include "heroes/HeroModel.h"

#include "core/Dispatcher.h"
#include "core/Global.h"
#include "core/Tables.h"
#include "core/UserModel.h"
#include "heroes/ISkill.h"

#include <limits>
#include <stdexcept>

namespace {

using Define::NoticeType;

void StartSkills(const std::vector<SkillModelItem>& skills) {
    for (const SkillModelItem& skill : skills)
        SkillOf(skill).Start(skill);
}

/// The server chooses the id of a mailed hero, so it can clash with a recruit's in either direction.
int32_t UnusedID(const HeroModel& party, int32_t wished) {
    // Zero and negative ids count as unusable, so a hero who arrives with one is given another.
    const auto isUsable = [&](int32_t id) { return id > 0 && !party.GetHero(id); };
    int32_t id = isUsable(wished) ? wished : Global::userModel->getHeroUniqID();
    // Walks upwards until an id is free. If 7 and 8 are taken, 7 leads to 9. The remainder turns
    // the largest int32_t into 1 instead of overflowing, and a negative id also goes on at 1.
    while (!isUsable(id))
        id = std::max(id, 0) % std::numeric_limits<int32_t>::max() + 1;
    return id;
}

} // namespace

Hero* HeroModel::GetHero(int32_t heroID) {
    return const_cast<Hero*>(std::as_const(*this).GetHero(heroID));
}

// The pointer leads into the vector, so joining, removing or sorting heroes can leave it dangling
// or on another hero. Null means that no one in the party has the id.
const Hero* HeroModel::GetHero(int32_t heroID) const {
    const auto hero = std::ranges::find(heroList, heroID, &Hero::id);
    return hero == heroList.end() ? nullptr : &*hero;
}

Outcome HeroModel::CanJoin() const {
    return std::ssize(heroList) < Util::QueryRecruitCount() ? Outcome::Ok()
                                                            : Outcome::Refused("当前队伍已满");
}

Outcome HeroModel::Join(Hero hero) {
    if (Outcome check = CanJoin(); !check)
        return check;
    // This has to come before the hero is in the list, or the search for a free id would find the
    // hero itself.
    hero.id = UnusedID(*this, hero.id);
    // Only the newcomer's skills are started, on top of the bonuses already there. Starting the
    // others again without clearing would count them twice.
    StartSkills(hero.heroSkills);
    heroList.push_back(std::move(hero));
    RecalculateHeroes();
    // A copy, because an observer may reorder the party.
    Dispatcher::Instance().BroadEvent(NoticeType::RecruitHero, Hero(heroList.back()));
    return Outcome::Ok();
}

void HeroModel::RemoveHero(int32_t heroID) {
    if (const auto hero = std::ranges::find(heroList, heroID, &Hero::id); hero != heroList.end())
        heroList.erase(hero);
    // An erased hero's share cannot be subtracted, so the bonuses are added up from nothing. This
    // also runs when the id was not found.
    RebuildBonuses();
}

void HeroModel::RecaculateSkill() const {
    // Without the clearing, each call would add the same levels once more.
    Global::ClearBonuses();
    for (const Hero& hero : heroList) {
        StartSkills(hero.heroSkills);
        for (const auto& [slot, item] : hero.equipments)
            StartSkills(item.skills);
    }
    for (const auto& [type, blessing] : Global::userModel->zhufu)
        blessing->Skill();
}

void HeroModel::RecalculateHeroes() {
    for (Hero& hero : heroList)
        hero.Recalculate();
}

void HeroModel::RebuildBonuses() {
    RecaculateSkill();
    RecalculateHeroes();
}

Decimal HeroModel::GrowLeadAttack(int64_t times) {
    Hero& lead = GetLead();
    const SkillModelItem* learning = lead.GetSkill(Define::SkillID::LearnSkill);
    if (!learning)
        return 0;
    // Three growths of a lead at level 200 with the skill at level 4 come to 3 × 200 × 4 = 2400.
    // Starting from a Decimal keeps the product out of 64-bit integers.
    const Decimal increase = Decimal(times) * lead.level * learning->level;
    lead.baseProp[Define::PropType::Attack] += increase;
    lead.Recalculate();
    return increase;
}

void HeroModel::TickLearnSkill() {
    if (!GetLead().GetSkill(Define::SkillID::LearnSkill))
        return;
    // The growth happens while this is filled in, so both notices below go out after the lead has
    // changed.
    const Define::ShowHeroPropUpgradeInfo growth{
        .heroID = GetLead().id, .type = Define::PropType::Attack, .num = GrowLeadAttack(1)};
    Dispatcher::Instance().BroadEvent(NoticeType::HeroFlush, GetLead());
    Dispatcher::Instance().BroadEvent(NoticeType::ShowHeroPropUpgrade, growth);
}

void HeroModel::Serialize(Archive& archive) {
    archive.Field("heroList", heroList);
}

void HeroModel::Validate() const {
    // The test for an empty list comes first, because GetLead would throw std::out_of_range on
    // one.
    if (heroList.empty() || !GetLead().IsLead())
        throw std::runtime_error("the party has no lead hero");
    for (const Hero& hero : heroList)
        hero.Validate();
}

bool Util::IsInGroupHero(int32_t heroID) {
    return Global::heroModel->GetHero(heroID) != nullptr;
}

void Util::SortHero(std::vector<Hero>& heroes, Define::HeroOrderType type) {
    // GetLead reads index 0, so the lead is moved to the front and only the range behind it is
    // sorted.
    const auto others = std::stable_partition(heroes.begin(), heroes.end(), std::mem_fn(&Hero::IsLead));
    const auto sortBy = [&](auto key) { SortDescending(others, heroes.end(), std::mem_fn(key)); };
    using enum Define::HeroOrderType;
    switch (type) {
    case Order: return sortBy(&Hero::order);
    case Level: return sortBy(&Hero::level);
    case Speed: return sortBy(&Hero::speedLevel);
    case Crit: return sortBy(&Hero::crit);
    case CritHurt: return sortBy(&Hero::critHurt);
    case Skill: return sortBy(&Hero::SkillLevelSum);
    default: return sortBy(&Hero::attack);
    }
}
