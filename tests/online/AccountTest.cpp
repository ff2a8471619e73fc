/*
 * Checks the cloud account and the identity check against a fake server. Requests wait in
 * http.pending until a test answers them, so an empty list proves that a refusal was made on the
 * device. Refusals come back from the call itself, while the server's verdict arrives as a toast
 * after the answer. Login, binding and verification are stored in the settings, which some tests
 * fill directly to skip the earlier steps.
 */
#include "online/Account.h"

#include "online/OnlineTest.h"
#include "online/RealName.h"

namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

using AccountTest = OnlineTest;

TEST_F(AccountTest, BadInputIsRefusedBeforeAnythingIsSent) {
    using namespace Account;
    EXPECT_EQ(RefusalOf(Login("player", "", Toast)), "账号或密码不能为空");
    for (const char* account : {"12345", "1234567890123", "五个字的名"})
        EXPECT_EQ(RefusalOf(Login(account, "pw", Toast)), "账号必须是6-12之间") << account;
    // Here the comparison of the two passwords comes before the check for empty fields, so the
    // empty account is not what gets reported. ChangePassword below does it the other way round.
    EXPECT_EQ(RefusalOf(Register("", "a", "b", Toast)), "两次密码不一致");
    EXPECT_EQ(RefusalOf(Register("player", "", "", Toast)), "账号或密码不能为空");
    EXPECT_EQ(RefusalOf(ChangePassword("", "a", "b", Toast)), "对不起,密码不能为空");
    EXPECT_EQ(RefusalOf(ChangePassword("old", "a", "b", Toast)), "对不起,两次密码不一致");
    EXPECT_THAT(http.pending, IsEmpty());

    // Both ends of the range are allowed. The Chinese name has 12 characters but 36 bytes in
    // UTF-8, so the length is counted in characters.
    for (const char* account : {"123456", "123456789012", "十二个字的名字也是可以的"})
        EXPECT_TRUE(Login(account, "pw", Toast)) << account;
}

TEST_F(AccountTest, OnlyAnAcceptedLoginIsRemembered) {
    // Sends one login, answers it and returns the body that was sent, so that a test can check the
    // request and the outcome together.
    const auto logIn = [&](const HttpResponse& response) {
        EXPECT_TRUE(Account::Login("player", "pw", Toast));
        return http.Answer("/login", response).body;
    };
    EXPECT_EQ(logIn({}), R"({"account":"player","password":"pw","deviceID":"test-device"})");
    logIn({200, R"({"code":7,"message":"密码错误"})"});
    EXPECT_THAT(TakeToasts(), ElementsAre("操作失败,请稍后再试", "操作失败:密码错误"));
    EXPECT_FALSE(Account::IsLoggedIn());

    logIn(
        {200,
         R"({"code":1000,"isBindChara":true,"bindCharaInfo":{"uid":"u2","headImg":203,"nickname":"阿青"}})"});
    // A second login with the plain success reply leaves the bound character from the first one in
    // place.
    logIn({200, SuccessReply});
    EXPECT_EQ(settings.GetString("account"), "player");
    EXPECT_EQ(Account::BoundChara(), (CloudChara{"u2", "阿青", 203}));

    EXPECT_TRUE(Account::ChangePassword("pw", "new", "new", Toast));
    EXPECT_EQ(http.Answer("/changePassword", SuccessReply).body,
              R"({"account":"player","oldPassword":"pw","newPasswrod":"new"})");
    Account::LogOut();
    EXPECT_FALSE(Account::IsLoggedIn());
    // Logging out clears the uid but keeps the nickname and the picture.
    EXPECT_EQ(Account::BoundChara(), (CloudChara{"", "阿青", 203}));
}

