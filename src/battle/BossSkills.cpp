/*
 * Implements the boss skills as stateless rules that are shared by all bosses. RegisterBossSkills
 * puts one object for each rule into Global::bossSkillPool, and IBossSkill::Of finds it again by
 * the id of a SkillModelItem. Init applies a skill to a boss at spawn: it fills the boss's buffs,
 * hit points, time limit or dodge chance, or sets up a timer. The two timed skills, HpRecovery and
 * FangYuLiChang, do their work in Update and keep their progress in the item, so one rule object
 * can serve several fights.
 */
#include "battle/IBossSkill.h"

#include "battle/Boss.h"
#include "core/Dispatcher.h"
#include "core/Format.h"
#include "core/Global.h"
#include "core/Saturate.h"
#include "core/Tables.h"

#include <algorithm>

namespace {

using Define::BossSkillID;
using Define::PropType;

/// What the skill's level is worth, from 0 up to a limit.
int32_t Strength(const SkillModelItem& skillItem, int32_t perLevel, int32_t limit) {
    // With 5 per level and a limit of 99, level 7 gives 35 and level 30 gives 99. The product
    // saturates, so a huge level reaches the limit instead of wrapping round, and a negative level
    // gives 0.
    return std::clamp(SaturatingMultiply(skillItem.level, perLevel), 0, limit);
}

class BossSkillBase : public IBossSkill {
public:
    // Does nothing by default, so a skill that acts only at spawn need not override it.
    void Update(Boss&, SkillModelItem&, float) const override {}
    BossSkillID ID() const override { return id; }
    std::string SkillName() const override { return std::string(skillName); }

protected:
    BossSkillBase(BossSkillID skillID, std::string_view name) : id(skillID), skillName(name) {}

    /// The percent that the party's skills and the blessings take off this skill.
    double Resistance() const { return ValueOrZero(Global::defenceBossSkill, id).Get(); }

private:
    BossSkillID id;
    // Does not own its text. The constructors below pass string literals, which last as long as
    // the program; a temporary string would leave this dangling.
    std::string_view skillName;
};

/// Takes a percentage off one of the heroes' props.
class ReductionSkill : public BossSkillBase {
public:
    void Init(Boss& boss, SkillModelItem& skillItem) const override {
        // Adds to what is already there, so several sources can lower the same prop. Running Init
        // twice on one boss would therefore count the percentage twice.
        boss.bossBuff[prop] += Percent(skillItem);
    }

protected:
    static constexpr int32_t MaxPercent = 99;

    ReductionSkill(BossSkillID skillID, std::string_view name, PropType reduced)
        : BossSkillBase(skillID, name), prop(reduced) {}

    virtual double Percent(const SkillModelItem& skillItem) const {
        constexpr int32_t PercentPerLevel = 5;
        // The limit applies before the resistance comes off: level 40 is cut to 99, and a
        // resistance of 12.5 leaves 86.5. The outer max keeps a strong resistance from turning the
        // reduction into a bonus.
        return std::max(0.0, Strength(skillItem, PercentPerLevel, MaxPercent) - Resistance());
    }

private:
    PropType prop;
};

class WeakSkill final : public ReductionSkill {
public:
    WeakSkill() : ReductionSkill(BossSkillID::WeakSkill, "虚弱", PropType::Attack) {}

    std::string SkillDesc(const SkillModelItem& skillItem) const override {
        return fmt::format("英雄们对魔王的伤害降低{}%", Format::Fixed(Percent(skillItem), 1));
    }
};

class SlowSkill final : public ReductionSkill {
public:
    SlowSkill() : ReductionSkill(BossSkillID::SpeedDownSkill, "沉重", PropType::SpeedLevel) {}

    std::string SkillDesc(const SkillModelItem& skillItem) const override {
        return fmt::format("英雄们受到魔王的影响,攻击速度降低{}%", Format::Plain(Percent(skillItem)));
    }
};

class CritDownSkill final : public ReductionSkill {
public:
    CritDownSkill() : ReductionSkill(BossSkillID::CritDownSkill, "腐蚀", PropType::Crit) {}

