/*
 * Defines the rule of each hero skill and keeps one shared instance of each in Global::skillPool,
 * under its id. A rule works in up to two ways: Start and Upgrade feed a game-wide bonus through
 * Contribute, while Prop and Attack change the totals or the hits of the hero who has the skill.
 * The instances hold no level or owner, so both come in as arguments. RegisterHeroSkills has to
 * run before SkillOf can find a rule.
 */
#include "heroes/ISkill.h"

#include "core/Format.h"
#include "core/Global.h"
#include "core/Prompter.h"
#include "core/Random.h"
#include "core/Saturate.h"
#include "core/Tables.h"
#include "core/UserModel.h"
#include "heroes/Hero.h"
#include "platform/Markup.h"

#include <cmath>

namespace {

using Define::BossSkillID;
using Define::PropType;
using Define::SkillBelongType;
using Define::SkillID;

constexpr std::string_view UnknownSkill = "未知技能";

/// What describes a skill: `effect` with the value of its level in place of {}, and then, unless the skill is
/// on an item, `heroNote`.
struct Wording {
    std::string_view effect;
    std::string_view heroNote;
};

/// A skill whose hooks do nothing, and whose strength is `perLevel` × its level.
class BaseSkill : public ISkill {
public:
    BaseSkill(SkillID ofID, double amountPerLevel, Wording texts)
        : id(ofID), perLevel(amountPerLevel), wording(texts) {}

    // Start and Upgrade have to agree: with 2 per level, starting at level 3 gives 6 and one
    // upgrade adds 2, the same 8 as starting at level 4. Upgrade therefore has to be called once
    // for each level gained.
    void Start(const SkillModelItem& skill) const override { Contribute(Strength(skill)); }
    void Upgrade(const SkillModelItem&) const override { Contribute(perLevel); }
    void Prop(const Hero&, Hero::Totals&, const SkillModelItem&) const override {}
    BigInt Attack(const Hero&, const SkillModelItem&) const override { return {}; }
    std::string SkillName() const override { return std::string(Define::SkillName(id)); }

    std::string SkillDesc(const SkillModelItem& skill, SkillBelongType belongType) const override {
        // The pattern is a run-time value, so a malformed one throws here instead of failing to
        // compile. The note is appended after formatting, so braces in it would be shown as they
        // are.
        return fmt::format(fmt::runtime(wording.effect), Shown(skill))
            .append(belongType == SkillBelongType::Equipment ? "" : wording.heroNote);
    }

    const SkillID id;

protected:
    double Strength(const SkillModelItem& skill) const { return perLevel * skill.level; }
    int64_t WholeStrength(const SkillModelItem& skill) const { return Saturate<int64_t>(Strength(skill)); }

    /// The value in the description.
    virtual std::string Shown(const SkillModelItem& skill) const { return Format::Plain(Strength(skill)); }
    /// Adds to the skill's game-wide bonus, if it has one.
    virtual void Contribute(double) const {}

private:
    double perLevel;
    Wording wording;
};

void Raise(Masked<int32_t>& bonus, double amount) {
    bonus = Saturate<int32_t>(bonus.Get() + amount);
}

/// Every amount is a whole number of tenths. Rounding to them keeps the sum the same however it was reached:
/// ten times 0.2 would fall just short of 2 and count as 1.
void Raise(Masked<double>& bonus, double amount) {
    bonus = std::round((bonus.Get() + amount) * 10) / 10;
}

/// Feeds one entry of a game-wide table.
template <auto& Table, auto Key>
struct TableSkill : BaseSkill {
    using BaseSkill::BaseSkill;
    // The type of the entry picks the Raise overload: whole numbers, or tenths.
    void Contribute(double amount) const override { Raise(Table[Key], amount); }
};

/// Feeds one game-wide counter.
template <auto& Counter>
struct CounterSkill : BaseSkill {
    using BaseSkill::BaseSkill;
    void Contribute(double amount) const override { Raise(Counter, amount); }
};

/// Feeds a counter at the price of a fifth of its hero's damage.
template <auto& Counter>
struct TradeSkill : CounterSkill<Counter> {
    using CounterSkill<Counter>::CounterSkill;
    static constexpr int KeptTenths = 8;

    void Prop(const Hero& hero, Hero::Totals& props, const SkillModelItem&) const override {
        props[PropType::Attack].Scale(KeptTenths, 10) += (hero.rawAttack() * KeptTenths / 10).ToBigInt();
    }

