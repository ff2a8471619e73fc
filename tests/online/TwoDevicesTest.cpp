/*
 * Runs whole games against test services over real HTTP, to check what passes between devices:
 * rank boards, accounts and cloud saves. Device joins a machine with its own data folder to a
 * game, and its Do sends an action through to the last reply. The models behind Global are shared
 * by the process, so the first test closes the phone before it opens the tablet, and the second
 * plays the tablet by calling the services directly.
 */
#include "core/Global.h"
#include "online/Account.h"
#include "online/CloudSaveService.h"
#include "online/OnlineTest.h"
#include "online/RankBoard.h"
#include "online/RankService.h"
#include "online/Summon.h"
#include "services/TestServices.h"
#include "shell/SaveFile.h"
#include "support/LateGame.h"

namespace {

using testing::ElementsAre;
using testing::Field;

/// A new game in a data folder of its own, which talks to the services over real HTTP.
class Device : public TestMachine, public TestGame {
public:
    Device(std::string deviceID, const TestServices& server)
        : TestMachine(std::move(deviceID)), TestGame(static_cast<TestMachine&>(*this)), services(server) {
        Define::UseServer(services.Url());
    }

    /// Sees an action through, and returns the last toast.
    std::string Do(const Outcome& sent = Outcome::Ok()) {
        prompts->toasts.clear();
        Toast(sent);
        services.Serve(http);
        return prompts->toasts.empty() ? "" : prompts->toasts.back();
    }

private:
    const TestServices& services;
};

TEST(TwoDevices, ShareTheBoardsAndCarryACharacterFromOneToTheOther) {
    const TestServices services;
    std::string uid;
    std::string party;
    {
        Device phone("phone", services);
        MakeLateGame();
        Global::heroModel->GetLead().name = "阿青";
        Util::SendRankInfo();
        EXPECT_EQ(phone.Do(Account::Register("player", "pw", "pw", Toast)), "注册成功~");
        EXPECT_EQ(phone.Do(Account::Login("player", "pw", Toast)), "");
        EXPECT_EQ(phone.Do(Account::AskToBind(Account::Charas().at(0), Toast)), "绑定成功");
        // Written after the binding and before the upload, so that the save on disk is current
        // when it is sent.
        Util::writeSave();
        Util::PutCloudSave();
        phone.Do();
        // The party is recorded after a load, as the tablet's will be when the two are compared.
        phone.Relaunch();
        uid = Global::userModel->UID;
        party = ToJson(*Global::heroModel);
    }

    Device tablet("tablet", services);
    // The ids have to differ at first, or finding them equal at the end would prove nothing.
    ASSERT_NE(Global::userModel->UID, uid);
    Util::SendRankInfo();
    API::ResponseRankList board;
    WebRequest::Scope scope;
    // Only queued here. The Do below serves the tablet's record, this board and the summon
    // together, and fills `board` before it is checked.
    RankBoard::Request(
        Define::RankType::DaShenBang, [&](const auto& reply) { board = reply.value(); }, scope);
    Global::userModel->addDiamond(10000);
    EXPECT_EQ(tablet.Do(Summon::Call(Toast)), "成功召唤排名第[1]的大神[阿青]前来助阵");
    EXPECT_THAT(board.listData,
                ElementsAre(Field(&API::RankData::name, "阿青"), Field(&API::RankData::name, "自己")));
    // The tablet's player is second of two, so the rank counts from 0.
    EXPECT_EQ(board.selfRank, 1);

    tablet.Do(Account::Login("player", "pw", Toast));
    EXPECT_EQ(Account::Charas().at(0).nickname, "阿青");
    Util::GetCloudSave();
    EXPECT_EQ(tablet.Do(), "");
    // The downloaded save becomes the running game when it is loaded at the restart.
    tablet.Restart();
    EXPECT_EQ(Global::userModel->UID, uid);
    EXPECT_EQ(ToJson(*Global::heroModel), party);
}

TEST(TwoDevices, ANewPasswordMakesEveryDeviceLogInAgain) {
    const TestServices services;
    Device phone("phone", services);
    MakeLateGame();
    phone.Do(Account::Register("player", "pw", "pw", Toast));
    phone.Do(Account::Login("player", "pw", Toast));
    ASSERT_EQ(phone.Do(Account::AskToBind(Account::Charas().at(0), Toast)), "绑定成功");
    Util::writeSave();
    Util::PutCloudSave();
    phone.Do();
    const std::string uid = Global::userModel->UID;
    // Logs a second device in without a second game, so that there is a session for the password
    // change to end.
    ASSERT_EQ(services.Call(API::LoginRequest{"player", "pw", "tablet"}).code, API::Success);

    EXPECT_EQ(phone.Do(Account::ChangePassword("pw", "new", "new", Toast)), "变更密码成功");
    EXPECT_EQ(services.Call(API::GetCloudSaveRequest{"tablet", uid, "player"}).message,
              "请先在本设备登录该账号");
    // The device that changed the password is logged out as well, for fetching and for binding
    // alike.
    Util::GetCloudSave();
    EXPECT_EQ(phone.Do(), "操作失败:请先在本设备登录该账号");
    // A copy, to bind the same character before and after the new login.
    const CloudChara current = Account::Charas().at(0);
    EXPECT_EQ(phone.Do(Account::BindChara(current, Toast)), "操作失败:请先在本设备登录该账号");
    EXPECT_EQ(phone.Do(Account::Login("player", "pw", Toast)), "操作失败:账号或密码错误");

    EXPECT_EQ(phone.Do(Account::Login("player", "new", Toast)), "");
    EXPECT_EQ(phone.Do(Account::BindChara(current, Toast)), "绑定成功");
}

} // namespace
