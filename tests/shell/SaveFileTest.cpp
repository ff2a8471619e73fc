/*
 * Proves that a save brings back the same game, that damaged saves are refused without harm, and
 * that repair and restore never lose the last good one. Most tests follow one path: put the game
 * in a known state, write a save or lay a patched one over it, load it again, and compare the
 * files or the live models. The save and its backup work as a pair, so two writes with different
 * gold tell the two apart. The order of writes matters throughout, because a write that goes
 * through turns the previous save into the backup.
 */
#include "battle/Battle.h"
#include "core/Random.h"
#include "core/TimeManager.h"
#include "online/MailModel.h"
#include "shell/SaveTest.h"
#include "support/LateGame.h"

#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>

namespace {

// Adds real play and a full comparison across a restart to what the shared fixture offers.
class SaveFileTest : public SaveTest {
protected:
    // Runs the game and a battle side by side, 50 steps to the second, so Fight(30) makes 1500
    // steps. The battle is local: what outlasts the call is what the fight did to the shared
    // models.
    void Fight(int seconds) {
        Battle battle;
        battle.isPress = true;
        for (int step = 0; step < seconds * 50; ++step) {
            game->FixedUpdate(FixedDeltaTime);
            battle.FixedUpdate(FixedDeltaTime);
        }
    }

    /// Compares the documents field by field, and the live values that are rebuilt from them.
    void ExpectToSurviveARestart() {
        // Quitting comes first, so the copies below hold what the closing game left behind.
        game->Quit();
        // These must be copies, since the restart replaces what the accessors return. They cover
        // values such as totalProp2, which are compared on the live models and not through the
        // document.
        const UserModel user = User();
        const HeroModel party = Party();
        const BagModel bag = Bag();
        const Boss boss = CurrentBoss();
        Party().RecalculateHeroes(); // as a start does, which restarts the timers of the set skills
        // Taken after the recalculation, so that restarted skill timers don't show up as
        // differences. The copy of the party above is older, and its totals must still match.
        Json saved = Json::parse(SaveFile::Document());

        Relaunch();

        // The start stamps its own time of entry, the one field that may differ. Writing the
        // current time into the expected document leaves an empty diff, "[]", as the only passing
        // result.
        saved["user"]["value"]["lastEnterTime"] = TimeManager::WebTime.ToString();
        EXPECT_EQ(Json::diff(saved, Json::parse(SaveFile::Document())).dump(), "[]");
        EXPECT_EQ(User().money2, user.money2);
        EXPECT_EQ(User().diamond2.Get(), user.diamond2.Get());
        EXPECT_EQ(CurrentBoss().hp2, boss.hp2);
        EXPECT_EQ(CurrentBoss().maxHP2, boss.maxHP2);
        for (const Define::ResourceType type : Define::ResourceTypes)
            EXPECT_EQ(Bag().Amount(type), bag.Amount(type));
        // Heroes are looked up by id, so the check doesn't depend on their order in the list.
        for (const Hero& hero : party.heroList)
            EXPECT_EQ(Party().GetHero(hero.id)->totalProp2, hero.totalProp2) << hero.name;
    }
};

TEST_F(SaveFileTest, AnHourOfPlaySurvivesARestart) {
    User().isAutoNextBoss = true;
    // Sixty rounds of a minute's fight, with an upgrade of the lead after each, so that the state
    // grows through play and isn't set by hand.
    for (int minute = 0; minute < 60; ++minute) {
        Fight(60);
        Lead().upgrade(10);
    }
    // Guards against an empty success: without progress and loot, the comparison would have little
    // to compare.
    ASSERT_GT(Bosses().processBossID, 2);
    ASSERT_GT(Bag().equipmentList.size(), 10u);

    ExpectToSurviveARestart();
}

TEST_F(SaveFileTest, ALateGameSurvivesARestartInTheMiddleOfAFight) {
    MakeLateGame({.round = 400, .heroes = 7, .bagItems = 14});
    // Quotes, a line break and Chinese text must pass through the escaping of the document
    // unchanged.
    Global::mailModel->mailList.push_back({.title = "礼物", .content = "\"引号\"\n换行", .items = {{}}});
    Fight(30);
    // The boss must be wounded but in place, otherwise a restart that simply refilled its health
    // would pass.
    ASSERT_LT(CurrentBoss().hp2, CurrentBoss().maxHP2);

    ExpectToSurviveARestart();
}

// Pins the file format from the outside: the first 16 bytes are both the initialization vector and
// the salt of the key, and the rest is AES-128-CBC. A change to the format that the game's own
// reader and writer agree on would still fail here.
TEST_F(SaveFileTest, TheOpensslCommandDecryptsASave) {
    Util::writeSave();
    // The steps are joined with &&, so a failing one gives a nonzero status. "tail -c +17" counts
    // from 1 and therefore skips exactly the 16 bytes of the vector, and "tr -d :" strips the
    // colons that openssl prints between the bytes of the key.
    const std::string script = fmt::format(R"sh(cd '{}' &&
        iv=$(head -c 16 game.save | od -An -v -tx1 | tr -d ' \n') &&
        key=$(openssl kdf -keylen 16 -kdfopt digest:SHA1 -kdfopt 'pass:{}' -kdfopt hexsalt:$iv \
              -kdfopt iter:100 PBKDF2 | tr -d :) &&
        tail -c +17 game.save | openssl enc -d -aes-128-cbc -K $key -iv $iv > document.json)sh",
                                           dataDir.path, Global::saveSettings.password);
    ASSERT_EQ(std::system(script.c_str()), 0);