    BigInt Attack(const Hero& hero, const SkillModelItem&) const override {
        BigInt penalty = hero.attack();
        // The factor is 8 - 10 = -2 tenths, so an attack of 1000 gives -200, and the negative
        // extra damage lowers the hit.
        penalty.Scale(KeptTenths - 10, 10);
        return penalty;
    }
};

/// It has no hook: HeroModel::GrowLeadAttack is its effect.
struct LearnSkill final : BaseSkill {
    LearnSkill()
        : BaseSkill(SkillID::LearnSkill, 1, {"每5秒永久提高(角色等级)X{}的攻击力,每100万级提升1级上限"}) {}
    std::string SkillName() const override { return "学习大师"; }
    std::string Shown(const SkillModelItem& skill) const override { return Util::ToChinaNumber(skill.level); }
};

struct GrowSkill final : BaseSkill {
    // The wording is empty because this skill's text needs two values, which SkillDesc fills in
    // itself.
    GrowSkill() : BaseSkill(SkillID::GrowSkill, 5, {}) {}
    std::string SkillName() const override { return "成长大师"; }

    std::string SkillDesc(const SkillModelItem& skill, SkillBelongType) const override {
        return fmt::format("战斗让英雄成长,增加{}%基础伤害和{}%爆伤总值(每层幻境增加5%和1%, 20幻境获得)",
                           Shown(skill), skill.level);
    }

    void Prop(const Hero&, Hero::Totals& props, const SkillModelItem& skill) const override {
        // Works on the running totals, so it also enlarges what earlier hooks have added, but not
        // what later ones will add. At level 4 an attack of 1000 gains 1000 × 20 / 100 = 200.
        // Multiplying before dividing keeps the percentage from being cut to 0.
        props[PropType::Attack] += props[PropType::Attack] * WholeStrength(skill) / 100;
        props[PropType::CritHurt] += props[PropType::CritHurt] * skill.level / 100;
    }
};

// At level 5 this adds 10 to the attack entry of groupProp, and the description shows the same
// strength.
struct GroupHurtUP final : TableSkill<Global::groupProp, PropType::Attack> {
    GroupHurtUP() : TableSkill(SkillID::GroupHurtUP, 2, {"提升全体伤害{}%", "(每级2%)"}) {}
};

struct GroupSpeedUP final : TableSkill<Global::groupProp, PropType::SpeedLevel> {
    GroupSpeedUP() : TableSkill(SkillID::GroupSpeedUP, 1, {"增加全员攻速{}%", "(每级1%)"}) {}
};

struct GroupCritUP final : TableSkill<Global::groupProp, PropType::Crit> {
    GroupCritUP() : TableSkill(SkillID::GroupCritUP, 2, {"提升全体暴击机率{}%", "(每级2%)"}) {}
};

// An amount finer than a tenth per level would be lost in the rounding of Raise; 0.2 is not.
struct GroupCritHurtUP final : TableSkill<Global::groupProp, PropType::CritHurt> {
    GroupCritHurtUP()
        : TableSkill(SkillID::GroupCritHurtUP, 0.2, {"增加全体暴击伤害总值{}%", "(每级增加0.2%)"}) {}
};

// The bonus lands in leadProp whoever has the skill, since Contribute is not told the owner. The
// same holds for the other three that feed leadProp.
struct LeadHurtUP final : TableSkill<Global::leadProp, PropType::Attack> {
    LeadHurtUP() : TableSkill(SkillID::LeadHurtUP, 5, {"增加主角伤害{}%", "(每级5%)"}) {}
};

struct LeadSpeedUP final : TableSkill<Global::leadProp, PropType::SpeedLevel> {
    LeadSpeedUP() : TableSkill(SkillID::LeadSpeedUP, 2, {"增加主角攻速{}%", "(每级2%)"}) {}
};

struct LeadCritUP final : TableSkill<Global::leadProp, PropType::Crit> {
    LeadCritUP() : TableSkill(SkillID::LeadCritUP, 5, {"增加主角暴击机率{}%", "(每级5%)"}) {}
};

struct LeadCritHurtUP final : TableSkill<Global::leadProp, PropType::CritHurt> {
    LeadCritHurtUP() : TableSkill(SkillID::LeadCritHurtUP, 0.5, {"增加主角暴击伤害总值{}%", "(每级0.5%)"}) {}
};

struct AddSpeed final : BaseSkill {
    static constexpr int64_t LevelsPerStep = 20;
    AddSpeed() : BaseSkill(SkillID::AddSpeed, 1, {"每提升20级增加{}点攻击速度"}) {}

