/*
 * Plays a server that answers with broken, extreme, late, endless or missing replies, and checks
 * that the game, its save and its clock stay usable. The fixture sends every request through
 * AskEverything and hands one response to whatever is pending, while the later tests answer a
 * single path with a body of their own. Game state is compared through SaveFile::Document(), taken
 * before the replies and again after them. Grants that do go through are also read back after
 * Restart, so the load path is covered along with the reply handling.
 */
#include "core/SaveStore.h"
#include "core/TimeManager.h"
#include "core/VersionCheck.h"
#include "online/Account.h"
#include "online/CloudSaveService.h"
#include "online/Mailbox.h"
#include "online/OnlineTest.h"
#include "online/RankBoard.h"
#include "online/RankService.h"
#include "online/RealName.h"
#include "online/Redemption.h"
#include "online/Summon.h"
#include "platform/Markup.h"
#include "shell/SaveFile.h"

namespace {

class HostileServerTest : public OnlineTest {
protected:
    HostileServerTest() {
        User().round = 1;
        // Exactly the price of one summon: SummonTest pays 10000 per helper. With less,
        // Summon::Call would refuse before it sent a request, and no reply would reach that code.
        User().diamond2 = Decimal(10000);
        settings.SetString("account", "player");
    }

    /// Sends every request that the game has, and answers each, and each that follows, with `response`.
    void AskEverything(const HttpResponse& response) {
        Toast(RealName::Verify("11010519491231002X", "张三", Toast));
        Toast(Account::Register("player", "pw", "pw", Toast));
        Toast(Account::Login("player", "pw", Toast));
        Toast(Account::ChangePassword("pw", "new", "new", Toast));
        Toast(Account::BindChara(Account::Charas().back(), Toast));
        // A granted code is recorded and refused from then on, so the name takes the record's size
        // as a suffix: after one grant "code0" gives way to "code1". A failed reply records
        // nothing, and the same code goes out again.
        Toast(Redemption::Redeem("code" + std::to_string(User().giftRecord.size()), [] {}));
        Toast(Summon::Call(Toast));
        Util::GetAccountInfo([](const auto&) {});
        // Lives until the loop below has drained the queue, past the answers to both requests that
        // take it.
        WebRequest::Scope scope;
        Util::QueryCloudSave(
            "hero", [](GameTime) {}, scope);
        Util::GetCloudSave();
        Util::PutCloudSave();
        Util::SendRankInfo();
        Util::ForceCheckVersion();
        TimeManager::SyncWebTime({}, [] {});
        RankBoard::Request(
            User().chooseRankType,
            [](const auto& reply) {
                // A missing reply becomes an empty list, so the loop has nothing to do; a reply
                // that did parse must give a text for each of its rows, whatever numbers the row
                // holds.
                for (const API::RankData& row : reply.value_or(API::ResponseRankList()).listData)
                    for (const auto type : {Define::RankType::DaShenBang, Define::RankType::DengJiBang})
                        EXPECT_NE(RankBoard::InfoOf(row, type), "");
            },
            scope);
        // An answer may send a further request, which is why the queue is checked again after each
        // one instead of being walked once.
        while (!http.pending.empty())
            http.Answer("", response);
        // The count is dropped, because how many replies fail to parse depends on the response
        // given.
        LogWatch::Take("服务器返回的数据无法解析:");
    }
};

TEST_F(HostileServerTest, BrokenRepliesChangeNeitherTheGameNorItsSave) {
    // Set before the snapshot, and this high, so that sending the rank record does not raise it
    // and change the document by itself.
    User().maxAttack = "999999999";
    const std::string game = SaveFile::Document();
    const std::optional<std::string> save = SaveStore::Read();
    // In order: a default response, a good body under status 500, an empty body, a bare null,
    // bytes that are not UTF-8, an object cut off before its brace, 100,000 nested arrays that
    // would exhaust a recursive parser without a depth limit, two bodies with members of the wrong
    // type, numbers past 32 bits, and a proper refusal. In the overflow row 4294967301 is 2^32 + 5
    // and 4294967297 is 2^32 + 1, so a cut to 32 bits would pass them off as 5 and 1.
    const HttpResponse responses[] = {
        {},
        {500, R"({"code":1000,"rewardType":0,"num":5,"info":{"attack":"5"}})"},
        {200, ""},
        {200, "null"},
        {200, "<html>\xff\xfe"},
        {200, R"({"code":1000,"rewardType":0,"num":5)"},
        {200, std::string(100'000, '[')},
        {200, R"({"code":"1000","message":7})"},
        {200, R"({"code":1000,"sign":5,"num":"5","info":[],"listData":{},"bindCharaInfo":3,"data":1})"},
        {200,
         R"({"code":1000,"num":4294967301,"selfRank":99999999999,"info":{"rank":4294967297,"attack":"5"}})"},
        {200, R"({"code":1,"message":"<color=red>{}{0}%s</color>"})"},
    };
    for (const HttpResponse& response : responses) {
        AskEverything(response);
        // Compared after each response, so a failure names the one that caused it; the body is cut
        // to 80 characters because one is 100,000 long.
        EXPECT_EQ(SaveFile::Document(), game) << response.body.substr(0, 80);
    }
    EXPECT_EQ(SaveStore::Read(), save);
    // Relies on the refusal being the last response. Its message must come back as one span
    // without a colour: the tag and the placeholders are shown as text, neither obeyed nor filled
    // in.
    EXPECT_THAT(Markup::Parse(prompts->toasts.back()),
                testing::ElementsAre(Markup::Span{"操作失败:<color=red>{}{0}%s</color>", ""}));
}

TEST_F(HostileServerTest, ARewardThatCannotBeGrantedAsSentLeavesTheCodeUnused) {
    const std::string game = SaveFile::Document();
    // These three pieces stop inside an open object, and each reward closes the brackets itself:
    // hero + "-1}]" ends as "level":-1}].
    const std::string item = R"("rewardType":2,"equips":[{"equipID":1,"equipLevel":40,)";
    const std::string hero = R"("rewardType":7,"heros":[{"id":50,"qualify":3,"level":)";
    const char* const skill = R"("skills":[{"skillID":1101,"skillLevel":)";
    const std::string rewards[] = {
        "",
        R"("rewardType":0)",
        R"("rewardType":4)",
        R"("rewardType":10)",
        R"("rewardType":3)",
        R"("rewardType":7)",
        item + R"("equipQuality":4,"equipEnhanceLevel":-1}])",
        R"("rewardType":2,"equips":[{"equipID":1,"equipLevel":-1}])",
        hero + "-1}]",
        hero + "9," + skill + R"(-1,"maxSkillLevel":3}]}])",
    };
    // The same code is sent each time. The second round could not get past the ASSERT_TRUE if the
    // first refusal had used it up.
    for (const std::string& reward : rewards) {
        SCOPED_TRACE(reward);
        TakeToasts();
        ASSERT_TRUE(Redemption::Redeem("gift", [] { ADD_FAILURE() << "granted"; }));
        // An empty reward gets the bare success reply, since joining it in would leave a trailing
        // comma, which is not valid JSON.
        http.Answer("/CDK_v2", reward.empty() ? SuccessReply : R"({"code":1000,)" + reward + "}");
        EXPECT_THAT(TakeToasts(), testing::ElementsAre("失败:奖励内容有误"));
        EXPECT_FALSE(Redemption::hasExchange("GIFT"));
        EXPECT_EQ(SaveFile::Document(), game);
    }

    // Past their caps, as the server sends them, the same rewards are granted, and they load as they are.
    const struct {
        std::string reward;
        int32_t level; // of the item's enhancement, or of the hero's skill
    } granted[] = {
        {item + R"("equipQuality":4,"equipEnhanceLevel":46}])", 46},
        {item + R"("equipQuality":6,"equipEnhanceLevel":2147483647}])", 2147483647},
        {hero + "0," + skill + R"(4,"maxSkillLevel":3}]}])", 4},
        {hero + "9," + skill + R"(2147483647,"maxSkillLevel":0}]}])", 2147483647},
    };
    for (const auto& [reward, level] : granted) {
        SCOPED_TRACE(reward);
        const std::string code = "GIFT" + std::to_string(User().giftRecord.size());
        ASSERT_TRUE(Redemption::Redeem(code, [] {}));
        http.Answer("/CDK_v2", R"({"code":1000,)" + reward + "}");
        EXPECT_TRUE(Redemption::hasExchange(code));
        Restart();
        // An item lands in the bag at once, while a hero waits in the mailbox and has to be taken
        // from there.
        if (reward.starts_with(item)) {
            EXPECT_EQ(Bag().equipmentList.back().enhanceLevel, level);
            continue;
        }
        // Refers into the mail that Take empties, so it is read before the hero is taken.
        const API::ResponseCDK_HeroItem& mailed = Global::mailModel->mailList.back().items.at(0).hero;
        EXPECT_EQ(mailed.skills.at(0).skillLevel, level);
        ASSERT_TRUE(Mailbox::Take(Global::mailModel->mailList.back().serial, 0));
        // The second restart loads the hero as a party member, a different part of the save from
        // the mail checked above.
        Restart();
        EXPECT_EQ(Party().heroList.back().heroSkills.at(0).level, level);
        Global::heroModel->heroList.pop_back();
    }
}

TEST_F(HostileServerTest, ExtremeValuesLeaveAGameThatPlaysAndLoads) {
    // Begins after a brace and a rewardType that the loop supplies, and ends with the closing
    // brace. The two attack and money strings are too long for 64 bits, and the names open a
    // colour tag that they never close.
    const std::string extremes =
        R"("code":1000,"num":2147483647,"moneyNum":")" + std::string(5000, '9') +
        R"(","info":{"name":"<color=red>神","sex":9,"headImgID":-1,"rank":-2147483648,"attack":"99999999999999999999"},)"
        R"("listData":[{"round":-2147483648,"bossID":2147483647,"level":-9223372036854775808}],)"
        R"("equips":[{"equipID":1,"equipLevel":2147483647,"equipQuality":6,"equipEnhanceLevel":2147483647}],)"
        R"("heros":[{"id":2147483647,"name":"<color=red>兵","sex":-1,"headImgID":2147483647,"level":2147483647,)"
        R"("skills":[{"skillID":1998,"skillLevel":2147483647,"maxSkillLevel":0},{"skillID":1101,"skillLevel":2147483647}]}]})";
    // Each type is granted twice, so that the second grant adds to an amount that is already
    // extreme. Eleven types make 22 codes.
    for (int type = 0; type <= 10; ++type)
        for (int times = 0; times < 2; ++times)
            AskEverything({200, R"({"rewardType":)" + std::to_string(type) + "," + extremes});
    EXPECT_EQ(User().giftRecord.size(), 22u);
    for (const Mail& mail : Global::mailModel->mailList)
        EXPECT_TRUE(Mailbox::Take(mail.serial, 0));
    EXPECT_TRUE(Summon::Gun().Fires(1));
    for (const std::string& toast : prompts->toasts)
        for (const Markup::Span& span : Markup::Parse(toast))
            EXPECT_FALSE(span.text.starts_with("神")) << toast;

    Play(6);
    Restart(600);
    // The lead and the two heroes mailed by the two rewards of type 7.
    EXPECT_EQ(Party().heroList.size(), 3u);
    // Two grants of 2147483647 leave that same number, not their sum of 4294967294.
    EXPECT_EQ(User().taiTanShiNum, "2147483647");
}

TEST_F(HostileServerTest, RepliesThatComeLateOrNeverOrEndlessLeaveTheGamePlaying) {
    constexpr float TenMinutes = 600;
    constexpr size_t LongBoard = 100'000;
    // Good for every request: both clocks, a signature, an empty board and a version that is allowed.
    const std::string lateReply =
        R"({"code":1000,"sign":"s","data":{"t":"1906862400000"},"sysTime2":"2030-06-05T04:00:00Z"})";
    // Holds the first row already, so the loop starts at 1 and adds the other 99,999.
    std::string longBoard = R"({"code":1000,"listData":[{"name":"榜首","bossID":26})";
    for (size_t row = 1; row < LongBoard; ++row)
        longBoard += R"(,{"name":"玩家","round":1,"bossID":26})";
    longBoard += "]}";
    struct Case {
        const char* name;
        std::optional<std::string> board, everythingElse;
        size_t rows;
    };
    const Case cases[] = {
        {"never answered", std::nullopt, std::nullopt, 0},
        {"ten minutes late", lateReply, lateReply, 0},
        {"a board of 100,000 rows", longBoard, lateReply, LongBoard},
    };
    for (const auto& [name, board, everythingElse, rows] : cases) {
        // Stays empty until the callback runs, which tells "no answer" from "an empty board". It
        // is declared before the scope, and so outlives it, because the callback writes to it by
        // reference.
        std::optional<size_t> shown;
        WebRequest::Scope scope;
        RankBoard::Request(
            User().chooseRankType, [&](const auto& reply) { shown = reply ? reply->listData.size() : 0; },
            scope);
        Util::PutCloudSave();
        Util::ForceCheckVersion();
        const GameTime before = TimeManager::WebTime;
        Play(TenMinutes);
        // With nothing answered yet, the clock must still have moved on by more than 540 of the
        // 600 seconds.
        EXPECT_GT(TimeManager::WebTime - before, TenMinutes * 9 / 10) << name;
        EXPECT_GE(http.Count("/rest/api3.do"), 1) << name;
        // Goes first, because the loop below would otherwise answer the board with the general
        // reply.
        if (board)
            http.Answer("/rank_list", *board);
        while (everythingElse && !http.pending.empty())
            http.Answer("", *everythingElse);
        EXPECT_EQ(shown, board ? std::optional(rows) : std::nullopt) << name;
        if (everythingElse) {
            // Both clocks in the late reply name the same instant, 04:00 UTC, which the game shows
            // as 12:00 in UTC+8.
            EXPECT_EQ(TimeManager::WebTime.ToString(), "2030-06-05 12:00:00") << name;
        }
        EXPECT_TRUE(prompts->dialogs.empty()) << name;
        EXPECT_EQ(machine.timeScale, 1) << name;
        EXPECT_EQ(Global::curGameStauts, Define::GameStatus::Gaming) << name;
    }
}

} // namespace