    const std::string document = Files::Read(machine.DataPath("document.json"));
    EXPECT_EQ(document, SaveFile::Document());
    const Json parsed = Json::parse(document);
    std::string records;
    for (const auto& [key, record] : parsed.items())
        records += key + ":" + record["class"].get<std::string>() + " ";
    // The records aren't in alphabetical order, so this also holds the document to the order in
    // which it is written.
    EXPECT_EQ(
        records,
        "user:UserModel hero:HeroModel boss:BossModel bag:BagModel recruit:RecruitModel mail:MailList ");
}

TEST_F(SaveFileTest, EachWriteHasANewVectorAndLeavesTheOneBeforeAsTheBackup) {
    Util::writeSave();
    const std::string first = Files::Read(SavePath());
    Util::writeSave();

    EXPECT_EQ(Files::Read(BackupPath()), first);
    // The vector is the first 16 bytes. Two saves of the same state must differ there, while their
    // decrypted documents, compared next, are equal.
    EXPECT_NE(Files::Read(SavePath()).substr(0, 16), first.substr(0, 16));
    EXPECT_EQ(DocumentIn(SavePath()), DocumentIn(BackupPath()));
}

// A write may only turn the old save into the backup if that save loads. Here the backup holds 1
// gold and the save 2; after the damage, writing 3 must leave the backup at 1.
TEST_F(SaveFileTest, AnUnreadableSaveNeverBecomesTheBackup) {
    SaveWithGold(1);
    SaveWithGold(2);
    // Decrypts and parses well, but has lost the first hero. It shows that the check before the
    // backup looks at the content and not only at the container.
    const std::string leaderless = Patched(R"([{"op": "remove", "path": "/hero/value/heroList/0"}])");
    for (const std::string& damaged : {std::string("rubbish"), leaderless}) {
        Files::WriteAtomically(SavePath(), damaged);
        SaveWithGold(3);
        EXPECT_EQ(GoldIn(BackupPath()), "1");
        EXPECT_EQ(GoldIn(SavePath()), "3");
    }
}

