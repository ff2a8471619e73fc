/*
 * Runs the fight in fixed steps, each of which counts down to the next boss, settles a kill or
 * lets the heroes strike. Hits from heroes and from notices meet in bossHurt, which lowers hp2 and
 * leaves the rewards to BossDead in a later step or at a switch. All of it works on
 * Global::bossModel->curBossInfo, which must hold a boss before a step, hit or switch arrives.
 * LoadBoss replaces that boss and then tells the observer.
 */
#include "battle/Battle.h"

#include "battle/BossModel.h"
#include "battle/BossRefresh.h"
#include "battle/IBossSkill.h"
#include "core/Global.h"
#include "core/Prompter.h"
#include "core/Random.h"
#include "core/Saturate.h"
#include "core/UserModel.h"
#include "equipment/BagModel.h"
#include "heroes/HeroModel.h"
#include "online/RankService.h"

#include <fmt/core.h>

#include <algorithm>

namespace {

using Define::AttackSubType;
using Define::AttackType;
using Define::NoticeType;

constexpr float TickPeriod = 0.2f;
/// The least speed of a lead hero whom the player or the auto attack drives.
constexpr int32_t DrivenSpeed = 500;

Boss& CurrentBoss() {
    return *Global::bossModel->curBossInfo;
}

void Miss(Define::AttackInfo& hit, AttackType type, AttackSubType subType) {
    hit.type = type;
    hit.subType = subType;
    hit.num = 0;
}

/// Advances a table of buffs or debuffs, and takes out those that have run their time.
template <class Effects>
void UpdateEffects(Effects& effects, float elapsed) {
    // OnFinished runs while the effect is still in the table; erase then gives the next entry, so
    // none is skipped.
    for (auto entry = effects.begin(); entry != effects.end();) {
        auto& effect = *entry->second;
        effect.Update(elapsed);
        if (effect.IsFinish()) {
            effect.OnFinished();
            entry = effects.erase(entry);
        } else {
            ++entry;
        }
    }
}

void DropSkillStones(Define::ResourceType stone, std::string_view name, int32_t fightSeconds) {
    const int32_t found = Global::bagModel->FindJiNengItem(Define::DropWay::BossDead, stone, fightSeconds);
    if (found >= 1)
        Util::ShowFloatMsgInQueue(fmt::format("Boss掉落了<color=yellow>{}{}个</color>", name, found));
}

} // namespace

// The handlers hold this object's address, so the battle must stay where it was built.
Battle::Battle(BattleObserver* watcher) : observer(watcher) {
    listener.RegisterObserver(NoticeType::BossHurt, [this](const Notification& notice) {
        bossHurt(notice.Msg<Define::AttackInfo>());
    });
    listener.RegisterObserver(NoticeType::SwitchRound, [this](const Notification& notice) {
        const auto& target = notice.Msg<Define::SwitchRound>();
        SwitchBoss(target.round, target.bossID);
    });
    // Here and not in the dialog, which may have been closed while the video loaded.
    listener.RegisterObserver(NoticeType::FlushBossVideoReward,
                              [] { Util::Report(BossRefresh::ReflushBoss()); });
}

void Battle::FixedUpdate(float dt) {
    if (Global::curGameStauts != Define::GameStatus::Gaming)
        return;
    if (bossFlushTime > 0) {
        bossFlushTime -= dt;
        // The step that ends the countdown only spawns the boss; fighting starts with the next
        // one. The countdown may end a little below 0, and BossDead adds to it, so the overshoot
        // shortens the next wait.
        if (bossFlushTime <= 0)
            LoadBoss(Global::bossModel->curChooseBossID);
        return;
    }

    if (CurrentBoss().isDead())
        BossDead();
    else
        Attack(dt);

    // A boss killed as its time ran out stays dead and is rewarded. One still alive starts over
    // with full health and time.
    if (CurrentBoss().timeline <= 0 && !CurrentBoss().isDead()) {
        Util::ShowFloatMsg("超过挑战时间, Boss恢复过来了.");
        LoadBoss(CurrentBoss().id);
    }

    // Fetched after the possible reload above, so the skills that run are those of the boss now in
    // place.
    Boss& boss = CurrentBoss();
    for (SkillModelItem& skill : boss.bossSkills)
        IBossSkill::Of(skill).Update(boss, skill, dt);

    deltaTime += dt;
    // The whole gathered time is handed on, so none is lost: two steps of 0.15 give one tick of
    // 0.3.
    if (deltaTime > TickPeriod)
        Tick(std::exchange(deltaTime, 0.0f));
}

void Battle::Attack(float dt) {
    const double slowing = CurrentBoss().Reduction(Define::PropType::SpeedLevel);
    const auto advance = [&](Hero& hero, int32_t speed, AttackType type) {
        // The slowing is a percentage: speed 500 slowed by 20 counts as 400.
        const float interval = Util::QueryAttackInterval(Saturate<int32_t>(speed - speed * slowing * 0.01));
        hero.lastAttckDeltaTime += dt;
        if (hero.lastAttckDeltaTime < interval)
            return;
        // Keeps the remainder, so the rhythm does not drift: 0.52 gathered against an interval of
        // 0.5 leaves 0.02. A hero strikes at most once a step.
        hero.lastAttckDeltaTime -= interval;
        Define::AttackInfo hit = hero.Attack(type);
        hit.interval = interval;
        bossHurt(std::move(hit));
    };

    const bool isAuto = Global::userModel->isAutoAttack;
    const Hero& lead = Global::heroModel->GetLead();
    for (Hero& hero : Global::heroModel->heroList) {
        // The lead is told by address, so it must be the element of heroList itself. Undriven, it
        // still attacks at its own speed; driven, a speed of 320 counts as 500 while 800 stays
        // 800.
        if (&hero == &lead && (isPress || isAuto))
            advance(hero, std::max(hero.speedLevel(), DrivenSpeed),
                    isAuto ? AttackType::Auto : AttackType::Click);
        else
            advance(hero, hero.speedLevel(), AttackType::Auto);
    }
}

