#pragma once

#include "core/BigInt.h"
#include "core/Decimal.h"
#include "core/Enums.h"

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

/// The game's fixed vocabulary: constants, the small records that travel on the event bus, and the tables of
/// names, costs and odds. Its enumerations are in Enums.h.
namespace Define {

// The build.
inline constexpr std::string_view Version = "1.6.9";
inline constexpr int BundleVersionCode = 69;
extern const std::string_view TapTapAPPID;
extern const std::string_view AppleID;
extern const std::string_view QQGroupID;

// Saving and absence.
inline constexpr std::string_view SaveFileName = "game.save";
inline constexpr std::string_view BackUpSaveFileName = "game.save.bac";
inline constexpr int MaxOfflineSecond = 36000;
inline constexpr float OfflineRewardFactor = 1.0f;

// Heroes.
inline constexpr int LeadHeroID = 1;
inline constexpr int MaxHeroEquipmentNum = 4;
inline constexpr int MaxHeroSkillCount = 4;
inline constexpr int MaleAvatarCount = 38;
inline constexpr int FamaleAvatarCount = 36;
inline constexpr int BaseSpeed = 3;         // seconds between hits at speed 0
inline constexpr float MinInterval = 0.05f; // seconds
inline constexpr int BaseCritMuilty = 2;
inline constexpr int SkillPointLevel = 50; // levels per skill point
inline constexpr int DefaultMaxHeroSkillLevel = 10;
inline constexpr int MaxUpgradeLevel = 5000;     // levels in one purchase
inline constexpr int AddAttackSkillInterval = 5; // seconds between growths of the learning skill
inline constexpr int LeadSecondSkillRound = 20;
inline constexpr int BaseDailyMinerDiamond = 300;
inline constexpr int MaxGoldMuiltiple = 6000; // percent

// Recruiting.
inline constexpr int UpdateRecuitHero = 3600; // seconds between free refreshes
inline constexpr int RecruitHeroSlot = 6;
inline constexpr int BaseRecruitCount = 2;
inline constexpr int MaxRecruitCount = 28;

// Bosses.
inline constexpr int BossesPerRound = static_cast<int>(BossID::WeiTaSi);
inline constexpr int BaseTimeline = 300;  // seconds
inline constexpr int BossReflushTime = 3; // seconds until the next boss
inline constexpr int MaxBossSkillCount = 4;
inline constexpr int EachRoundBossSkillLevel = 3;
inline constexpr int ReflushWorldColdDown = 120;   // minutes per stored refresh
inline constexpr int MaxReflushBossSkillTime = 60; // percent off that cool-down
inline constexpr int ReflushBossCost = 1200;
inline constexpr int BaseExpandBossReflushTimes = 5;
inline constexpr int MaxExpandBossReflushTimes = 7;
inline constexpr float AssistAttackInterval = 1.0f; // seconds

// Equipment.
inline constexpr int MaxGridCount = 50; // bag places before any expansion
inline constexpr int MaxCombieGridCount = 9;
inline constexpr int FindInterval = 30;         // seconds between searches in round 0
inline constexpr int MaxTreasureFindTime = 90;  // the most that later rounds add to it
inline constexpr float MaxFindInterval = 20.0f; // the least that skills cut it down to
inline constexpr int BaseEnhanceLevel = 25;
inline constexpr int MaxExtraEnhance = 20;
inline constexpr float EnhanceRecyclePercent = 0.6f;
inline constexpr int ShiShiDropRound = 20;

// The economy.
inline constexpr int SellItemDiamondPerDay = 1000;
inline constexpr int VideoDiamondReward = 1000;
inline constexpr int BaseDailyVideoCount = 12;
inline constexpr int BaseFreeVideoCount = 5;
inline constexpr int MaxExtraAdNum = 20;
inline constexpr int MaxZhuFuLevel = 60;

// The screen.
inline constexpr int DefaultMaxFloatHurtGrid = 20;
inline constexpr float MaxScreenValue = 300.0f; // canvas units of a full inset

// The values of the enumerations that the rules walk, in ascending order.
inline constexpr std::array PropTypes = {PropType::Attack, PropType::SpeedLevel, PropType::Crit,
                                         PropType::CritHurt};
inline constexpr std::array EquipmentTypes = {EquipmentType::Weapon, EquipmentType::Armor,
                                              EquipmentType::Boots, EquipmentType::Ring};
inline constexpr std::array QualityTypes = {QualityType::Normal, QualityType::Good,   QualityType::Excellent,
                                            QualityType::Master, QualityType::Legend, QualityType::Suit,
                                            QualityType::ShiShi};
inline constexpr std::array ResourceTypes = {ResourceType::QiangHuaShi, ResourceType::ShuaXinQuan,
                                             ResourceType::GaiMingKa, ResourceType::JiNengShangXianShi,
                                             ResourceType::JiNengZhuanHuanShi};
inline constexpr std::array SkillIDs = {
    SkillID::LearnSkill,      SkillID::GrowSkill,       SkillID::GroupHurtUP,      SkillID::GroupSpeedUP,
    SkillID::GroupCritUP,     SkillID::GroupCritHurtUP, SkillID::LeadHurtUP,       SkillID::LeadSpeedUP,
    SkillID::LeadCritUP,      SkillID::LeadCritHurtUP,  SkillID::AddSpeed,         SkillID::WeapenExpert,
    SkillID::WeakDefence,     SkillID::CritHurtDefence, SkillID::ZhanXingShu,      SkillID::TieJiang,
    SkillID::TreasureSeacher, SkillID::Advertiser,      SkillID::EquipmentSeacher, SkillID::GoldSeacher,
    SkillID::DiamondMiner,    SkillID::FatalSkill};

/// A number split into a unit and the count of that unit.
struct ChinaNumber {
    ChinaNumberUnit unit{};
    BigInt num;
};

/// One hit.
struct AttackInfo {
    AttackType type{};
    AttackSubType subType{};
    BigInt num;
    /// The id of the striking hero; 0 for the assist character.
    int32_t hero = 0;
    int32_t skillID = 0;
    int32_t debufID = 0;
    /// When a per-second sum began.
    float time = 0;
    /// What a bleeding hit pays for.
    BigInt baseNum;
    /// The hits in a per-second sum.
    int32_t times = 0;
    float interval = 0;
};

struct SwitchRound {
    int32_t round = 0;
    int32_t bossID = 0;
};

struct HeroUpgradeInfo {
    int32_t heroID = 0;
    Decimal increceAttack;
    int64_t level = 0;
};

struct ShowHeroPropUpgradeInfo {
    int32_t heroID = 0;
    PropType type{};
    Decimal num;
};

struct MoneyChange {
    Decimal num;
};

struct BuildChoose {
    int32_t id = 0;
    BuildingType type{};
};

/// Both ends are included.
struct Range {
    float Min = 0;
    float Max = 0;
};

// Where the servers are. Set once, before the start-up scene.
extern std::string api;
extern std::string timeAPI;
extern std::string timeAPI2;
extern std::string cloudSaveUrl; // {0} stands for the uid

/// Points the API, both time endpoints and the cloud store at one host.
void UseServer(std::string_view url);
/// Uses the servers of the build settings; false when this build has none.
bool UseBuiltInServers();

extern const std::vector<std::string_view> surnameList;
extern const std::vector<std::string_view> lastMaleNameList;
extern const std::vector<std::string_view> lastFemaleNameList;

extern const std::map<ChinaNumberUnit, std::string_view> ChinaNumberMap;
extern const std::map<std::string_view, BuildingType> buildingNameToTypeMap;
extern const std::map<BuildingType, std::string_view> buildingTypeToNameMap;
extern const std::map<PropType, std::string_view> itemAttrNameToString;
extern const std::map<ChallengeMode, std::string_view> challengeModeNameToString;
extern const std::map<SkillID, int> SkillPropbility;
/// The skills that a recruit can have, in the order that lists show them.
extern const std::vector<std::pair<SkillID, std::string_view>> SkillNames;
extern const std::map<QualityType, std::string_view> QualityNameToString;
/// The weight of each quality, in the order that the roll tries them.
extern const std::vector<std::pair<QualityType, int>> EquipmentPropbility;

/// By the chests taken today: the seconds until the next, and the limit of its diamonds.
extern const std::vector<int> TreasureTimeList;
extern const std::vector<int> TreasureReward;

/// By round: what is said when its last boss falls.
extern const std::vector<std::string_view> PassString;

/// By a hero's number of skills: the range of each skill's cap, and the cap points that a quality step adds.
extern const std::map<int, std::pair<int, int>> heroSingleSkillRange;
extern const std::map<int, int> heroQualifySkillPoint;
extern const std::map<HeroQualify, std::string_view> heroQualifyName;
/// What a promotion from each quality needs.
extern const std::map<HeroQualify, int> heroQualifyNeedLevel;
extern const std::map<HeroQualify, int> heroQualifyNeedRound;
extern const std::map<HeroQualify, Decimal> heroQualifyNeedDiamond;
/// The skill points that a skill level costs, by the tens in the sum of the hero's skill levels.
extern const std::map<int, int> SkillUpgradeMuiltiple;
extern const std::map<HeroQualify, std::string_view> frameNameMap;

/// The odds against a skill stone, by how many have dropped that way today. No entry means no more today.
extern const std::map<int, int> jiNengShangXianShiDropProbility;
extern const std::map<int, int> jiNengZhuanHuanShiDropProbility;

/// The skill's entry in SkillNames; empty for the lead hero's own two.
std::string_view SkillName(SkillID id);
std::string_view NameOf(NoticeType type);

} // namespace Define
