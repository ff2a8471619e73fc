// The real game on saves that earlier builds wrote; tests/shell/saves/README.md tells how each was made.

#include "core/Global.h"
#include "core/SaveContainer.h"
#include "online/MailModel.h"
#include "platform/Files.h"
#include "support/LogWatch.h"
#include "support/ui/GameScreenTest.h"

#include <nlohmann/json.hpp>

namespace {

const std::string Saves = OLD_SAVES;

// Boots the game on a copy of an old save in the test's own data folder, so the stored file is
// only read.
class OldSavesScreenTest : public GameScreenTest {
protected:
    /// Starts the game on the old save, after a JSON patch of its document.
    void StartOn(const std::string& name, std::string_view patch = "[]") {
        // The ordered parser keeps the keys in the order the save had them, so only the patch
        // changes the document; the default patch, an empty list, changes nothing.
        auto document =
            nlohmann::ordered_json::parse(SaveContainer::Decrypt(Files::Read(Saves + "/" + name + ".save")));
        document = document.patch(nlohmann::ordered_json::parse(patch));
        // Has to be written before Boot, which is to find it as the current save.
        Files::WriteAtomically(dataDir.path + "/game.save", SaveContainer::Encrypt(document.dump()));
        Boot();
        // Either dialog may or may not come up, depending on the save, and would cover what the
        // tests tap.
        if (ui->IsShown("UI/Dialog/ShiMingDialog"))
            Verify();
        ui->Wait(1);
        if (ui->IsShown("UI/Dialog/OfflineRewardDialog"))
            ui->Tap("UI/Dialog/OfflineRewardDialog/Panel/Bottom/Button");
    }

    // Gives the non-empty texts in tree order. The match is on plain characters, not whole path
    // parts: a prefix ending in Cell_1 takes in Cell_10 too. Comparing the full list also proves
    // that no further row is there.
    std::vector<std::string> Texts(const std::string& prefix) {
        std::vector<std::string> texts;
        for (const auto& node : ui->Host().Tree())
            if (node.path.starts_with(prefix) && !node.text.empty())
                texts.push_back(node.text);
        return texts;
    }
};

TEST_F(OldSavesScreenTest, AnItemRedeemedPastItsCapIsInTheBagAsItCame) {
    StartOn("redeemed-item-past-cap");
    ASSERT_TRUE(ui->IsShown("UI/Layout"));
    EXPECT_FALSE(ui->IsShown("UI/Dialog/TakeNameDialog"));
    const std::string bag = OpenTab("Bag");
    ui->Tap(bag + "Controller/Viewport/Content/Cell_0");
    const std::string info = "UI/Dialog/ItemInfoDialog/Panel/Main/BaseInfo/Content/Info/Enhance/Text";
    // The first number stays above the second: loading must not cut 46 down to 25.
    EXPECT_EQ(ui->Text(info), "46/25");
    Shot("old-save-item");
}

TEST_F(OldSavesScreenTest, ALateGameGoesOnWithItsPartyAndItsRound) {
    StartOn("late-game");
    ASSERT_TRUE(ui->IsShown("UI/Layout"));
    EXPECT_EQ(User().round, 6);
    const std::string party = OpenTab("Fight") + "HeroList/Viewport/Content/";
    EXPECT_EQ(ui->Text(party + "Cell_0/HeroBase/Content/Props/Name"), "余烬");
    EXPECT_EQ(ui->Text(party + "Cell_1/HeroBase/Content/Props/Name"), "秦无双");
    ui->Hold("UI/Layout/Boss/ClickArea", 10);
    Shot("old-save-late");
}

TEST_F(OldSavesScreenTest, TheMailboxKeepsItsGoodMailsBesideOneThatCannotBeRead) {
    // The patch counts from 0 and the log message from 1, so /mail/value/1 is the 第2封 it reports.
    // Only this mail gets the skill ID 4242.
    StartOn("mailed-hero-past-cap",
            R"([{"op": "replace", "path": "/mail/value/1/items/0/hero/skills/0/skillID", "value": 4242}])");
    EXPECT_EQ(LogWatch::Take("第2封邮件读不出,已丢弃"), 1);
    ui->Tap("UI/Layout/LeftSideBar/Mail/Button");
    const std::string list = "UI/Dialog/MailListDialog/Panel/MailList/Viewport/Content/";
    EXPECT_EQ(Texts(list), std::vector<std::string>{"佣兵发放"});
    ui->Tap(list + "MailItem");
    const std::string attachments = "UI/Dialog/MailContentDialog/Panel/AttachList/Viewport/Content/";
    EXPECT_EQ(Texts(attachments + "AttachItem/Name"), std::vector<std::string>{"林惊羽"});
    Shot("old-save-mail");

    ui->Tap(attachments + "AttachItem/Take");
    EXPECT_FALSE(ui->IsShown("UI/Dialog/MailContentDialog"));
    // Empty after one attachment is taken, since the unreadable mail was dropped, not kept hidden.
    EXPECT_TRUE(Global::mailModel->mailList.empty());
}

} // namespace