void Battle::bossHurt(Define::AttackInfo info) {
    Boss& boss = CurrentBoss();
    // Several heroes may strike in one step; hits after the killing one do nothing and earn
    // nothing.
    if (boss.isDead())
        return;

    info.num = boss.Soften(std::move(info.num));
    if (boss.dodge >= 1 && Util::HundredRand() < boss.dodge)
        Miss(info, AttackType::Dodge, AttackSubType::Dodge);
    // Checked after the dodge, so a hit that meets both is shown as Wudi.
    if (boss.wudiDeltaTime > 0)
        Miss(info, AttackType::Wudi, AttackSubType::Wudi);
    // Told before the health changes, and of misses too, so that they can be drawn.
    if (observer)
        observer->OnBossHurt(info);
    if (info.num.Sign() <= 0)
        return;

    boss.hp2 -= info.num;
    if (boss.isDead()) {
        boss.hp2 = 0;
        boss.isKillPending = true;
    }
    // Pays for the full hit, even past the health left: 100 damage to a boss with 30 pays 100.
    Dispatcher::Instance().BroadEvent(NoticeType::AddMoney,
                                      info.type == AttackType::LiuXue ? info.baseNum : info.num);
}

void Battle::Tick(float elapsed) {
    Boss& boss = CurrentBoss();
    // Time runs down only here, so FixedUpdate sees an expired limit on the following step.
    boss.timeline -= elapsed;
    std::vector<Hero>& heroes = Global::heroModel->heroList;
    for (Hero& hero : heroes) {
        for (auto& [id, skill] : hero.equipSkills)
            skill->Update(elapsed);
    }
    UpdateEffects(boss.bossDebufs, elapsed);
    for (Hero& hero : heroes)
        UpdateEffects(hero.heroBuffs, elapsed);
}

void Battle::BossDead() {
    const UserModel& user = *Global::userModel;
    BossModel& model = *Global::bossModel;
    Boss& boss = CurrentBoss();
    // Cleared before the rewards, so that a save made in the countdown does not count as an unpaid
    // kill.
    boss.isKillPending = false;
    // The frontier must move before NextBoss, which falls back to it. Beating frontier boss 3
    // opens 4, which can then be chosen; in the other order the choice would return to 3.
    if (model.IsFightingFrontier()) {
        model.NextProcess(user.isShowAutoSellInfo);
        Util::SendRankInfo();
    }
    if (user.isAutoNextBoss)
        model.NextBoss();
    Global::bagModel->PickDrops(model.BossDrop(boss, 1), user.isShowAutoSellInfo);
    bossFlushTime += Define::BossReflushTime;

    const int32_t fightSeconds = std::max(1, Saturate<int32_t>(boss.maxTimeLine - boss.timeline));
    DropSkillStones(Define::ResourceType::JiNengShangXianShi, "技能上限石", fightSeconds);
    DropSkillStones(Define::ResourceType::JiNengZhuanHuanShi, "技能转换石", fightSeconds);
    if (observer)
        observer->OnBossDead();
}

Outcome Battle::CanChooseNextBoss() {
    const BossModel& model = *Global::bossModel;
    // In the top round the chosen boss must lie below the frontier; in earlier rounds the next is
    // always open.
    const bool isOpen =
        model.curChooseBossID < model.processBossID || Global::userModel->curRound < Global::userModel->round;
    return isOpen ? Outcome::Ok() : Outcome::Refused();
}

Outcome Battle::ChooseNextBoss() {
    if (Outcome check = CanChooseNextBoss(); !check)
        return check;
    // An id past the last boss is allowed: ChangeBoss turns it into the first boss of the next
    // round.
    SwitchBoss(Global::userModel->curRound, Global::bossModel->curChooseBossID + 1);
    return Outcome::Ok();
}

Outcome Battle::Challenge(int32_t round, int32_t bossID) {
    if (!Global::bossModel->IsOpen(round, bossID))
        return Outcome::Refused();
    Dispatcher::Instance().BroadEvent(NoticeType::SwitchRound, Define::SwitchRound{round, bossID});
    return Outcome::Ok();
}

void Battle::SwitchBoss(int32_t round, int32_t bossID) {
    // A kill that no step has found yet belongs to the round that it was made in.
    if (CurrentBoss().isDead() && bossFlushTime <= 0)
        BossDead();

    BossModel& model = *Global::bossModel;
    // The round goes first, because ChangeBoss reads it to decide whether to roll over.
    model.ChangeRound(round);
    model.ChangeBoss(bossID);
    // During a countdown only the choice changes, and FixedUpdate spawns it when the wait ends.
    if (!CurrentBoss().isDead())
        LoadBoss(model.curChooseBossID);
}

void Battle::LoadBoss(int32_t bossID) {
    Global::bossModel->curBossInfo = Global::bossModel->NewBoss(bossID, Global::userModel->curRound);
    if (observer)
        observer->OnBossLoaded();
}
