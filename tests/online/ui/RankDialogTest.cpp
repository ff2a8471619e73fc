#include "core/SaveStore.h"
#include "online/ui/OnlineScreenTest.h"
#include "platform/HttpClient.h"
#include "platform/ui/Stage.h"
#include "support/FileLimit.h"
#include "support/LateGame.h"
#include "support/ui/SilentServer.h"
#include "support/ui/TestServer.h"

#include <QCoreApplication>
#include <fmt/core.h>

#include <latch>

namespace {

class RankDialogTest : public OnlineScreenTest {
protected:
    std::string Row(int index) const {
        return panel + "Scroll/Viewport/Content/Cell_" + std::to_string(index) + "/";
    }

    const std::string panel = Panel("RankDialog");
    const std::string own = panel + "SelfRank/RankItem/";
};

TEST_F(RankDialogTest, ShowsEachBoardAndOpensOnTheLastOne) {
    const char* names[] = {"<color=red>红</color>",
                           "名字特别特别特别特别长的一位大神",
                           "阿青",
                           "Knight",
                           "小满",
                           "王晓桐",
                           "李追风",
                           "林惊羽"};
    int32_t place = 0;
    for (const char* name : names) {
        ++place;
        AddPlayer({.headImgID = 100 * (1 + place % 2) + place,
                   .name = name,
                   .round = 128 >> place,
                   .bossID = 3 * place,
                   .level = 31'400 * place,
                   .charaCreateTime = Util::DateTimeToTimestamp(TestMachine::StartTime()),
                   .attack = "1"});
    }
    AddPlayer({.headImgID = 9999, .name = "异客", .attack = "1"});
    StartFromSave([] { MakeLateGame(); });

    ui->Tap("UI/Layout/RightSideBar/Rank/Button");
    Shot("rank");
    EXPECT_EQ(ui->Text(panel + "Bottom/XinRenWangNotice"), "显示7天内新进入游戏的玩家进度排行");
    EXPECT_EQ(ui->Text(Row(0) + "Name"), names[0]);
    EXPECT_EQ(ui->Text(Row(0) + "Info"), "牛头战士\n(第64幻境)");
    EXPECT_TRUE(ui->IsShown(Row(2) + "Rank/Image"));
    EXPECT_FALSE(ui->IsShown(Row(3) + "Rank/Image"));
    EXPECT_EQ(ui->Text(Row(3) + "Rank/Text"), "4");
    EXPECT_EQ(ui->Text(own + "Rank/Text"), "?");

    Util::SendRankInfo();
    ui->Tap(panel + "Head/DaShenBang");
    ui->Tap(panel + "Head/DengJiBang");
    Shot("rank-levels");
    EXPECT_FALSE(ui->IsShown(panel + "Bottom/XinRenWangNotice"));
    EXPECT_NE(ui->Text(own + "Rank/Text"), "?");
    ui->Tap(panel + "Bottom/Close");
    OpenMenuEntry("Rank");
    EXPECT_TRUE(FindInScene<Toggle>(panel + "Head/DengJiBang").IsOn());
    ui->Slide(panel + "Scroll", 1);
    EXPECT_EQ(ui->Text(Row(9) + "Name"), "异客");
}

TEST_F(RankDialogTest, DropsTheReplyForABoardThatIsNoLongerShown) {
    StartFromSave([] { User().chooseRankType = Define::RankType::DengJiBang; });
    std::latch hasSwitchedBack(1);
    const TestServer server([&](const httplib::Request& request, httplib::Response& response) {
        const bool isLevels = request.body.find(R"("rankType":3)") != std::string::npos;
        if (!isLevels)
            hasSwitchedBack.wait();
        response.body = isLevels ? R"({"code":5})" : R"({"code":1000,"listData":[{"name":"迟到"}]})";
    });
    Define::UseServer(server.url);
    OpenMenuEntry("Rank");
    for (const char* board : {"DaShenBang", "DengJiBang"}) {
        ui->Host().Press(panel + "Head/" + board);
        ui->Host().Release();
    }
    hasSwitchedBack.count_down();
    ui->Host().Settle();

    EXPECT_EQ(ui->Text(panel + "LoadMask/Notice"), "对不起,加载失败了,请稍后再试");
    EXPECT_TRUE(FindInScene<ScrollView>(panel + "Scroll").Content().Children().empty());
}

TEST_F(RankDialogTest, ABoardThatIsNeverAnsweredIsGivenUpWithItsDialogAndTheSaveGoesOn) {
    constexpr int Openings = 40;
    constexpr int OpeningsBetweenSaves = 10;
    constexpr double SavePeriod = 11;
    // Fewer files than the boards would hold if they were kept, and room for the rest of the game.
    constexpr rlim_t FilesLeft = 24;
    StartFromSave();
    SilentServer silent;
    // The clock still answers; the game server, boards and all, never does.
    Define::api = silent.url;
    const FileLimit limit(FilesLeft);
    ASSERT_TRUE(limit.isLowered);

    // Each tap at once, without waiting on the server as a tap of the driver does.
    const auto tap = [&](const std::string& path) {
        ui->Host().Press(path);
        ui->Host().Release();
        for (int frame = 0; frame < 2; ++frame) {
            QCoreApplication::processEvents();
            ui->Host().Frame(0);
        }
    };
    int mostOpen = 0;
    std::string save = SaveStore::Read().value();
    for (int opening = 1; opening <= Openings; ++opening) {
        tap("UI/Layout/RightSideBar/Rank/Button");
        tap(panel + "Head/DaShenBang");
        tap(panel + "Head/DengJiBang");
        mostOpen = std::max(mostOpen, silent.OpenConnections());
        tap(panel + "Bottom/Close");
        if (opening % OpeningsBetweenSaves == 0) {
            ui->Wait(SavePeriod);
            const std::string written = SaveStore::Read().value();
            EXPECT_NE(written, save) << "no save after opening " << opening;
            save = written;
        }
    }
    EXPECT_LE(mostOpen, HttpClient::MostWaiting);
    EXPECT_LE(silent.OpenConnections(), HttpClient::MostWaiting);
    EXPECT_EQ(LogWatch::Take("保存存档失败"), 0);
}

TEST_F(RankDialogTest, ABoardOfAnyLengthMakesOnlyTheRowsInView) {
    constexpr size_t MostRowsInView = 12;
    StartFromSave();
    for (const int length : {0, 100, 100'000}) {
        std::string board = fmt::format(R"({{"code":1000,"selfRank":{},"listData":[)", length - 1);
        for (int row = 0; row < length; ++row)
            board += fmt::format(
                R"({}{{"name":"第{}名的玩家","headImgID":201,"round":{},"bossID":26,"level":{}}})",
                row == 0 ? "" : ",", row + 1, length - row, 99'999'999 - row);
        board += "]}";
        // Of a type that the server does not spend seconds compressing.
        const TestServer server([&](const httplib::Request&, httplib::Response& response) {
            response.set_content(board, "application/octet-stream");
        });
        Define::UseServer(server.url);
        OpenMenuEntry("Rank");
        const std::string shown = fmt::format("rows of {}", length);
        EXPECT_LE(FindInScene<ScrollView>(panel + "Scroll").Content().Children().size(), MostRowsInView)
            << shown;
        EXPECT_EQ(ui->Text(own + "Rank/Text"), length == 0 ? "?" : std::to_string(length)) << shown;
        if (length > 0) {
            EXPECT_EQ(ui->Text(Row(0) + "Name"), "第1名的玩家");
            ui->Slide(panel + "Scroll", 1);
            EXPECT_EQ(ui->Text(Row(length - 1) + "Rank/Text"), std::to_string(length));
            EXPECT_EQ(ui->Text(Row(length - 1) + "Info"), "维塔斯\n(第1幻境)");
            Shot(fmt::format("rank-end-of-{}", length));
        }
        ui->Tap(panel + "Bottom/Close");
    }
}

} // namespace