TEST_F(SaveFileTest, ASaveThatCouldNotBePlayedIsUnreadable) {
    MakeLateGame({.heroes = 2, .bagItems = 1});
    // Each value is raw JSON text, so a string carries its own quotes: "forty" is a wrong type,
    // while -1 is a number out of range.
    const std::pair<std::string_view, std::string_view> changes[] = {
        {"/user", "null"},
        {"/recruit", "null"},
        {"/bag/class", R"("BossModel")"},
        {"/user/value/round", R"("forty")"},
        {"/user/value/round", "-1"},
        {"/user/value/isFirstPlay", "true"},
        {"/user/value/dialogScale", "0"},
        {"/user/value/zhufu/1/class", R"("ShiKongBaoHu")"},
        {"/hero/value/heroList", "[]"},
        {"/hero/value/heroList/1/heroSkills/0/id", "1234"},
        {"/hero/value/heroList/0/equipments/1/words2/0/class", R"("NoSuchWord")"},
        {"/boss/value/processBossID", "27"},
        {"/boss/value/curBossInfo/bossSkills/0/id", "9999"},
        {"/bag/value/equipmentList/0/qualityLevel", "7"},
    };
    // The address of the live model shows whether a load swapped anything in. A refused save must
    // throw before it replaces the running game.
    const UserModel* const running = &User();
    for (const auto& [path, value] : changes) {
        const auto patch = fmt::format(R"([{{"op": "replace", "path": "{}", "value": {}}}])", path, value);
        Files::WriteAtomically(SavePath(), Patched(patch));
        EXPECT_THROW(Util::loadSave(), std::runtime_error) << patch;
        ASSERT_EQ(&User(), running);
    }
}

// These values have the right type but lie below what play can reach. Each must be refused on load
// and then give way to the backup, with the refused file kept.
TEST_F(SaveFileTest, AValueThatTheGameNeverWritesIsRepairedFromTheBackup) {
    MakeLateGame({.heroes = 2, .bagItems = 1});
    // Two writes of the same state, so that the backup holds this late game and not an earlier
    // one.
    Util::writeSave();
    Util::writeSave();
    const std::string backup = Files::Read(BackupPath());
    const std::pair<std::string_view, std::string_view> changes[] = {
        {"/user/value/diamond", R"("-1")"},
        {"/user/value/taiTanShiNum", R"("-1")"},
        {"/user/value/consumeDiamond2", R"("-500")"},
        {"/user/value/adNum", "-1"},
        {"/user/value/freeAutoAttackTimes", "-1"},
        {"/user/value/jiNengShangXianShiRecord/0", "-1"},
        {"/hero/value/heroList/1/level", "-1"},
        {"/hero/value/heroList/1/skillPoint", "-1"},
        {"/hero/value/heroList/1/baseProp/1", R"("-50")"},
        {"/hero/value/heroList/1/heroSkills/0/level", "-1"},
        {"/hero/value/heroList/1/heroSkills/0/maxLevel", "-1"},
        {"/bag/value/equipmentList/0/enhanceLevel", "-1"},
        {"/bag/value/equipmentList/0/level", "-1"},
        {"/bag/value/equipmentList/0/baseProps", R"({"3": "-1"})"},
        {"/bag/value/resourceStore/1", "-1"},
        {"/bag/value/resourceStore/5", "-9223372036854775808"},
        {"/bag/value/dropFactor", "-1"},
        {"/boss/value/curBossInfo/level", "-1"},
    };
    // Counts the files set aside. The number in the name goes up with each repair, so 18 changes
    // end at ".unreadable-18", and a reused number would overwrite an earlier file.
    int movedAside = 0;
    for (const auto& [path, value] : changes) {
        const auto patch = fmt::format(R"([{{"op": "replace", "path": "{}", "value": {}}}])", path, value);
        SCOPED_TRACE(patch);
        const std::string impossible = Patched(patch);
        Files::WriteAtomically(SavePath(), impossible);
        // What the start does, and then the button of its dialog.
        EXPECT_THROW(Util::loadSave(), std::runtime_error);
        EXPECT_TRUE(SaveStore::RestoreBackup());
        EXPECT_EQ(Files::Read(fmt::format("{}.unreadable-{}", SavePath(), ++movedAside)), impossible);
        // The backup is copied and not moved: it stays byte for byte the same, which lets each
        // round repair from it again.
        EXPECT_EQ(Files::Read(BackupPath()), backup);
        EXPECT_EQ(Files::Read(SavePath()), backup);
    }
}

