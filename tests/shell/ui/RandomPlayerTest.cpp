/*
 * Plays the real interface at random and checks the game's state after every action. Play starts a
 * game through the callback it is given, then loops: Act picks a restart, a pause, a wait or a
 * control, LeaveEveryDialog now and then proves that there is a way back to the main screen, and
 * CheckTheGame tests the log, the amounts and the items. Every choice draws on one seeded
 * generator, so adding, removing or reordering a draw changes all that follows for a given seed.
 * Commands are printed before they run, which leaves a trail to the failure.
 */
#include "equipment/BagModel.h"
#include "heroes/HeroModel.h"
#include "platform/Files.h"
#include "support/Environment.h"
#include "support/LateGame.h"
#include "support/ui/GameScreenTest.h"

#include <fmt/format.h>
#include <pcg_random.hpp>

#include <set>

// A seeded player that works whatever is shown. ./check runs a slice; scripts/random-play runs it at length.
namespace {

using NodeInfo = HeadlessHost::NodeInfo;

constexpr int ActionsPerGame = 1250;
constexpr int ActionsBetweenExits = 60;
constexpr int ActionsBeforeTheGame = 25;

// The repeats weight the draw: player01 comes up 4 times in 17. It must also stay first, since
// Work takes the front entry to fill whole forms.
const std::vector<std::string> Texts = {"player01",
                                        "player01",
                                        "player01",
                                        "player01",
                                        "hero",
                                        "sword",
                                        "vip",
                                        "gems",
                                        "7",
                                        "0",
                                        "-3",
                                        "",
                                        " ",
                                        "99999999999999999999",
                                        "王小满",
                                        "<color=red><img src=\"x\">{0}%s",
                                        "很长的名字很长的名字很长的名字很长的名字😀"};

// The keys are upper-case forms of entries in Texts, so a random player has a chance to type them;
// change the two together.
constexpr const char* Codes = R"({
    "GEMS": {"rewardType": 0, "num": 250000}, "VIP": {"rewardType": 1},
    "SWORD": {"rewardType": 2, "equips": [{"equipID": 1, "equipLevel": 50, "equipQuality": 6}]},
    "PLAYER01": {"rewardType": 7, "heros": [{"id": 1, "name": "甲", "sex": 1, "level": 1},
        {"id": 2, "name": "乙", "sex": 2, "qualify": 3, "level": 100,
         "skills": [{"skillID": 1101, "skillLevel": 5, "maxSkillLevel": 20}]}]}})";

/// The same for every row of a list, so that long lists do not crowd out the rest.
std::string KindOf(std::string path) {
    // "Cell_12/Name" and "Cell_3/Name" both become "Cell_/Name" and share one count in `uses`.
    std::erase_if(path, [](char c) { return c == '#' || (c >= '0' && c <= '9'); });
    return path;
}

bool IsWayOut(const NodeInfo& node) {
    // For a path without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole path is
    // the name.
    const std::string_view name = std::string_view(node.path).substr(node.path.rfind('/') + 1);
    return name == "Mask" || name == "Cancel" || name == "Dropdown List" || name.starts_with("Close");
}

class RandomPlayerTest : public GameScreenTest {
protected:
    RandomPlayerTest() { Files::WriteAtomically(dataDir.path + "/codes.json", Codes); }

    /// `begin` starts a game, and does so again whenever one has been played to rags.
    void Play(const std::function<void()>& begin) {
        const int actions = NumberFromEnvironment("RANDOM_ACTIONS", 200);
        int action = 0;
        for (; action < actions && !HasFailure(); ++action) {
            // With 3000 actions, games begin at 0, 1250 and 2500. The old one is torn down before
            // `begin` runs, and the new seed comes from the same generator, so games differ yet
            // can be repeated.
            if (action % ActionsPerGame == 0) {
                ui.reset();
                options.seed = static_cast<int32_t>(random());
                Note(fmt::format("(game {} of seed {})", action / ActionsPerGame + 1, seed));
                begin();
            }
            Act();
            if (action % ActionsBetweenExits == ActionsBetweenExits - 1)
                LeaveEveryDialog();
            CheckTheGame();
        }
        fmt::print("Seed {}: {} actions on {} kinds of control, in {}\n", seed, action, uses.size(),
                   fmt::join(dialogs, " "));
    }

