#pragma once

#include <cstdint>

class Archive;

/// One skill as a hero, a boss or an item has it. The rule itself is looked up by `id` in Global's pools.
struct SkillModelItem {
    /// A Define::SkillID, or a Define::BossSkillID on a boss.
    int32_t id = 0;
    int32_t level = 0;
    int32_t maxLevel = 0;
    /// A periodic boss skill fires when this reaches `triggerTime`.
    float timeDelta = 0;
    float triggerTime = 0;
    /// The player's sort number among a hero's skills.
    int32_t order = 0;

    void Serialize(Archive& archive);
    bool operator==(const SkillModelItem&) const = default;
};
