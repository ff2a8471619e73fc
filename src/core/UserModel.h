#pragma once

#include "core/AssistInfo.h"
#include "core/Define.h"
#include "core/GameTime.h"
#include "core/ZhuFu.h"
#include "platform/Masked.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

/// The player's profile: identity, currencies, progress, timers and settings. Saved under "user".
class UserModel {
public:
    /// The skill stones of one kind that each way has dropped today.
    using DropRecord = std::map<Define::DropWay, int32_t>;

    static DropRecord NoDrops();

    /// A negative amount spends; the caller has checked the balance.
    void addMoney(const BigInt& num, bool isSilent);
    void addMoney(Decimal num, bool isSilent);
    /// Pays for a hit, with the party's gold bonus.
    void EarnForDamage(const BigInt& damage);

    /// A negative amount spends; the caller has checked IsDiamondEnough.
    void addDiamond(Decimal num);
    bool IsDiamondEnough(Decimal cost) const { return diamond2.Get() >= cost; }

    int32_t TaiTanShi() const;
    int32_t getHeroUniqID();

    /// Brings the mirrors up to date for a save. Gold changes on every hit, so its text is made only here.
    void StoreLiveValues();
    void RestoreLiveValues();

    void Serialize(Archive& archive);
    /// Throws std::runtime_error for a loaded profile that could not be played.
    void Validate() const;

    // Identity.
    bool isFirstPlay = true;
    std::string UID;
    int32_t createTime = 0;      // Unix time
    std::string versionRecorder; // the app version of the last start
    int32_t gameVersion = 0;
    int32_t heroUniqID = 0;              // the next hero id
    bool isVIP = false;                  // is rewarded without watching videos
    std::string dm;                      // MD5 of the game data
    std::vector<std::string> giftRecord; // the codes redeemed, in upper case

    // Currencies. A save trusts the plain mirrors, and the main scene rebuilds the live values from them.
    BigInt money2;
    std::string money2Store = "0"; // mirror of money2
    Masked<Decimal> diamond2;
    Decimal diamond;                // mirror of diamond2
    std::string taiTanShiNum = "0"; // Titan stones

    // Progress.
    int32_t round = 0;                        // the highest round reached
    int32_t curRound = 0;                     // the round being fought
    std::map<int32_t, int32_t> bossSkillSeed; // by round
    ZhuFuTable zhufu = NewBlessings();
    int32_t expandBagTimes = 0;
    int32_t expandBossReflushTimes = 0;
    std::string maxAttack = "0";
    std::map<int32_t, std::map<Define::WordQualify, int32_t>> zbbd; // refine pity, by locked words

    // Set afresh each day.
    Masked<int32_t> todayFreeVideoTimes2; // free video rewards left
    int32_t todayWatchVideoTimes = 0;     // videos left
    int32_t freeAutoAttackTimes = 0;
    int32_t freeDoubleAttackTimes = 0;
    int32_t todayTreatureTimes = 0; // chests taken
    int32_t todayMinerDiamond = 0;
    int32_t dailyFlushBossTimes = 0;
    DropRecord jiNengShangXianShiRecord = NoDrops();
    DropRecord jiNengShangZhuanHuanShiRecord = NoDrops();

    // Timers, all on the network clock.
    GameTime lastSaveTime2; // an absence counts from here
    GameTime lastEnterTime; // a different date means a new day
    GameTime lastDailyRewardTime;
    int32_t dailyRewardStep = 0; // the next sign-in day
    GameTime lastTreasureTime;
    int32_t treasureRandomReward = 0;              // rolled for the next chest, or 0
    std::map<int32_t, GameTime> adColdDownTimeMap; // when each shop good is ready again
    GameTime autoAttackTime;                       // when it ends
    bool isAutoAttack = false;
    GameTime doubleAttackTime; // when it ends
    bool isDoubleAttack = false;
    GameTime nextAddReflushWorldTimes;
    int32_t normalReflushWorldTimes = 0; // stored boss-skill refreshes
    GameTime assistEndTime;
    GameTime nextCallAssistTime;
    std::optional<AssistInfo> tmpAssistInfo;

    // Statistics. Those kept as text hold the digits of a 64-bit count.
    int32_t playTotalTime = 0; // seconds
    int32_t adNum = 0;
    Decimal totalMinerDiamond;
    int32_t totalBossReflushTimes = 0;
    std::string shendianResetTimes = "0";
    int32_t jrt = 0;  // refines since the last cloud upload
    int32_t jrt2 = 0; // refines that trigger the next one
    int32_t tjr = 0;  // refines in all
    std::string consumeDiamond2 = "0";
    std::string consumeQiangHuaShi2 = "0";
    std::string consumeShuaXinQuan2 = "0";
    std::string consumeJiNengShangXianShi2 = "0";
    std::string consumeJiNengZhuanHuanShi2 = "0";
    std::string consumeTaiTanShi = "0";

    // Settings.
    Define::UpgradeBtnType upgradeBtnType = Define::UpgradeBtnType::Single;
    Define::HeroOrderType fightHeroOrder = Define::HeroOrderType::Attack;
    Define::BagOrderType bagOrderType = Define::BagOrderType::Attack;
    Define::WordID bagOrderWordID{};
    Define::SkillID bagOrderSkillID{};
    Define::RankType chooseRankType = Define::RankType::XinRenWang;
    float chooseBossScrollPos = 1;                                       // 1 is the top
    std::map<Define::QualityType, bool> settingQuality = EveryQuality(); // which finds are kept
    int32_t settingHidenHurtNum = 0;                                     // smaller hits show no number
    Define::ChinaNumberUnit settingHidenHurtUnit = Define::ChinaNumberUnit::Normal;
    int32_t MaxFloatHurtGrid = Define::DefaultMaxFloatHurtGrid; // heroes whose hits show
    float upScreenPos = 0;                                      // in units of Define::MaxScreenValue
    float downScreenPos = 0;
    float dialogScale = 0.9f;
    float soundMusicVolume = 0.7f;
    float soundEffectVolume = 0.7f;
    bool isAutoNextBoss = false;
    bool isHideBackground = false;
    bool isShowEquipBaseProp = false;
    bool isShowHeroBaseProp = false;
    bool isShowHurtPerSecond = false;
    bool isShowAutoSellInfo = true;
    bool isShowRongLianXiaoFei = true;
    bool isShowJingLianXiaoFei = true;
    bool isShowEquipWidget = false;
    bool isShowPropArrow = true;
    bool isShowEquipOrder = false;
    bool isShowHeroOrder = false;

    // Which repairs of older saves have run.
    bool version110init = false;
    bool version114init = false;
    bool version120init = false;
    bool version123init = false;
    bool version135init = false;
    bool version136init = false;

    // Left from older versions, and kept so that saves keep their shape.
    Decimal money; // the gold of saves before 1.1.0
    int32_t adGetDiamondNum = 0;
    int64_t consumeDiamond = 0;
    int64_t consumeQiangHuaShi = 0;
    int64_t consumeShuaXinQuan = 0;
    int64_t consumeJiNengShangXianShi = 0;
    int64_t consumeJiNengZhuanHuanShi = 0;
    int64_t lastSaveTime = 0;
    int64_t lastExitTime = 0;
    int32_t todaySellItemDiamond = 0;
    int32_t todayFreeVideoTimes = 0;
    GameTime lastLeadUpAttackDateTime;
    bool isOpenLiuHaiPing = false;
    bool isCompass = false;

private:
    static std::map<Define::QualityType, bool> EveryQuality();
};
