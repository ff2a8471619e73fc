#pragma once

#include "core/BigInt.h"
#include "core/Enums.h"
#include "core/SkillModelItem.h"

#include <map>
#include <string>

class Hero;

/// The rule of one hero skill. Everyone who has the skill shares one instance, so each hook is given the
/// owner's own SkillModelItem. A skill on an item only ever gets Start.
class ISkill {
public:
    virtual ~ISkill() = default;

    /// Adds all its levels to its game-wide bonus.
    virtual void Start(const SkillModelItem& skillItem) const = 0;
    /// Rewrites the running totals of the hero who has it.
    virtual void Prop(const Hero& hero, std::map<Define::PropType, BigInt>& props,
                      const SkillModelItem& skillItem) const = 0;
    /// The extra damage of one hit, which may be negative.
    virtual BigInt Attack(const Hero& hero, const SkillModelItem& skillItem) const = 0;
    virtual std::string SkillName() const = 0;
    virtual std::string SkillDesc(const SkillModelItem& skillItem,
                                  Define::SkillBelongType belongType) const = 0;
    /// Adds the one level just gained to its game-wide bonus.
    virtual void Upgrade(const SkillModelItem& skillItem) const = 0;
};

/// Fills Global::skillPool.
void RegisterHeroSkills();

/// Whether the number is a Define::SkillID. It does not need the pool.
bool IsHeroSkillID(int32_t id);
/// The registered rule of a skill. Throws std::out_of_range when there is none.
const ISkill& SkillOf(const SkillModelItem& skillItem);

namespace Util {

// Both give "未知技能" for an id that is not registered.
std::string GetSkillName(int32_t id);
std::string GetSkillDesc(const SkillModelItem& item);

} // namespace Util
