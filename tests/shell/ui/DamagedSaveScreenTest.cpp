// The real game on damaged saves that still load. ./check runs a slice; scripts/stress-saves runs many more.

#include "core/SaveContainer.h"
#include "core/TimeManager.h"
#include "platform/Files.h"
#include "shell/SaveFile.h"
#include "support/Environment.h"
#include "support/SaveDamage.h"
#include "support/ui/GameScreenTest.h"
#include "widgets/DialogView.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace {

/// The controls to tap, one after the other, starting from a screen with no dialog.
using Route = std::vector<std::string>;

// Cells 0 to 6 of the bag are toured: cell 0 has a longer route of its own, and the loop in Routes
// adds 1 to 6.
constexpr int BagItems = 7;

std::string Tab(std::string_view page) {
    return fmt::format("UI/Layout/BottomMenu/Show{}Tab", page);
}

// On("Bag", "Package/Ops/Left/Combine") gives
// "UI/Layout/TabContent/BagTab/Package/Ops/Left/Combine".
std::string On(std::string_view page, std::string_view path) {
    return fmt::format("UI/Layout/TabContent/{}Tab/{}", page, path);
}

std::string In(std::string_view dialog, std::string_view path) {
    return fmt::format("UI/Dialog/{}Dialog/Panel/{}", dialog, path);
}

// The order of the routes matters. Tour clears the dialogs between them but not the chosen tab, so
// the routes that begin at a hero's cell need the Fight tab opened by the first one, and the bag's
// routes need the one that opens Tab("Bag").
std::vector<Route> Routes() {
    const std::string content = "Viewport/Content/";
    const std::string confirm = In("Confirm", "Bottom/Confirm");
    const std::string hero = On("Fight", "HeroList/" + content + "Cell_");
    const std::string skill = In("HeroInfo", "Content/Skill/Scroll/" + content + "SkillItem#0/");
    const std::string recruit = On("Recruit", "RecruitList/" + content + "Cell_0");
    const std::string item = On("Bag", "Controller/" + content + "Cell_");
    const std::string attachment = In("MailContent", "AttachList/" + content + "AttachItem/");
    // The two taps shared by both mail routes: open the mailbox, then its first mail.
    const Route mail = {"UI/Layout/LeftSideBar/Mail/Button",
                        In("MailList", "MailList/" + content + "MailItem#0")};
    const std::string bosses = "UI/Layout/Boss/ButtonArea/Left/ChooseBoss";

    std::vector<Route> routes = {
        {Tab("Fight"), hero + "0/Upgrade/Button", On("Fight", "TopButton/TeamInfo/Button")},
        {hero + "0", In("HeroInfo", "Content/Equips/Slot_1/EquipmentItem/Image"),
         In("ItemInfo", "Main/Bottom/Equip")},
        {hero + "1", skill + "Operation/Oprate", In("SkillOperate", "Content/UP/Right/Button")},
        {hero + "2", In("HeroInfo", "Content/Head/Info/Qualify/Upgrade"), confirm, skill + "Image"},
        {On("Fight", "TopButton/Gongneng"), In("Gongneng", "Content/PiLiangZhuanHuan")},
        {Tab("Recruit"), recruit},
        {recruit + "/Recruit", On("Recruit", "Top/Reflush/ReflushBtn"), On("Recruit", "Top/Filter")},
        {Tab("Bag"), On("Bag", "Package/Ops/Left/Resource")},
        {On("Bag", "Package/Ops/Left/Combine")},
        {On("Bag", "Package/Ops/Right/Expand"), confirm, On("Bag", "Package/Ops/Right/SellAll")},
        {item + "0/Image", In("ItemInfo", "Main/BaseInfo/Content/Buttons/Enhance"),
         In("ItemInfo", "Main/Bottom/JingLian"), In("JingLian", "Bottom/Confirm")},
        {"UI/Layout/RightSideBar/ShenDian"},
        {"UI/Layout/LeftSideBar/Treasure/Cheast", In("Treasure", "Bottom/Button")},
        {mail[0], mail[1], attachment + "Icon"},
        {mail[0], mail[1], attachment + "Take"},
        {bosses, In("ChangeBoss", "Bottom/Reflush"), In("ChangeBoss", "ConfirmDialog/Panel/Bottom/Diamond"),
         In("ChangeBoss", "Bottom/PreBtn")},
    };
    for (int cell = 1; cell < BagItems; ++cell)
        routes.push_back({fmt::format("{}{}/Image", item, cell)});
    routes.push_back({Tab("Shop"), Tab("Menu")});
    for (const char* entry : {"Qiandao", "Setting", "Resolution", "Rank", "CloudSave"})
        routes.push_back({On("Menu", "Panel/MenuList/" + content + entry)});
    return routes;
}

