/*
 * Changes the profile's currencies, checks whether its state is sound and hands its fields to an
 * archive. Money and diamonds exist twice: the add methods change the live money2 and diamond2,
 * while money2Store and diamond are the stored forms. StoreLiveValues brings the stored forms up
 * to date, and RestoreLiveValues overwrites the live ones from them, so calling the latter too
 * early loses recent changes.
 */
#include "core/UserModel.h"

#include "core/Dispatcher.h"
#include "core/Formulas.h"
#include "core/Require.h"
#include "core/Saturate.h"
#include "core/Text.h"

#include <algorithm>

namespace {

// Far beyond any play, and low enough that a boss's level fits 32 bits.
constexpr int32_t MaxRound = 1'000'000;

// Both ends count as inside. A float that is not a number is refused, because its comparisons are
// false.
template <class T>
bool IsWithin(T value, T lowest, T highest) {
    return lowest <= value && value <= highest;
}

} // namespace

// Both ways start with an explicit zero, so the record has an entry for each before anything has
// dropped.
UserModel::DropRecord UserModel::NoDrops() {
    return {{Define::DropWay::BossDead, 0}, {Define::DropWay::Research, 0}};
}

// Built from the list in Define, so a quality added there starts as true here too.
std::map<Define::QualityType, bool> UserModel::EveryQuality() {
    std::map<Define::QualityType, bool> kept;
    for (const Define::QualityType quality : Define::QualityTypes)
        kept[quality] = true;
    return kept;
}

// The amount changes before the event goes out, so a listener that reads money2 finds the new
// value. A silent change skips only the event.
void UserModel::addMoney(const BigInt& num, bool isSilent) {
    money2 += num;
    if (!isSilent)
        Dispatcher::Instance().BroadEvent(Define::NoticeType::MoneyChange);
}

void UserModel::addMoney(Decimal num, bool isSilent) {
    addMoney(num.ToBigInt(), isSilent);
}

// The multiple is a percentage on top of the damage itself: at 50 the ratio is 150 to 100, and
// damage of 200 earns 300. The sum is made in 64 bits so that a large multiple cannot overflow it.
// Scaling works on a copy, as the damage belongs to the caller.
void UserModel::EarnForDamage(const BigInt& damage) {
    addMoney(BigInt(damage).Scale(int64_t{100} + Util::GetGoldMuiltiple(), 100), false);
}

// A negative amount is spending: -30 takes 30 from diamond2 and adds 30 to consumeDiamond2, while
// income leaves that counter alone. The event carries the signed change, not the new balance.
void UserModel::addDiamond(Decimal num) {
    if (num < 0)
        Text::AddToCounter(consumeDiamond2, (-num).ToInt64());
    diamond2 += num;
    Dispatcher::Instance().BroadEvent(Define::NoticeType::DiamondChange, num);
}

// Text that is no number, or one beyond 32 bits, gives 0.
int32_t UserModel::TaiTanShi() const {
    return Text::ParseInt32(taiTanShiNum).value_or(0);
}

// Returns the present number and leaves the next one behind: at 7 it gives 7 and keeps 8. At the
// upper limit the counter stays where it is instead of overflowing.
int32_t UserModel::getHeroUniqID() {
    return std::exchange(heroUniqID, SaturatingAdd(heroUniqID, 1));
}

// Call this before the stored forms are checked or written, or they still show the amounts of the
// previous call.
void UserModel::StoreLiveValues() {
    money2Store = money2.ToString();
    diamond = diamond2.Get();
}

void UserModel::RestoreLiveValues() {
    // Stored text that does not parse gives no money instead of an exception.
    money2 = BigInt::Parse(money2Store).value_or(0);
    diamond2 = diamond;
}