    void Prop(const Hero& hero, Hero::Totals& props, const SkillModelItem& skill) const override {
        // Whole steps count: a hero at level 59 has 59 / 20 = 2 of them, so the skill at level 3
        // gives 6 points. The result hangs on the owner's level, which is why it is worked out
        // here and not in a game-wide bonus.
        props[PropType::SpeedLevel] += SaturatingMultiply(hero.level / LevelsPerStep, WholeStrength(skill));
    }
};

struct WeapenExpert final : BaseSkill {
    WeapenExpert() : BaseSkill(SkillID::WeapenExpert, 5, {"增加武器伤害{}%(每级5%)"}) {}

    void Prop(const Hero& hero, Hero::Totals& props, const SkillModelItem& skill) const override {
        const auto weapon = hero.equipments.find(Define::EquipmentType::Weapon);
        // A hero without a weapon gains nothing.
        if (weapon == hero.equipments.end())
            return;
        const Decimal weaponAttack = weapon->second.Prop(PropType::Attack);
        // With a weapon attack of 300 and the skill at level 4, this adds 300 × 20 / 100 = 60. The
        // fraction is kept until the final conversion to BigInt.
        props[PropType::Attack] += (weaponAttack * WholeStrength(skill) / 100).ToBigInt();
    }
};

// The template takes a key of any type, so a table keyed by boss skill works like those keyed by
// prop.
struct WeakDefence final : TableSkill<Global::defenceBossSkill, BossSkillID::WeakSkill> {
    WeakDefence() : TableSkill(SkillID::WeakDefence, 0.5, {"抵抗{}%伤害下降", "(每级0.5%)"}) {}
};

struct CritHurtDefence final : TableSkill<Global::defenceBossSkill, BossSkillID::CritHurtDownSkill> {
    CritHurtDefence() : TableSkill(SkillID::CritHurtDefence, 0.5, {"抵抗{}%暴击伤害下降", "(每级0.5%)"}) {}
};

struct ZhanXingShu final : CounterSkill<Global::bossSkillReflushTime> {
    ZhanXingShu() : CounterSkill(SkillID::ZhanXingShu, 1, {"减少{}%的重置魔王冷却时间", "(每级1%)"}) {}
};

struct TieJiang final : CounterSkill<Global::enhanceTimes> {
    TieJiang() : CounterSkill(SkillID::TieJiang, 1, {"增加装备最大强化等级{}(每2级加1)"}) {}
    // Only the text is halved, by integer division. Level 5 shows 2, while the counter receives
    // the full 5.
    std::string Shown(const SkillModelItem& skill) const override { return std::to_string(skill.level / 2); }
};

struct TreasureSeacher final : CounterSkill<Global::treasureFindMultiple> {
    TreasureSeacher() : CounterSkill(SkillID::TreasureSeacher, 0.5, {"减少寻宝时间{}秒", "(每级0.5秒)"}) {}
};

// The text has no {}, and fmt ignores an argument that no placeholder uses.
struct Advertiser final : TradeSkill<Global::extraAdNum> {
    Advertiser()
        : TradeSkill(SkillID::Advertiser, 1,
                     {"每2点技能增加一条广告上限,伤害降低20%(第二天生效,每2级加1条)"}) {}
};

// The damage penalty is worded in the note for heroes. On an item the note is left out, and Prop
// and Attack, which make the penalty, are not called either.
struct EquipmentSeacher final : TradeSkill<Global::dropMultiple> {
    EquipmentSeacher()
        : TradeSkill(SkillID::EquipmentSeacher, 5, {"增加高品质装备掉落机率{}%", ",伤害降低20%(每级5%)"}) {}
};

struct GoldSeacher final : TradeSkill<Global::goldMultiple> {
    GoldSeacher() : TradeSkill(SkillID::GoldSeacher, 20, {"基础金币收益增加{}%", ",伤害降低20%(每级20%)"}) {}
};

struct DimondMiner final : TradeSkill<Global::maxDailyDiamond> {
    /// The one roll of 0 to 99 that finds diamonds.
    static constexpr int32_t LuckyRoll = 1;
    static constexpr int64_t DiamondsPerLevel = 10;

    DimondMiner()
        : TradeSkill(SkillID::DiamondMiner, Define::BaseDailyMinerDiamond,
                     {"攻击时有1%几率找到(10*技能等级)钻石,每天上限技能等级*{},伤害下降20%"}) {}

    // The text itself multiplies by the skill level, so this gives the limit for one level and not
    // the strength.
    std::string Shown(const SkillModelItem&) const override {
        return std::to_string(Define::BaseDailyMinerDiamond);
    }

