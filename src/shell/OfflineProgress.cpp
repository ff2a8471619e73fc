/*
 * Turns the seconds since lastSaveTime2 into rewards by estimate instead of running the battle.
 * offlineHandle samples the party's damage once, lets AdvanceBosses move the current boss on,
 * farms the boss it stops at, adds gold and item searches, and collects the results in one Haul.
 * KeepOrSell sorts the equipment found into the bag or into stones, Pay credits the remaining
 * sums, and Describe words the same Haul for the screen. The current boss must exist, and the
 * order of the steps matters because they share the bag, the boss and the day's counters.
 */
#include "shell/OfflineProgress.h"

#include "battle/BossModel.h"
#include "battle/IBossSkill.h"
#include "core/API.h"
#include "core/Dispatcher.h"
#include "core/Format.h"
#include "core/Formulas.h"
#include "core/Global.h"
#include "core/Random.h"
#include "core/Saturate.h"
#include "core/Tables.h"
#include "core/TimeManager.h"
#include "core/UserModel.h"
#include "core/WebRequest.h"
#include "equipment/BagModel.h"
#include "heroes/HeroModel.h"
#include "platform/Machine.h"
#include "platform/Markup.h"
#include "shell/MainScreen.h"
#include "shell/NewDay.h"

#include <ranges>

namespace {

using Define::DropWay;
using Define::ResourceType;

constexpr int32_t ShortestAdvance = 61; // seconds away before bosses fall
constexpr int32_t MaxAdvancedRounds = 10;
constexpr int32_t FullSuit = Define::MaxHeroEquipmentNum;
constexpr int32_t BurnPerMille = 3;           // of a boss's hit points, each second
constexpr float PoisonThatStopsHealing = 200; // percent, over the whole party

/// The party, boiled down to what an absence needs of it.
struct PartyRate {
    BigInt dps;
    int32_t rongYanSuitCount = 0; // heroes in the full lava set
    int64_t poison = 0;           // the sum of their poison words
};

/// What an absence brought.
struct Haul {
    void addEquipToMap(std::vector<Equipment> items) {
        for (Equipment& item : items)
            found[item.qualityLevel].push_back(std::move(item));
    }

