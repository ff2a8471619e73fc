#pragma once

#include "battle/Buff.h"
#include "core/ChangeOrder.h"
#include "core/Define.h"
#include "core/Polymorphic.h"
#include "core/SkillModelItem.h"
#include "equipment/EquipSkill.h"
#include "equipment/Equipment.h"

#include <map>
#include <string>
#include <vector>

/// One member of the party, or a recruit who waits to become one.
///
/// Its totals are valid only after Recalculate, which follows every change to its level, base props, items
/// or skills, and to the team's bonuses.
class Hero final : public ChangeOrder {
public:
    using Totals = std::map<Define::PropType, BigInt>;

    /// A level-1 hero with a new id, a rolled sex, name, speed and crit, and no skills.
    static Hero NewHero();

    bool IsLead() const { return id == Define::LeadHeroID; }

    const BigInt& attack() const { return Total(Define::PropType::Attack); }
    Decimal rawAttack() const;
    int32_t speedLevel() const { return Total(Define::PropType::SpeedLevel).ToInt32(); }
    /// In seconds.
    float attackInterval() const;
    /// The crit chance in percent.
    int32_t crit() const { return Total(Define::PropType::Crit).ToInt32(); }
    /// The crit multiplier.
    double critHurt() const;

    SkillModelItem* GetSkill(Define::SkillID skillID);
    const SkillModelItem* GetSkill(Define::SkillID skillID) const;
    int64_t SkillLevelSum() const;
    /// Puts the skills in the order of their numbers, which is also the order that their hooks run in.
    void SortSkills();
    /// Gives each point to the cap of a skill drawn for it.
    void RaiseRandomCaps(int32_t points);

    const BigInt& ShowAttack() const { return attack(); }
    /// The combat power: one real roll, so it varies.
    BigInt ShowZhanLi() { return Attack(Define::AttackType::Click).num; }

    /// Raises the level; the caller has paid.
    void upgrade(int32_t num);
    void Recalculate();

    /// Rolls one hit against the current boss. It neither hurts the boss nor pays.
    Define::AttackInfo Attack(Define::AttackType type);

    void SetOrder(int32_t newOrder) override { order = newOrder; }
    int32_t GetOrder() const override { return order; }

    std::string ToString() const;
    void Serialize(Archive& archive);
    /// Throws std::runtime_error for a hero who could not be played.
    void Validate() const;

    int32_t id = 0;
    std::string name;
    int64_t level = 0;
    int64_t lastSkillPointLevel = 0;
    int64_t skillPoint = 0; // unspent
    int32_t headImgID = 0;
    int32_t order = 0; // the player's sort number
    Define::Sex sex = Define::Sex::Male;
    Define::HeroQualify qualify = Define::HeroQualify::Normal;
    std::map<Define::PropType, Decimal> baseProp;
    Totals totalProp2; // not saved
    Totals buffProp;   // not saved; a hit adds its Attack entry
    std::map<Define::EquipmentType, Equipment> equipments;
    std::map<int32_t, int32_t> suitCount; // worn pieces, by set
    std::map<int32_t, Polymorphic<EquipSkill::IEquipSkill>> equipSkills;
    std::vector<SkillModelItem> heroSkills;
    std::map<int32_t, Polymorphic<Buff::IBuff>> heroBuffs;
    float lastAttckDeltaTime = 0; // not saved; seconds toward the next hit

private:
    /// 0 before the first Recalculate.
    const BigInt& Total(Define::PropType prop) const;
};
