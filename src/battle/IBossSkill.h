#pragma once

#include "core/Enums.h"
#include "core/SkillModelItem.h"

#include <string>

class Boss;

/// The rule of one boss skill. It holds no state: that is in the boss and in the boss's SkillModelItem.
class IBossSkill {
public:
    virtual ~IBossSkill() = default;

    /// Runs once, when the boss spawns.
    virtual void Init(Boss& boss, SkillModelItem& skillItem) const = 0;
    /// Runs on every step of the fight.
    virtual void Update(Boss& boss, SkillModelItem& skillItem, float deltaTime) const = 0;
    virtual Define::BossSkillID ID() const = 0;
    virtual std::string SkillName() const = 0;
    virtual std::string SkillDesc(const SkillModelItem& skillItem) const = 0;

    /// The item's rule in Global::bossSkillPool.
    static const IBossSkill& Of(const SkillModelItem& skillItem);
};

/// Fills Global::bossSkillPool.
void RegisterBossSkills();
