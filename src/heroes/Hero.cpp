/*
 * Creates heroes, levels them, works out their totals, rolls their hits, and saves and checks
 * them. Recalculate turns base props, items, words, skills and shared bonuses into `totalProp2`,
 * which Attack and the getters built on Total read, so a change to those sources shows only after
 * it has run. upgrade calls it itself; NewHero leaves it to the caller. Attack starts from the
 * attack total and passes one AttackInfo through buff, crit, skills, words and doubling. Team
 * bonuses, blessings, the boss and the set pool come from Global.
 */
#include "heroes/Hero.h"

#include "battle/BossModel.h"
#include "core/Global.h"
#include "core/Random.h"
#include "core/Saturate.h"
#include "core/Tables.h"
#include "core/UserModel.h"
#include "equipment/Suit.h"
#include "heroes/HeroFormulas.h"
#include "heroes/ISkill.h"

#include <fmt/core.h>

#include <stdexcept>

namespace {

using Define::AttackSubType;
using Define::AttackType;
using Define::PropType;

/// A roll of 0 to 99 above this makes a new hero male.
constexpr int32_t MaleRoll = 30;
// A new hero's base props stay below these.
constexpr int32_t NewSpeedLimit = 30;
constexpr int32_t NewCritLimit = 15;

/// The lead's learning skill may rise one level further for each of these.
constexpr int64_t LevelsPerLearnCap = 1'000'000;

/// Crit comes as flat points; the other bonuses are whole percents of the running total.
void AddBonuses(Hero::Totals& totals, const std::map<PropType, Masked<double>>& bonuses) {
    for (const auto& [prop, bonus] : bonuses) {
        const auto whole = Saturate<int64_t>(bonus.Get());
        // With a bonus of 15, a total of 200 becomes 230, while 20 crit becomes 35. Scale changes
        // its object, hence the copy of the total.
        BigInt& total = totals[prop];
        if (prop == PropType::Crit)
            total += whole;
        else
            total += BigInt(total).Scale(whole, 100);
    }
}

void AddBlessings(Hero::Totals& totals) {
    // The additions gather in `addProp` and join the totals only after the last blessing has run.
    ZhuFuInfo info{.baseProp = totals};
    for (const auto& [type, blessing] : Global::userModel->zhufu)
        blessing->Prop(info);
    for (const auto& [prop, addition] : info.addProp)
        totals[prop] += addition;
}

/// What is left of a crit chance or a crit multiplier against the current boss.
double AgainstBoss(PropType prop, double value) {
    const std::optional<Boss>& boss = Global::bossModel->curBossInfo;
    // A reduction of 20 turns 50 into 40; with no boss the value stays as it is.
    return value + value * (boss ? boss->Reduction(prop) : 0) * -0.01;
}

void RollCrit(const Hero& hero, Define::AttackInfo& hit) {
    // A chance of 30 lets the rolls 0 to 29 through, so 100 or more, after the boss's reduction,
    // is a sure crit roll.
    if (Util::HundredRand() >= AgainstBoss(PropType::Crit, hero.crit()))
        return;
    const double multiplier = AgainstBoss(PropType::CritHurt, hero.critHurt());
    // A multiplier of 1.5 gives 150 + 100, which scales the hit to 2.5 times its size. One of 1 or
    // less leaves a plain hit without the Crit mark.
    if (multiplier <= 1)
        return;
    // The crit part comes on top of the plain hit.
    hit.num.Scale(SaturatingAdd(Saturate<int64_t>(multiplier * 100), 100), 100);
    hit.subType = AttackSubType::Crit;
}

/// The first skill that fires counts. When none does, the last one's value counts, and it may be a penalty.
void RollSkills(const Hero& hero, Define::AttackInfo& hit) {
    BigInt value;
    for (const SkillModelItem& skill : hero.heroSkills) {
        value = SkillOf(skill).Attack(hero, skill);
        if (value.Sign() > 0) {
            // This replaces a Crit mark set earlier; the crit's extra damage stays in `num`.
            hit.subType = AttackSubType::SkillEffect;
            hit.skillID = skill.id;
            break;
        }
    }
    hit.num += value;
}

} // namespace

