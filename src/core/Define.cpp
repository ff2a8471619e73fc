/*
 * Holds the server addresses, the fixed tables of names, odds and hero ranks, and two lookups from
 * an enum value to text. The addresses are mutable globals that stay empty until UseServer or
 * UseBuiltInServers sets them. The tables are built during static initialization, so static
 * initializers elsewhere cannot count on them. Some maps lack keys of their type; being const they
 * have no operator[], so use find, or at, which throws std::out_of_range on a miss.
 */
#include "core/Define.h"

#include "BuildSettings.h"
#include "core/Tables.h"

namespace Define {

// UseServer sets the four addresses together. The other three are built from `api` at that moment,
// so assigning to `api` alone leaves them on the former server.
std::string api;
std::string timeAPI;
std::string timeAPI2;
std::string cloudSaveUrl;

void UseServer(std::string_view url) {
    // The paths below begin with a slash, so trailing ones are cut first: "host//" gives
    // "host/getSysTime.do" and not "host///getSysTime.do".
    while (url.ends_with('/'))
        url.remove_suffix(1);
    api = url;
    timeAPI = api + "/rest/api3.do?api=mtop.common.getTimestamp";
    timeAPI2 = api + "/getSysTime.do";
    // The {0} stays in the text as a placeholder, so this is a pattern to fill in and not yet an
    // address.
    cloudSaveUrl = api + "/saves/{0}";
}

// Returns false and leaves the addresses as they were when the build names no main server; the
// other three settings are then ignored even if they are set.
bool UseBuiltInServers() {
    if (BuildSettings::ApiUrl.empty())
        return false;
    // Has to come first: it overwrites all four addresses, so an override assigned earlier would
    // be lost. An override is taken as it stands, with no slash trimmed, and an empty one keeps
    // the address derived from ApiUrl.
    UseServer(BuildSettings::ApiUrl);
    if (!BuildSettings::TimeUrl.empty())
        timeAPI = BuildSettings::TimeUrl;
    if (!BuildSettings::TimeUrl2.empty())
        timeAPI2 = BuildSettings::TimeUrl2;
    if (!BuildSettings::CloudSaveUrl.empty())
        cloudSaveUrl = BuildSettings::CloudSaveUrl;
    return true;
}

const std::string_view TapTapAPPID = BuildSettings::StoreAppID;
const std::string_view AppleID = BuildSettings::SecondStoreAppID;
const std::string_view QQGroupID = BuildSettings::ChatGroupID;

const std::map<ChinaNumberUnit, std::string_view> ChinaNumberMap = {
    {ChinaNumberUnit::Wan, "万"},   {ChinaNumberUnit::Yi, "亿"},    {ChinaNumberUnit::Zhao, "兆"},
    {ChinaNumberUnit::Jing, "京"},  {ChinaNumberUnit::Gai, "垓"},   {ChinaNumberUnit::Zi, "秭"},
    {ChinaNumberUnit::Rang, "穰"},  {ChinaNumberUnit::Gou, "沟"},   {ChinaNumberUnit::Jian, "涧"},
    {ChinaNumberUnit::Zheng, "正"}, {ChinaNumberUnit::Zai, "载"},   {ChinaNumberUnit::Ji, "极"},
    {ChinaNumberUnit::Sha, "沙"},   {ChinaNumberUnit::Zhi, "只"},   {ChinaNumberUnit::Na, "那"},
    {ChinaNumberUnit::Si, "思"},    {ChinaNumberUnit::Liang, "量"},
};

const std::map<std::string_view, BuildingType> buildingNameToTypeMap = {
    {"WeaponShop", BuildingType::WeaponShop}, {"TrainShop", BuildingType::TrainShop},
    {"InnShop", BuildingType::InnShop},       {"SacredShop", BuildingType::SacredShop},
    {"Market", BuildingType::Market},         {"Mine", BuildingType::Mine},
};

// Not the reverse of the map above: Market leads to the display text 市场 and not back to "Market".
// A new building needs an entry in both.
const std::map<BuildingType, std::string_view> buildingTypeToNameMap = {
    {BuildingType::WeaponShop, "武器店"}, {BuildingType::TrainShop, "训练场"},
    {BuildingType::InnShop, "酒馆"},      {BuildingType::SacredShop, "圣所"},
    {BuildingType::Market, "市场"},       {BuildingType::Mine, "矿场"},
};

const std::map<PropType, std::string_view> itemAttrNameToString = {
    {PropType::Attack, "攻击"},
    {PropType::SpeedLevel, "攻速"},
    {PropType::Crit, "暴击机率"},
    {PropType::CritHurt, "暴击伤害"},
};

const std::map<ChallengeMode, std::string_view> challengeModeNameToString = {
    {ChallengeMode::Process, "普通模式"},
    {ChallengeMode::Repeat, "重复挑战"},
};

// The values add up to 180, so they are not percentages of a single draw. The last five skills of
// SkillNames, from TieJiang to ZhanXingShu, have no entry here.
const std::map<SkillID, int> SkillPropbility = {
    {SkillID::AddSpeed, 20},        {SkillID::WeapenExpert, 20},   {SkillID::FatalSkill, 20},
    {SkillID::GroupHurtUP, 10},     {SkillID::GroupSpeedUP, 10},   {SkillID::GroupCritUP, 10},
    {SkillID::GroupCritHurtUP, 10}, {SkillID::LeadHurtUP, 10},     {SkillID::LeadSpeedUP, 10},
    {SkillID::LeadCritUP, 10},      {SkillID::LeadCritHurtUP, 10}, {SkillID::TreasureSeacher, 10},
    {SkillID::Advertiser, 10},      {SkillID::GoldSeacher, 10},    {SkillID::DiamondMiner, 10},
};

// The vector keeps the order written here, where a map would sort by SkillID. It also accepts a
// repeated SkillID, and SkillName then returns the first text.
const std::vector<std::pair<SkillID, std::string_view>> SkillNames = {
    {SkillID::AddSpeed, "灵巧"},
    {SkillID::WeapenExpert, "武器专家"},
    {SkillID::FatalSkill, "致命一击"},
    {SkillID::GroupHurtUP, "全员鼓舞"},
    {SkillID::GroupSpeedUP, "全员加速"},
    {SkillID::GroupCritUP, "全员激励"},
    {SkillID::GroupCritHurtUP, "全副武装"},
    {SkillID::LeadHurtUP, "辅助攻击"},
    {SkillID::LeadSpeedUP, "辅助攻速"},
    {SkillID::LeadCritUP, "辅助暴击"},
    {SkillID::LeadCritHurtUP, "辅助爆伤"},
    {SkillID::TreasureSeacher, "寻宝者"},
    {SkillID::Advertiser, "广告商"},
    {SkillID::GoldSeacher, "银行家"},
    {SkillID::DiamondMiner, "钻石矿工"},
    {SkillID::TieJiang, "铁匠"},
    {SkillID::EquipmentSeacher, "鉴定家"},
    {SkillID::WeakDefence, "抵抗虚弱"},
    {SkillID::CritHurtDefence, "抵抗疲惫"},
    {SkillID::ZhanXingShu, "占星术"},
};

const std::map<QualityType, std::string_view> QualityNameToString = {
    {QualityType::Normal, "普通"}, {QualityType::Good, "佳品"},   {QualityType::Excellent, "精良"},
    {QualityType::Master, "大师"}, {QualityType::Legend, "传说"}, {QualityType::Suit, "套装"},
    {QualityType::ShiShi, "史诗"},
};

// Runs from the smallest value to the largest, with a sum of 361. Normal and Suit are not listed,
// so a search for either finds nothing.
const std::vector<std::pair<QualityType, int>> EquipmentPropbility = {
    {QualityType::ShiShi, 1},      {QualityType::Legend, 10}, {QualityType::Master, 50},
    {QualityType::Excellent, 100}, {QualityType::Good, 200},
};

// The two lists differ in length, six against four, so an index that is valid here may run past
// the end of TreasureReward.
const std::vector<int> TreasureTimeList = {0, 60, 300, 600, 1800, 3600};
const std::vector<int> TreasureReward = {500, 1000, 1500, 2000};

const std::vector<std::string_view> PassString = {
    "魔王忽然消失了,一个声音传来:打败了我的幻象可没什么值得光荣的,来下一个幻境找我吧!",
    "神秘声音又出现了: 就这点实力?远远不够",
    "神秘声音再次出现: 你还是太弱了,不够来挑战我",
    "果然还不是魔王真身,你决定再进入下个幻境寻找维塔斯",
};

// Keyed by the plain numbers 1 to 4, like heroQualifySkillPoint, and not by HeroQualify. As the
// key rises, the range falls from 16 and 25 to 10 and 12, while the points rise from 5 to 8.
const std::map<int, std::pair<int, int>> heroSingleSkillRange = {
    {1, {16, 25}}, {2, {12, 16}}, {3, {10, 14}}, {4, {10, 12}}};
const std::map<int, int> heroQualifySkillPoint = {{1, 5}, {2, 6}, {3, 7}, {4, 8}};

const std::map<HeroQualify, std::string_view> heroQualifyName = {
    {HeroQualify::Normal, "普通"},
    {HeroQualify::Expert, "专家"},
    {HeroQualify::Elite, "精英"},
    {HeroQualify::Leader, "首领"},
};
// Leader has no entry here or in heroQualifyNeedDiamond, though heroQualifyNeedRound gives it 15,
// so code that looks up one rank in all three has to expect a miss.
const std::map<HeroQualify, int> heroQualifyNeedLevel = {
    {HeroQualify::Normal, 10000}, {HeroQualify::Expert, 20000}, {HeroQualify::Elite, 50000}};
const std::map<HeroQualify, int> heroQualifyNeedRound = {
    {HeroQualify::Normal, 0}, {HeroQualify::Expert, 5}, {HeroQualify::Elite, 10}, {HeroQualify::Leader, 15}};
const std::map<HeroQualify, Decimal> heroQualifyNeedDiamond = {
    {HeroQualify::Normal, 10000}, {HeroQualify::Expert, 20000}, {HeroQualify::Elite, 40000}};

// The steps follow no single formula, so each key from 0 to 10 is spelled out: 1 up to key 3, then
// a jump to 20, 100 and 500. A key of 11 has no entry.
const std::map<int, int> SkillUpgradeMuiltiple = {{0, 1},   {1, 1},   {2, 1},   {3, 1},   {4, 20},   {5, 100},
                                                  {6, 500}, {7, 700}, {8, 800}, {9, 900}, {10, 1000}};

// Expert and Elite share a frame, so the name does not tell the two apart.
const std::map<HeroQualify, std::string_view> frameNameMap = {
    {HeroQualify::Normal, "Hero_icon_frame"},
    {HeroQualify::Expert, "Hero_icon_frame_2"},
    {HeroQualify::Elite, "Hero_icon_frame_2"},
    {HeroQualify::Leader, "Hero_icon_frame_3"},
};

// The second table puts 20000 in front of the same three values, which moves them up by one key:
// 40000 is at key 0 here and at key 1 there. Key 3 exists in the second alone.
const std::map<int, int> jiNengShangXianShiDropProbility = {{0, 40000}, {1, 100000}, {2, 200000}};
const std::map<int, int> jiNengZhuanHuanShiDropProbility = {{0, 20000}, {1, 40000}, {2, 100000}, {3, 200000}};

// Scans SkillNames from the front and returns an empty text for an id that is not listed, where a
// map's at would throw. The view points at a literal, so it stays valid.
std::string_view SkillName(SkillID id) {
    for (const auto& [skill, name] : SkillNames) {
        if (skill == id)
            return name;
    }
    return "";
}

std::string_view NameOf(NoticeType type) {
    // The names must stand in the order of NoticeType, which is counted from 1: a value of 2 gives
    // index 1, "BossHurt". More names than NoticeTypeCount do not compile, while fewer leave empty
    // ones at the end.
    static constexpr std::array<std::string_view, NoticeTypeCount> Names = {"LoadedSave",
                                                                            "BossHurt",
                                                                            "HeroUpgrade",
                                                                            "HeroFlush",
                                                                            "ShowHeroPropUpgrade",
                                                                            "MoneyChange",
                                                                            "DiamondChange",
                                                                            "BossDead",
                                                                            "BossBorn",
                                                                            "BossChange",
                                                                            "AddItem",
                                                                            "PackageFlush",
                                                                            "RecruitHero",
                                                                            "RecruitFilterSettingChange",
                                                                            "RequestEquipItem",
                                                                            "RequestUnEquipItem",
                                                                            "EnhanceItem",
                                                                            "EquipItem",
                                                                            "UnEquipItem",
                                                                            "SortEquipWord",
                                                                            "SortEquipSkill",
                                                                            "ReflushAllEquip",
                                                                            "ChangeBagHero",
                                                                            "ItemInfoReflush",
                                                                            "SellItem",
                                                                            "ReflushEquipInBag",
                                                                            "DeleteItem",
                                                                            "AddMoney",
                                                                            "FireHero",
                                                                            "HeroSort",
                                                                            "ReflushFightView",
                                                                            "BossRecover",
                                                                            "SwitchRound",
                                                                            "BuildingChoose",
                                                                            "FlushHeroItem",
                                                                            "TakeTreasureReward",
                                                                            "FlushBossVideoReward",
                                                                            "DialogBuildingChoose",
                                                                            "DialogBuildingUpgrade",
                                                                            "FlushSkill",
                                                                            "TakeMailAttachment",
                                                                            "ReflushMaill",
                                                                            "SaveWritten"};
    return ClampedAt(Names, static_cast<int>(type) - 1);
}

} // namespace Define
