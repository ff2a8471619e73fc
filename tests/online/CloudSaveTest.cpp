/*
 * Tests uploading, querying and restoring the cloud save. Each operation takes two requests: the
 * game server is asked for a signature first, and its answer starts the request to the store under
 * /saves/. The tests answer the two in that order, and change the state in between to see what a
 * late reply may still do. A restore replaces the file on the disk while the old character is
 * still in memory, so everything that could write or upload that character has to stop.
 */
#include "core/SaveContainer.h"
#include "core/SaveStore.h"
#include "online/CloudSaveService.h"
#include "online/LocalTime.h"
#include "online/OnlineTest.h"
#include "platform/Files.h"
#include "shell/SaveFile.h"

#include <filesystem>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class CloudSaveTest : public OnlineTest {
protected:
    /// A save of another character, which differs from the one on the disk.
    static std::string OtherSave() {
        // Changes the lead's name just while the document is built and puts it back, so the game
        // in memory stays as it was.
        const std::string name = std::exchange(Lead().name, "云端");
        const std::string save = SaveContainer::Encrypt(SaveFile::Document());
        Lead().name = name;
        return save;
    }

    // Plays a whole restore: binds a uid, answers the signature request and then gives the store's
    // reply. The order is fixed, because the second request does not exist before the first is
    // answered.
    void Download(const HttpResponse& response) {
        settings.SetString("cloudBindUid", "bound");
        Util::GetCloudSave();
        http.Answer("/getCloudSave", SignedReply);
        http.Answer("/saves/bound", response);
    }
};

TEST_F(CloudSaveTest, AnUploadSendsTheFileUnderItsSignatureToAnEscapedUrl) {
    User().UID = "../a b?{0}";
    User().round = 3;
    // Round 3 and boss 7 together give the process number 307 in the request.
    Bosses().processBossID = 7;
    Util::PutCloudSave();
    // Any code but success stops the upload, even if a signature comes with it.
    http.Answer("/putCloudSave", R"({"code":1,"sign":"s1"})");
    EXPECT_THAT(http.pending, IsEmpty());

    Util::PutCloudSave();
    // The signature carries a line break and the text of another header. Just the part before the
    // break, "s1", may reach the Authorization header.
    EXPECT_EQ(http.Answer("/putCloudSave", R"({"code":1000,"sign":"s1\r\nHost: evil"})").body,
              R"({"deviceID":"test-device","uid":"../a b?{0}","process":307,"round":3,"isVip":false})");
    const HttpRequest put = http.Fail("/saves/");
    EXPECT_EQ(put.method + " " + put.url, "PUT http://server.test/saves/%2E%2E%2Fa%20b%3F%7B0%7D");
    EXPECT_THAT(put.headers, ElementsAre(Pair("Authorization", "s1")));
    EXPECT_EQ(put.body, SaveStore::Read());
    // A failed upload stays silent; the player is not told.
    EXPECT_THAT(TakeToasts(), IsEmpty());
}

TEST_F(CloudSaveTest, AQueryGivesTheStoresTimeOrTheEmptyOne) {
    const auto modified = [](std::string text) { return HttpResponse{200, "", {{"last-modified", text}}}; };
    const std::pair<HttpResponse, GameTime> cases[] = {
        {modified("Mon, 05 Jan 2026 04:00:00 GMT"), Util::ToLocalTime(StartTime().ToUnix())},
        {modified("Mon, 99 Jan 2026 04:00:00 GMT"), {}},
        {modified("yesterday"), {}},
        {{200}, {}},
        {{404}, {}},
    };
    for (const auto& [response, expected] : cases) {
        // Optional, so that being told the empty time differs from not being told at all: the
        // callback must run for the 404 and the unreadable dates too.
        std::optional<GameTime> told;
        WebRequest::Scope scope;
        Util::QueryCloudSave(
            "hero", [&](GameTime time) { told = time; }, scope);
        http.Answer("/queryCloudSave", SignedReply);
        EXPECT_EQ(http.Answer("/saves/hero", response).method, "HEAD");
        EXPECT_EQ(told, expected);
    }
    // Makes sure that the expected time of the first case is not itself the empty one.
    EXPECT_EQ(cases[0].second.ToCalendar().year, 2026);

    WebRequest::Scope scope;
    Util::QueryCloudSave(
        "hero", [](GameTime) { ADD_FAILURE(); }, scope);
    // A refused signature ends the query: the error is logged, the callback does not run and the
    // store is not asked.
    http.Answer("/queryCloudSave", R"({"code":1,"message":"不行"})");
    EXPECT_EQ(LogWatch::Take("存档查询失败不行"), 1);
    EXPECT_THAT(http.pending, IsEmpty());
}

