/*
 * Puts a lead, items and a gift hero with names of ten thousand characters into the game and
 * checks that the dialogs and rows showing them stay usable. LongName builds the name,
 * StartFromSave puts it into a save, and the tests then compare the start of the shown text and
 * pass the buttons to ExpectOnScreen. Names are to be shortened for display only, so the stored
 * one is compared as well.
 */
#include "equipment/BagModel.h"
#include "equipment/Crafting.h"
#include "heroes/HeroModel.h"
#include "online/ui/OnlineScreenTest.h"
#include "platform/Files.h"
#include "platform/ui/Stage.h"
#include "support/LateGame.h"
#include "support/TestMachine.h"

#include <fmt/core.h>

namespace {

// Counted in characters. The name takes far more bytes: 11 for the tag and three for each of the
// other 9,989 characters, 29,978 in all.
constexpr size_t Longest = 10'000;

/// A name of that many characters, which starts with a tag that must show as it was typed.
std::string LongName(size_t characters = Longest) {
    // Eight characters of three bytes each in UTF-8, so steps of 3 cut between characters and wrap
    // around at 24. The tag is plain ASCII, which is why its size in bytes serves as its count of
    // characters.
    const std::string_view piece = "长夜尽头的守望人";
    std::string name = "<color=red>";
    for (size_t count = name.size(), at = 0; count < characters; ++count, at = (at + 3) % piece.size())
        name += piece.substr(at, 3);
    return name;
}

/// The first characters of LongName, as a sentence shows them before its "…".
const std::string ShownName = "<color=red>长夜尽头的守望人长夜尽头的…";

/// Enough of a text that went wrong to see how.
std::string Abridged(const std::string& text) {
    constexpr size_t Shown = 300;
    return text.size() <= Shown ? text : text.substr(0, Shown) + fmt::format("… ({} bytes)", text.size());
}

class LongNamesTest : public OnlineScreenTest {
protected:
    // A reference to the live list, so that a case can replace the whole bag, as "craft" does.
    static std::vector<Equipment>& Items() { return Global::bagModel->equipmentList; }

    /// The item lies wholly inside the window.
    static void ExpectOnScreen(const std::string& path) {
        const Rect screen = Util::GetScreenSize();
        // An item without width or height fails too, as it would lie inside the window without
        // being visible.
        const Rect item = FindInScene(path).CanvasRect();
        EXPECT_TRUE(item.width > 0 && item.height > 0 && item.x >= 0 && item.y >= 0 &&
                    item.x + item.width <= screen.width && item.y + item.height <= screen.height)
            << path << " is at " << item.x << ", " << item.y << " and " << item.width << "×" << item.height
            << " in a window of " << screen.width << "×" << screen.height;
    }

