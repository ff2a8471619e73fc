/*
 * Follows the summoned helper on the screen: a call with nobody to answer, a paid one, its shots,
 * and its return after a restart until the time runs out. The widget shows the cooldown and the
 * boss area shows the helper, while a listener counts the hits that carry the Assist type.
 */
#include "core/Dispatcher.h"
#include "online/ui/OnlineScreenTest.h"

namespace {

using AssistTest = OnlineScreenTest;

TEST_F(AssistTest, IsSummonedFiresAndComesBackAfterARestartUntilItsTimeIsUp) {
    const std::string widget = "UI/Layout/LeftSideBar/Assist/";
    const std::string assist = "UI/Layout/Boss/AssistArea/AssistObj";
    // The price of one call, so the second attempt works only if the first, refused one cost
    // nothing.
    StartFromSave([] { User().diamond2 = Decimal(10000); });
    ui->Tap(widget + "Button");
    Confirm();
    EXPECT_EQ(ui->TakeToasts(), Toasts{"操作失败:排行榜上还没有其他玩家"});
    EXPECT_FALSE(ui->IsShown(widget + "ColdDown"));

    AddPlayer({.headImgID = 207, .name = "阿青", .attack = "1"});
    ui->Tap(widget + "Button");
    Confirm();
    int hits = 0;
    Listener listener;
    listener.RegisterObserver(Define::NoticeType::BossHurt, [&](const Notification& notice) {
        hits += notice.Msg<Define::AttackInfo>().subType == Define::AttackSubType::Assist;
    });
    ui->Wait(3.2);
    Shot("assist");
    EXPECT_EQ(hits, 2);
    EXPECT_EQ(User().diamond2.Get(), 0);
    ui->Tap(widget + "Button");
    EXPECT_EQ(ui->TakeToasts().back(), "当前还不能召唤大神");

    // With the seconds already waited this is just under 300, so the helper is still there after
    // the restart. About 55 minutes of the hour remain, and the last digit is left open because
    // real steps take a moment. Ten more seconds pass the limit.
    services.time.Advance(293'000);
    Restart();
    EXPECT_EQ(ui->Text(assist + "/Name/Text"), "阿青");
    EXPECT_EQ(ui->Text(widget + "ColdDown/Text").substr(0, 4), "55:0");
    ui->Wait(10);
    EXPECT_FALSE(ui->IsShown(assist));
}

} // namespace