    BigInt gold;
    Decimal leadAttack;
    int32_t bossesKilled = 0;
    // Sorted by quality, which lets KeepOrSell start with the highest simply by walking backwards.
    std::map<Define::QualityType, std::vector<Equipment>> found;
    std::vector<Equipment> kept;
    // Stones from set drops and from equipment that was not kept. They are held apart from the
    // stones found by searching so that Describe can report each source; Pay credits both.
    int64_t soldQiangHuaShi = 0;
    int64_t foundQiangHuaShi = 0;
    int32_t shuaXinQuan = 0;
    int32_t shangXianShi = 0;
    int32_t zhuanHuanShi = 0;
    int32_t taiTanShi = 0;
    int32_t minerDiamond = 0;
};

/// One sampled hit of each hero stands for all of its hits.
PartyRate SampleParty() {
    PartyRate party;
    for (Hero& hero : Global::heroModel->heroList) {
        // Must precede the reads below, so that set count, speed and damage come from the hero's
        // present state.
        hero.Recalculate();
        if (ValueOrZero(hero.suitCount, static_cast<int32_t>(Define::SuitID::RongYanSuit)) == FullSuit)
            ++party.rongYanSuitCount;
        for (const auto& [slot, item] : hero.equipments)
            party.poison += item.WordValue(Define::WordID::JuDu);

        const float interval = Util::QueryAttackInterval(hero.speedLevel());
        Define::AttackInfo hit = hero.Attack(Define::AttackType::Auto);
        BigInt& damage = hit.type == Define::AttackType::LiuXue ? hit.baseNum : hit.num;
        // Works in thousandths to keep fractions of a hit: an interval of 0.5 seconds gives 2000,
        // so the hit counts twice.
        party.dps += damage.Scale(Saturate<int32_t>(1 / interval * 1000), 1000);
    }
    return party;
}

/// Only whole hits in a second count, so a lead slower than one a second deals nothing.
BigInt LeadDamagePerSecond(const Boss& boss) {
    Hero& lead = Global::heroModel->GetLead();
    const int32_t speed = lead.speedLevel();
    // The reduction is a percentage of the speed itself: speed 200 with a reduction of 25 leaves
    // 150.
    const double slowed = speed + boss.Reduction(Define::PropType::SpeedLevel) * speed * -0.01;
    const float interval = Util::QueryAttackInterval(Saturate<int32_t>(slowed));
    // An interval of 0.4 seconds would be 2.5 hits and counts as 2, unlike in SampleParty, where
    // the fraction is kept.
    return boss.Soften(lead.Attack(Define::AttackType::Auto).num) * Saturate<int32_t>(1 / interval);
}

// Searches from the back, so the last healing skill wins if there are several; null means the boss
// has none. The pointer goes into boss.bossSkills and holds only while that list is unchanged.
SkillModelItem* HealingOf(Boss& boss) {
    for (SkillModelItem& skill : boss.bossSkills | std::views::reverse)
        if (Define::BossSkillID{skill.id} == Define::BossSkillID::HpRecovery)
            return &skill;
    return nullptr;
}

/// The lead and the lava burn fight a copy of the boss's hit points, which uses up `remaining` seconds.
bool Beats(Boss& boss, const PartyRate& party, int32_t& remaining) {
    BigInt hp = boss.hp2;
    SkillModelItem* const healing = HealingOf(boss);
    // Poison shrinks the step in proportion: 50 leaves 0.75 of it, and 200 or more leaves 0.
    const float healingStep = 1 - std::min(1.0f, static_cast<float>(party.poison) / PoisonThatStopsHealing);
    const BigInt rate = LeadDamagePerSecond(boss);
    // Ten percent for each hero in a full set: three give 30, and the cap is reached at ten.
    const int32_t burnPercent = std::min(100, 10 * party.rongYanSuitCount);

    BigInt burn;
    // Each pass is one second, for at most the boss's own time limit. With 1000 hit points, a rate
    // of 300 and no burn, the boss falls in the fourth pass and `remaining` drops by 4.
    for (auto timeline = Saturate<int32_t>(boss.timeline); timeline > 0; --timeline) {
        hp -= rate;
        if (burnPercent > 0) {
            // The burn is taken from what the lead's hit has left. With 1,000,000 left and two
            // heroes in full sets, 3 per mille is 3000, and 20 percent of that is 600.
            burn = hp;
            hp -= burn.Scale(BurnPerMille, 1000).Scale(burnPercent, 100);
        }
        --remaining;
        if (healing)
            IBossSkill::Of(*healing).Update(boss, *healing, healingStep);
        if (remaining < 1 || hp.Sign() <= 0)
            break;
    }
    // Looks at the hit points and not at the time, so a kill in the very last second still counts.
    return hp.Sign() <= 0;
}

/// Returns how many bosses fell.
int32_t AdvanceBosses(const PartyRate& party, int32_t seconds) {
    BossModel& bosses = *Global::bossModel;
    int32_t killed = 0;
    // Beats stands last because it spends seconds; it must not run once the time or the kill limit
    // is used up. With 20 bosses the limit is 200 kills. `seconds` is a local copy, so farming and
    // gold are still reckoned over the whole absence.
    while (seconds > 0 && killed < bosses.bossCount * MaxAdvancedRounds &&
           Beats(*bosses.curBossInfo, party, seconds)) {
        // Asked while the beaten boss is still the current one, so it has to come before NextBoss.
        if (bosses.IsFightingFrontier())
            bosses.NextProcess(false);
        bosses.NextBoss();
        bosses.curBossInfo = bosses.NewBoss();
        ++killed;
    }
    return killed;
}

/// The drops of beating the current boss over and over.
void FarmBoss(const BigInt& dps, int32_t seconds, Haul& haul) {
    // Also protects the division by dps below.
    if (dps.Sign() <= 0)
        return;
    const Boss& boss = *Global::bossModel->curBossInfo;
    // Whole seconds of fighting plus the wait for the next boss: 1000 hit points at 300 a second
    // count as 3 seconds before the wait is added.
    const BigInt secondsPerKill = std::max(boss.maxHP2 / dps, BigInt(0)) + Define::BossReflushTime;
    const int32_t times = (seconds / secondsPerKill).ToInt32();
    // An absence shorter than one kill ends here, which also keeps `seconds / times` from dividing
    // by zero.
    if (times == 0)
        return;

    SetDrops drops = Global::bossModel->BossDrop(boss, times);
    haul.addEquipToMap(std::move(drops.pieces));
    haul.soldQiangHuaShi = SaturatingAdd(haul.soldQiangHuaShi, drops.countedStones);
    BagModel& bag = *Global::bagModel;
    // The share of the absence that falls to each kill, up to the length of a normal fight: 3600
    // seconds and 100 kills give 36, or BaseTimeline if that is less.
    const int32_t fightSeconds = std::min(Define::BaseTimeline, seconds / times);
    for (int32_t kill = 0; kill < times; ++kill) {
        haul.shangXianShi +=
            bag.FindJiNengItem(DropWay::BossDead, ResourceType::JiNengShangXianShi, fightSeconds);
        haul.zhuanHuanShi +=
            bag.FindJiNengItem(DropWay::BossDead, ResourceType::JiNengZhuanHuanShi, fightSeconds);
    }
}

/// The damage per second of the lava sets, on a boss that has four fifths of its hit points.
BigInt handleRongYanOffline(int32_t rongYanSuitCount) {
    // For two heroes and 1,000,000 hit points: 800,000, then 30 percent is 240,000, then 3 per
    // mille is 720 a second. Each hero counts 15 percent here against 10 in Beats, so the cap is
    // reached at seven.
    BigInt damage = Global::bossModel->curBossInfo->maxHP2;
    return damage.Scale(8, 10).Scale(std::min(100, 15 * rongYanSuitCount), 100).Scale(BurnPerMille, 1000);
}

BigInt GoldFor(const PartyRate& party, int32_t seconds) {
    // Only full hundreds of the bonus count: 150 makes 2.5 and pays double, while 50 pays no
    // extra.
    const auto wholeMultiple = Saturate<int32_t>(1 + Util::GetGoldMuiltiple() * 0.01);
    return (party.dps + handleRongYanOffline(party.rongYanSuitCount)) * wholeMultiple * seconds;
}

/// The first thing that is found ends a search.
void SearchOnce(Haul& haul) {
    const auto stone = [](ResourceType type) {
        return Global::bagModel->FindJiNengItem(DropWay::Research, type, BagModel::ResearchMultiple);
    };
    const auto finds = [](auto& total, int32_t amount) {
        total += amount;
        return amount > 0;
    };
    // The `||` chain makes the order a priority: once one call finds something, the later ones are
    // not drawn at all. Equipment is looked for only when all five come back empty.
    if (finds(haul.taiTanShi, BagModel::FindTaiTanShi()) ||
        finds(haul.shangXianShi, stone(ResourceType::JiNengShangXianShi)) ||
        finds(haul.zhuanHuanShi, stone(ResourceType::JiNengZhuanHuanShi)) ||
        finds(haul.foundQiangHuaShi, BagModel::FindQiangHuaShi()) ||
        finds(haul.shuaXinQuan, BagModel::FindShuaXinQuan()))
        return;
    haul.addEquipToMap(BagModel::FindEquipment(BagModel::AnySlot));
}

/// The best finds get the free places of the bag.
void KeepOrSell(Haul& haul) {
    std::vector<Equipment>& bag = Global::bagModel->equipmentList;
    for (const auto& [quality, items] : haul.found | std::views::reverse) {
        // A quality without an entry in the settings counts as unwanted, and its items become
        // stones.
        const bool isWanted = ValueOrZero(Global::userModel->settingQuality, quality);
        for (const Equipment& item : items) {
            // The room is checked anew for each item, since the bag grows in this loop: with one
            // place free and two wanted items, the first is kept and the second recycled.
            if (isWanted && std::ssize(bag) < Util::GetBagGridCount()) {
                bag.push_back(item);
                haul.kept.push_back(item);
            } else {
                haul.soldQiangHuaShi = SaturatingAdd(haul.soldQiangHuaShi, Util::QueryQualityRecycle(item));
            }
        }
    }
}

int32_t handleMiner(int32_t offlineSecond) {
    const int64_t leftToday = int64_t{Global::maxDailyDiamond.Get()} - Global::userModel->todayMinerDiamond;
    if (leftToday <= 0)
        return 0;
    int64_t mined = 0;
    // Each miner skill draws on its own, between a hundredth and a tenth of the seconds: 3600
    // seconds bring 36 to 360. The sum is then cut to what the daily limit leaves.
    for (const Hero& hero : Global::heroModel->heroList)
        for (const SkillModelItem& skill : hero.heroSkills)
            if (Define::SkillID{skill.id} == Define::SkillID::DiamondMiner)
                mined += Util::RandomRange(offlineSecond / 100, offlineSecond / 10);
    return Saturate<int32_t>(std::min(mined, leftToday));
}

Decimal handleLeadAttack(int64_t offlineSecond) {
    // Whole intervals only; the division drops the rest.
    return Global::heroModel->GrowLeadAttack(offlineSecond / Define::AddAttackSkillInterval);
}

/// Hands over what the finds have not already put in its place.
void Pay(const Haul& haul) {
    UserModel& user = *Global::userModel;
    BagModel& bag = *Global::bagModel;
    user.addMoney(haul.gold, false);
    bag.AddResource(ResourceType::QiangHuaShi, haul.foundQiangHuaShi);
    bag.AddResource(ResourceType::QiangHuaShi, haul.soldQiangHuaShi);
    bag.AddResource(ResourceType::ShuaXinQuan, haul.shuaXinQuan);
    if (haul.minerDiamond != 0) {
        // Raises the counter that handleMiner subtracts from the daily limit, so a second absence
        // on the same day gets only the remainder.
        user.todayMinerDiamond += haul.minerDiamond;
        user.totalMinerDiamond += haul.minerDiamond;
        user.addDiamond(haul.minerDiamond);
    }
    if (haul.taiTanShi > 0)
        ShenDianUtil::AddTaiTanShi(haul.taiTanShi);
}

std::vector<std::string> Describe(const Haul& haul, int32_t seconds) {
    std::vector<std::string> lines = {
        fmt::format("离线时间: {}分钟", seconds / GameTime::Minute),
        fmt::format("获得金币: {}", Util::ToChinaNumber(haul.gold)),
        fmt::format("[{}]离线期间攻击力增加了<color=yellow>{}</color>",
                    Markup::PlainName(Global::heroModel->GetLead().name),
                    Util::ToChinaNumber(haul.leadAttack)),
    };
    // Bosses and Titan stones stay far below ten thousand, where the first unit begins.
    const auto mention = [&](fmt::format_string<std::string> pattern, int64_t amount) {
        if (amount != 0)
            lines.push_back(fmt::format(pattern, Util::ToChinaNumber(amount)));
    };
    mention("寻宝获得强化石:<color=red>{}</color>", haul.foundQiangHuaShi);
    mention("出售装备获得强化石:<color=red>{}</color>", haul.soldQiangHuaShi);
    mention("获得刷新券:<color=Purple>{}</color>", haul.shuaXinQuan);
    mention("获得技能上限石:<color=Yellow>{}</color>", haul.shangXianShi);
    mention("获得技能转换石:<color=Yellow>{}</color>", haul.zhuanHuanShi);
    mention("通关了<color=Yellow>{}</color>个魔王", haul.bossesKilled);
    mention("矿工们找到了<color=red>{}</color>钻石", haul.minerDiamond);
    mention("获得泰坦石<color=#00E1FF>{}</color>个", haul.taiTanShi);
    return lines;
}

} // namespace