// Tours the intact save first, then tours damaged copies of it. Tour does the tapping,
// DamageButKeepLoadable makes the copies, and both the damage and the start times draw on the one
// generator.
class DamagedSaveScreenTest : public GameScreenTest {
protected:
    using Json = nlohmann::ordered_json;

    std::string SavePath() const { return fmt::format("{}/{}", dataDir.path, Define::SaveFileName); }

    /// A tour is slow, so each one tries a good deal of damage at once.
    std::string DamageButKeepLoadable(Json& document) {
        // Damage adds up: each attempt starts from the last document that still loaded. A mutant
        // that does not load is dropped together with its description, so the returned text lists
        // just the changes the document really carries, and is empty if no attempt was kept.
        constexpr int Attempts = 20;
        std::string kept;
        for (int attempt = 0; attempt < Attempts; ++attempt) {
            Json mutant = document;
            const std::string changes = DamageDocument(mutant, random);
            if (SaveFile::IsLoadable(SaveContainer::Encrypt(mutant.dump()))) {
                document = std::move(mutant);
                kept += changes;
            }
        }
        return kept;
    }

    /// Follows each route as far as it leads, and returns why those that ended early did.
    std::vector<std::string> Tour() {
        std::vector<std::string> obstacles;
        for (const Route& route : Routes()) {
            // A dialog left open by the last route could cover the first control of the next.
            DialogView::dialogContailner().CleanAllChild();
            ui->Wait(0.2);
            for (const std::string& control : route) {
                try {
                    ui->Tap(control);
                } catch (const std::runtime_error& error) {
                    // On a damaged save a control may be missing or covered, which ends this route
                    // only. An exception of another type is not caught and fails the test.
                    obstacles.emplace_back(error.what());
                    break;
                }
            }
            // Draws the screen where the route ended, so that drawing is tried on damaged data as
            // well as tapping.
            ui->Host().Render();
        }
        return obstacles;
    }

    // The same SAVE_SEED repeats the same damage and start times, as long as the trials run in the
    // same order.
    std::mt19937 random{static_cast<unsigned>(NumberFromEnvironment("SAVE_SEED", 1))};
};

TEST_F(DamagedSaveScreenTest, EveryPageOpensOnASaveThatLoads) {
    options.height = 2000; // so that every row of the short lists is built
    StartFromSave(MakeGameWorthDamaging);
    DialogView::dialogContailner().CleanAllChild();
    ui->Wait(20);
    Restart();
    // Read after some play and a restart, this is the undamaged base that each trial copies, so
    // damage does not pile up from one trial to the next.
    const Json document = Json::parse(SaveContainer::Decrypt(Files::Read(SavePath())));
    // Copied, because the loop below overwrites options.startTime.
    const int64_t savedAt = *options.startTime;
    // On the intact save every route must reach its end. The tours of damaged saves ignore their
    // obstacles, so without this check a renamed control would quietly shorten them.
    ASSERT_EQ(Tour(), std::vector<std::string>()) << "the routes no longer fit the screens";

    // Stops at the first failure, so a later trial does not overwrite the save and the list of
    // changes that caused it.
    for (int trial = NumberFromEnvironment("SAVE_TOURS", 2); trial > 0 && !HasFailure(); --trial) {
        Json mutant = document;
        const std::string changes = DamageButKeepLoadable(mutant);
        // The running game has to be gone before its save file is replaced, or it could write over
        // the mutant.
        ui.reset();
        Files::WriteAtomically(SavePath(), SaveContainer::Encrypt(mutant.dump()));
        // A crash prints no trace, but it leaves the data folder behind.
        Files::WriteAtomically(dataDir.path + "/changes", changes);
        SCOPED_TRACE(changes);

        // Some trials start at the very time of the base and others 600 later, so damaged saves
        // also meet the handling of time away.
        options.startTime = savedAt + (random() % 2 == 0 ? 0 : 600);
        Boot();
        ASSERT_TRUE(ui->IsShown("UI/Layout/TopBar"));
        // What stopped a route does not matter here; the tour has to come through without a crash
        // or a logged error.
        Tour();
        ui->Quit();
        // Quitting after the tour must leave a save that loads again, even though the game began
        // from damaged values.
        EXPECT_TRUE(SaveFile::IsLoadable(Files::Read(SavePath())));
        EXPECT_EQ(LogWatch::TakeErrors(), std::vector<std::string>());
        // Leaves the log empty for the next trial, whose errors are judged on their own.
        LogWatch::Clear();
    }
}

} // namespace