// Changes nothing and throws at the first check that fails, so the message names one fault even
// when there are several.
void UserModel::Validate() const {
    // A first run saves only once it has made the character.
    Require(!isFirstPlay, "the profile has no character");
    // The highest round bounds the current one: with round at 5, curRound may be 0 to 5.
    Require(IsWithin(round, 0, MaxRound) && IsWithin(curRound, 0, round),
            "the profile is in an impossible round");
    // The smallest count is negative exactly when at least one of them is, so one comparison
    // covers them all. std::min over a list needs a single type, so a count of another type has to
    // be checked separately.
    Require(std::min({expandBagTimes, expandBossReflushTimes, dailyRewardStep, todayTreatureTimes,
                      todayMinerDiamond, normalReflushWorldTimes, freeAutoAttackTimes, freeDoubleAttackTimes,
                      dailyFlushBossTimes, totalBossReflushTimes, adNum, playTotalTime, jrt, tjr}) >= 0,
            "the profile has a negative count");
    for (const DropRecord* record : {&jiNengShangXianShiRecord, &jiNengShangZhuanHuanShiRecord})
        for (const auto& [way, drops] : *record)
            Require(drops >= 0, "the profile has a negative count");
    // A text that is no number counts as 0, as it always has.
    const auto isNegative = [](const std::string& count) { return Text::ParseInt64(count).value_or(0) < 0; };
    // This reads the stored diamond, not diamond2, so StoreLiveValues has to run first for the
    // live balance to be judged.
    Require(diamond >= 0 && !isNegative(taiTanShiNum), "the profile has a negative currency");
    // These counters are kept as digits in text, so they are parsed one by one and cannot join the
    // std::min above.
    for (const std::string* counter :
         {&consumeDiamond2, &consumeQiangHuaShi2, &consumeShuaXinQuan2, &consumeJiNengShangXianShi2,
          &consumeJiNengZhuanHuanShi2, &consumeTaiTanShi, &shendianResetTimes, &maxAttack})
        Require(!isNegative(*counter), "the profile has a negative count");
    // The map key repeats what the blessing says of itself, and the two must agree. Each entry has
    // to hold a blessing, because it is dereferenced here.
    for (const auto& [type, blessing] : zhufu)
        Require(blessing->Type() == type, "a blessing is in the place of another");

    using namespace Define;
    // Each setting must lie between two named enumerators, so the check depends on their order. An
    // enumerator added after the upper one is refused until the bound here moves with it.
    Require(IsWithin(upgradeBtnType, UpgradeBtnType::Single, UpgradeBtnType::MAX) &&
                IsWithin(fightHeroOrder, HeroOrderType::Order, HeroOrderType::Skill) &&
                IsWithin(bagOrderType, BagOrderType::OrderID, BagOrderType::Skill) &&
                IsWithin(chooseRankType, RankType::XinRenWang, RankType::DengJiBang) &&
                IsWithin(settingHidenHurtUnit, ChinaNumberUnit::Normal, ChinaNumberUnit::Liang),
            "the profile has an unknown setting");
    // Beyond these the screen could not be used, not even to set them back.
    Require(IsWithin(upScreenPos, 0.0f, 1.0f) && IsWithin(downScreenPos, 0.0f, 1.0f) &&
                IsWithin(dialogScale, 0.25f, 2.0f),
            "the screen settings are out of range");
}

