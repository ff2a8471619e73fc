// Saves under a failing disk, a killed process and damage. These tests run a short slice of the random
// trials; scripts/stress-saves runs many more.

#include "battle/Battle.h"
#include "battle/BossRefresh.h"
#include "core/Text.h"
#include "core/TimeManager.h"
#include "economy/Chest.h"
#include "economy/SignIn.h"
#include "economy/Temple.h"
#include "equipment/BagActions.h"
#include "equipment/ItemActions.h"
#include "equipment/Refining.h"
#include "heroes/HeroActions.h"
#include "heroes/RecruitModel.h"
#include "heroes/Recruiting.h"
#include "heroes/SkillActions.h"
#include "online/MailModel.h"
#include "online/Mailbox.h"
#include "online/RankService.h"
#include "online/Summon.h"
#include "shell/FileFault.h"
#include "shell/SaveTest.h"
#include "support/Environment.h"
#include "support/SaveDamage.h"

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <random>
#include <thread>

namespace {

// Adds failing file operations and repeatable random numbers to the shared save fixture.
class SaveSurvivalTest : public SaveTest {
protected:
    /// Runs `action` with each of its file operations failing in turn, once and then for good. Before each
    /// run the save holds 2 gold and the backup 1.
    void FailEachOperation(const std::function<void()>& prepare, const std::function<bool()>& action,
                           const std::function<void(bool succeeded)>& check) {
        for (const FileFault::Lasts lasts : {FileFault::Lasts::Once, FileFault::Lasts::ForGood}) {
            int failures = 0;
            // The loop needs no count of the operations. If an action makes 8 of them, faults 0 to
            // 7 strike and fault 8 does not, which ends the loop. That last run is still checked,
            // as the one without a failure.
            for (int operation = 0;; ++operation) {
                SCOPED_TRACE(fmt::format("operation {}, {}", operation,
                                         lasts == FileFault::Lasts::Once ? "once" : "for good"));
                // A restore that succeeds leaves this set, and the two saves below would then
                // write nothing.
                Global::dontSave = false;
                SaveWithGold(1);
                SaveWithGold(2);
                prepare();

                // The fault lives only as long as the action. It is removed before the checks,
                // which read the files themselves and may even repeat the action.
                std::optional<FileFault> fault(std::in_place, operation, lasts);
                const bool succeeded = action();
                const bool hasStruck = fault->HasStruck();
                fault.reset();

                check(succeeded);
                // Holds whether the action succeeded or not: at no point may a failure cost the
                // player the backup, or leave half-written files beside the saves.
                EXPECT_TRUE(SaveFile::IsLoadable(Files::Read(BackupPath())));
                EXPECT_FALSE(Files::Exists(SavePath() + ".tmp") || Files::Exists(BackupPath() + ".tmp"));
                failures += !succeeded;
                if (!hasStruck)
                    break;
            }
            // Counted for each of the two kinds of fault. Not every fault has to make the action
            // fail, but with fewer than six failures the checks would show very little.
            EXPECT_GE(failures, 6) << "the faults do not reach the files";
        }
    }

    // Gives 0 to limit - 1. The limit must not be 0, as the remainder would be undefined.
    size_t Below(size_t limit) { return random() % limit; }

