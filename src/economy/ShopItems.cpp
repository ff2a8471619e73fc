/*
 * Defines the goods of the shop and puts them on offer in InitShop. Goods paid for by video derive
 * from VideoGood: their Active refuses, rewards at once, or starts the ad and leaves the reward to
 * OnVideo. Goods paid for in diamonds derive from Purchase and settle within Active. They all work
 * on the profile through User(), so Global::userModel must be set before the shop is built.
 * Cool-downs are only written here, under the good's id, and no Active checks them.
 */
#include "BuildSettings.h"
#include "core/Format.h"
#include "core/Global.h"
#include "core/MyRewardAd.h"
#include "core/Prompter.h"
#include "core/Saturate.h"
#include "core/TimeManager.h"
#include "core/UserModel.h"
#include "economy/ShopModel.h"
#include "equipment/BagModel.h"

#include <fmt/core.h>

namespace {

// Cool-downs, in seconds.
constexpr int64_t VipColdDown = 1;
constexpr int64_t RewardColdDown = GameTime::Minute;
constexpr int64_t FailureColdDown = 5;

constexpr std::string_view VipButtonText = "<color=yellow>VIP免广告</color>";
constexpr std::string_view VideoButtonText = "观看视频";

// Looked up at each use, so a good works on whichever profile is current and holds no reference of
// its own.
UserModel& User() {
    return *Global::userModel;
}

class ShopItemBase : public IShopItem {
public:
    // The views do not own their text, so they must point at strings that outlive the good, such
    // as the literals used below.
    struct Listing {
        int32_t id;
        std::string_view name;
        std::string_view iconPath;
    };

    explicit ShopItemBase(const Listing& shown) : listing(shown) {}

    int32_t ID() const override { return listing.id; }
    std::string Name() const override { return std::string(listing.name); }
    std::string IconPath() const override { return std::string(listing.iconPath); }

private:
    Listing listing;
};

/// A good that is paid for by watching a video.
class VideoGood : public ShopItemBase, public std::enable_shared_from_this<VideoGood> {
public:
    VideoGood(const Listing& shown, std::string_view placement) : ShopItemBase(shown), slotID(placement) {}

    void Init() override {
        // weak_from_this works only once a shared_ptr owns the good, which is why the ad is made
        // here and not in the constructor. The weak pointer keeps the ad from holding its own
        // owner alive, and a report that comes after the good is gone is dropped.
        ad.emplace(slotID, [weak = weak_from_this()](bool isSuccess, const std::string& message) {
            if (const auto good = weak.lock())
                good->OnVideo(isSuccess, message);
        });
    }

    bool IsWaiting() const override { return isWaiting; }

protected:
    /// Pays for a watched video, and returns the toast.
    virtual std::string RewardVideo() = 0;

    Outcome RequestVideo() {
        // Set before Load, so that even a report arriving during the call would find the flag up
        // and clear it last.
        isWaiting = true;
        ad.value().Load();
        // Ok means here that the video was asked for. Nothing has been paid yet, and OnVideo shows
        // the toast later.
        return Outcome::Ok();
    }

    void StartColdDown(int64_t seconds) const {
        User().adColdDownTimeMap[ID()] = TimeManager::WebTime + seconds;
    }

    static int64_t ColdDownOfReward() { return User().isVIP ? VipColdDown : RewardColdDown; }

private:
    void OnVideo(bool isSuccess, const std::string& message) {
        isWaiting = false;
        // A failed video locks the good for five seconds. After a success the cool-down is left to
        // RewardVideo.
        if (!isSuccess)
            StartColdDown(FailureColdDown);
        Util::ShowFloatMsg(isSuccess ? RewardVideo() : message);
    }

    std::string_view slotID;
    // Empty until Init; RequestVideo throws std::bad_optional_access without it.
    std::optional<MyRewardAd> ad;
    bool isWaiting = false;
};

class ShopVideoItem final : public VideoGood {
public:
    ShopVideoItem() : VideoGood({1, "获取钻石", "Texture/Common/Diamond"}, BuildSettings::AdSlotDiamond) {}

    std::string Desc() const override {
        return fmt::format("观看广告,获得<color=red>{}</color>钻石 \n 剩余免费次数:{} 普通次数:{}",
                           rewardAmount, User().todayFreeVideoTimes2.Get(), User().todayWatchVideoTimes);
    }

    std::string ButtonText() const override {
        if (User().isVIP)
            return std::string(VipButtonText);
        if (HasFreeUse())
            return "交个朋友\n(免费领取)";
        return HasVideo() ? std::string(VideoButtonText) : "今日售完";
    }