Hero Hero::NewHero() {
    Hero hero;
    hero.id = Global::userModel->getHeroUniqID();
    hero.sex = Util::HundredRand() > MaleRoll ? Define::Sex::Male : Define::Sex::Female;
    hero.name = Util::randomName(hero.sex);
    hero.level = 1;
    hero.baseProp[PropType::Attack] = Util::QueryLevelAttack(hero.level);
    hero.baseProp[PropType::SpeedLevel] = Util::RandomRange(0, NewSpeedLimit);
    hero.baseProp[PropType::Crit] = Util::RandomRange(0, NewCritLimit);
    hero.baseProp[PropType::CritHurt] = 0;
    return hero;
}

const BigInt& Hero::Total(PropType prop) const {
    // Static, because the caller gets a reference. A reference to a real total lasts only until
    // the next Recalculate, which replaces the whole map.
    static const BigInt Zero;
    const auto total = totalProp2.find(prop);
    return total == totalProp2.end() ? Zero : total->second;
}

Decimal Hero::rawAttack() const {
    return ValueOrZero(baseProp, PropType::Attack);
}

float Hero::attackInterval() const {
    return Util::QueryAttackInterval(speedLevel());
}

double Hero::critHurt() const {
    return Define::BaseCritMuilty + 0.01 * Total(PropType::CritHurt).ToDouble();
}

SkillModelItem* Hero::GetSkill(Define::SkillID skillID) {
    return const_cast<SkillModelItem*>(std::as_const(*this).GetSkill(skillID));
}

const SkillModelItem* Hero::GetSkill(Define::SkillID skillID) const {
    // The pointer leads into the vector: adding, removing or sorting skills may leave it invalid
    // or on another skill.
    const auto skill = std::ranges::find(heroSkills, static_cast<int32_t>(skillID), &SkillModelItem::id);
    return skill == heroSkills.end() ? nullptr : &*skill;
}

int64_t Hero::SkillLevelSum() const {
    int64_t sum = 0;
    for (const SkillModelItem& skill : heroSkills)
        sum += skill.level;
    return sum;
}

void Hero::SortSkills() {
    // Skills with equal numbers keep their places. The order matters to RollSkills, which stops at
    // the first that fires.
    std::ranges::stable_sort(heroSkills, {}, &SkillModelItem::order);
}

void Hero::RaiseRandomCaps(int32_t points) {
    // The same skill may be drawn more than once. With 0 or fewer points nothing is drawn, so the
    // list may then be empty.
    for (; points > 0; --points) {
        int32_t& cap = heroSkills.at(Util::RandomIndex(heroSkills)).maxLevel;
        cap = SaturatingAdd(cap, 1);
    }
}

void Hero::upgrade(int32_t num) {
    const int64_t before = std::exchange(level, SaturatingAdd(level, num));
    // Only the difference between the two levels is added, so attack that `baseProp` has from
    // elsewhere survives.
    baseProp[PropType::Attack] += Decimal(Util::QueryLevelAttack(level)) - Util::QueryLevelAttack(before);

    const int64_t unrewarded = (BigInt(level) - lastSkillPointLevel).ToInt64();
    if (unrewarded >= Define::SkillPointLevel) {
        skillPoint = SaturatingAdd(skillPoint, unrewarded / Define::SkillPointLevel);
        // Levels short of a full step count toward the next point. If the step were 100, going
        // from a last reward at 200 to level 450 would give 2 points and move the mark to 400.
        lastSkillPointLevel = level - level % Define::SkillPointLevel;
    }
    Recalculate();

    SkillModelItem* learning = GetSkill(Define::SkillID::LearnSkill);
    // Whole millions count: level 3,500,000 sets the cap to the default plus 3.
    if (IsLead() && learning && level > LevelsPerLearnCap)
        learning->maxLevel = Saturate<int32_t>(level / LevelsPerLearnCap + Define::DefaultMaxHeroSkillLevel);
}

