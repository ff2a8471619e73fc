#pragma once

#include "core/Define.h"
#include "core/Dispatcher.h"
#include "core/Outcome.h"

/// Is told what there is to draw of a battle. Values that change all the time are read from the models.
class BattleObserver {
public:
    virtual ~BattleObserver() = default;

    /// A fresh boss has become the current one.
    virtual void OnBossLoaded() = 0;
    /// The hit as it landed, after the boss's defences.
    virtual void OnBossHurt(const Define::AttackInfo& hit) = 0;
    virtual void OnBossDead() = 0;
};

/// The party's fight against the current boss, which runs the same whether or not anyone watches it.
///
/// While it lives it also lands the hits of BossHurt notices, switches bosses on SwitchRound and refreshes
/// their skills on FlushBossVideoReward.
class Battle {
public:
    explicit Battle(BattleObserver* watcher = nullptr);

    /// One fixed step. It does nothing unless the game's status is Gaming.
    void FixedUpdate(float dt);
    /// Lands a hit from any source and pays for it. A death is found by the next step.
    void bossHurt(Define::AttackInfo info);

    static Outcome CanChooseNextBoss();
    Outcome ChooseNextBoss();
    /// Asks the running battle for any open boss, at full health.
    static Outcome Challenge(int32_t round, int32_t bossID);

    /// The seconds until the next boss; above 0 only while there is none to fight.
    double RespawnTime() const { return bossFlushTime; }

    /// The player is holding the screen, which drives the lead hero.
    bool isPress = false;

private:
    void Attack(float dt);
    void Tick(float elapsed);
    void BossDead();
    void SwitchBoss(int32_t round, int32_t bossID);
    void LoadBoss(int32_t bossID);

    BattleObserver* observer;
    Listener listener;
    float deltaTime = 0; // gathered toward the next tick
    double bossFlushTime = 0;
};