    // A call can pay out diamonds and show a message, so it must stand for a real hit and not for
    // a preview of the damage.
    BigInt Attack(const Hero& hero, const SkillModelItem& skill) const override {
        // The limit and the count are shared by all miners in the party. The subtraction is done
        // in 64 bits and may go below zero when the limit has shrunk since the last find.
        const int64_t leftToday =
            int64_t{Global::maxDailyDiamond.Get()} - Global::userModel->todayMinerDiamond;
        // The roll is made only while something is left for today. At level 3 a find is worth 30
        // diamonds, but with 12 left it is cut to 12.
        if (leftToday > 0 && Util::HundredRand() == LuckyRoll)
            Find(hero, std::min(DiamondsPerLevel * skill.level, leftToday));
        // The penalty applies whether or not diamonds were found. The qualified name calls the
        // base version; without it the function would call itself for ever.
        return TradeSkill::Attack(hero, skill);
    }

    static void Find(const Hero& hero, int64_t diamonds) {
        // A skill at level 0 would find 0 diamonds, and this spares the player a message about it.
        if (diamonds <= 0)
            return;
        UserModel& user = *Global::userModel;
        // The next hit measures what is left against this count, so it has to grow with every
        // payout.
        user.todayMinerDiamond = Saturate<int32_t>(user.todayMinerDiamond + diamonds);
        user.totalMinerDiamond += diamonds;
        user.addDiamond(diamonds);
        Util::ShowFloatMsg(fmt::format("矿工{}找到了{}钻石~", Markup::PlainName(hero.name), diamonds));
    }
};

struct FatalSkill final : BaseSkill {
    static constexpr int32_t ChancePercent = 5;
    FatalSkill()
        : BaseSkill(SkillID::FatalSkill, 100, {"攻击时有5%几率打出{}倍伤害(每级增加100倍,与暴击不叠加)"}) {}

    BigInt Attack(const Hero& hero, const SkillModelItem& skill) const override {
        // Rolls 0 to 4 pass, which is 5 in 100. At level 2 an attack of 10 then gives 10 × 200 =
        // 2000 extra damage, and otherwise the extra is zero.
        return Util::HundredRand() < ChancePercent ? hero.attack() * WholeStrength(skill) : BigInt();
    }
};

template <class... Skills>
void Register() {
    // Each rule is stored under the id it was built with, so the order of the list does not
    // matter. Registering again replaces the instances, and references from SkillOf to the old
    // ones must not be kept across that.
    for (const auto& skill : {std::shared_ptr<const BaseSkill>(new Skills)...})
        Global::skillPool[skill->id] = skill;
}

const ISkill* FindSkill(int32_t id) {
    // Looking up with find leaves the pool as it is, whereas [] would insert an empty entry for an
    // unknown id.
    const auto skill = Global::skillPool.find(static_cast<SkillID>(id));
    return skill == Global::skillPool.end() ? nullptr : skill->second.get();
}

} // namespace

void RegisterHeroSkills() {
    // A skill missing from this list has no rule: SkillOf throws for it, and its name and
    // description read as unknown.
    Register<LearnSkill, GrowSkill, GroupHurtUP, GroupSpeedUP, GroupCritUP, GroupCritHurtUP, LeadHurtUP,
             LeadSpeedUP, LeadCritUP, LeadCritHurtUP, AddSpeed, WeapenExpert, WeakDefence, CritHurtDefence,
             ZhanXingShu, TieJiang, TreasureSeacher, Advertiser, EquipmentSeacher, GoldSeacher, DimondMiner,
             FatalSkill>();
}

bool IsHeroSkillID(int32_t id) {
    // Asks the table of ids, not the pool, so true alone does not promise that SkillOf will
    // succeed.
    return Contains(Define::SkillIDs, static_cast<SkillID>(id));
}

const ISkill& SkillOf(const SkillModelItem& skillItem) {
    return *Global::skillPool.at(static_cast<SkillID>(skillItem.id));
}

std::string Util::GetSkillName(int32_t id) {
    const ISkill* skill = FindSkill(id);
    return skill ? skill->SkillName() : std::string(UnknownSkill);
}

std::string Util::GetSkillDesc(const SkillModelItem& item) {
    const ISkill* skill = FindSkill(item.id);
    // Always worded as for a hero, so the note about each level is included.
    return skill ? skill->SkillDesc(item, SkillBelongType::Hero) : std::string(UnknownSkill);
}
