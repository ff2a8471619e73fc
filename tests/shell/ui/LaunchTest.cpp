/*
 * Covers what can stop the game from starting: missing or silent servers, an old version, game
 * data that does not open, and damaged or missing saves. Each test prepares the answers or the
 * files in the data folder, boots, and reads the title of the confirm dialog. Where a save is
 * repaired, the first start only reports and quits, and a second Boot shows the result.
 */
#include "core/Global.h"
#include "core/SaveContainer.h"
#include "core/TimeManager.h"
#include "equipment/BagModel.h"
#include "platform/Files.h"
#include "support/ui/GameScreenTest.h"
#include "support/ui/TestServer.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <latch>
#include <thread>

namespace {

class LaunchTest : public GameScreenTest {
protected:
    std::string File(const std::string& name) const { return dataDir.path + "/" + name; }
    bool IsInGame() { return ui->IsShown("UI/Layout"); }
    /// Of the one confirm dialog that is open; empty for none, or for several.
    std::string NoticeTitle() {
        const std::string title = "UI/Dialog/ConfirmDialog/Panel/Top/Title";
        return ui->IsShown(title) ? ui->Text(title) : "";
    }
};

// One of the two time sources is enough, but the version has no substitute. Since 69 is accepted
// and 70 refused, the game counts as version 69. A refused version keeps the game out without
// quitting it, unlike a failed connection.
TEST_F(LaunchTest, TheGameStartsOnlyWithATimeAndAnAcceptedVersion) {
    const std::string milliseconds = R"({"data":{"t":"1767585600000"}})";
    const std::string date = R"({"sysTime2":"2026-01-05 12:00:00"})";
    const std::string accepted = R"({"minBundleVersion":69})";
    const struct {
        std::string first, second, version, notice;
        bool quits;
    } cases[] = {
        {"", date, accepted, "", false},
        {milliseconds, "", accepted, "", false},
        {"", "", accepted, "网络连接失败", true},
        {milliseconds, date, "", "网络连接失败", true},
        {milliseconds, date, "not json", "网络连接失败", true},
        {"", "", "", "网络连接失败", true},
        {milliseconds, date, R"({"minBundleVersion":70})", "版本过低", false},
    };
    StartFromSave();
    for (const auto& answers : cases) {
        SCOPED_TRACE(answers.first + " | " + answers.second + " | " + answers.version);
        const TestServer server([&](const httplib::Request& request, httplib::Response& response) {
            response.body = request.path == "/rest/api3.do"    ? answers.first
                            : request.path == "/getSysTime.do" ? answers.second
                            : request.path == "/version_v2"    ? answers.version
                                                               : "";
            // An empty answer stands for a failing server, and so does a path the test does not
            // know.
            response.status = response.body.empty() ? 500 : 200;
        });
        options.server = server.url;
        Boot();
        EXPECT_EQ(NoticeTitle(), answers.notice);
        if (!answers.notice.empty()) {
            Shot("launch-failure");
            Confirm();
        }
        EXPECT_EQ(IsInGame(), answers.notice.empty());
        EXPECT_EQ(ui->HasQuit(), answers.quits);
        // The game goes before the server it talks to, which ends with this round of the loop.
        ui.reset();
    }
    // Only the "not json" row logs a parse error; an answer that failed with status 500 is not
    // parsed.
    EXPECT_EQ(LogWatch::Take("无法解析"), 1);
}

TEST_F(LaunchTest, ServersThatNeverAnswerEndTheStartAfterThirtySecondsOfItsSteps) {
    const std::map<std::string, std::string> replies = {
        {"/rest/api3.do", R"({"data":{"t":"1767672000000"}})"},
        {"/getSysTime.do", R"({"sysTime2":"2026-01-06 12:00:00"})"},
        {"/version_v2", R"({"minBundleVersion":69,"curBundleVersion":71})"}};
    const GameTime served = GameTime::Parse("2026-01-06 12:00:00").value();
    // Each set is enough to block the start: everything, the version alone, or both sources of the
    // time.
    const std::vector<std::string> cases[] = {
        {"/rest/api3.do", "/getSysTime.do", "/version_v2"},
        {"/version_v2"},
        {"/rest/api3.do", "/getSysTime.do"},
    };
    constexpr int MostWaits = 1000;
    StartFromSave();
    for (const std::vector<std::string>& silent : cases) {
        SCOPED_TRACE(silent.front() + " and " + std::to_string(silent.size() - 1) + " more stay silent");
        // Handlers of silent paths block on this latch until the test counts it down. It is
        // declared before the server, so it outlives the handlers that wait on it.
        std::latch answer(1);
        const TestServer server([&](const httplib::Request& request, httplib::Response& response) {
            if (std::find(silent.begin(), silent.end(), request.path) != silent.end())
                answer.wait();
            if (const auto reply = replies.find(request.path); reply != replies.end())
                response.set_content(reply->second, "application/json");
        });
        options.server = server.url;
        Boot();
        // 29.9 and then 0.2 more make 30.1, so the notice has to appear around the thirtieth
        // second and not before.
        ui->Wait(29.9);
        EXPECT_EQ(NoticeTitle(), "");
        ui->Wait(0.2);
        ASSERT_EQ(NoticeTitle(), "网络连接失败");
        EXPECT_EQ(ui->Text("UI/Dialog/ConfirmDialog/Panel/Bottom/Confirm"), "退出");
        Shot("silent-start");

        // Answers that come after all do not start the game behind the notice.
        answer.count_down();
        // Tells from the game's own state that a late answer got through. Both time replies name
        // the same moment, so WebTime shows that one of them arrived but not which.
        const auto isAnswered = [&](const std::string& path) {
            return std::find(silent.begin(), silent.end(), path) == silent.end() ||
                   (path == "/version_v2" ? Global::curBundleVersion == 71 : TimeManager::WebTime == served);
        };
        // The sleep gives the network real time, and Wait(0) lets the game take in answers without
        // moving its clock. With 1000 rounds of 10 ms, it gives up after ten seconds or a little
        // more.
        for (int waits = 0; waits < MostWaits && !std::ranges::all_of(silent, isAnswered); ++waits) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            ui->Wait(0);
        }
        ASSERT_TRUE(std::ranges::all_of(silent, isAnswered));
        // A start set off by the late answers would have this second to show itself.
        ui->Wait(1);
        EXPECT_FALSE(IsInGame());
        EXPECT_EQ(NoticeTitle(), "网络连接失败");
        Confirm();
        EXPECT_TRUE(ui->HasQuit());
        ui.reset();
    }
}