    // Free uses go first, for a VIP too, and leave the day's videos untouched. After them both
    // kinds of player draw on todayWatchVideoTimes, but a VIP is paid at once.
    Outcome Active() override {
        if (HasFreeUse()) {
            User().todayFreeVideoTimes2 -= 1;
            return Outcome::Ok(Reward(ColdDownOfReward()));
        }
        if (!HasVideo())
            return Outcome::Refused("对不起,今天的广告卖完了~");
        // The day's count is not lowered yet. RewardVideo does that after a success, so a failed
        // video costs the player none.
        if (!User().isVIP)
            return RequestVideo();
        --User().todayWatchVideoTimes;
        return Outcome::Ok("尊贵的VIP," + Reward(VipColdDown));
    }

private:
    static constexpr int32_t rewardAmount = Define::VideoDiamondReward;
    static constexpr std::string_view rewardName = "钻石";

    static bool HasFreeUse() { return User().todayFreeVideoTimes2.Get() > 0; }
    static bool HasVideo() { return User().todayWatchVideoTimes > 0; }

    std::string RewardVideo() override {
        --User().todayWatchVideoTimes;
        return Reward(RewardColdDown);
    }

    // The free use, the VIP's use and the watched video all end here, so adNum counts all three.
    std::string Reward(int64_t coldDown) const {
        User().addDiamond(rewardAmount);
        User().adNum = SaturatingAdd(User().adNum, 1);
        StartColdDown(coldDown);
        return fmt::format("恭喜获得{}{}", rewardAmount, rewardName);
    }
};

/// Hours of a buff, which add up.
class TimedBuff : public VideoGood {
public:
    // Pointers to members let one class serve both buffs: each names the profile fields for its
    // end, its switch and its free uses, and the code applies them to the current profile.
    struct Terms {
        GameTime UserModel::*endTime;
        bool UserModel::*isOn;
        int32_t UserModel::*freeTimes;
        /// {0} is the hours of one use, {1} the most that add up.
        std::string_view desc;
        /// Follows it while the buff runs; {} is the end.
        std::string_view runningDesc;
        std::string_view started;
        std::string_view extended;
    };

    TimedBuff(const Listing& shown, std::string_view placement, const Terms& buff)
        : VideoGood(shown, placement), terms(buff) {}

    std::string Desc() const override {
        // The patterns arrive at run time, so fmt::runtime is needed to get past the compile-time
        // check of format strings.
        std::string desc = fmt::format(fmt::runtime(terms.desc), time, maxTime);
        if (SecondsLeft() > 0) {
            const GameTime::Calendar end = (User().*terms.endTime).ToCalendar();
            desc += fmt::format(fmt::runtime(terms.runningDesc),
                                fmt::format("{:02}-{:02}  {:02}:{:02}:{:02}", end.month, end.day, end.hour,
                                            end.minute, end.second));
        }
        return desc;
    }

    std::string ButtonText() const override {
        if (User().isVIP)
            return std::string(VipButtonText);
        return User().*terms.freeTimes > 0 ? "免费" : std::string(VideoButtonText);
    }

    Outcome Active() override {
        // A use must fit in whole. With exactly 10 hours left it is accepted and fills the buff to
        // 12; with one second more it is refused.
        if (SecondsLeft() > (maxTime - time) * GameTime::Hour)
            return Outcome::Refused("Buff的时间已经充满了~");
        // A free use is spent before VIP status is looked at. Both then share the reward with the
        // watched video, while other players leave here and are paid through OnVideo.
        if (User().*terms.freeTimes > 0)
            --(User().*terms.freeTimes);
        else if (!User().isVIP)
            return RequestVideo();
        return Outcome::Ok(RewardVideo());
    }

private:
    // In hours.
    static constexpr int32_t time = 2;
    static constexpr int32_t maxTime = 12;

    // Negative once the buff has ended, and also for an end time that was never set if that lies
    // in the past.
    int64_t SecondsLeft() const { return User().*terms.endTime - TimeManager::WebTime; }

    std::string RewardVideo() override {
        GameTime& end = User().*terms.endTime;
        // Read before `end` moves, because the toast depends on it too. At 15:00, a buff that ends
        // at 16:00 is extended to 18:00, while one that ended at 14:00 starts afresh and runs
        // until 17:00.
        const bool isOver = TimeManager::WebTime > end;
        end = (isOver ? TimeManager::WebTime : end) + time * GameTime::Hour;
        // A free use by a player who is not a VIP gets the full minute, just like a watched video.
        StartColdDown(ColdDownOfReward());
        User().*terms.isOn = true;
        return std::string(isOver ? terms.started : terms.extended);
    }