    // A fixed seed by default, so that a failing run can be repeated; SAVE_SEED selects another
    // series. Each draw moves the series on, so an additional one changes the trials after it.
    std::mt19937 random{static_cast<unsigned>(NumberFromEnvironment("SAVE_SEED", 1))};
};

// The write returns no result here, so success is read from the log: no message means that it went
// through. The save then holds 3 gold, and otherwise still the 2 from before.
TEST_F(SaveSurvivalTest, AFailingWriteIsReportedAndLeavesTheOldSave) {
    FailEachOperation([] {},
                      [] {
                          SaveWithGold(3);
                          return LogWatch::Take("保存存档失败:") == 0;
                      },
                      [&](bool succeeded) { EXPECT_EQ(GoldIn(SavePath()), succeeded ? "3" : "2"); });
}

TEST_F(SaveSurvivalTest, AFailingRestoreLeavesTheOldSaveAndTheGameGoesOn) {
    SaveWithGold(100);
    const std::string download = Files::Read(SavePath());
    FailEachOperation([] {}, [&] { return SaveStore::Restore(download); },
                      [&](bool succeeded) {
                          EXPECT_EQ(LogWatch::Take("恢复存档失败:"), succeeded ? 0 : 1);
                          // Saving is switched off only by a restore that went through. After a
                          // failed one it must stay on, or the rest of the session would be lost.
                          EXPECT_EQ(Global::dontSave, succeeded);
                          EXPECT_EQ(GoldIn(SavePath()), succeeded ? "100" : "2");
                          // After a success, the replaced save with 2 gold is the backup. After a
                          // failure, only a backup that loads is required.
                          EXPECT_TRUE(!succeeded || GoldIn(BackupPath()) == "2");
                      });
}

TEST_F(SaveSurvivalTest, AFailingRepairCanBeTriedAgain) {
    FailEachOperation([&] { Files::WriteAtomically(SavePath(), "rubbish"); }, SaveStore::RestoreBackup,
                      [&](bool succeeded) {
                          EXPECT_EQ(LogWatch::Take("恢复存档失败:"), succeeded ? 0 : 1);
                          // The second attempt is made only if the first failed, and by then the
                          // fault is gone. Either way the 1 gold of the backup has to end up in
                          // the save.
                          EXPECT_TRUE(succeeded || SaveStore::RestoreBackup());
                          EXPECT_EQ(GoldIn(SavePath()), "1");
                      });
}

TEST_F(SaveSurvivalTest, ThePlayerIsToldWhileTheGameCannotBeSavedAndItSavesAgainOnceItCan) {
    namespace fs = std::filesystem;
    // A folder that a player put there, which nothing may remove.
    const auto folderAt = [&](const std::string& name) {
        return [this, name] {
            // Clears a file that may stand there, since a folder can't be created in its place.
            // The photo keeps the folder from being empty, so an ordinary remove or rename over it
            // fails.
            fs::remove(machine.DataPath(name));
            fs::create_directory(machine.DataPath(name));
            Files::WriteAtomically(machine.DataPath(name + "/照片.png"), "photo");
        };
    };
    const auto takeFolder = [&](const std::string& name) {
        return [this, name] {
            // The photo must have survived the saves before the folder is cleared away.
            EXPECT_EQ(Files::Read(machine.DataPath(name + "/照片.png")), "photo");
            fs::remove_all(machine.DataPath(name));
        };
    };
    std::optional<FileFault> fault;
    const auto failing = [&](int error) {
        // Fails from operation 0 onwards until it is healed, with the given error code, which
        // decides what the player is told.
        return [&fault, error] { fault.emplace(0, FileFault::Lasts::ForGood, error); };
    };
    const auto healed = [&] { fault.reset(); };
    const auto chmodTo = [&](fs::perms permissions) {
        return [this, permissions] { fs::permissions(dataDir.path, permissions); };
    };
    constexpr std::string_view DiskFull = "存档失败:磁盘已满,进度没有保存";
    constexpr std::string_view ReadOnly = "存档失败:存档文件夹无法写入,进度没有保存";

    struct Obstacle {
        std::string_view name;
        std::function<void()> put, remove;
        /// What the player sees while it stands; nothing when the save gets round it.
        std::string_view told;
        // False for the permission bits alone, which don't hold root back; run as root, that
        // obstacle is skipped.
        bool isAProblemForRoot = true;
    };
    const Obstacle obstacles[] = {
        {"full disk", failing(ENOSPC), healed, DiskFull},
        {"disk quota", failing(EDQUOT), healed, DiskFull},
        {"no right to write", failing(EACCES), healed, ReadOnly},
        {"read-only disk", failing(EROFS), healed, ReadOnly},
        {"folder made read-only", chmodTo(fs::perms::owner_read | fs::perms::owner_exec),
         chmodTo(fs::perms::owner_all), ReadOnly, false},
        {"folder at the backup", folderAt("game.save.bac"), takeFolder("game.save.bac"), ""},
        {"folder at the temporary save", folderAt("game.save.tmp"), takeFolder("game.save.tmp"), ""},
        {"folder at the temporary backup", folderAt("game.save.bac.tmp"), takeFolder("game.save.bac.tmp"),
         ""},
    };

    // Each save is the one that pausing the app makes, `seconds` after the one before; the next step hears
    // how it went.
    const auto saveAfter = [&](int64_t seconds) {
        TimeManager::WebTime = TimeManager::WebTime + seconds;
        game->Pause();
        game->FixedUpdate(FixedDeltaTime);
        // Takes the messages and leaves the list empty, so each call returns only those of its own
        // save.
        return std::exchange(prompts->toasts, {});
    };
    using Toasts = std::vector<std::string>;
    for (const Obstacle& obstacle : obstacles) {
        SCOPED_TRACE(obstacle.name);
        if (!obstacle.isAProblemForRoot && geteuid() == 0) {
            fmt::print("Skipped \"{}\": root may write into any folder.\n", obstacle.name);
            continue;
        }
        SaveWithGold(1);
        SaveWithGold(2);
        game->FixedUpdate(FixedDeltaTime);
        const std::string save = Files::Read(SavePath());
        const std::string backup = Files::Read(BackupPath());
        const Toasts told = obstacle.told.empty() ? Toasts() : Toasts{std::string(obstacle.told)};

        obstacle.put();
        User().money2 = 3;
        // The saves fall at 0, 30, 59 and 60 seconds. The first failure is told at once, the next
        // two stay silent, and the one after a full minute is told again.
        EXPECT_EQ(saveAfter(0), told);
        EXPECT_EQ(saveAfter(30), Toasts());
        EXPECT_EQ(saveAfter(29), Toasts());
        EXPECT_EQ(saveAfter(1), told) << "a minute later";
        obstacle.remove();

        // One for each of the four saves: the log records every failure, even those that the
        // player isn't told about.
        EXPECT_EQ(LogWatch::Take("保存存档失败:"), told.empty() ? 0 : 4);
        if (!told.empty()) {
            EXPECT_TRUE(Files::Read(SavePath()) == save) << "the save changed";
            EXPECT_TRUE(Files::Read(BackupPath()) == backup) << "the backup changed";
        } else {
            // Without a backup, the save goes on all the same.
            const bool isAtTheBackup = obstacle.name == "folder at the backup";
            // The obstacle only blocks a name beside the save, so the save itself must hold the
            // new gold. With the backup's place free, the second of the four saves has already
            // moved the 3 gold there.
            EXPECT_EQ(GoldIn(SavePath()), "3");
            EXPECT_EQ(LogWatch::Take("备份存档失败"), isAtTheBackup ? 4 : 0);
            EXPECT_TRUE(isAtTheBackup || GoldIn(BackupPath()) == "3");
        }

        User().money2 = 4;
        EXPECT_EQ(saveAfter(1), Toasts()) << "once it can";
        EXPECT_EQ(GoldIn(SavePath()), "4");
        EXPECT_TRUE(SaveFile::IsLoadable(Files::Read(BackupPath())));
        obstacle.put();
        // Only two seconds after the last message, yet told again: a save that goes through ends
        // the minute of silence.
        EXPECT_EQ(saveAfter(1), told) << "at once, after a save that went through";
        obstacle.remove();
        // Drops what the last failure logged, so that the next obstacle counts from zero.
        LogWatch::Take("保存存档失败:");
        LogWatch::Take("备份存档失败");
        // Looks through the whole folder and not just at the known names, which also catches a
        // temporary file written under another name.
        for (const fs::directory_entry& entry : fs::directory_iterator(dataDir.path))
            EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
    }
}

TEST_F(SaveSurvivalTest, AKilledGameStartsFromAWholeSaveNoOlderThanItsLastPause) {
    // The child earns gold and diamonds in step, saves as fast as it can, and reports each pause that it
    // ends.
    const auto playUntilKilled = [&](int reports) {
        // Goes on from the gold of the loaded save, so the amounts keep growing from trial to
        // trial. Both currencies get the same number, which makes a mixture of two saves visible.
        for (int64_t earned = User().money2.ToInt64() + 1;; ++earned) {
            User().money2 = earned;
            User().diamond2 = Decimal(earned);
            game->FixedUpdate(Main::SavePeriod);
            if (earned % 2 == 0) {
                game->Pause();
                // Reported only after the pause has returned, when its save must be on the disk. A
                // process forked from a test leaves with _exit, so that it doesn't run the
                // parent's clean-up.
                if (write(reports, &earned, sizeof earned) < 0)
                    _exit(1);
            }
        }
    };

    for (int trial = NumberFromEnvironment("SAVE_KILLS", 10); trial > 0; --trial) {
        int reports[2];
        ASSERT_EQ(pipe(reports), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // Never returns: the child plays on until it is killed, and so doesn't reach the trials
        // below.
        if (child == 0)
            playUntilKilled(reports[1]);
        // Without this, the pipe would keep a writer after the child's death, and the reading loop
        // below would wait forever.
        close(reports[1]);

        // The time of one turn, however fast the machine, is the span in which the kill falls.
        int64_t paused = 0;
        const auto hearPause = [&] { return read(reports[0], &paused, sizeof paused) > 0; };
        // The first report only marks the start, as the child needs time to get going. The span to
        // the second is one turn, from pause to pause.
        EXPECT_TRUE(hearPause());
        const auto turnBegan = std::chrono::steady_clock::now();
        EXPECT_TRUE(hearPause());
        // Waits for a random share of a turn, from 0 to 999 thousandths, so that over many trials
        // the kill hits different moments of a write.
        std::this_thread::sleep_for((std::chrono::steady_clock::now() - turnBegan) * Below(1000) / 1000);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        // Reads what the child reported up to its death, so that paused ends as the last pause
        // that was completed.
        while (hearPause()) {
        }
        close(reports[0]);

        ASSERT_TRUE(SaveFile::IsLoadable(Files::Read(BackupPath())));
        Relaunch();
        // Later saves may have gone further. With a last report of 42, a save with 43 is fine and
        // one with 41 has lost a pause.
        ASSERT_GE(User().money2, paused);
        ASSERT_EQ(User().diamond2.Get().ToBigInt(), User().money2);
    }
}

// Starts each test from a save with varied content, then loads damaged forms of it. Any form may
// be refused or may play, but nothing in between.
class DamagedSaveTest : public SaveSurvivalTest {
protected:
    DamagedSaveTest() {
        MakeGameWorthDamaging();
        DoABitOfEverything();
        Fight(20);
        Util::writeSave();
        document = DocumentIn(SavePath());
    }

    void Fight(int seconds) {
        // Four steps to the second keep many trials affordable: Fight(6) takes 24 steps.
        constexpr float LongStep = 0.25f;
        Battle battle;
        battle.isPress = true;
        for (int step = 0; step < seconds * 4; ++step) {
            game->FixedUpdate(LongStep);
            battle.FixedUpdate(LongStep);
        }
    }

    /// Whether each action is refused does not matter here.
    static void DoABitOfEverything() {
        std::vector<Outcome> outcomes;
        // The list has a last hero even after damage, since a save without heroes doesn't load.
        const int32_t heroID = Party().heroList.back().id;
        const SkillSlot skill{heroID, 0};
        outcomes = {HeroActions::LevelUp(heroID),
                    SkillActions::Upgrade(skill),
                    SkillActions::RaiseCap(skill),
                    Temple::Upgrade(ZhuFuType::LiShenZhuFu),
                    SignIn::Claim(User().dailyRewardStep),
                    Chest::Open(),
                    BossRefresh::ReflushBoss(),
                    BagActions::Expand()};
        // A damaged save may have lost any of these lists, and front() or back() on an empty one
        // is undefined.
        if (!Global::recruitModel->waitRecruitHeros.empty())
            outcomes.push_back(Recruiting::Hire(Global::recruitModel->waitRecruitHeros.front().id));
        outcomes.push_back(Recruiting::PaidRefresh());
        if (!Global::mailModel->mailList.empty())
            outcomes.push_back(Mailbox::Take(Global::mailModel->mailList.front().serial, 0));
        if (!Bag().equipmentList.empty()) {
            // Kept by serial and not by reference, because the actions below may change the bag or
            // take the item out of it.
            const ItemSerial item = Bag().equipmentList.back().serial;
            outcomes = {ItemActions::Enhance(item), ItemActions::RongLian(item), Refining(item).JingLian(),
                        ItemActions::Equip(Define::LeadHeroID, item)};
            // Equipping may have taken the last item from the bag. The old serial is then passed,
            // and the action has to cope with an item that isn't there.
            outcomes.push_back(ItemActions::Decompose(
                Bag().equipmentList.empty() ? item : Bag().equipmentList.front().serial));
        }
        BagActions::Sort(User().bagOrderType);
        HeroActions::SortParty(User().fightHeroOrder);
        if (Summon::Helper())
            Summon::LandBullet();
        Util::SendRankInfo();
    }

    /// Either the save is refused, or it starts, pays an absence, plays and leaves a save that loads.
    void Try(const std::string& container) {
        game.reset();
        Files::WriteAtomically(SavePath(), container);
        // The check and the load must agree: what IsLoadable refuses has to throw in loadSave as
        // well, and what it accepts has to start.
        if (!SaveFile::IsLoadable(container)) {
            ++refused;
            EXPECT_THROW(Util::loadSave(), std::runtime_error);
            return;
        }
        ++played;
        // Puts the clock back, so that no trial depends on how far the ones before moved it.
        TimeManager::WebTime = StartTime();
        EXPECT_NO_THROW({
            Relaunch(Below(2) == 0 ? 0 : 600);
            Fight(6);
            DoABitOfEverything();
            Fight(1);
            Restart();
        });
        // Playing without an exception isn't enough: an error in the log also counts as a failure.
        EXPECT_EQ(LogWatch::TakeErrors(), std::vector<std::string>());
    }

    Json document;
    int refused = 0;
    int played = 0;
};

TEST_F(DamagedSaveTest, ADamagedDocumentIsRefusedOrPlays) {
    // Stops at the first failure, so the file with the changes still describes the document that
    // caused it.
    for (int trial = NumberFromEnvironment("SAVE_MUTATIONS", 40); trial > 0 && !HasFailure(); --trial) {
        Json mutant = document;
        const std::string changes = DamageDocument(mutant, random);
        // A crash prints no trace, but it leaves the data folder behind.
        Files::WriteAtomically(machine.DataPath("changes"), changes);
        SCOPED_TRACE(changes);
        // Encrypted anew, so that the container is sound and the damage reaches the checks of the
        // document.
        Try(SaveContainer::Encrypt(mutant.dump()));
    }
    // Both outcomes must occur. If all were refused, or all played, the damage would test only one
    // side.
    EXPECT_GT(refused, 0);
    EXPECT_GT(played, 0);
    fmt::print("{} refused, {} played\n", refused, played);
}

TEST_F(DamagedSaveTest, ADamagedContainerIsRefusedOrPlays) {
    const std::string whole = Files::Read(SavePath());
    for (int trial = NumberFromEnvironment("SAVE_MUTATIONS", 40); trial > 0 && !HasFailure(); --trial) {
        std::string container = whole;
        const size_t place = Below(container.size());
        // The start of the 16-byte cipher block that holds the place: byte 37 belongs to the block
        // at 32. Damage on these borders keeps the length a multiple of 16, so it isn't caught by
        // the length alone.
        const size_t block = place / 16 * 16;
        // Only the chosen entry runs. Near the end, erase and replace take just the bytes that are
        // left, but 512 zeros still go in: with 1000 bytes and a block at 800, the result has
        // 1312.
        const std::function<void()> damages[] = {
            [&] { container[place] = static_cast<char>(container[place] ^ (1 << Below(8))); },
            [&] { container.resize(place); },
            [&] { container.resize(block); },
            [&] { container.erase(block, 16); },
            [&] { container.replace(block, 512, 512, '\0'); },
            [&] { container += whole.substr(block); },
        };
        damages[Below(std::size(damages))]();
        SCOPED_TRACE(fmt::format("trial {}, at byte {}", trial, place));
        Try(container);
    }
    fmt::print("{} refused, {} played\n", refused, played);
}

} // namespace
