/*
 * Redeems codes against canned replies and follows each reward to where it ends up: a counter, the
 * bag, or the mailbox and from there the party. The fixture's Redeem sends a fresh code, answers
 * it and returns the toast, while counting codes sent and rewards granted. A refused reward must
 * leave the whole save document as it was. Heroes take a second step, since they are mailed first
 * and join one by one through Mailbox::Take, where room in the party and unique ids are decided.
 */
#include "online/Redemption.h"

#include "heroes/RecruitModel.h"
#include "online/Mailbox.h"
#include "online/OnlineTest.h"
#include "platform/Markup.h"
#include "shell/SaveFile.h"

#include <fmt/core.h>

namespace {

using Define::PropType;
using Define::ResourceType;
using testing::ElementsAre;
using testing::Key;

class RedemptionTest : public OnlineTest {
protected:
    /// Redeems a new code for the reward with these members, and returns the toast.
    std::string Redeem(std::string_view reward) {
        // Older toasts are dropped first, so the result belongs to this code, or is empty if the
        // redemption showed nothing.
        TakeToasts();
        // The counter makes each code new; a repeated one would be refused once it had been
        // granted.
        EXPECT_TRUE(Redemption::Redeem(fmt::format("code{}", ++codes), [this] { ++grants; }));
        http.Answer("/CDK_v2", fmt::format(R"({{"code":1000,{}}})", reward));
        return prompts->toasts.empty() ? "" : Markup::Strip(prompts->toasts.back());
    }

    /// Mails one hero for each id, and returns the mail's serial.
    int64_t MailHeroes(std::initializer_list<int32_t> ids) {
        // Each hero is written with a comma in front, and substr(1) removes the first one. At
        // least one id is needed, as substr(1) throws on an empty string.
        std::string heroes;
        for (const int32_t id : ids)
            heroes += fmt::format(R"(,{{"id":{},"name":"来客","sex":2,"qualify":2,"level":30,"attack":9999,)"
                                  R"("skills":[{{"skillID":1101,"skillLevel":3,"maxSkillLevel":12}}]}})",
                                  id);
        EXPECT_EQ(Redeem(fmt::format(R"("rewardType":7,"heros":[{}])", heroes.substr(1))),
                  "兑换成功，请到邮箱界面中领取");
        return Mails().back().serial;
    }

    static std::vector<Mail>& Mails() { return Global::mailModel->mailList; }