    Terms terms;
};

struct AutoPress final : TimedBuff {
    AutoPress()
        : TimedBuff({1002, "自动攻击", "Texture/Common/autoPress"}, BuildSettings::AdSlotAutoAttack,
                    {.endTime = &UserModel::autoAttackTime,
                     .isOn = &UserModel::isAutoAttack,
                     .freeTimes = &UserModel::freeAutoAttackTimes,
                     .desc = "观看广告,\n 获得{0}小时<color=green>自动攻击</color>,\n最多叠加{1}小时",
                     .runningDesc = " \n <color=yellow>{}</color>",
                     .started = "开启了自动攻击",
                     .extended = "自动攻击增加了2小时"}) {}
};

struct DoubleAttack final : TimedBuff {
    DoubleAttack()
        : TimedBuff({1003, "双倍伤害", "Texture/Common/doubleAttack"}, BuildSettings::AdSlotDoubleAttack,
                    {.endTime = &UserModel::doubleAttackTime,
                     .isOn = &UserModel::isDoubleAttack,
                     .freeTimes = &UserModel::freeDoubleAttackTimes,
                     .desc = "观看广告\n获得{0}小时的<color=green>双倍伤害</color> \n 最多叠加{1}小时",
                     .runningDesc = " \n<color=yellow>{}</color>",
                     .started = "开启了双倍伤害",
                     .extended = "增加了2小时的双倍伤害"}) {}
};

/// Packs of a resource, for diamonds. A purchase has no cool-down.
class Purchase : public ShopItemBase {
public:
    // `unitCost` is the price of one pack in diamonds, and `amounts` lists the numbers of packs on
    // offer.
    struct Terms {
        Define::ResourceType resource;
        int32_t unitCost;
        std::vector<int32_t> amounts;
        /// What follows the count in the description.
        std::string_view countedAs;
    };

    Purchase(const Listing& shown, Terms sale) : ShopItemBase(shown), terms(std::move(sale)) {}

    std::string Desc() const override {
        return fmt::format("购买<color=red>{}</color>{}\n花费<color=red>{}</color>钻石",
                           Util::ToChinaNumber(Amount()), terms.countedAs, Util::ToChinaNumber(Cost()));
    }

    std::string ButtonText() const override { return "购买"; }
    std::vector<int32_t> GetDropDown() const override { return terms.amounts; }
    // Expects one of the counts from GetDropDown. Price, amount and description all follow it
    // until the next call.
    void SetNum(int32_t packs) override { num = packs; }
    int32_t GetUnit() const override { return unit; }

    Outcome Active() override {
        // addDiamond leaves the balance check to its caller, so this test has to come before the
        // negative amount is added.
        if (!User().IsDiamondEnough(Cost()))
            return Outcome::Refused("钻石不足哦");
        User().addDiamond(-Cost());
        Global::bagModel->AddResource(terms.resource, Amount());
        return Outcome::Ok(fmt::format("购买成功,{}增加{}", Name(), Util::ToChinaNumber(Amount())));
    }

protected:
    // Resources in one pack. Subclasses may change it, as QiangHuaShi does when the player
    // advances.
    int32_t unit = 1;

private:
    // Widened before multiplying, here and in Amount: 1000 packs of 3,000,000 make 3,000,000,000,
    // which does not fit in 32 bits.
    Decimal Cost() const { return int64_t{terms.unitCost} * num; }
    int64_t Amount() const { return int64_t{unit} * num; }

    Terms terms;
    int32_t num = 1;
};

struct QiangHuaShi final : Purchase {
    static constexpr int64_t BaseUnit = 5000;
    static constexpr int64_t UnitPerRound = 1000;

    QiangHuaShi()
        : Purchase({2, "强化石", "Texture/Common/QiangHuaShi"},
                   {Define::ResourceType::QiangHuaShi, 1000, {1, 10, 100, 1000}, "强化石"}) {
        // Sets the pack size from the start, which reads the profile during construction. The
        // qualified name shows that this class's own version runs.
        QiangHuaShi::Reflush();
    }

    // At round 20 a pack holds 20 * 1000 + 5000 = 25,000. The sum is made in 64 bits and then
    // clamped to what `unit` can hold.
    void Reflush() override { unit = Saturate<int32_t>(User().round * UnitPerRound + BaseUnit); }
};

struct ShuaXinQuanItem final : Purchase {
    ShuaXinQuanItem()
        : Purchase({5, "刷新券", "Texture/Common/ZhaoJiLing"},
                   {Define::ResourceType::ShuaXinQuan, 500, {1, 10, 50, 100, 500}, "招募券"}) {}
};

struct GaiMingKa final : Purchase {
    GaiMingKa()
        : Purchase({5, "改名卡", "Texture/Common/GaiMingKa"},
                   {Define::ResourceType::GaiMingKa, 5000, {1, 5, 10}, "张改名卡"}) {}
};

} // namespace

// Replaces any earlier shop. The goods must be made with make_shared, because VideoGood::Init
// relies on shared ownership. Init is not called here, and the video goods need it before their
// first request.
void InitShop() {
    Global::shopModel = std::make_shared<ShopModel>();
    Global::shopModel->shopItem = {std::make_shared<ShopVideoItem>(),   std::make_shared<AutoPress>(),
                                   std::make_shared<DoubleAttack>(),    std::make_shared<QiangHuaShi>(),
                                   std::make_shared<ShuaXinQuanItem>(), std::make_shared<GaiMingKa>()};
}