// The string names a field to the archive independently of the C++ member, so a member can be
// renamed while its string stays. A new member has to be added here, or it never reaches the
// archive.
void UserModel::Serialize(Archive& archive) {
    archive.Field("isFirstPlay", isFirstPlay);
    archive.Field("UID", UID);
    archive.Field("money", money);
    // The text form and the live number are both handed over, as are diamond and diamond2 below.
    // When they differ, RestoreLiveValues lets the stored form win.
    archive.Field("money2Store", money2Store);
    archive.Field("money2", money2);
    archive.Field("diamond", diamond);
    archive.Field("diamond2", diamond2);
    archive.Field("adNum", adNum);
    archive.Field("adGetDiamondNum", adGetDiamondNum);
    archive.Field("consumeDiamond", consumeDiamond);
    archive.Field("consumeQiangHuaShi", consumeQiangHuaShi);
    archive.Field("consumeShuaXinQuan", consumeShuaXinQuan);
    archive.Field("consumeJiNengShangXianShi", consumeJiNengShangXianShi);
    archive.Field("consumeJiNengZhuanHuanShi", consumeJiNengZhuanHuanShi);
    // Text digits, unlike a plain number, and the counter that addDiamond raises on spending. It
    // does not touch consumeDiamond.
    archive.Field("consumeDiamond2", consumeDiamond2);
    archive.Field("consumeQiangHuaShi2", consumeQiangHuaShi2);
    archive.Field("consumeShuaXinQuan2", consumeShuaXinQuan2);
    archive.Field("consumeJiNengShangXianShi2", consumeJiNengShangXianShi2);
    archive.Field("consumeJiNengZhuanHuanShi2", consumeJiNengZhuanHuanShi2);
    archive.Field("consumeTaiTanShi", consumeTaiTanShi);
    archive.Field("lastSaveTime", lastSaveTime);
    archive.Field("lastExitTime", lastExitTime);
    archive.Field("lastSaveTime2", lastSaveTime2);
    archive.Field("lastEnterTime", lastEnterTime);
    archive.Field("playTotalTime", playTotalTime);
    // The next number that getHeroUniqID will give out. Were it not kept, a later run could give a
    // new hero a number already in use.
    archive.Field("heroUniqID", heroUniqID);
    archive.Field("dailyRewardStep", dailyRewardStep);
    archive.Field("lastDailyRewardTime", lastDailyRewardTime);
    archive.Field("todaySellItemDiamond", todaySellItemDiamond);
    archive.Field("upgradeBtnType", upgradeBtnType);
    archive.Field("settingHidenHurtNum", settingHidenHurtNum);
    archive.Field("versionRecorder", versionRecorder);
    archive.Field("gameVersion", gameVersion);
    archive.Field("isOpenLiuHaiPing", isOpenLiuHaiPing);
    // Validate accepts 0 to 1 for both screen positions and 0.25 to 2 for dialogScale, ends
    // included.
    archive.Field("upScreenPos", upScreenPos);
    archive.Field("downScreenPos", downScreenPos);
    archive.Field("dialogScale", dialogScale);
    archive.Field("giftRecord", giftRecord);
    archive.Field("adColdDownTimeMap", adColdDownTimeMap);
    archive.Field("todayFreeVideoTimes", todayFreeVideoTimes);
    archive.Field("todayFreeVideoTimes2", todayFreeVideoTimes2);
    archive.Field("todayWatchVideoTimes", todayWatchVideoTimes);
    archive.Field("autoAttackTime", autoAttackTime);
    archive.Field("isAutoAttack", isAutoAttack);
    archive.Field("doubleAttackTime", doubleAttackTime);
    archive.Field("isDoubleAttack", isDoubleAttack);
    archive.Field("jrt", jrt);
    archive.Field("jrt2", jrt2);
    archive.Field("tjr", tjr);
    archive.Field("bagOrderType", bagOrderType);
    archive.Field("bagOrderWordID", bagOrderWordID);
    archive.Field("bagOrderSkillID", bagOrderSkillID);
    archive.Field("settingHidenHurtUnit", settingHidenHurtUnit);
    archive.Field("nextAddReflushWorldTimes", nextAddReflushWorldTimes);
    archive.Field("settingQuality", settingQuality);
    archive.Field("lastTreasureTime", lastTreasureTime);
    archive.Field("todayTreatureTimes", todayTreatureTimes);
    archive.Field("round", round);
    archive.Field("curRound", curRound);
    archive.Field("lastLeadUpAttackDateTime", lastLeadUpAttackDateTime);
    archive.Field("todayMinerDiamond", todayMinerDiamond);
    archive.Field("totalMinerDiamond", totalMinerDiamond);
    archive.Field("isVIP", isVIP);
    archive.Field("freeDoubleAttackTimes", freeDoubleAttackTimes);
    archive.Field("freeAutoAttackTimes", freeAutoAttackTimes);
    archive.Field("normalReflushWorldTimes", normalReflushWorldTimes);
    archive.Field("totalBossReflushTimes", totalBossReflushTimes);
    archive.Field("jiNengShangXianShiRecord", jiNengShangXianShiRecord);
    archive.Field("jiNengShangZhuanHuanShiRecord", jiNengShangZhuanHuanShiRecord);
    archive.Field("zhufu", zhufu);
    // Kept as text; TaiTanShi gives it as a number.
    archive.Field("taiTanShiNum", taiTanShiNum);
    archive.Field("bossSkillSeed", bossSkillSeed);
    archive.Field("version110init", version110init);
    archive.Field("version114init", version114init);
    archive.Field("version120init", version120init);
    archive.Field("version123init", version123init);
    archive.Field("version135init", version135init);
    archive.Field("version136init", version136init);
    archive.Field("isCompass", isCompass);
    archive.Field("isShowEquipBaseProp", isShowEquipBaseProp);
    archive.Field("isShowHeroBaseProp", isShowHeroBaseProp);
    archive.Field("isShowHurtPerSecond", isShowHurtPerSecond);
    archive.Field("isShowAutoSellInfo", isShowAutoSellInfo);
    archive.Field("MaxFloatHurtGrid", MaxFloatHurtGrid);
    archive.Field("treasureRandomReward", treasureRandomReward);
    archive.Field("createTime", createTime);
    archive.Field("expandBagTimes", expandBagTimes);
    archive.Field("expandBossReflushTimes", expandBossReflushTimes);
    archive.Field("fightHeroOrder", fightHeroOrder);
    archive.Field("soundMusicVolume", soundMusicVolume);
    archive.Field("soundEffectVolume", soundEffectVolume);
    archive.Field("isHideBackground", isHideBackground);
    archive.Field("isAutoNextBoss", isAutoNextBoss);
    archive.Field("isShowRongLianXiaoFei", isShowRongLianXiaoFei);
    archive.Field("isShowJingLianXiaoFei", isShowJingLianXiaoFei);
    archive.Field("isShowEquipWidget", isShowEquipWidget);
    archive.Field("isShowPropArrow", isShowPropArrow);
    archive.Field("isShowEquipOrder", isShowEquipOrder);
    archive.Field("isShowHeroOrder", isShowHeroOrder);
    archive.Field("dm", dm);
    archive.Field("dailyFlushBossTimes", dailyFlushBossTimes);
    archive.Field("maxAttack", maxAttack);
    archive.Field("shendianResetTimes", shendianResetTimes);
    archive.Field("chooseRankType", chooseRankType);
    archive.Field("zbbd", zbbd);
    archive.Field("chooseBossScrollPos", chooseBossScrollPos);
    archive.Field("assistEndTime", assistEndTime);
    archive.Field("nextCallAssistTime", nextCallAssistTime);
    archive.Field("tmpAssistInfo", tmpAssistInfo);
}