    /// Works the dialogs that come before the game, which have no way out, and then starts the program again.
    void FumbleAtTheStart() {
        Boot();
        for (int action = 0; action < ActionsBeforeTheGame && !ui->HasQuit(); ++action)
            WorkOneOf(TopControls());
        Note("(kill and start)");
        Boot();
    }

    void MakeCharacter() {
        if (ui->IsShown("UI/Dialog/ShiMingDialog"))
            Verify();
        // The suffix keeps the name from being empty when the empty text is drawn.
        CreateCharacter(Pick(Texts) + "名");
    }

private:
    // The limit must not be 0, as the generator takes a remainder by it; WorkOneOf draws only
    // while its list has entries.
    size_t Below(size_t limit) { return random(static_cast<uint32_t>(limit)); }
    const std::string& Pick(const std::vector<std::string>& list) { return list[Below(list.size())]; }

    /// Comes before the command is carried out, so that a crash leaves it behind.
    static void Note(std::string_view command) {
        fmt::print("{}\n", command);
        std::fflush(stdout);
    }

    void Wait(double seconds) {
        Note(fmt::format("wait {}", seconds));
        ui->Wait(seconds);
        ui->Host().Render();
    }

    void Act() {
        // Of 1000 rolls, 3 restart, 5 pause, 92 wait (7 of them for 12 seconds) and 300 sit out a
        // video if one is shown. Without a video those 300 fall through to the last branch and
        // work a control.
        const size_t roll = Below(1000);
        if (roll < 3) {
            Note("(restart)");
            Restart(static_cast<int64_t>(Below(2 * GameTime::Day)));
        } else if (roll < 8) {
            const size_t away = Below(GameTime::Day);
            Note(fmt::format("pause\nwait {}\nresume", away));
            ui->Pause();
            ui->Wait(static_cast<double>(away));
            ui->Resume();
        } else if (roll < 100) {
            Wait(roll < 15 ? 12 : 1.1);
        } else if (roll < 400 && ui->IsShown("UI/Dialog/VideoPanel/Skip")) {
            Wait(5.1); // to the video's end
        } else {
            // Some buttons ask for a double tap, and the others must bear one.
            const bool tappedAgain = roll >= 900 && lastTapped && WorkOneOf({*lastTapped});
            // The last tapped control may be gone or covered by now; WorkOneOf then returns false
            // and any control on top is tried instead.
            EXPECT_TRUE(tappedAgain || WorkOneOf(TopControls())) << "nothing on the screen can be reached";
        }
        if (ui->HasQuit())
            Restart();
    }

    /// The controls of the dialog or list on top, or those of the main screen.
    std::vector<NodeInfo> TopControls() {
        std::vector<NodeInfo> nodes = ui->Host().Tree();
        std::string top;
        for (const NodeInfo& node : nodes) {
            // Two slashes mark the dialog itself, as in UI/Dialog/ThanksDialog; its children have
            // more. The last match in tree order counts as the top.
            const bool isDialog =
                node.path.starts_with("UI/Dialog/") && std::ranges::count(node.path, '/') == 2;
            if (isDialog)
                dialogs.insert(KindOf(node.path.substr(node.path.rfind('/') + 1)));
            if (isDialog || node.path == "UI/Dropdown List")
                top = node.path;
        }
        isCovered = !top.empty();
        // With nothing on top the prefix is empty, which every path starts with, so all nodes that
        // have a role remain.
        std::erase_if(nodes,
                      [&](const NodeInfo& node) { return node.role.empty() || !node.path.starts_with(top); });
        return nodes;
    }

    /// Favours what it has tried least. False when none of them can be reached.
    bool WorkOneOf(std::vector<NodeInfo> controls) {
        // Draws one control and up to two rivals, and a rival wins only with strictly fewer uses.
        // One that throws is struck from this copy of the list and another is drawn, so the loop
        // ends. Uses are counted after Work succeeds, so a covered control is not held to have
        // been tried.
        while (!controls.empty()) {
            auto chosen = controls.begin() + Below(controls.size());
            for (int rival = 0; rival < 2; ++rival) {
                const auto other = controls.begin() + Below(controls.size());
                if (uses[KindOf(other->path)] < uses[KindOf(chosen->path)])
                    chosen = other;
            }
            try {
                Work(*chosen, controls);
                ++uses[KindOf(chosen->path)];
                return true;
            } catch (const std::runtime_error&) {
                controls.erase(chosen); // covered
            }
        }
        return false;
    }

