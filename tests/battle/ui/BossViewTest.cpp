#include "battle/BossModel.h"
#include "battle/BossRefresh.h"
#include "core/Format.h"
#include "equipment/BagModel.h"
#include "heroes/HeroModel.h"
#include "support/LateGame.h"
#include "support/ui/GameScreenTest.h"

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;

class BossViewTest : public GameScreenTest {
protected:
    static Boss& CurrentBoss() { return *Global::bossModel->curBossInfo; }

    const std::string battle = "UI/Layout/Boss/";
    const std::string list = "UI/Dialog/ChangeBossDialog/Panel/";
};

TEST_F(BossViewTest, HoldingTheScreenDrivesTheLeadUntilItIsReleased) {
    StartFromSave([] { Global::heroModel->GetLead().baseProp[Define::PropType::Crit] = 0; });
    EXPECT_EQ(ui->Text(battle + "DisplayArea/HP/Image"), "10.00万(100.0%)");
    EXPECT_FALSE(ui->IsShown("UI/Layout/Info/RoundInfo"));
    ui->Hold(battle + "ClickArea", 2.1);
    EXPECT_EQ(User().money2, 4 * 50);
    EXPECT_EQ(ui->Text(battle + "DisplayArea/FloatHurt"), "自己\n50");
    Shot("battle-new");
    ui->Wait(2);
    EXPECT_EQ(User().money2, 4 * 50);
    EXPECT_EQ(ui->Text(battle + "DisplayArea/HP/Image"), "9.98万(99.8%)");
}

TEST_F(BossViewTest, AKillCountsDownToTheBossThatThePlayerChoosesMeanwhile) {
    StartFromSave();
    EXPECT_FALSE(ui->IsShown(battle + "ButtonArea/Right/NextBoss"));
    CurrentBoss().hp2 = 1;
    ui->Hold(battle + "ClickArea", 0.6);
    EXPECT_EQ(ui->Text(battle + "DisplayArea/ColdDown"), "寻找魔王中...(3)");
    EXPECT_FALSE(ui->IsShown(battle + "DisplayArea/HP"));
    ui->Tap(battle + "ButtonArea/Right/NextBoss");
    ui->Wait(3);
    EXPECT_EQ(ui->Text(battle + "DisplayArea/Name"), Global::bossMap.at(Define::BossID::KuLouWeiShi)->name);
    EXPECT_FALSE(ui->IsShown(battle + "ButtonArea/Right/NextBoss"));
}

TEST_F(BossViewTest, AQuitInTheCountdownKeepsTheKillAsItWasAndShowsTheNextBoss) {
    using Define::ResourceType;
    StartFromSave([] {
        User().isAutoNextBoss = true;
        Global::bossModel->processBossID = Global::bossModel->curChooseBossID = 2;
        Global::bossModel->curBossInfo = Global::bossModel->NewBoss();
    });
    const auto rewards = [] {
        const BagModel& bag = *Global::bagModel;
        return std::tuple{bag.dropFactor,
                          bag.dropRand,
                          bag.Amount(ResourceType::JiNengShangXianShi),
                          bag.Amount(ResourceType::JiNengZhuanHuanShi),
                          User().jiNengShangXianShiRecord,
                          User().jiNengShangZhuanHuanShiRecord,
                          Global::bossModel->processBossID,
                          Global::bossModel->curChooseBossID};
    };
    CurrentBoss().hp2 = 1;
    ui->Hold(battle + "ClickArea", 0.6);
    ASSERT_EQ(ui->Text(battle + "DisplayArea/ColdDown"), "寻找魔王中...(3)");
    EXPECT_EQ(Global::bagModel->dropFactor, 1);
    const auto afterTheKill = rewards();

    Restart();
    EXPECT_EQ(rewards(), afterTheKill);
    EXPECT_FALSE(ui->IsShown(battle + "DisplayArea/ColdDown"));
    EXPECT_EQ(ui->Text(battle + "DisplayArea/Name"), BossModel::FindRow(3)->name);
    EXPECT_EQ(ui->Text(battle + "DisplayArea/HP/Image"),
              Util::ToChinaNumber(CurrentBoss().maxHP2) + "(100.0%)");
    Shot("battle-after-restart");
    ui->Wait(5);
    EXPECT_EQ(rewards(), afterTheKill);
}

