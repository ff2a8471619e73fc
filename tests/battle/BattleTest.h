/*
 * Provides a fixture that is also the battle's observer: it advances the battle in fixed steps,
 * writes boss state straight into the shared models, and records the hits, loads and deaths it is
 * told of. Kill followed by AwaitRespawn takes a test from one boss to the next.
 */
#pragma once

#include "battle/Battle.h"
#include "battle/IBossSkill.h"
#include "support/GameTest.h"

#include <cmath>

/// A new game with a battle that the test watches. The lead deals 100 every 3 s and never crits.
class BattleTest : public GameTest, public BattleObserver {
protected:
    BattleTest() {
        Lead().baseProp = {{Define::PropType::Attack, 100}};
        Lead().Recalculate();
    }

    void Fight(float seconds) {
        for (long step = std::lround(seconds / FixedDeltaTime); step > 0; --step)
            battle.FixedUpdate(FixedDeltaTime);
    }

    /// Makes this boss the frontier, and fights it.
    static void Reach(int32_t round, int32_t bossID) {
        User().round = User().curRound = round;
        Bosses().processBossID = Bosses().curChooseBossID = bossID;
        Bosses().curBossInfo = Bosses().NewBoss();
    }

    // The returned reference points into the boss's skill list, so adding another skill or
    // replacing the boss can leave it dangling.
    static SkillModelItem& GiveSkill(Define::BossSkillID id, int32_t level) {
        SkillModelItem& skill = CurrentBoss().bossSkills.emplace_back(
            SkillModelItem{.id = static_cast<int32_t>(id), .level = level});
        IBossSkill::Of(skill).Init(CurrentBoss(), skill);
        return skill;
    }

    static Define::AttackInfo Hit(BigInt damage, Define::AttackSubType subType = {}) {
        Define::AttackInfo hit;
        hit.type = Define::AttackType::Auto;
        hit.subType = subType;
        hit.num = std::move(damage);
        hit.hero = Define::LeadHeroID;
        return hit;
    }

    /// Also runs the step that finds the kill.
    void Kill() {
        // Bypasses bossHurt, so the killing blow itself adds nothing to hits.
        CurrentBoss().hp2 = 0;
        Fight(FixedDeltaTime);
    }

    void AwaitRespawn() { Fight(Define::BossReflushTime + FixedDeltaTime); }

    void OnBossLoaded() override { ++spawns; }
    void OnBossHurt(const Define::AttackInfo& hit) override { hits.push_back(hit); }
    void OnBossDead() override { ++deaths; }

    std::vector<Define::AttackInfo> hits;
    int spawns = 0;
    int deaths = 0;
    // Declared last, so that the records above are initialised before the battle receives a
    // pointer to this fixture.
    Battle battle{this};
};