// The counterpart of the refusals above: values that look odd but must load. Unreadable, negative
// or absent gold falls back to 0, and levels past their caps are accepted.
TEST_F(SaveFileTest, ValuesAtTheirLimitsAndTheOldFallbacksStillLoad) {
    MakeLateGame({.heroes = 2, .bagItems = 1});
    // Each patch lists operations without the outer brackets, which the loop adds. The gold of 12,
    // 13 and 14 marks the later saves, so a load that kept the state of the round before would be
    // noticed.
    const struct {
        std::string patch;
        int64_t gold;
    } saves[] = {
        {R"({"op": "replace", "path": "/user/value/money2Store", "value": "lots"})", 0},
        {R"({"op": "replace", "path": "/user/value/money2Store", "value": "-5"})", 0},
        {R"({"op": "remove", "path": "/user/value/money2Store"})", 0},
        {R"({"op": "replace", "path": "/user/value/money2Store", "value": "12"},
            {"op": "replace", "path": "/user/value/taiTanShiNum", "value": "many"},
            {"op": "replace", "path": "/user/value/consumeQiangHuaShi2", "value": ""},
            {"op": "replace", "path": "/user/value/diamond", "value": "0"},
            {"op": "replace", "path": "/bag/value/resourceStore/1", "value": 0},
            {"op": "replace", "path": "/hero/value/heroList/1/level", "value": 0},
            {"op": "replace", "path": "/hero/value/heroList/1/lastSkillPointLevel", "value": 0},
            {"op": "replace", "path": "/hero/value/heroList/1/skillPoint", "value": 0})",
         12},
        {R"({"op": "replace", "path": "/user/value/money2Store", "value": "13"},
            {"op": "replace", "path": "/hero/value/heroList/0/equipments/1/maxEnhanceLevel", "value": 55},
            {"op": "replace", "path": "/hero/value/heroList/0/equipments/1/enhanceLevel", "value": 75},
            {"op": "replace", "path": "/bag/value/equipmentList/0/maxEnhanceLevel", "value": 0},
            {"op": "replace", "path": "/bag/value/equipmentList/0/enhanceLevel", "value": 45})",
         13},
        // Past every cap, as a code may grant it.
        {R"({"op": "replace", "path": "/user/value/money2Store", "value": "14"},
            {"op": "replace", "path": "/hero/value/heroList/0/equipments/1/maxEnhanceLevel", "value": 56},
            {"op": "replace", "path": "/hero/value/heroList/0/equipments/1/enhanceLevel", "value": 2147483647},
            {"op": "replace", "path": "/bag/value/equipmentList/0/enhanceLevel", "value": 46},
            {"op": "replace", "path": "/hero/value/heroList/1/heroSkills/0/level", "value": 30},
            {"op": "replace", "path": "/hero/value/heroList/1/lastSkillPointLevel", "value": 9223372036854775807})",
         14},
    };
    for (const auto& [patch, gold] : saves) {
        SCOPED_TRACE(patch);
        const std::string save = Patched("[" + patch + "]");
        Files::WriteAtomically(SavePath(), save);
        Relaunch();
        EXPECT_EQ(User().money2, gold);
        const Json loaded = Json::parse(SaveFile::Document())["hero"]["value"]["heroList"];
        // The heroes must come back exactly as saved, without being cut down to a cap: an
        // enhanceLevel of 2147483647 has to be there again after the load.
        EXPECT_EQ(loaded, Json::parse(SaveContainer::Decrypt(save))["hero"]["value"]["heroList"]);
    }
}