TEST_F(AccountTest, BindingChecksAsksAndThenReplacesTheBoundCharacter) {
    // With nothing bound, the list holds just the character being played.
    const CloudChara current = Account::Charas().at(0);
    EXPECT_EQ(RefusalOf(Account::AskToBind(current, Toast)), "数据获取异常,请退出云存档账号重新登录尝试");
    settings.SetString("account", "player");
    EXPECT_EQ(RefusalOf(Account::AskToBind(current, Toast)), "至少要达到1幻境才能绑定角色");
    User().round = 1;
    EXPECT_EQ(RefusalOf(Account::BindChara({"other"}, Toast)), "只能绑定当前游戏角色");

    settings.SetString("cloudBindUid", "old");
    settings.SetString("cloudBindNickname", "阿青");
    // The bound character comes first and the current one second. Once the current one is bound
    // they are the same, and the list shrinks to one entry.
    EXPECT_THAT(Account::Charas(), ElementsAre(Field(&CloudChara::uid, "old"), current));
    EXPECT_FALSE(Account::IsRecoverable(current));
    EXPECT_TRUE(Account::AskToBind(current, Toast));
    // Asking sends nothing; the request leaves when the dialog is confirmed.
    EXPECT_THAT(http.pending, IsEmpty());
    EXPECT_THAT(prompts->dialogs.at(0).content, testing::HasSubstr("[阿青]"));

    prompts->dialogs.at(0).onConfirm();
    http.Answer("/bindUid", SuccessReply);
    EXPECT_THAT(TakeToasts(), ElementsAre("绑定成功"));
    EXPECT_THAT(Account::Charas(), ElementsAre(current));
    EXPECT_TRUE(Account::IsRecoverable(current));
}

TEST_F(AccountTest, TheStartUpSceneOffersOnlyARestoreAndDoesNotAsk) {
    settings.SetString("cloudBindUid", "old");
    Account::Recover();
    // During the game the call sends no request by itself. In the Lunach state the same call sends
    // it at once, which makes the count 1.
    EXPECT_EQ(http.Count("/getCloudSave"), 0);

    Global::curGameStauts = Define::GameStatus::Lunach;
    EXPECT_EQ(RefusalOf(Account::CanRegister()), "进入游戏后才能注册云存档账号~");
    EXPECT_THAT(Account::Charas(), ElementsAre(Field(&CloudChara::uid, "old")));
    Account::Recover();
    EXPECT_EQ(http.Count("/getCloudSave"), 1);
}

using RealNameTest = OnlineTest;

TEST_F(RealNameTest, AMinorOrAMalformedIDIsTurnedAwayOnTheDevice) {
    EXPECT_EQ(RefusalOf(RealName::Verify("11010519491231002X", "", Toast)), "对不起,信息不能为空");
    EXPECT_EQ(RefusalOf(RealName::Verify("11010519491231002", "张三", Toast)), "对不起,身份证长度错误");
    // A minor, a letter inside the birth date, and 31 February. The first turns 18 on 12 January
    // 2026, seven days after the test's clock: 6,568 days old, short of 18 x 365 = 6,570.
    for (const char* id : {"110105200801120020", "110105194A1231002X", "11010519490231002X"})
        EXPECT_FALSE(RealName::Verify(id, "张三", Toast)) << id;
    EXPECT_THAT(http.pending, IsEmpty());
    ASSERT_EQ(prompts->dialogs.size(), 3u);
    EXPECT_TRUE(prompts->dialogs[0].isNotify);
    // Confirming the notice ends the game with status 0.
    prompts->dialogs[0].onConfirm();
    EXPECT_EQ(app.exitStatus, 0);
}

TEST_F(RealNameTest, YearsHave365DaysAndTheServerHasTheLastWord) {
    // Four days short of the 18th birthday, and one character too long.
    const std::string id = "1101052008010900200";
    // Age is counted in days: 6,571 have passed, one more than 18 x 365, because the five leap
    // days are not allowed for. The device therefore lets the id through and the server decides.
    EXPECT_TRUE(RealName::Verify(id, "张三", Toast));
    EXPECT_EQ(http.Answer("/RZ", R"({"code":1,"message":"不符"})").body,
              R"({"id":"1101052008010900200","name":"张三","deviceID":"test-device"})");
    EXPECT_FALSE(RealName::IsVerified());

    EXPECT_TRUE(RealName::Verify(id, "张三", Toast));
    http.Answer("/RZ", SuccessReply);
    EXPECT_EQ(settings.GetInt("ShiMing"), 1);
    EXPECT_THAT(TakeToasts(), ElementsAre("操作失败:不符", "认证成功"));
}

} // namespace