TEST_F(BossViewTest, ASkillExplainsItselfWhileItIsPressed) {
    StartFromSave([] { MakeLateGame({.round = 400}); });
    ui->Wait(1.5);
    EXPECT_EQ(ui->Text("UI/Layout/Info/RoundInfo"), "幻境400");
    Shot("battle-late");
    ui->Host().Press(battle + "Skill/Container/BossSkillItem#0");
    ui->Wait(0);
    EXPECT_EQ(ui->Text(battle + "Skill/Desc/Panel/Level"), "等级: 300");
    Shot("battle-skill");
    ui->Host().Release();
    ui->Wait(0);
    EXPECT_FALSE(ui->IsShown(battle + "Skill/Desc"));
}

TEST_F(BossViewTest, TheListLeadsToAnyOpenBossAndKeepsItsPlace) {
    StartFromSave([] { MakeLateGame(); });
    ui->Tap(battle + "ButtonArea/Left/ChooseBoss");
    Shot("bosses");
    EXPECT_FALSE(ui->IsEnabled(list + "Bottom/NextBtn"));
    const std::string last = list + "Scroll/Viewport/Content/Cell_25/Right/ChallengeBtn";
    ui->Slide(list + "Scroll", 1);
    EXPECT_FALSE(ui->IsShown(last));
    Shot("bosses-locked");

    ui->Tap(list + "Bottom/PreBtn");
    ui->Tap(last);
    Confirm();
    EXPECT_EQ(ui->Text(battle + "DisplayArea/Name"), "维塔斯");
    EXPECT_EQ(ui->Text("UI/Layout/Info/RoundInfo"), "幻境39");
    ui->Tap(battle + "ButtonArea/Left/ChooseBoss");
    EXPECT_TRUE(ui->IsShown(last));
}

TEST_F(BossViewTest, ARefreshIsFreeOnlyWhileTheStoreIsFull) {
    StartFromSave([] { MakeLateGame(); });
    ui->Tap(battle + "ButtonArea/Left/ChooseBoss");
    const std::string pay = list + "ConfirmDialog/Panel/Bottom/";
    const Decimal diamonds = User().diamond2.Get();
    for (const std::string price : {"免费", "1200"}) {
        ui->Tap(list + "Bottom/Reflush");
        EXPECT_EQ(ui->Text(pay + "Diamond"), price);
        EXPECT_EQ(ui->IsShown(pay + "Video"), price != "免费");
        Shot("bosses-pay");
        ui->Tap(pay + "Diamond");
        EXPECT_EQ(ui->TakeToasts(), Toasts{"魔王们的技能已经刷新"});
    }
    EXPECT_EQ(User().diamond2.Get(), diamonds - 1200);
    EXPECT_EQ(User().normalReflushWorldTimes, BossRefresh::Cap() - 2);
    EXPECT_THAT(ui->Text(list + "Bottom/Reflush/Time"), HasSubstr(":"));
}

TEST_F(BossViewTest, OnlyAFinishedVideoPaysForARefreshAndAVipNeedsNone) {
    StartFromSave([] { MakeLateGame(); });
    ui->Tap(battle + "ButtonArea/Left/ChooseBoss");
    User().normalReflushWorldTimes = 2;
    const std::string video = list + "ConfirmDialog/Panel/Bottom/Video";
    ui->Tap(list + "Bottom/Reflush");
    for (const auto& [button, timesLeft] : {std::pair{"Close", "(2)"}, {"Skip", "(1)"}}) {
        ui->Tap(video);
        ui->Wait(1.5);
        ui->Tap(std::string("UI/Dialog/VideoPanel/") + button);
        ui->Wait(0.1);
        EXPECT_EQ(ui->Text(list + "Bottom/Reflush/Times"), timesLeft);
    }

    User().isVIP = true;
    ui->Tap(list + "Bottom/Reflush");
    ui->Tap(video);
    EXPECT_THAT(ui->TakeToasts(), testing::Contains("已经帮尊贵的Vip免去了广告"));
    EXPECT_EQ(User().totalBossReflushTimes, 2);
    EXPECT_FALSE(ui->IsEnabled(list + "Bottom/Reflush"));

    ui->Tap(list + "Notice/Expand");
    Confirm();
    EXPECT_THAT(ui->Text(list + "Notice"), HasSubstr("当前最大储存次数:6"));
}

TEST_F(BossViewTest, TheScreenFollowsABossThatAnAbsenceHasReplaced) {
    StartFromSave([] {
        User().isAutoNextBoss = true;
        Global::heroModel->GetLead().upgrade(1000);
        Global::heroModel->GetLead().baseProp[Define::PropType::SpeedLevel] = 1000;
    });
    ui->Pause();
    ui->Wait(600);
    ui->Resume();
    ASSERT_GT(CurrentBoss().id, 1);
    EXPECT_EQ(ui->Text(battle + "DisplayArea/Name"), CurrentBoss().name);
}

} // namespace