// A part that can be rebuilt gets its default and the rest of the save is kept. The 777 gold shows
// that the patched save was loaded and not exchanged for a new game.
TEST_F(SaveFileTest, WhatCanBeMadeAnewIsNoReasonToRefuseASave) {
    User().money2 = 777;
    const char* const patches[] = {
        R"([{"op": "remove", "path": "/mail"}])",
        R"([{"op": "replace", "path": "/mail/value", "value": {"title": "a"}}])",
        R"([{"op": "replace", "path": "/boss/value", "value": null}])",
        R"([{"op": "replace", "path": "/bag/value", "value": null}])",
        R"([{"op": "replace", "path": "/recruit/value", "value": null}])",
        R"([{"op": "replace", "path": "/user/value/zhufu/3", "value": null}])",
        R"([{"op": "replace", "path": "/boss/value/curChooseBossID", "value": 0}])",
        R"([{"op": "remove", "path": "/boss/value/curBossInfo"}])",
        R"([{"op": "add", "path": "/user/value/fromALaterVersion", "value": [1]}])",
    };
    for (const char* patch : patches) {
        SCOPED_TRACE(patch);
        Files::WriteAtomically(SavePath(), Patched(patch));
        Relaunch();
        EXPECT_EQ(User().money2, 777);
        EXPECT_TRUE(Global::mailModel->mailList.empty());
        // One of the five entries is null in one of the patches, and the list must be filled up to
        // five again.
        EXPECT_EQ(User().zhufu.size(), 5u);
        EXPECT_EQ(Bosses().curChooseBossID, 1);
        EXPECT_FALSE(CurrentBoss().isDead());
    }
}

TEST_F(SaveFileTest, NothingLandsOnARestoredSave) {
    SaveWithGold(100);
    const std::string download = Files::Read(SavePath());
    SaveWithGold(5);
    // Prepared before the restore and run after it, as a write that was already on its way when
    // the player restored.
    const std::function<void()> underWay = SaveFile::PrepareWrite();

    ASSERT_TRUE(SaveStore::Restore(download));
    underWay();
    // Goes past the period of the automatic save; then pausing and quitting try the other
    // occasions for a save. None may replace the download, which would lose the 100 gold.
    Play(Main::SavePeriod + 1);
    game->Pause();
    game->Quit();

    EXPECT_EQ(Files::Read(SavePath()), download);
    // The save that the restore replaced, with 5 gold, has become the backup.
    EXPECT_EQ(GoldIn(BackupPath()), "5");
}

TEST_F(SaveFileTest, ADownloadThatDoesNotLoadChangesNothing) {
    SaveWithGold(1);
    SaveWithGold(2);
    const std::string whole = Files::Read(SavePath());
    // Four ways to fail: nothing at all, a page of text, a container short of its last 16-byte
    // cipher block, and a sound container around a document with no records.
    for (const std::string& download : {std::string(), std::string("<html>404</html>"),
                                        whole.substr(0, whole.size() - 16), SaveContainer::Encrypt("{}")})
        EXPECT_FALSE(SaveStore::Restore(download));

    EXPECT_EQ(GoldIn(SavePath()), "2");
    EXPECT_EQ(GoldIn(BackupPath()), "1");
    // A refused download must not switch saving off, since the game goes on with its own save.
    EXPECT_FALSE(Global::dontSave);
}

TEST_F(SaveFileTest, TheRepairKeepsEveryUnreadableSaveAndBringsBackTheBackup) {
    SaveWithGold(1);
    SaveWithGold(2);
    for (const char* damaged : {"first", "second"}) {
        Files::WriteAtomically(SavePath(), damaged);
        // The start must throw and not quietly begin a new game, which would put a fresh save in
        // the place of the damaged one.
        EXPECT_THROW(Relaunch(), std::runtime_error);
        EXPECT_TRUE(SaveStore::RestoreBackup());
        Relaunch();
        // Still 1 in the second round, because the repair leaves the backup where it is.
        EXPECT_EQ(User().money2, 1);
    }
    EXPECT_EQ(Files::Read(SavePath() + ".unreadable-1"), "first");
    EXPECT_EQ(Files::Read(SavePath() + ".unreadable-2"), "second");
}

TEST_F(SaveFileTest, WithoutASoundBackupTheRepairClearsTheWayForANewStart) {
    Files::WriteAtomically(SavePath(), "save");
    Files::WriteAtomically(BackupPath(), "backup");

    // Succeeds although nothing can be brought back: both files are moved out of the way, so the
    // next start finds neither a save nor a backup.
    EXPECT_TRUE(SaveStore::RestoreBackup());

    EXPECT_FALSE(SaveStore::HasSave());
    EXPECT_FALSE(SaveStore::HasBackup());
    EXPECT_EQ(Files::Read(BackupPath() + ".unreadable-1"), "backup");
}

} // namespace
