/*
 * Buys every kind of shop good and checks its price, texts, cooldown and payout. ShopModel::Buy
 * either pays at once, for a free use, a VIP or a diamond pack, or starts a video whose end pays
 * later. Until that video ends the good cannot be bought again, and afterwards a cooldown runs on
 * the game clock. Packs go into the global bag, which the fixture therefore creates for each test.
 */
#include "core/TimeManager.h"
#include "economy/ShopModel.h"
#include "equipment/BagModel.h"
#include "support/RulesTest.h"

#include <gmock/gmock.h>

namespace {

using Define::ResourceType;
using testing::ElementsAre;
using TimeManager::WebTime;

// The order must match that of shopItem, because the values serve as indexes into it.
enum Good { Diamonds, AutoAttack, DoubleDamage, Stones, Tickets, RenameCards };

class ShopTest : public RulesTest {
protected:
    ShopTest() {
        Global::bagModel = std::make_shared<BagModel>();
        InitShop();
        for (const auto& good : Global::shopModel->shopItem)
            good->Init();
    }

    static IShopItem& Get(Good good) { return *Global::shopModel->shopItem.at(good); }
    static Outcome Buy(Good good) { return ShopModel::Buy(Get(good)); }
    static std::optional<int64_t> ColdDown(Good good) { return ShopModel::CheckColdDown(Get(good)); }
    static void Wait(int64_t seconds) { WebTime = WebTime + seconds; }
};

TEST_F(ShopTest, DiamondsComeFreeThenByVideoThenSellOut) {
    User().todayFreeVideoTimes2 = 1;
    User().todayWatchVideoTimes = 1;
    EXPECT_EQ(Get(Diamonds).ButtonText(), "交个朋友\n(免费领取)");
    EXPECT_EQ(Buy(Diamonds).message, "恭喜获得1000钻石");
    EXPECT_EQ(Get(Diamonds).Desc(), "观看广告,获得<color=red>1000</color>钻石 \n 剩余免费次数:0 普通次数:1");

    Wait(60);
    // A cooldown of 60 seconds still holds at the 60th; the good is free one second later.
    EXPECT_EQ(RefusalOf(Buy(Diamonds)), "这件商品冷却中...");
    Wait(1);
    EXPECT_EQ(Get(Diamonds).ButtonText(), "观看视频");
    EXPECT_TRUE(Buy(Diamonds));
    EXPECT_FALSE(Buy(Diamonds)) << "its video is under way";
    // Still the 1000 of the free use: starting a video pays nothing, only finishing it does.
    EXPECT_EQ(User().diamond2.Get(), 1000);
    EXPECT_EQ(ads.Watch(), "diamond");
    EXPECT_THAT(prompts->toasts, ElementsAre("恭喜获得1000钻石"));
    EXPECT_EQ(ColdDown(Diamonds), 60);

    Wait(61);
    EXPECT_EQ(Get(Diamonds).ButtonText(), "今日售完");
    EXPECT_EQ(RefusalOf(Buy(Diamonds)), "对不起,今天的广告卖完了~");
    EXPECT_EQ(User().diamond2.Get(), 2000);
    // The free use counts here as well as the video.
    EXPECT_EQ(User().adNum, 2);
    EXPECT_TRUE(User().adColdDownTimeMap.empty());
}

TEST_F(ShopTest, AVipSpendsFreeUsesFirstAndWatchesNothing) {
    User().isVIP = true;
    User().todayFreeVideoTimes2 = 1;
    User().todayWatchVideoTimes = 1;
    // The free use goes first, with the ordinary text; the second purchase spends the video turn
    // without showing a video. Each is followed by a cooldown of 1 second, which a wait of 2
    // outlasts.
    for (const char* toast : {"恭喜获得1000钻石", "尊贵的VIP,恭喜获得1000钻石"}) {
        EXPECT_EQ(Buy(Diamonds).message, toast);
        EXPECT_EQ(ColdDown(Diamonds), 1);
        Wait(2);
    }
    EXPECT_FALSE(Buy(Diamonds));
    // No free use is left here, yet the buff starts at once. The counter below must stay at 0 and
    // not fall under it.
    EXPECT_EQ(Buy(DoubleDamage).message, "开启了双倍伤害");
    EXPECT_EQ(ColdDown(DoubleDamage), 1);
    EXPECT_EQ(User().freeDoubleAttackTimes, 0);
    EXPECT_TRUE(ads.requests.empty());
}

TEST_F(ShopTest, AFailedVideoPaysNothingAndFreesTheGoodAfterFiveSeconds) {
    User().todayWatchVideoTimes = 1;
    for (const Good good : {Diamonds, AutoAttack, DoubleDamage}) {
        ASSERT_TRUE(Buy(good));
        ads.CloseEarly();
        // A failure blocks the good for 5 seconds instead of the 60 that follow a paid video.
        EXPECT_EQ(ColdDown(good), 5);
        Wait(6);
        EXPECT_TRUE(ShopModel::CanBuy(Get(good)));
    }
    EXPECT_EQ(prompts->toasts, std::vector<std::string>(3, "广告被关闭了，无法获取奖励"));
    EXPECT_EQ(User().diamond2.Get(), 0);
    // The day's video turn was not used up, so the player can try again.
    EXPECT_EQ(User().todayWatchVideoTimes, 1);
    EXPECT_FALSE(User().isAutoAttack || User().isDoubleAttack);
}

TEST_F(ShopTest, ABuffStartsFromNowAndIsExtendedFromItsEndUpToTwelveHours) {
    User().freeAutoAttackTimes = 1;
    // This buff ended a day ago. Two hours added to that end would still lie in the past, so an
    // expired buff must count from now: 12:00 becomes 14:00.
    User().autoAttackTime = WebTime - GameTime::Day;
    const std::string idle = "观看广告,\n 获得2小时<color=green>自动攻击</color>,\n最多叠加12小时";
    EXPECT_EQ(Get(AutoAttack).Desc(), idle);
    EXPECT_EQ(Get(AutoAttack).ButtonText(), "免费");
    EXPECT_EQ(Buy(AutoAttack).message, "开启了自动攻击");
    EXPECT_EQ(Get(AutoAttack).Desc(), idle + " \n <color=yellow>01-05  14:00:00</color>");
    EXPECT_TRUE(User().isAutoAttack);
    EXPECT_FALSE(User().isDoubleAttack);

    // Two more hours would make 12 hours and 1 second, so the purchase is refused. One second
    // later the sum is exactly 12 hours, which is allowed.
    User().doubleAttackTime = WebTime + (10 * GameTime::Hour + 1);
    EXPECT_EQ(RefusalOf(Buy(DoubleDamage)), "Buff的时间已经充满了~");
    Wait(1);
    EXPECT_TRUE(Buy(DoubleDamage));
    EXPECT_EQ(ads.Watch(), "double-attack");
    EXPECT_EQ(User().doubleAttackTime, WebTime + 12 * GameTime::Hour);
    EXPECT_THAT(prompts->toasts, ElementsAre("增加了2小时的双倍伤害"));
}

TEST_F(ShopTest, PacksCostDiamondsAndHaveNoColdDown) {
    User().round = 3;
    const struct {
        Good good;
        ResourceType resource;
        int64_t cost, amount;
        std::string desc, toast;
    } largestPacks[] = {
        {Stones, ResourceType::QiangHuaShi, 1'000'000, 8'000'000,
         "购买<color=red>800万</color>强化石\n花费<color=red>100万</color>钻石", "购买成功,强化石增加800万"},
        {Tickets, ResourceType::ShuaXinQuan, 250'000, 500,
         "购买<color=red>500</color>招募券\n花费<color=red>25万</color>钻石", "购买成功,刷新券增加500"},
        {RenameCards, ResourceType::GaiMingKa, 50'000, 10,
         "购买<color=red>10</color>张改名卡\n花费<color=red>5万</color>钻石", "购买成功,改名卡增加10"},
    };
    for (const auto& [good, resource, cost, amount, desc, toast] : largestPacks) {
        // Offers depend on the round, so they are refreshed after it is set and before a size is
        // picked.
        Get(good).Reflush();
        Get(good).SetNum(Get(good).GetDropDown().back());
        EXPECT_EQ(Get(good).Desc(), desc);
        // One diamond short of two packs: the first purchase succeeds and the second fails on
        // price. A cooldown would have refused it with another text.
        User().diamond2 = Decimal(2 * cost - 1);
        EXPECT_EQ(Buy(good).message, toast);
        EXPECT_EQ(RefusalOf(Buy(good)), "钻石不足哦");
        EXPECT_EQ(User().diamond2.Get(), cost - 1);
        EXPECT_EQ(Global::bagModel->Amount(resource), amount);
    }
}

TEST_F(ShopTest, StonesOfALateRoundDoNotOverflow) {
    User().round = 3000;
    User().addDiamond(1'000'000);
    Get(Stones).Reflush();
    Get(Stones).SetNum(1000);
    EXPECT_TRUE(Buy(Stones));
    // Round 3 gave 8 stones for a diamond, and round 3000 gives 3005. The total is above the
    // 32-bit limit of 2,147,483,647, so the amount has to be computed and stored in 64 bits.
    EXPECT_EQ(Global::bagModel->Amount(ResourceType::QiangHuaShi), 3'005'000'000);
}

} // namespace
