/*
 * Keeps the store of boss refreshes and prices their use and the raising of its cap.
 * CalculateTimes turns elapsed time into stored times; the other functions read the count as it
 * stands, so it has to run before them for the count to be current. DiamondPay charges if the
 * store is below the cap, then hands over to ReflushBoss, which takes one time, aims the skill
 * filter and broadcasts the round switch. The state they share is in Global::userModel and
 * Global::bossModel.
 */
#include "battle/BossRefresh.h"

#include "battle/BossModel.h"
#include "core/Dispatcher.h"
#include "core/Global.h"
#include "core/Random.h"
#include "core/Saturate.h"
#include "core/Tables.h"
#include "core/TimeManager.h"
#include "core/UserModel.h"

#include <algorithm>

namespace BossRefresh {
namespace {

constexpr int32_t FirstExpandRound = 10;
constexpr int32_t ExpandCostStep = 20'000;

/// Points the filter at the chosen boss, unless it is already taking turns between that boss's halves.
void AimFilter(BossModel& model, int32_t round) {
    SkillFilter& filter = model.skillFilter;
    // A filter that excludes nothing is drawn again even for the same boss and round.
    if (!filter.excludeSkills.empty() && filter.round == round && filter.id == model.curChooseBossID)
        return;

    // During the respawn countdown the chosen boss need not be the one that has just fallen.
    const Boss boss = model.curBossInfo->isDead() ? model.NewBoss() : *model.curBossInfo;
    std::vector<int32_t> ids;
    for (const SkillModelItem& skill : boss.bossSkills)
        ids.push_back(skill.id);
    // The half rounds down: of five skills, two are to be excluded and three included.
    const std::vector<int32_t> dropped = Util::RandomChoose(ids, static_cast<int>(ids.size() / 2));

    filter.Clean();
    filter.round = round;
    filter.id = model.curChooseBossID;
    for (const int32_t id : ids)
        (Contains(dropped, id) ? filter.excludeSkills : filter.includeSkills).push_back(id);
}

} // namespace

int64_t ColdDown() {
    const int64_t percentOff = std::min(Global::bossSkillReflushTime.Get(), Define::MaxReflushBossSkillTime);
    // Multiplies before dividing because these are whole numbers: with 25 percent off, 75 / 100 on
    // its own would be 0.
    return Define::ReflushWorldColdDown * GameTime::Minute * (100 - percentOff) / 100;
}

int32_t Cap() {
    return SaturatingAdd(Global::userModel->expandBossReflushTimes, Define::BaseExpandBossReflushTimes);
}

bool IsFull() {
    return Global::userModel->normalReflushWorldTimes >= Cap();
}

void CalculateTimes() {
    UserModel& user = *Global::userModel;
    const int64_t overdue = TimeManager::WebTime - user.nextAddReflushWorldTimes;
    if (overdue <= 0)
        return;
    // The deadline that has passed is worth one time itself, hence the + 1. With a cooldown of 600
    // s and 1300 s overdue, 2 + 1 times come back.
    const int64_t times = user.normalReflushWorldTimes + overdue / ColdDown() + 1;
    user.normalReflushWorldTimes = std::min(Cap(), Saturate<int32_t>(times));
    // IsFull has to see the count stored just above. Below the cap the leftover shortens the next
    // wait, here by 100 s to 500 s; a full store waits a whole cooldown.
    user.nextAddReflushWorldTimes = TimeManager::WebTime + ColdDown() - (IsFull() ? 0 : overdue % ColdDown());
}

Outcome CanRefresh() {
    if (Global::userModel->normalReflushWorldTimes < 1)
        return Outcome::Refused("对不起,当前没有次数了~");
    return Outcome::Ok();
}

Outcome DiamondPay() {
    if (Outcome check = CanRefresh(); !check)
        return check;
    // Tested before ReflushBoss takes a time, since after that a store exactly at its cap would no
    // longer count as full.
    if (!IsFull()) {
        if (!Global::userModel->IsDiamondEnough(Define::ReflushBossCost))
            return Outcome::Refused("钻石不足，无法刷新Boss技能哦");
        Global::userModel->addDiamond(-Define::ReflushBossCost);
    }
    return ReflushBoss();
}

Outcome ReflushBoss() {
    UserModel& user = *Global::userModel;
    user.normalReflushWorldTimes = std::max(user.normalReflushWorldTimes, 1) - 1;
    user.dailyFlushBossTimes = SaturatingAdd(user.dailyFlushBossTimes, 1);
    user.totalBossReflushTimes = SaturatingAdd(user.totalBossReflushTimes, 1);
    if (TimeManager::WebTime > user.nextAddReflushWorldTimes)
        user.nextAddReflushWorldTimes = TimeManager::WebTime + ColdDown();

    BossModel& model = *Global::bossModel;
    // Taken before the broadcast, so that recordSkills is read for the same round and boss that
    // the event named.
    const Define::SwitchRound chosen{user.curRound, model.curChooseBossID};
    AimFilter(model, chosen.round);
    user.bossSkillSeed.clear();
    Global::roundBossSkills.clear();
    Dispatcher::Instance().BroadEvent(Define::NoticeType::SwitchRound, chosen);
    model.skillFilter.recordSkills =
        model.GetBossSkills(chosen.round, static_cast<Define::BossID>(chosen.bossID));
    return Outcome::Ok("魔王们的技能已经刷新");
}

bool IsExpandOffered() {
    return Global::userModel->round >= FirstExpandRound && CanExpand();
}

Decimal ExpandCost() {
    // The first expansion costs 20,000 and the third 60,000. The count is widened to 64 bits
    // before the sum and the product.
    return Decimal(ExpandCostStep * (int64_t{Global::userModel->expandBossReflushTimes} + 1));
}

Outcome CanExpand() {
    if (Global::userModel->expandBossReflushTimes >= Define::MaxExpandBossReflushTimes)
        return Outcome::Refused("对不起,当前刷新次数已经达到最大");
    return Outcome::Ok();
}

Outcome Expand() {
    if (Outcome check = CanExpand(); !check)
        return check;
    UserModel& user = *Global::userModel;
    if (!user.IsDiamondEnough(ExpandCost()))
        return Outcome::Refused("对不起,钻石不够");
    // Charged before the count rises, because ExpandCost reads that count.
    user.addDiamond(-ExpandCost());
    ++user.expandBossReflushTimes;
    return Outcome::Ok();
}

} // namespace BossRefresh