TEST_F(LaunchTest, GameDataThatCannotBeOpenedEndsTheStartAtOnce) {
    // A folder in place of the database file is something SQLite cannot open.
    std::filesystem::create_directory(File("data.db"));
    Boot();
    EXPECT_EQ(ui->Host().ExitStatus(), EXIT_FAILURE);
    EXPECT_EQ(LogWatch::Take("数据库加载失败:"), 1);
    // A start that fails this early must not leave a new save behind.
    EXPECT_FALSE(Files::Exists(File("game.save")));
}

TEST_F(LaunchTest, AnUnreadableSaveIsRepairedFromABackupThatLoads) {
    StartFromSave([] { User().addDiamond(77); });
    ui->Quit();
    Files::WriteAtomically(File("game.save"), "damaged");
    Boot();
    EXPECT_EQ(LogWatch::Take("读取数据异常:"), 1);
    EXPECT_EQ(NoticeTitle(), "本地数据异常");
    Confirm();
    // The repair ends in a quit; the next Boot is the one that plays from the restored save.
    EXPECT_TRUE(ui->HasQuit());

    Boot();
    ASSERT_TRUE(IsInGame());
    EXPECT_EQ(User().diamond2.Get(), 77);
}

TEST_F(LaunchTest, ASaveWithANegativeAmountIsTreatedAsDamaged) {
    StartFromSave([] { User().addDiamond(77); });
    ui->Quit();
    const std::string backup = Files::Read(File("game.save.bac"));
    auto document = nlohmann::json::parse(SaveContainer::Decrypt(Files::Read(File("game.save"))));
    // The document still decrypts and parses, so only a check of the values themselves can reject
    // it.
    document["bag"]["value"]["resourceStore"]["1"] = -1;
    const std::string impossible = SaveContainer::Encrypt(document.dump());
    Files::WriteAtomically(File("game.save"), impossible);

    Boot();
    EXPECT_EQ(LogWatch::Take("读取数据异常:"), 1);
    EXPECT_EQ(NoticeTitle(), "本地数据异常");
    Shot("impossible-save");
    Confirm();
    EXPECT_TRUE(ui->HasQuit());
    // The rejected save is kept byte for byte under another name, and the repair leaves the backup
    // as it was.
    EXPECT_EQ(Files::Read(File("game.save.unreadable-1")), impossible);
    EXPECT_EQ(Files::Read(File("game.save.bac")), backup);

    Boot();
    ASSERT_TRUE(IsInGame());
    EXPECT_EQ(User().diamond2.Get(), 77);
    EXPECT_EQ(Global::bagModel->Amount(Define::ResourceType::QiangHuaShi), 0);
}

// With nothing to restore, the damaged files must not bring the same notice back at every start:
// after one confirmation the next start asks for a name, as for a new player.
TEST_F(LaunchTest, WithNoBackupThatLoadsTheNextStartReachesTheFirstRun) {
    Files::WriteAtomically(File("game.save"), "damaged");
    Files::WriteAtomically(File("game.save.bac"), "damaged too");
    Boot();
    EXPECT_EQ(LogWatch::Take("读取数据异常:"), 1);
    Confirm();
    Boot();
    EXPECT_TRUE(ui->IsShown("UI/Dialog/TakeNameDialog"));
}

TEST_F(LaunchTest, ABackupWithoutASaveIsOfferedOverTheFirstRun) {
    StartFromSave([] { User().addDiamond(77); });
    // The game is destroyed before its save is removed, so it cannot write the file again.
    ui.reset();
    std::filesystem::remove(File("game.save"));
    Boot();
    // The button offers to restore, and the game loads the backup only on the start after it is
    // confirmed.
    EXPECT_EQ(ui->Text("UI/Dialog/ConfirmDialog/Panel/Bottom/Confirm"), "恢复");
    Confirm();
    Boot();
    ASSERT_TRUE(IsInGame());
    EXPECT_EQ(User().diamond2.Get(), 77);
}

} // namespace