TEST_F(CloudSaveTest, AQueryIsGivenUpWithItsScopeAtEitherOfItsTwoRequests) {
    {
        WebRequest::Scope scope;
        Util::QueryCloudSave(
            "hero", [](GameTime) { ADD_FAILURE(); }, scope);
    }
    EXPECT_THAT(http.pending, IsEmpty());

    WebRequest::Scope scope;
    Util::QueryCloudSave(
        "hero", [](GameTime) { ADD_FAILURE(); }, scope);
    http.Answer("/queryCloudSave", SignedReply);
    EXPECT_EQ(http.Count("/saves/hero"), 1);
    // Clearing the scope drops the second request just as its destructor dropped the first one
    // above.
    scope.Clear();
    EXPECT_THAT(http.pending, IsEmpty());
}

TEST_F(CloudSaveTest, ARestoreStopsTheGameAndNothingLandsOnTopOfIt) {
    const std::string former = SaveStore::Read().value();
    const std::string download = OtherSave();
    // Prepares a write of the former character and starts an upload before the restore, so both
    // are still under way when the download arrives.
    const auto pendingWrite = SaveFile::PrepareWrite();
    Util::PutCloudSave();

    Download({200, download});
    // The prepared write, the save on quitting and the late signature each get their chance after
    // the restore. The file must still be the download, and no upload may follow.
    pendingWrite();
    game->Quit();
    http.Answer("/putCloudSave", SignedReply);

    EXPECT_EQ(SaveStore::Read(), download);
    // The replaced save is kept as a backup.
    EXPECT_EQ(Files::Read(machine.DataPath("game.save.bac")), former);
    EXPECT_THAT(http.pending, IsEmpty()) << "the download was uploaded as the former character";
    EXPECT_EQ(machine.timeScale, 0);
    EXPECT_EQ(prompts->dialogs.at(0).content, "需要重新进入游戏生效");
    prompts->dialogs.at(0).onConfirm();
    EXPECT_EQ(app.exitStatus, 0);
}

TEST_F(CloudSaveTest, ABadDownloadOrAFailedWriteChangesNothing) {
    const std::string former = SaveStore::Read().value();
    Download({404});
    EXPECT_THAT(TakeToasts(), ElementsAre("操作失败:好"));

    // Four failures in turn: an empty body, a save cut off after 320 bytes, a valid container with
    // an empty document, and a backup that cannot be written. Each gives the same toast.
    Download({200, ""});
    Download({200, OtherSave().substr(0, 320)});
    Download({200, SaveContainer::Encrypt("{}")});
    std::filesystem::remove(machine.DataPath("game.save.bac"));
    // A directory with something in it takes the place of the backup file. The file had to be
    // removed first, as a directory cannot be created over it.
    std::filesystem::create_directories(machine.DataPath("game.save.bac/in-the-way"));
    Download({200, OtherSave()});

    EXPECT_EQ(LogWatch::Take("恢复存档失败:"), 1);
    EXPECT_EQ(TakeToasts(), std::vector<std::string>(4, "恢复存档失败了,请稍后再试试吧~"));
    EXPECT_EQ(SaveStore::Read(), former);
    // A failed restore must leave saving switched on and the game running.
    EXPECT_FALSE(Global::dontSave);
    EXPECT_EQ(machine.timeScale, 1);
}

} // namespace
