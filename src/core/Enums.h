#pragma once

#include <cstdint>

// The numbers are saved and sent to the server, so they never change.
namespace Define {

/// The notices of the event bus, each with its payload if it has one.
enum class NoticeType : int32_t {
    LoadedSave = 1,
    BossHurt,            // AttackInfo
    HeroUpgrade,         // HeroUpgradeInfo
    HeroFlush,           // Hero, or nothing for every hero
    ShowHeroPropUpgrade, // ShowHeroPropUpgradeInfo
    MoneyChange,
    DiamondChange, // Decimal: the amount added
    BossDead,
    BossBorn,
    BossChange,
    AddItem, // Equipment
    PackageFlush,
    RecruitHero, // Hero
    RecruitFilterSettingChange,
    RequestEquipItem,   // Equipment
    RequestUnEquipItem, // Equipment
    EnhanceItem,        // Equipment
    EquipItem,          // Equipment
    UnEquipItem,        // Equipment
    SortEquipWord,      // WordID
    SortEquipSkill,     // SkillID
    ReflushAllEquip,
    ChangeBagHero, // Hero
    ItemInfoReflush,
    SellItem,          // Equipment
    ReflushEquipInBag, // Equipment
    DeleteItem,        // Equipment
    AddMoney,          // BigInt: the damage dealt
    FireHero,          // Hero
    HeroSort,
    ReflushFightView,
    BossRecover, // BigInt: the hit points restored
    SwitchRound, // SwitchRound
    BuildingChoose,
    FlushHeroItem, // Hero
    TakeTreasureReward,
    FlushBossVideoReward,
    DialogBuildingChoose,
    DialogBuildingUpgrade,
    FlushSkill,
    TakeMailAttachment, // Mail
    ReflushMaill,
    SaveWritten, // SaveFailure: why the save could not be written, or None
};
inline constexpr int NoticeTypeCount = static_cast<int>(NoticeType::SaveWritten);

enum class PropType : int32_t { Attack = 1, SpeedLevel, Crit, CritHurt };

enum class EquipmentType : int32_t { Weapon = 1, Armor, Boots, Ring };

/// `Statistics` only measures, `Wudi` met a shield, and `LiuXue` pays for its base amount alone.
enum class AttackType : int32_t { Click, Auto, Debuf, Statistics, Dodge, Wudi, LiuXue };

/// Picks the style of a hit's floating text.
enum class AttackSubType : int32_t { Normal, Crit, SkillEffect, WeaponEffect, Debuf, Assist, Dodge, Wudi };

enum class BossStatus : int32_t { Live, Dead };

enum class BuildingStatus : int32_t { Empty, Built };

enum class BuildingType : int32_t { WeaponShop = 1, TrainShop, InnShop, SacredShop, Market, Mine };

/// Unit n stands for 10^(4n).
enum class ChinaNumberUnit : int32_t {
    Normal,
    Wan,
    Yi,
    Zhao,
    Jing,
    Gai,
    Zi,
    Rang,
    Gou,
    Jian,
    Zheng,
    Zai,
    Ji,
    Sha,
    Zhi,
    Na,
    Si,
    Liang
};

enum class DropType : int32_t { Equipment, Item };

enum class DropWay : int32_t { BossDead, Research };

enum class SkillType : int32_t { Passive = 1, Attack, Halo };

enum class ChallengeMode : int32_t { Process, Repeat };

/// Where the item dialog was opened from.
enum class ItemInfoEntryType : int32_t { None, Package, HeroEquipment, HeroInfo };

enum class ADRewardType : int32_t { Diamond, Equip };

enum class UpgradeBtnType : int32_t { Single, Ten, Hundred, Thousand, MAX };

enum class SkillID : int32_t {
    LearnSkill = 1001,
    GrowSkill = 1002,
    GroupHurtUP = 1101,
    GroupSpeedUP = 1102,
    GroupCritUP = 1103,
    GroupCritHurtUP = 1104,
    LeadHurtUP = 1201,
    LeadSpeedUP = 1202,
    LeadCritUP = 1203,
    LeadCritHurtUP = 1204,
    AddSpeed = 1501,
    WeapenExpert = 1502,
    WeakDefence = 1503,
    CritHurtDefence = 1504,
    ZhanXingShu = 1993,
    TieJiang = 1994,
    TreasureSeacher = 1995,
    Advertiser = 1996,
    EquipmentSeacher = 1997,
    GoldSeacher = 1998,
    DiamondMiner = 1999,
    FatalSkill = 2001,
};

enum class EquipSkill : int32_t { RongYanZhuoShao = 10001, KuangNu = 10002 };

enum class BossSkillID : int32_t {
    WeakSkill = 9001,
    SpeedDownSkill = 9002,
    CritDownSkill = 9003,
    CritHurtDownSkill = 9004,
    HpRecovery = 9005,
    HpMuiltible = 9006,
    TimeDown = 9007,
    Dodge = 9008,
    FangYuLiChang = 9009
};

/// Affix words; those from 20001 on are epic.
enum class WordID : int32_t {
    HurtUpWord = 10001,
    WeaponCritUpWord = 10002,
    WeaponCritHurtUpWord = 10003,
    WeaponSpeedUpWord = 10004,
    ShenJiang = 20001,
    JuDu = 20002,
    LiuXue = 20003
};

/// `ShiShi` is epic.
enum class QualityType : int32_t { Normal, Good, Excellent, Master, Legend, Suit, ShiShi };

enum class BagOrderType : int32_t { OrderID, Level, Enhance, Attack, Speed, CritHurt, Quality, Word, Skill };

enum class HeroOrderType : int32_t { Order, Level, Attack, Speed, Crit, CritHurt, Skill };

/// The bosses of a round, in fighting order.
enum class BossID : int32_t {
    LieQuan = 1,
    KuLouWeiShi,
    NiuTouZhanShi,
    LvJuRen,
    SouZuZhanShi,
    SouZuJingYing,
    ShiRenJuMo,
    ShuangTouLong,
    TieJiaShouWei,
    YuanGuKuiLei,
    YuanGuQiShi,
    MeiHuoMoNv,
    LieYanFengHuang,
    YuanGuJiJia,
    ShengHuoJiSi,
    WuMianJuLing,
    ShenPanZhe,
    TianXingZhe,
    YouAnShiZhe,
    DuoLuoTianShi,
    MoJunTongLing,
    HuiChiNvWang,
    YuJiaJinLong,
    HunDunMoWang,
    WangZuoShouWei,
    WeiTaSi,
};

enum class Sex : int32_t { Male = 1, Female };

enum class HeroQualify : int32_t { Normal, Expert, Elite, Leader };

/// Enhancement stone, refresh ticket, rename card, skill-cap stone and skill-conversion stone.
enum class ResourceType : int32_t {
    QiangHuaShi = 1,
    ShuaXinQuan,
    GaiMingKa,
    JiNengShangXianShi,
    JiNengZhuanHuanShi
};

enum class GuideStep : int32_t { Attack, Upgrade, SwitchBag, ChooseEquip, ClickEquip };

/// The boards of newcomers, of progress and of levels.
enum class RankType : int32_t { XinRenWang = 1, DaShenBang, DengJiBang };

/// In the order Init, Lunach (the start-up scene), Gaming, Stop.
enum class GameStatus : int32_t { Lunach = 1, Init, Gaming, Stop };

enum class SuitID : int32_t { RongYanSuit = 101, KuangNuSuit };

enum class CDKRewardType : int32_t {
    Diamond,
    VIP,
    Equip,
    Money,
    QiangHuaShi,
    ShuaXinQuan,
    GaiMingQuan,
    Hero,
    JiNengShengJiShi,
    JiNengZhuanHuanShi,
    TaiTanShi,
};

/// Where the hero dialog was opened from.
enum class HeroInfoEntryType : int32_t { FightView, RecruitView, BagView, MailView };

enum class SkillBelongType : int32_t { Hero, Boss, Equipment };

enum class WordQualify : int32_t { Normal = 1, Green, Blue, Yellow, Orange, Red };

} // namespace Define
