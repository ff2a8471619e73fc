/*
 * Checks the rank record that the game posts, the text of a board row, and the summoned helper
 * from the call to the damage of a bullet. RankTest reads a record back by decrypting the posted
 * body; SummonTest adds the diamonds for one call and a ready answer. Requests wait until a test
 * answers or fails them, so several can be open at once, and WebTime is set by hand to reach the
 * edges of the cooldown.
 */
#include "BuildSettings.h"
#include "core/Dispatcher.h"
#include "core/TimeManager.h"
#include "online/OnlineTest.h"
#include "online/RankBoard.h"
#include "online/RankService.h"
#include "online/Summon.h"
#include "services/Crypto.h"

#include <fmt/core.h>

namespace {

using Define::PropType;
using testing::ElementsAre;
using testing::IsEmpty;

class RankTest : public OnlineTest {
protected:
    // Fails the request after taking its body, so no reply is handled. The body is JSON whose data
    // member holds the encrypted record; value() throws if that does not decrypt, and the test
    // fails there.
    std::string SentRecord() {
        Util::SendRankInfo();
        const auto posted = FromJson<API::RequestTop>(http.Fail("/rank_v2").body);
        return Services::DecryptBase64(posted.data, BuildSettings::RankKey).value();
    }

    /// A lead who never crits, and hits for exactly `attack`.
    static void SetLead(int32_t attack, int32_t speed) {
        // Replaces the whole table of totals, so nothing from equipment or skills adds to these
        // numbers.
        Lead().totalProp2 = {{PropType::Attack, attack}, {PropType::SpeedLevel, speed}, {PropType::Crit, -1}};
    }
};

TEST_F(RankTest, EncryptsAsOpenSSLsCommandLineDoes) {
    // The text is 21 bytes of UTF-8, which padding brings to two AES blocks of 16, or 44
    // characters of Base64. A key of 5 characters instead of 32 gives an empty result and one
    // logged error.
    EXPECT_EQ(Util::AesEncryptor_Base64("余烬守望 sixteen+", "0123456789abcdef0123456789abcdef"),
              "CGrzi60t/RoXzHSaXpZEqdLf2E/dlhpfN4uuHGKmuFU=");
    EXPECT_EQ(Util::AesEncryptor_Base64("text", "short"), "");
    EXPECT_EQ(LogWatch::Take("数据加密失败:"), 1);
}

// Nearly every source gets a number of its own, so that two members swapped in the record would
// show up.
TEST_F(RankTest, TheRecordHoldsEveryMemberInTheServersOrder) {
    UserModel& user = User();
    user.UID = "u1";
    user.round = 2;
    user.playTotalTime = 31;
    user.adNum = 32;
    user.createTime = 33;
    user.dm = "md5";
    user.dailyFlushBossTimes = 34;
    user.tjr = 35;
    // More than 32 bits can hold: the record caps it at 2147483647, while the 5000000000 below
    // goes out whole.
    user.diamond2 = Decimal(3'000'000'000);
    user.taiTanShiNum = "5000000000";
    user.consumeDiamond2 = "41";
    user.consumeQiangHuaShi2 = "42";
    user.consumeShuaXinQuan2 = "43";
    user.consumeJiNengShangXianShi2 = "44";
    user.consumeJiNengZhuanHuanShi2 = "45";
    user.consumeTaiTanShi = "46";
    // Raises each blessing to the number of its type, which gives zhufu1 to zhufu5 the levels 1 to
    // 5.
    for (auto& [type, blessing] : user.zhufu)
        while (blessing->Level() < static_cast<int32_t>(type))
            blessing->Upgrade();
    for (const Define::ResourceType type : Define::ResourceTypes)
        Bag().resourceStore2[type] = 50 + static_cast<int64_t>(type);
    Bosses().processBossID = 9;

    Equipment item;
    item.enhanceLevel = 4;
    item.skills = {{.level = 2}, {.level = 3}};
    item.words2 = {WordSetting::insType.at(Define::WordID::HurtUpWord)};
    // The roll is random, so its value is read back here and put into the expected text.
    item.words2[0]->RandomProp();
    const int32_t word = item.words2[0]->PropNum();
    Bag().equipmentList = {item};
    item.enhanceLevel = 6;
    // With the lead's skill of 5, the mercenary's 8 and 1 make tp 14, and mtp is the highest, 8.
    // Likewise me is 6, the higher enhancement of the two items. Both items carry the same word,
    // hence wp is twice its value and mwp just one.
    Hero mercenary;
    mercenary.level = 70;
    mercenary.heroSkills = {{.level = 8}, {.level = 1}};
    mercenary.equipments[Define::EquipmentType::Ring] = item;
    Party().heroList.push_back(mercenary);
    Lead().name = "阿青";
    // Shows in the picture's number: 7 goes out as 207 for a female lead.
    Lead().sex = Define::Sex::Female;
    Lead().headImgID = 7;
    Lead().level = 90;
    Lead().heroSkills = {{.level = 5}};
    // Feeds rs, written as 1.5万, and not the attack, which comes from the totals set next.
    Lead().baseProp[PropType::Attack] = 15000;
    SetLead(777, 0);

    EXPECT_EQ(
        SentRecord(),
        fmt::format(R"({{"uid":"u1","headImgID":207,"deviceID":"test-device","name":"阿青","round":2,)"
                    R"("bossID":9,"totalPlayTime":31,"adNum":32,"bundleVersionCode":69,"platform":0,)"
                    R"("level":90,"charaCreateTime":33,"attack":"777","tp":14,"mtp":8,"me":6,"dm":"md5",)"
                    R"("df":34,"yc":1,"ep":10,"ep2":3,"wp":{},"mwp":{},"tjr":35,"bg":{},"myl":70,)"
                    R"("diamond":2147483647,"qiangHuaShi":51,"shuaXinQuan":52,"jiNengShangXianShi":54,)"
                    R"("jiNengZhuanHuanShi":55,"taiTanShi":5000000000,"consumeDiamond":41,)"
                    R"("consumeQiangHuaShi":42,"consumeShuaXinQuan":43,"consumeJiNengShangXianShi":44,)"
                    R"("consumeJiNengZhuanHuanShi":45,"consumeTaitanShi":46,"zhufu1":1,"zhufu2":2,)"
                    R"("zhufu3":3,"zhufu4":4,"zhufu5":5,"rs":"1.5万"}})",
                    2 * word, word, Util::GetBagGridCount()));

    // The record keeps the highest attack reached, so a fall from 777 to 5 is not sent.
    SetLead(5, 0);
    EXPECT_EQ(FromJson<API::RankData>(SentRecord()).attack, "777");
}

TEST_F(RankTest, ARowTellsWhatItsBoardRanksBy) {
    using Define::RankType;
    // The round is named only when there is one, an unknown boss becomes "?", and the level board
    // shortens 25000 to 2.5万, as 万 is ten thousand.
    EXPECT_EQ(RankBoard::InfoOf({.bossID = 1}, RankType::XinRenWang), "猎犬");
    EXPECT_EQ(RankBoard::InfoOf({.round = 3, .bossID = 2}, RankType::DaShenBang), "骷髅卫士\n(第3幻境)");
    EXPECT_EQ(RankBoard::InfoOf({.bossID = 99}, RankType::DaShenBang), "?");
    EXPECT_EQ(RankBoard::InfoOf({.bossID = 1, .level = 25000}, RankType::DengJiBang), "2.5万");
}

class SummonTest : public RankTest {
protected:
    // Enough for one call at 10000, with 5000 left over, too little for a second.
    SummonTest() { User().diamond2 = Decimal(15000); }

    // The attack travels as a string, which lets a test send one that is no number.
    void Answer(std::string_view attack = "1000000") {
        http.Answer(
            "/callAssist",
            fmt::format(R"({{"code":1000,"info":{{"name":"阿青","rank":1,"attack":"{}"}}}})", attack));
    }
};

TEST_F(SummonTest, HelpsForFiveMinutesAndAgainAfterAnHourEvenAcrossARestart) {
    EXPECT_TRUE(Summon::Call(Toast));
    // The price is taken when a helper arrives, not when the request is sent.
    EXPECT_EQ(User().diamond2.Get(), 15000);
    Answer();
    EXPECT_THAT(TakeToasts(), ElementsAre("成功召唤排名第[1]的大神[阿青]前来助阵"));
    EXPECT_EQ(User().diamond2.Get(), 5000);

    Restart(300);
    ASSERT_TRUE(Summon::Helper());
    EXPECT_EQ(Summon::Helper()->name, "阿青");
    // The hour counts from the call, not from the end of the five minutes: one second short of
    // 3600 is still refused. Once it is over, the refusal is about diamonds instead, as 5000
    // remain.
    TimeManager::WebTime = StartTime() + 3599;
    EXPECT_FALSE(Summon::Helper());
    EXPECT_EQ(RefusalOf(Summon::CanCall()), "当前还不能召唤大神");
    TimeManager::WebTime = StartTime() + 3600;
    EXPECT_EQ(RefusalOf(Summon::Call(Toast)), "对不起,钻石不够");
}

TEST_F(SummonTest, CostsNothingUnlessSomebodyComesAndNeverGoesBelowZero) {
    // All five pass, since the first has not been paid for when the others are sent. The replies
    // then are a failure, an attack that is no number, a negative one, a refusal, and a good one.
    for (int call = 0; call < 5; ++call)
        EXPECT_TRUE(Summon::Call(Toast));
    http.Fail("/callAssist");
    Answer("strong");
    Answer("-5");
    EXPECT_EQ(TakeToasts(), std::vector<std::string>(3, "此时没有大神响应你的召唤~稍等再试试吧"));
    http.Answer("/callAssist", R"({"code":2,"message":"没人"})");
    // Leaves 9999, one short of the price, so the last reply finds too little, brings no helper
    // and takes nothing.
    User().addDiamond(-5001);
    Answer();

    EXPECT_THAT(TakeToasts(), ElementsAre("操作失败:没人", "对不起,钻石不够"));
    EXPECT_EQ(User().diamond2.Get(), 9999);
    EXPECT_FALSE(Summon::Helper());
    // CanCall passes with 9999 diamonds: no cooldown has begun, and the price is not part of this
    // check.
    EXPECT_TRUE(Summon::CanCall());
}

TEST_F(SummonTest, ABulletGoesByRankAndSpeedUpToTheHelpersCap) {
    const auto damage = [](int32_t rank, const char* attack = "1000000") {
        AssistInfo info{{.rank = rank, .attack = attack}};
        Summon::CalculateHurt(info);
        return info.attackNum;
    };
    // At an attack of 100 the damage reads directly as a percentage of the lead's own.
    SetLead(100, 0);
    const std::pair<int32_t, int32_t> percents[] = {{1, 800},  {2, 748},   {10, 481},  {11, 280}, {15, 271},
                                                    {50, 202}, {100, 102}, {101, 100}, {9999, 0}};
    for (const auto& [rank, percent] : percents)
        EXPECT_EQ(damage(rank), percent) << rank;

    SetLead(1000, 520); // two hits a second
    // 1000 attack, two hits a second and 800 percent for the first rank: 1000 * 2 * 8 = 16000. The
    // weaker helper below, with an attack of 30, is held to 600.
    EXPECT_EQ(damage(1), 16000);
    EXPECT_EQ(damage(1, "30"), 600);
}

TEST_F(SummonTest, FiresOnceASecondWhileTheBossLives) {
    SetLead(100, 0);
    EXPECT_TRUE(Summon::Call(Toast));
    Answer();
    Summon::Gun gun;
    EXPECT_FALSE(gun.Fires(0.5f));
    CurrentBoss().hp2 = 0;
    EXPECT_FALSE(gun.Fires(3));
    CurrentBoss().hp2 = 1;
    // Time counted earlier is kept: half a second did not fire above, and another half now does.
    EXPECT_TRUE(gun.Fires(0.5f));

    std::vector<Define::AttackInfo> hits;
    Listener listener;
    listener.RegisterObserver(Define::NoticeType::BossHurt, [&](const Notification& notice) {
        hits.push_back(notice.Msg<Define::AttackInfo>());
    });
    Summon::LandBullet();
    // The hit is queued and reaches observers at the dispatcher's next Update, not inside
    // LandBullet.
    EXPECT_THAT(hits, IsEmpty());
    Dispatcher::Instance().Update();
    EXPECT_EQ(hits.at(0).num, 800);
    EXPECT_EQ(hits.at(0).subType, Define::AttackSubType::Assist);
}

} // namespace