int64_t SecondsAway() {
    return TimeManager::WebTime - Global::userModel->lastSaveTime2;
}

void offlineHandle(MainScreen& screen) {
    // Covers a clock that was set back as well. Nothing is paid, and lastSaveTime2 stays where it
    // is.
    if (SecondsAway() < 1)
        return;
    UserModel& user = *Global::userModel;
    // Must be read before lastSaveTime2 moves, after which the absence would be 0. The limit is
    // applied in 64 bits, so a very long absence cannot overflow the narrower type.
    const auto seconds = static_cast<int32_t>(std::min<int64_t>(SecondsAway(), Define::MaxOfflineSecond));
    // Moved at once and not by the next save, which a second resume could come before.
    const GameTime leftAt = std::exchange(user.lastSaveTime2, TimeManager::WebTime);

    const PartyRate party = SampleParty();
    Haul haul;
    if (seconds >= ShortestAdvance && user.isAutoNextBoss)
        haul.bossesKilled = AdvanceBosses(party, seconds);
    // Follows AdvanceBosses because it farms whichever boss is current by then.
    FarmBoss(party.dps, seconds, haul);
    haul.gold = GoldFor(party, seconds);
    const auto searches = Saturate<int32_t>(static_cast<float>(seconds) / Util::QueryFindInterval());
    for (int32_t search = 0; search < searches; ++search)
        SearchOnce(haul);
    // Needs the equipment from both the farming and the searches, and must come before Pay, since
    // it adds to the sold stones.
    KeepOrSell(haul);

    // After the finds, which count against the day that has ended, and before the miners.
    if (IsNewDay()) {
        handleNewDay();
        screen.ShowSignIn();
    }
    haul.minerDiamond = handleMiner(seconds);
    haul.leadAttack = handleLeadAttack(seconds);
    Pay(haul);
    Global::heroModel->RebuildBonuses();

    screen.ShowOfflineReward(Describe(haul, seconds), haul.kept);
    Dispatcher::Instance().BroadEvent(Define::NoticeType::PackageFlush);
    // Reports the old save time kept in leftAt, because lastSaveTime2 already holds the present.
    WebRequest::Call(API::OfflineTimeRequest{.uid = user.UID,
                                             .deviceID = Machine::Current().deviceID,
                                             .offlineSecond = seconds,
                                             .offlineTime = Util::DateTimeToTimestamp(leftAt)});
}