    void Work(const NodeInfo& control, const std::vector<NodeInfo>& neighbours) {
        if (control.role == "field") {
            // Field by field, an account and its repeated password would hardly ever agree.
            const bool fillsTheForm = Below(3) != 0;
            // Two times in three every field gets the same text, and half of those times it is
            // player01; otherwise only the chosen field is filled.
            const std::string& text = fillsTheForm && Below(2) == 0 ? Texts.front() : Pick(Texts);
            for (const NodeInfo& field : neighbours) {
                if (field.role == "field" && (fillsTheForm || field.path == control.path)) {
                    Note(fmt::format("type {} {}", field.path, text));
                    ui->Type(field.path, text);
                }
            }
        } else if (control.role == "slider" || control.role == "list") {
            // One of 0, 0.25, 0.5, 0.75 and 1, so both ends are reached.
            const double fraction = static_cast<double>(Below(5)) / 4;
            Note(fmt::format("slide {} {}", control.path, fraction));
            ui->Slide(control.path, fraction);
        } else {
            const double seconds = control.path.ends_with("/ClickArea") ? 3 : Below(10) == 0 ? 0.4 : 0;
            Note(fmt::format("hold {} {}", control.path, seconds));
            ui->Hold(control.path, seconds);
            // Reached only if Hold did not throw, so the second tap repeats one that worked.
            lastTapped = control;
        }
    }

    void LeaveEveryDialog() {
        constexpr int Patience = 80;
        for (int attempt = 0; attempt < Patience; ++attempt) {
            if (ui->HasQuit())
                Restart();
            const std::vector<NodeInfo> controls = TopControls();
            if (!isCovered)
                return;
            std::vector<NodeInfo> waysOut;
            std::ranges::copy_if(controls, std::back_inserter(waysOut), IsWayOut);
            // Some masks do nothing, and a notice has only its own button.
            if (attempt % 3 == 2 || !WorkOneOf(waysOut))
                WorkOneOf(controls);
        }
        ADD_FAILURE() << "a dialog cannot be left";
    }

    void CheckTheGame() {
        ui->TakeToasts();
        // Any logged error fails the run; the clearing after it keeps each check to the latest
        // action.
        EXPECT_EQ(LogWatch::TakeErrors(), std::vector<std::string>());
        LogWatch::Clear();
        if (ui->HasQuit())
            Restart();
        EXPECT_GE(User().money2, 0);
        EXPECT_GE(User().diamond2.Get(), 0);
        EXPECT_GE(User().TaiTanShi(), 0);
        EXPECT_GE(User().normalReflushWorldTimes, 0);
        for (const Define::ResourceType resource : Define::ResourceTypes)
            EXPECT_GE(Global::bagModel->Amount(resource), 0);

        // Both sets span the bag and all heroes, so a serial in the bag and again on a hero fails
        // at the second insert. An item in the bag must name hero 0, a worn one its wearer.
        std::set<ItemSerial> items;
        std::set<int32_t> heroes;
        for (const Equipment& item : Global::bagModel->equipmentList)
            EXPECT_TRUE(items.insert(item.serial).second && item.equipToHero == 0) << item.name;
        for (const Hero& hero : Global::heroModel->heroList) {
            EXPECT_TRUE(heroes.insert(hero.id).second && hero.skillPoint >= 0) << hero.name;
            for (const auto& [slot, item] : hero.equipments)
                EXPECT_TRUE(items.insert(item.serial).second && item.equipToHero == hero.id) << item.name;
        }
    }

    // Must be declared before `random`, which is initialised from it.
    const int seed = NumberFromEnvironment("RANDOM_SEED", 1);
    pcg32 random{static_cast<uint64_t>(seed)};
    std::map<std::string, int> uses;
    std::set<std::string> dialogs;
    std::optional<NodeInfo> lastTapped;
    bool isCovered = false;
};

TEST_F(RandomPlayerTest, FromANewGame) {
    Play([this] {
        // The data folder outlives each game, so both the save and its backup must go, or a later
        // game would not be new.
        for (const std::string_view file : {Define::SaveFileName, Define::BackUpSaveFileName})
            std::remove(fmt::format("{}/{}", dataDir.path, file).c_str());
        FumbleAtTheStart();
        if (ui->IsShown("UI/Dialog/TakeNameDialog"))
            MakeCharacter();
    });
}

TEST_F(RandomPlayerTest, FromARichLateGame) {
    Play([this] { StartFromSave([] { MakeLateGame({.heroes = 6, .bagItems = 40}); }); });
}

} // namespace