// Each stage works on what the one before has left, so their order is part of the rule.
void Hero::Recalculate() {
    Totals totals;
    for (const PropType prop : Define::PropTypes)
        totals[prop] = ValueOrZero(baseProp, prop).ToBigInt();
    for (const auto& [slot, item] : equipments) {
        for (const auto& [prop, value] : item.props())
            totals[prop] += value.ToBigInt();
    }
    // A loop of its own, so that words meet the props of all items and not just those of the slots
    // before theirs.
    for (const auto& [slot, item] : equipments)
        item.CollectWords(totals);
    // Skills must work on the `totals` passed in; the hero's own getters still give the old values
    // until the move below.
    for (const SkillModelItem& skill : heroSkills)
        SkillOf(skill).Prop(*this, totals, skill);
    AddBonuses(totals, Global::groupProp);
    if (IsLead())
        AddBonuses(totals, Global::leadProp);
    AddBlessings(totals);
    totalProp2 = std::move(totals);

    // Counted afresh from the worn items, so a count from a save is not relied on. A suitID of 0
    // stands for no set.
    suitCount.clear();
    for (const auto& [slot, item] : equipments) {
        if (item.suitID != 0)
            ++suitCount[item.suitID];
    }
    // A count of 0 takes away the skill of a set that has been taken off.
    for (const auto& [suitID, suit] : Global::suitPool)
        suit->Prop(*this, ValueOrZero(suitCount, suitID));
}

Define::AttackInfo Hero::Attack(AttackType type) {
    const bool isReal = type != AttackType::Statistics;
    Define::AttackInfo hit{.type = type, .num = attack(), .hero = id};
    // The buff goes in before the crit roll and is multiplied with the rest, whereas a skill's
    // value comes after it and is not.
    if (const auto buff = buffProp.find(PropType::Attack); isReal && buff != buffProp.end())
        hit.num += buff->second;

    RollCrit(*this, hit);
    if (isReal)
        RollSkills(*this, hit);
    for (auto& [slot, item] : equipments) {
        for (EquipmentWord& word : item.shishiWord) {
            // A Statistics hit skips the JuDu word, as it does buffs, skills and doubling, but its
            // crit is still rolled.
            if (isReal || word->GetId() != Define::WordID::JuDu)
                word->Attack(hit);
        }
    }
    if (isReal && Global::userModel->isDoubleAttack) {
        // Coming last, the doubling takes in crit, skills and words alike.
        hit.num += hit.num;
        hit.baseNum += hit.baseNum;
    }
    return hit;
}

std::string Hero::ToString() const {
    return fmt::format("名字:{} 攻击:{} 攻速:{}", name, attack().ToString(), speedLevel());
}

// The totals are left out, so a hero read from a save needs Recalculate before they mean anything.
void Hero::Serialize(Archive& archive) {
    archive.Field("id", id);
    archive.Field("name", name);
    archive.Field("level", level);
    archive.Field("lastSkillPointLevel", lastSkillPointLevel);
    archive.Field("skillPoint", skillPoint);
    archive.Field("headImgID", headImgID);
    archive.Field("order", order);
    archive.Field("sex", sex);
    archive.Field("qualify", qualify);
    archive.Field("baseProp", baseProp);
    archive.Field("equipments", equipments);
    archive.Field("suitCount", suitCount);
    archive.Field("equipSkills", equipSkills);
    archive.Field("heroSkills", heroSkills);
    archive.Field("heroBuffs", heroBuffs);
}

void Hero::Validate() const {
    const auto require = [this](bool holds, std::string_view fault) {
        if (!holds)
            throw std::runtime_error(fmt::format("hero {} has {}", id, fault));
    };
    require(Define::heroQualifyName.contains(qualify), "an unknown quality");
    // A mailed hero may come at level 0.
    require(level >= 0 && skillPoint >= 0, "a negative level or skill points");
    require(lastSkillPointLevel >= 0, "skill points from a negative level");
    for (const auto& [prop, value] : baseProp)
        require(Contains(Define::PropTypes, prop) && value >= 0, "an impossible prop");
    for (const SkillModelItem& skill : heroSkills)
        require(IsHeroSkillID(skill.id) && skill.level >= 0 && skill.maxLevel >= 0, "an impossible skill");
    for (const auto& [slot, item] : equipments) {
        item.Validate();
        // The map key is the slot, so an item filed under a type other than its own is refused.
        require(item.type == slot, "an item in the wrong slot");
    }
    for (const auto& [skillID, skill] : equipSkills)
        require(static_cast<bool>(skill), "an empty set skill");
    for (const auto& [buffID, buff] : heroBuffs)
        require(static_cast<bool>(buff), "an empty buff");
}