    int codes = 0;
    int grants = 0;
};

TEST_F(RedemptionTest, EachKindOfAmountGoesWhereItBelongs) {
    const Decimal diamonds = User().diamond2.Get();
    EXPECT_EQ(Redeem(R"("rewardType":0,"num":2500)"), "成功兑换2500钻石");
    EXPECT_EQ(User().diamond2.Get() - diamonds, 2500);
    // The 2500 diamonds count here too, as 2.
    EXPECT_EQ(User().adNum, 2);
    EXPECT_EQ(Redeem(R"("rewardType":1)"), "恭喜你成为尊贵的免广告VIP~");
    EXPECT_TRUE(User().isVIP);
    // Sent as a string because 10 to the power of 20 does not fit in 64 bits; 垓 is the unit for
    // exactly that number.
    EXPECT_EQ(Redeem(R"("rewardType":3,"moneyNum":"100000000000000000000")"), "成功兑换[1.00垓]金币");
    EXPECT_EQ(User().money2, BigInt::Pow(10, 20));
    EXPECT_EQ(Redeem(R"("rewardType":10,"num":7)"), "成功兑换[7]泰坦石");
    EXPECT_EQ(User().taiTanShiNum, "7");

    const std::tuple<int, ResourceType, std::string> resources[] = {
        {4, ResourceType::QiangHuaShi, "强化石"},
        {5, ResourceType::ShuaXinQuan, "刷新券"},
        {6, ResourceType::GaiMingKa, "改名卡"},
        {8, ResourceType::JiNengShangXianShi, "技能上限石"},
        {9, ResourceType::JiNengZhuanHuanShi, "技能转换石"}};
    for (const auto& [type, resource, name] : resources) {
        // Measured as a difference, so whatever the bag held before does not matter.
        const int64_t before = Bag().Amount(resource);
        EXPECT_EQ(Redeem(fmt::format(R"("rewardType":{},"num":20000)", type)), "成功兑换[2万]" + name);
        EXPECT_EQ(Bag().Amount(resource) - before, 20000);
    }
    // The callback ran exactly once for each code sent.
    EXPECT_EQ(grants, codes);
}

TEST_F(RedemptionTest, ACodeIsGrantedOnceInAnyCaseEvenIfSentTwice) {
    EXPECT_EQ(RefusalOf(Redemption::Redeem("", [] {})), "兑换码不能为空");
    User().UID = "u1";
    // Both spellings are accepted, because a code is recorded when its reward is granted and no
    // reply has come yet.
    for (const char* typed : {"gift", "Gift"})
        EXPECT_TRUE(Redemption::Redeem(typed, [] {}));
    // Both requests carry the code in capitals. The second reply finds it recorded and grants
    // nothing, which leaves 7 and not 14.
    for (int reply = 0; reply < 2; ++reply)
        EXPECT_EQ(http.Answer("/CDK_v2", R"({"code":1000,"rewardType":10,"num":7})").body,
                  R"({"uid":"u1","key":"GIFT","bv":69})");

    EXPECT_EQ(User().taiTanShiNum, "7");
    EXPECT_THAT(User().giftRecord, ElementsAre("GIFT"));
    EXPECT_EQ(RefusalOf(Redemption::Redeem("giFT", [] {})), "对不起,该兑换码已经兑换过了.");
}

TEST_F(RedemptionTest, AnItemHasTheGivenPropsAndWordsOrElseRolledOnes) {
    // Raises the item's level: the 40 that is sent becomes 240 in round 2.
    User().curRound = 2;
    const std::string item = R"("rewardType":2,"equips":[{"equipID":1,"equipLevel":40,"equipQuality":4,)";
    const std::string toast =
        Redeem(item + R"("equipEnhanceLevel":5,"equipBaseProps":"2, 4","equipWords":"10004"}])");
    // A copy, since the next redemption adds to the list and may move its elements.
    const Equipment given = Bag().equipmentList.back();
    EXPECT_EQ(toast, "成功兑换装备[" + given.name + "]");
    EXPECT_EQ(given.level, 240);
    EXPECT_EQ(given.enhanceLevel, 5);
    EXPECT_THAT(given.baseProps, ElementsAre(Key(PropType::SpeedLevel), Key(PropType::CritHurt)));
    ASSERT_EQ(given.words2.size(), 1u);
    EXPECT_EQ(given.words2[0]->GetId(), Define::WordID::WeaponSpeedUpWord);

    Redeem(item + R"("equipBaseProps":"","equipWords":""}])");
    // Attack was not among the props given above, so finding it here shows that these were rolled.
    EXPECT_TRUE(Bag().equipmentList.back().baseProps.contains(PropType::Attack));
    EXPECT_GE(Bag().equipmentList.back().words2.size(), 3u);
}

TEST_F(RedemptionTest, ARewardThatCannotBeGrantedWholeChangesNothing) {
    const std::string before = SaveFile::Document();
    // One bad part spoils the whole reward: in the list of two heroes the first alone would do,
    // yet neither is mailed. The same goes for a single bad id among the props, or a comma with
    // nothing after it among the words.
    for (const char* reward : {
             R"("rewardType":11,"num":5)",
             R"("rewardType":0,"num":-5)",
             R"("rewardType":3,"moneyNum":"-5")",
             R"("rewardType":2)",
             R"("rewardType":2,"equips":[{"equipID":1,"equipQuality":7}])",
             R"("rewardType":2,"equips":[{"equipID":1,"equipBaseProps":"1,5"}])",
             R"("rewardType":2,"equips":[{"equipID":1,"equipWords":"10001,"}])",
             R"("rewardType":7,"heros":[])",
             R"("rewardType":7,"heros":[{"id":5},{"qualify":4}])",
             R"("rewardType":7,"heros":[{"skills":[{"skillID":9001}]}])",
         })
        EXPECT_EQ(Redeem(reward), "失败:奖励内容有误") << reward;
    EXPECT_EQ(Redeem(R"("rewardType":2,"equips":[{"equipID":9999}])"), "兑换的装备不存在,请进Q群联系开发者.");
    // Unlike "-5", which is a number and gets the usual toast, this cannot be read as one; it
    // shows no toast and writes one line to the log.
    EXPECT_EQ(Redeem(R"("rewardType":3,"moneyNum":"lots")"), "");
    EXPECT_EQ(LogWatch::Take("奖励的金币数量转换错误:"), 1);

    EXPECT_EQ(grants, 0);
    // The document includes the record of used codes, so none of these codes was spent.
    EXPECT_EQ(SaveFile::Document(), before);
}

TEST_F(RedemptionTest, MailedHeroesWaitThroughARestartAndJoinWhileThereIsRoom) {
    MailHeroes({500, 501, 502});
    Restart();
    ASSERT_EQ(Mails().size(), 1u);
    // Read after the restart, from the mail as it was loaded.
    const int64_t mail = Mails()[0].serial;
    const double bonus = Global::groupProp[PropType::Attack].Get();

    // Takes the middle hero, 501. The rest close up, so index 0 is 500 next and 502 after that.
    EXPECT_TRUE(Mailbox::Take(mail, 1));
    const Hero taken = Party().heroList.back();
    EXPECT_EQ(taken.id, 501);
    // The attack of 9999 in the mail is not what the hero fights with.
    EXPECT_EQ(taken.rawAttack(), 100);
    EXPECT_THAT(taken.heroSkills, ElementsAre(SkillModelItem{.id = 1101, .level = 3, .maxLevel = 12}));
    EXPECT_GT(Global::groupProp[PropType::Attack].Get(), bonus);

    EXPECT_TRUE(Mailbox::Take(mail, 0));
    // Two mailed heroes fill this party. The third is refused and has to stay in the mail, not
    // vanish.
    EXPECT_EQ(RefusalOf(Mailbox::Take(mail, 0)), "当前队伍已满");
    ASSERT_EQ(Mails()[0].items.size(), 1u);
    EXPECT_EQ(Mails()[0].items[0].hero.id, 502);
}

TEST_F(RedemptionTest, NoTwoHeroesEverShareAnID) {
    // In round 1 the party has room for all seven mailed heroes, where the test above was full
    // after two.
    User().round = 1;
    RecruitModel& recruits = *Global::recruitModel;
    recruits.FlushRecruitHeros(6);
    // An id that the game's own counter has yet to reach, and would hand out a second time unless
    // taken ids are avoided.
    const int32_t soon = User().heroUniqID + 8;
    // Clashes of each sort: with a waiting recruit, between two heroes of one mail, with ids still
    // to come, and with zero, a negative id and the largest int, after which a plain increment
    // would overflow.
    const int64_t mail = MailHeroes({1, recruits.waitRecruitHeros[0].id, soon, soon, 0, -3, 2147483647});
    // Take removes the hero it delivers, so index 0 is the next one until the mail has no more to
    // give.
    while (Mailbox::Take(mail, 0)) {
    }

    std::set<int32_t> ids;
    for (const auto& heroes : {Party().heroList, recruits.waitRecruitHeros})
        for (const Hero& hero : heroes)
            ids.insert(hero.id);
    for (int later = 0; later < 20; ++later)
        ids.insert(Hero::NewHero().id);
    // The lead, 7 mailed heroes, 6 recruits and 20 made afterwards; a shared id would make the set
    // smaller.
    EXPECT_EQ(ids.size(), 1u + 7 + 6 + 20);
}

} // namespace