    std::string SkillDesc(const SkillModelItem& skillItem) const override {
        return fmt::format("英雄们受到魔王的影响,暴击机率总值降低{}%", Format::Plain(Percent(skillItem)));
    }

private:
    // Replaces the base formula for both Init and SkillDesc, which reach it through the virtual
    // call. Level 10 gives 30 here, and no resistance is taken off.
    double Percent(const SkillModelItem& skillItem) const override {
        constexpr int32_t PercentPerLevel = 3;
        return Strength(skillItem, PercentPerLevel, MaxPercent);
    }
};

class CritHurtDownSkill final : public ReductionSkill {
public:
    CritHurtDownSkill() : ReductionSkill(BossSkillID::CritHurtDownSkill, "疲惫", PropType::CritHurt) {}

    std::string SkillDesc(const SkillModelItem& skillItem) const override {
        return fmt::format("英雄们受到魔王的影响,暴击伤害总值百分比降低{}%",
                           Format::Fixed(Percent(skillItem), 1));
    }
};

class HpRecovery final : public BossSkillBase {
public:
    HpRecovery() : BossSkillBase(BossSkillID::HpRecovery, "魔血") {}

    void Init(Boss&, SkillModelItem& skillItem) const override {
        skillItem.timeDelta = 0;
        skillItem.triggerTime = Period;
    }

    void Update(Boss& boss, SkillModelItem& skillItem, float deltaTime) const override {
        // Without this check a fallen boss would heal back above zero. Its timer stands still as
        // well.
        if (boss.isDead())
            return;
        // The larger of the two periods counts, so an item whose triggerTime is 0 still waits the
        // full 30 seconds instead of healing on every step.
        if (skillItem.timeDelta > std::max(Period, skillItem.triggerTime)) {
            skillItem.timeDelta = 0;
            // Heals a share of the missing hit points, not of the maximum: at 400 of 1000 and
            // level 5 it is 600 * 5 / 100 = 30. Dividing the level by 100 first would give 0 for
            // levels below 100.
            const BigInt heal = (boss.maxHP2 - boss.hp2) * std::max(0, skillItem.level) / 100;
            boss.hp2 = std::min(boss.hp2 + heal, boss.maxHP2);
            Dispatcher::Instance().BroadEvent(Define::NoticeType::BossRecover, heal);
        }
        skillItem.timeDelta += deltaTime;
    }

    std::string SkillDesc(const SkillModelItem& skillItem) const override {
        return fmt::format("魔王拥有强大的自愈能力,每30秒恢复已损失的血量的{}%", Strength(skillItem, 1, 100));
    }

private:
    static constexpr float Period = 30;
};

class HpMuiltible final : public BossSkillBase {
public:
    HpMuiltible() : BossSkillBase(BossSkillID::HpMuiltible, "血牛") {}

    void Init(Boss& boss, SkillModelItem& skillItem) const override {
        // The percentage comes on top of the maximum: level 10 turns 1000 into 2200, and the limit
        // of 500 makes it six times as large. Current hit points are then set to the new maximum,
        // so the boss starts unhurt.
        boss.maxHP2 += boss.maxHP2 * Percent(skillItem) / 100;
        boss.hp2 = boss.maxHP2;
    }

    std::string SkillDesc(const SkillModelItem& skillItem) const override {
        return fmt::format("魔王格外强壮,血量增加了{}%(最大{}%)", Percent(skillItem), MaxPercent);
    }

private:
    static constexpr int32_t PercentPerLevel = 12;
    static constexpr int32_t MaxPercent = 500;

    static int32_t Percent(const SkillModelItem& skillItem) {
        return Strength(skillItem, PercentPerLevel, MaxPercent);
    }
};

class TimeDown final : public BossSkillBase {
public:
    TimeDown() : BossSkillBase(BossSkillID::TimeDown, "时间扭曲") {}

    void Init(Boss& boss, SkillModelItem& skillItem) const override {
        constexpr int SecondsPerPercent = Define::BaseTimeline / 100;
        boss.maxTimeLine = Saturate<int32_t>(Define::BaseTimeline - SecondsPerPercent * Percent(skillItem));
        // The clock has to follow the new maximum, or the fight would start with a time that does
        // not match it.
        boss.timeline = boss.maxTimeLine;
    }