    const std::string offline = Panel("OfflineRewardDialog");
    const std::string confirm = Panel("ConfirmDialog");
    const std::string bag = "UI/Layout/TabContent/BagTab/";
};

TEST_F(LongNamesTest, TheOfflineRewardDialogKeepsItsButtonsOnTheScreenWithALeadOfTenThousandCharacters) {
    StartFromSave([] {
        MakeLateGame();
        Global::heroModel->GetLead().name = LongName();
    });
    // Each way of closing needs a dialog of its own, so every round goes away and returns once
    // more.
    for (const std::string& close : {offline + "Bottom/Button", offline + "Top/Close"}) {
        // The service's clock has to move along with the game's: 600,000 milliseconds there are
        // the 600 seconds of the restart.
        services.time.Advance(600'000);
        Restart(600);
        ASSERT_TRUE(ui->IsShown(offline));
        Shot("offline-long-name");
        const std::string description = ui->Text(offline + "Content/RewardDesc");
        // The name is cut after 24 characters, the 11 of the tag and 13 more, and the sentence
        // goes on after the "…". The tag has to appear as plain text.
        EXPECT_TRUE(description.find("\n[" + ShownName + "]离线期间攻击力增加了") != std::string::npos)
            << Abridged(description);
        // The path of the panel without its closing slash, to measure the panel itself.
        ExpectOnScreen(offline.substr(0, offline.size() - 1));
        ExpectOnScreen(close);
        ui->Tap(close);
        EXPECT_FALSE(ui->IsShown(offline)) << close;
    }
    EXPECT_EQ(Global::heroModel->GetLead().name, LongName()) << "only what is shown is shortened";
}

TEST_F(LongNamesTest, EveryDialogAndRowThatShowsANameKeepsItsButtonsOnTheScreen) {
    // The code that "mail-hero" redeems. It is typed there as "hero", so upper and lower case must
    // not matter.
    Files::WriteAtomically(services.folder.path + "/codes.json",
                           R"({"HERO": {"rewardType": 7, "heros": [{"id": 1, "name": ")" + LongName() +
                               R"(", "headImgID": 5, "level": 9, "qualify": 3}]}})");
    // Another player for the rank dialog, whose name of 128 wide letters strains the rows in a
    // different way.
    AddPlayer({.headImgID = 207,
               .name = std::string(128, 'W'),
               .charaCreateTime = Util::DateTimeToTimestamp(TestMachine::StartTime()),
               .attack = "1"});
    const std::string mailbox = Panel("MailListDialog");
    const std::string attachment = Panel("MailContentDialog") + "AttachList/Viewport/Content/AttachItem/";
    const std::string rank = Panel("RankDialog");

    struct Case {
        std::string name;
        // Runs while the save is being made; "mail-hero" has none, as its name comes from the
        // reward.
        std::function<void()> prepare;
        std::function<void()> open;
        /// What the dialog or row says, and the buttons that must stay on the screen.
        std::string shown;
        // Only the beginning of the shown text is compared. LongName(40) will do for a name cut at
        // an unknown width, because it is the beginning of the full name as well.
        std::string text;
        // The last one is also tapped at the end of the case, so it has to work and not just be
        // visible.
        std::vector<std::string> buttons;
    };
    const std::string item = Panel("ItemInfoDialog") + "Main/";
    const std::vector<Case> cases = {
        {.name = "item",
         .prepare = [] { Items().front().name = LongName(); },
         .open =
             [&] {
                 OpenTab("Bag");
                 ui->Tap(bag + "Controller/Viewport/Content/Cell_0/Image");
             },
         .shown = item + "Top/Name",
         .text = LongName(40),
         .buttons = {item + "Bottom/Sell", item + "Bottom/Equip", item + "Top/Close"}},
        {.name = "decompose",
         .prepare =
             [] {
                 MakeLateGame();
                 Items().front().name = LongName();
                 // The expected text promises 强化石 for the piece, so it gets an enhance level, and
                 // its lock is taken off before the sale.
                 Items().front().enhanceLevel = 3;
                 Items().front().isLock = false;
             },
         .open =
             [&] {
                 OpenTab("Bag");
                 ui->Tap(bag + "Controller/Viewport/Content/Cell_0/Image");
                 ui->Tap("UI/Dialog/ItemInfoDialog/Panel/Main/Bottom/Sell");
             },
         .shown = confirm + "Content/Text",
         .text = "分解" + ShownName + "将获得强化石",
         .buttons = {confirm + "Bottom/Confirm", confirm + "Bottom/Cancel"}},
        {.name = "craft",
         .prepare =
             [] {
                 // The bag holds exactly what the first recipe takes, so the first formula in the
                 // list can be combined.
                 Items() = Crafting::Recipes().at(0).materials;
                 // The level that the expected text names as 强化2.
                 Items()[0].enhanceLevel = 2;
                 Items()[0].name = LongName();
                 User().addDiamond(1000);
             },
         .open =
             [&] {
                 OpenTab("Bag");
                 ui->Tap(bag + "Package/Ops/Left/Combine");
                 ui->Tap("UI/Dialog/CombineDialog/Panel/FormulaList/Scroll/Viewport/Content/FormulaItem#0/"
                         "CombineBtn");
             },
         .shown = confirm + "Content/Text",
         .text = "[" + ShownName + "]: 强化2\n",
         .buttons = {confirm + "Bottom/Confirm", confirm + "Bottom/Cancel"}},
        {.name = "mail-hero",
         .open =
             [&] {
                 ui->Tap("UI/Layout/LeftSideBar/Mail/Button");
                 ui->Type(mailbox + "CDK/Input", "hero");
                 ui->Tap(mailbox + "CDK/Exchange");
                 ui->Tap(mailbox + "MailList/Viewport/Content/MailItem");
             },
         .shown = attachment + "Name",
         .text = LongName(40),
         .buttons = {attachment + "Take", Panel("MailContentDialog") + "Top/Close"}},
        {.name = "lead",
         .prepare = [] { Global::heroModel->GetLead().name = LongName(); },
         .open = [&] { ui->Tap("UI/Layout/TabContent/FightTab/HeroList/Viewport/Content/Cell_0"); },
         .shown = Panel("HeroInfoDialog") + "Top/Name/Text",
         .text = LongName(40),
         .buttons = {Panel("HeroInfoDialog") + "Top/Close"}},
        {.name = "rank",
         .prepare = [] { Global::heroModel->GetLead().name = LongName(); },
         .open = [&] { ui->Tap("UI/Layout/RightSideBar/Rank/Button"); },
         .shown = rank + "SelfRank/RankItem/Name",
         .text = LongName(40),
         .buttons = {rank + "Top/Close", rank + "Head/DengJiBang"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // Every case starts from a save of its own, so a bag or a name changed by one does not
        // reach the next.
        StartFromSave(each.prepare);
        each.open();
        Shot("long-name-" + each.name);
        const std::string shown = ui->Text(each.shown);
        EXPECT_TRUE(shown.starts_with(each.text)) << Abridged(shown);
        // This counts bytes: the whole name would take 29,978, so a text that was not shortened
        // cannot pass.
        EXPECT_LT(shown.size(), Longest) << "what no line could show is never laid out";
        for (const std::string& button : each.buttons)
            ExpectOnScreen(button);
        ui->Tap(each.buttons.back());
    }
}

} // namespace