    std::string SkillDesc(const SkillModelItem& skillItem) const override {
        return fmt::format("魔王扭曲了时间,挑战时间减少{}%", Saturate<int32_t>(Percent(skillItem)));
    }

private:
    double Percent(const SkillModelItem& skillItem) const {
        constexpr int32_t MaxPercent = 75;
        // Level 90 is cut to 75 first, so a resistance of 20 leaves 55 percent.
        return std::max(0.0, Strength(skillItem, 1, MaxPercent) - Resistance());
    }
};

class Dodge final : public BossSkillBase {
public:
    Dodge() : BossSkillBase(BossSkillID::Dodge, "闪避") {}

    void Init(Boss& boss, SkillModelItem& skillItem) const override {
        constexpr int32_t MaxPercent = 90;
        // Levels above 90 add nothing to the chance. This assigns the value, so it replaces any
        // dodge set earlier.
        boss.dodge = Strength(skillItem, 1, MaxPercent);
    }

    std::string SkillDesc(const SkillModelItem& skillItem) const override {
        return fmt::format("魔王速度很快,有{}%的几率闪避攻击", std::max(0, skillItem.level));
    }
};

class FangYuLiChang final : public BossSkillBase {
public:
    FangYuLiChang() : BossSkillBase(BossSkillID::FangYuLiChang, "防御力场") {}

    void Init(Boss&, SkillModelItem& skillItem) const override {
        skillItem.timeDelta = 0;
        skillItem.triggerTime = Period;
    }

    void Update(Boss& boss, SkillModelItem& skillItem, float deltaTime) const override {
        // While the shield is up only its own time runs down, and the early return holds the
        // charge timer. The ten seconds thus start again after the shield ends: with a shield of 2
        // seconds a cycle takes about 12.
        if (boss.wudiDeltaTime > 0) {
            boss.wudiDeltaTime -= deltaTime;
            return;
        }
        skillItem.timeDelta += deltaTime;
        if (skillItem.timeDelta >= skillItem.triggerTime) {
            skillItem.timeDelta = 0;
            // The shield time may have ended slightly below zero; adding instead of assigning
            // takes that overrun off the new shield.
            boss.wudiDeltaTime += static_cast<float>(ShieldSeconds(skillItem));
        }
    }

    std::string SkillDesc(const SkillModelItem& skillItem) const override {
        // The period comes from the item, so the text is right only after Init has set
        // triggerTime.
        return fmt::format("每{}秒会创建保护力场环绕魔王,你将无法伤害它,持续{}秒",
                           Format::Plain(skillItem.triggerTime), ShieldSeconds(skillItem));
    }

private:
    static constexpr float Period = 10;
    static constexpr int32_t LevelsPerSecond = 10;

    static int32_t ShieldSeconds(const SkillModelItem& skillItem) {
        // Whole-number division: level 25 gives 2 seconds, while any level below 20 gives the
        // minimum of 1.
        return std::max(1, skillItem.level / LevelsPerSecond);
    }
};

template <class... Skills>
void Register() {
    // Each pointer is converted to the interface type because the elements of a braced list must
    // share one type. An id that is already in the pool gets its rule replaced.
    for (const auto& skill : {std::shared_ptr<const IBossSkill>(std::make_shared<Skills>())...})
        Global::bossSkillPool[skill->ID()] = skill;
}

} // namespace

const IBossSkill& IBossSkill::Of(const SkillModelItem& skillItem) {
    // RegisterBossSkills has to run first: at() throws for an id that has no rule instead of
    // adding an empty entry.
    return *Global::bossSkillPool.at(static_cast<BossSkillID>(skillItem.id));
}

void RegisterBossSkills() {
    Register<WeakSkill, SlowSkill, CritDownSkill, CritHurtDownSkill, HpRecovery, HpMuiltible, TimeDown, Dodge,
             FangYuLiChang>();
}
