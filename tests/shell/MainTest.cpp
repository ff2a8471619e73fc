/*
 * Runs the game through its starts, its update loop, its daily turnover, quitting and background
 * saving. Most tests change the global models, then call Restart or let time pass with Play or
 * FixedUpdate, and read the models, the save file, the recorded requests or the screens again.
 * What is expected after a Restart has therefore been through a save and a load.
 */
#include "core/Dispatcher.h"
#include "core/Hashes.h"
#include "core/TimeManager.h"
#include "heroes/RecruitModel.h"
#include "shell/NewDay.h"
#include "shell/NewGame.h"
#include "shell/SaveTest.h"
#include "support/LateGame.h"

#include <gmock/gmock.h>

namespace {

using Define::PropType;
using Define::SkillID;
using testing::ElementsAre;

GameTime At(std::string_view text) {
    return GameTime::Parse(text).value();
}

class MainTest : public SaveTest {};

TEST_F(MainTest, AFirstRunMakesAPlayableCharacterAndSavesIt) {
    EXPECT_THAT(screen.shown, ElementsAre("tutorial"));
    EXPECT_EQ(Lead().name, "自己");
    EXPECT_EQ(Lead().attack(), Util::QueryLevelAttack(1));
    EXPECT_EQ(Lead().crit(), 10);
    EXPECT_THAT(Lead().heroSkills, ElementsAre(SkillModelItem{.id = 1001, .level = 1, .maxLevel = 10}));
    ASSERT_EQ(Bag().equipmentList.size(), 1u);
    EXPECT_GT(Bag().equipmentList[0].Prop(PropType::Attack), 0);
    EXPECT_EQ(CurrentBoss().id, 1);
    EXPECT_EQ(User().getHeroUniqID(), 2);
    EXPECT_EQ(User().lastDailyRewardTime, At("2026-01-04 12:00:00"));
    EXPECT_EQ(User().todayWatchVideoTimes, 12);
    EXPECT_EQ(User().dm, Util::FileMD5(Machine::AssetPath("data.db")));
    EXPECT_EQ(DocumentIn(SavePath())["user"]["value"]["UID"], User().UID);
    EXPECT_EQ(User().UID.size(), 32u);
}

// The choice is filled in one field at a time, so each refusal shows which check comes next: name,
// avatar, consent. Nothing may reach the settings while one of them still refuses.
TEST_F(RulesTest, ACharacterIsCheckedInOrderAndBecomesTheLead) {
    CharacterChoice choice{.sex = Define::Sex::Female};
    EXPECT_EQ(RefusalOf(NewGame::ChooseCharacter(choice)), "名字不能为空哦");
    // The leading space is deliberate: the name passes the check and must reach the lead
    // untrimmed.
    choice.name = " 小满";
    EXPECT_EQ(RefusalOf(NewGame::ChooseCharacter(choice)), "请选择一个头像");
    choice.avatar = 19;
    EXPECT_EQ(RefusalOf(NewGame::ChooseCharacter(choice)), "请阅读并同意隐私条款");
    EXPECT_FALSE(settings.Has("heroName"));
    choice.hasConsented = true;
    ASSERT_TRUE(NewGame::ChooseCharacter(choice));

    const TestGame started(*this);
    const Hero& lead = Global::heroModel->GetLead();
    EXPECT_EQ(lead.name, " 小满");
    EXPECT_EQ(lead.sex, Define::Sex::Female);
    EXPECT_EQ(lead.headImgID, 19);
}

TEST_F(MainTest, ANewProfileKeepsItsGoldRoundAndSettingsOverItsSecondStart) {
    User().money2 = 12345;
    User().round = 2;
    // curRound lies below round on purpose. The migration of an old save brings curRound up to
    // round, so a second start that migrated this new profile would show here, as it would in the
    // gold and the two switches set to false.
    User().curRound = 1;
    User().settingQuality[Define::QualityType::ShiShi] = false;
    Global::recruitModel->recuritAvalibleSkill[SkillID::ZhanXingShu] = false;

    Restart();

    EXPECT_EQ(User().money2, 12345);
    EXPECT_EQ(User().curRound, 1);
    EXPECT_FALSE(User().settingQuality[Define::QualityType::ShiShi]);
    EXPECT_FALSE(Global::recruitModel->recuritAvalibleSkill[SkillID::ZhanXingShu]);
    EXPECT_EQ(http.Count("/putCloudSave"), 1);
}

TEST_F(MainTest, ANewVersionIsAnnouncedOnce) {
    User().versionRecorder = "1.6.8";
    // This start has to record the new version, or the next one would announce it again.
    Restart();
    EXPECT_THAT(screen.shown, ElementsAre("announcement"));
    Restart();
    EXPECT_THAT(screen.shown, ElementsAre());
}

TEST_F(MainTest, AnOldSaveIsMigratedOnce) {
    UserModel& user = User();
    // With these flags cleared, the next start takes the save for one from before each of these
    // migrations.
    user.version110init = user.version114init = user.version120init = false;
    user.version123init = user.version135init = user.version136init = false;
    user.money = Dec("5000.9");
    user.round = 25;
    user.createTime = 0;
    user.UID.clear();
    user.settingQuality.erase(Define::QualityType::ShiShi);
    Global::recruitModel->recuritAvalibleSkill = {{SkillID::AddSpeed, false}};
    Bosses().skillFilter = {.round = 3, .id = 4};
    CurrentBoss().hp2 = CurrentBoss().maxHP2 = 0;
    CurrentBoss().hp = 400;
    CurrentBoss().maxHP = 900;
    Equipment weapon = Bag().equipmentList.at(0);
    // Only WeaponCritUpWord is carried over into words2; the entry with id 77 is dropped, which is
    // why one word is expected from two.
    weapon.words = {Define::WordID::WeaponCritUpWord, Define::WordID{77}};
    weapon.words2.clear();
    weapon.shishiWord = {WordSetting::ShiShiWord.at(weapon.type).front()};
    weapon.shishiWord[0]->SetLevel({});
    Lead().equipments.emplace(weapon.type, weapon);

    // The second pass starts from the save that the first one migrated. A step that ran twice
    // would show, for example as a third entry in heroSkills.
    for (int start = 0; start < 2; ++start) {
        Restart();
        // The old `money` of 5000.9 loses its fraction on the way to money2.
        EXPECT_EQ(User().money2, 5000);
        EXPECT_EQ(User().curRound, 25);
        EXPECT_EQ(User().createTime, 1622476800);
        EXPECT_EQ(User().UID.size(), 32u);
        EXPECT_TRUE(User().settingQuality[Define::QualityType::ShiShi]);
        EXPECT_EQ(Global::recruitModel->recuritAvalibleSkill.size(), 4u);
        EXPECT_EQ(Bosses().skillFilter.id, 0);
        // A boss with hp2 and maxHP2 at zero takes over the older hp and maxHP.
        EXPECT_EQ(CurrentBoss().hp2, 400);
        EXPECT_EQ(CurrentBoss().maxHP2, 900);
        ASSERT_EQ(Lead().heroSkills.size(), 2u);
        EXPECT_EQ(Lead().heroSkills[1], (SkillModelItem{.id = 1002, .level = 1, .maxLevel = 6}));
        const Equipment& worn = Lead().equipments.at(weapon.type);
        EXPECT_EQ(worn.equipToHero, 1);
        ASSERT_EQ(worn.words2.size(), 1u);
        EXPECT_EQ(worn.words2[0]->GetId(), Define::WordID::WeaponCritUpWord);
        EXPECT_EQ(worn.shishiWord[0]->Level(), Define::WordQualify::Normal);
    }
}

TEST_F(MainTest, DuplicateSkillsAreReplacedWherePossibleAndAlwaysMadeUpFor) {
    const auto addHero = [](std::string name, std::vector<int32_t> skills) {
        Hero& hero = Party().heroList.emplace_back(Hero::NewHero());
        hero.name = std::move(name);
        for (const int32_t id : skills)
            hero.heroSkills.push_back({.id = id, .level = 10, .maxLevel = 10});
    };
    // Index 0 is the lead, so the two heroes added below are 1 and 2.
    const auto skillsOf = [](size_t index) {
        std::vector<int32_t> ids;
        for (const SkillModelItem& skill : Party().heroList[index].heroSkills)
            ids.push_back(skill.id);
        return ids;
    };
    addHero("甲", {1503, 1503, 1201, 1503});
    addHero("乙", {1201, 1204, 1101, 1104, 1501, 1501});

    Restart();

    // The first 1503 stays and the two later ones are replaced in their places, by 1204 and 1101.
    // 1201 cannot be used, because this hero has it already.
    EXPECT_THAT(skillsOf(1), ElementsAre(1503, 1204, 1201, 1101));
    // This hero keeps the second 1501, as no replacement is found, but is still compensated for
    // it. Two duplicates in the first hero and one here make the 3 stones expected below.
    EXPECT_THAT(skillsOf(2), ElementsAre(1201, 1204, 1101, 1104, 1501, 1501));
    EXPECT_EQ(Bag().Amount(Define::ResourceType::JiNengZhuanHuanShi), 3);
    EXPECT_EQ(LogWatch::Take("甲有重复技能:1503 更改为:LeadCritHurtUP"), 1);
    EXPECT_EQ(Global::defenceBossSkill[Define::BossSkillID::WeakSkill].Get(), 5)
        << "counted once, not thrice";
}

TEST_F(MainTest, TheSignInStreakEndsOnlyWhenAWholeDayWasMissed) {
    // Calendar days count, not hours. Almost 48 hours from January 31 to February 1 keep the
    // streak, while 24 hours and a second that skip all of January 2 end it. January 5 to February
    // 6 catches a comparison of the day of the month alone, and the last case crosses a year and
    // brings a step of 9 down to 6.
    const struct {
        const char *signedIn, *now;
        int32_t step, expected;
    } cases[] = {
        {"2026-01-31 00:00:00", "2026-02-01 23:59:59", 3, 3},
        {"2026-01-01 23:59:59", "2026-01-03 00:00:00", 3, 0},
        {"2026-01-30 12:00:00", "2026-02-01 12:00:00", 3, 0},
        {"2026-01-05 12:00:00", "2026-02-06 12:00:00", 3, 0},
        {"2025-12-31 12:00:00", "2026-01-01 12:00:00", 9, 6},
    };
    for (const auto& [signedIn, now, step, expected] : cases) {
        User().lastDailyRewardTime = At(signedIn);
        User().dailyRewardStep = step;
        TimeManager::WebTime = At(now);
        handleNewDay();
        EXPECT_EQ(User().dailyRewardStep, expected) << signedIn << " to " << now;
    }
}

TEST_F(MainTest, MidnightRefillsTheDailyCountsOnce) {
    TimeManager::WebTime = At("2026-01-05 23:59:57");
    User().freeAutoAttackTimes = 0;
    User().todayTreatureTimes = 4;
    // This reaches 23:59:59.5, still the old day; the next second crosses midnight.
    Play(2.5f);
    EXPECT_EQ(User().todayTreatureTimes, 4);
    Play(1);
    EXPECT_EQ(User().todayTreatureTimes, 0);
    EXPECT_EQ(User().freeAutoAttackTimes, 1);

    // A count used after midnight must survive further play, or the refill would be running more
    // than once a day.
    User().todayTreatureTimes = 1;
    Play(3);
    EXPECT_EQ(User().todayTreatureTimes, 1);
}

TEST_F(MainTest, TheLoopEndsBoostsCountsTimeAndGrowsTheLead) {
    User().isAutoAttack = User().isDoubleAttack = true;
    User().autoAttackTime = StartTime() + 3;
    User().doubleAttackTime = StartTime() + 60;
    Lead().level = 40;
    Lead().heroSkills[0].level = 3;
    const Decimal attack = Lead().rawAttack();

    Play(11);

    EXPECT_FALSE(User().isAutoAttack);
    EXPECT_TRUE(User().isDoubleAttack);
    EXPECT_EQ(User().playTotalTime, 10) << "a second takes 51 steps in single precision";
    // Each gain is level 40 times skill level 3, so 120, and the 11 seconds hold two of them.
    EXPECT_EQ(Lead().rawAttack(), attack + 2 * 120);
}

TEST_F(MainTest, AnHourBringsAVersionCheckAndAtLeastOneUpload) {
    // 720 ticks of 5 seconds are exactly 3600 seconds, which is not yet enough for the version
    // check; the tick after the loop brings it.
    for (int tick = 0; tick < 720; ++tick)
        game->FixedUpdate(5);
    EXPECT_EQ(http.Count("/version_v2"), 0);
    EXPECT_THAT(http.Count("/putCloudSave"), testing::AllOf(testing::Ge(1), testing::Le(29)));
    game->FixedUpdate(5);
    EXPECT_EQ(http.Count("/version_v2"), 1);
}

TEST_F(MainTest, AfterQuittingNothingRunsAndNothingIsSaved) {
    game->Quit();
    int notices = 0;
    Listener listener;
    listener.RegisterObserver(Define::NoticeType::HeroSort, [&] { ++notices; });
    Dispatcher::Instance().EventEnqueue(Define::NoticeType::HeroSort);
    // Gold set after quitting must stay out of the file: neither Pause, Resume nor the end of the
    // game may write it.
    User().money2 = 9;

    Play(20);
    game->Pause();
    game->Resume();
    game.reset();

    EXPECT_EQ(notices, 0);
    EXPECT_EQ(TimeManager::WebTime, StartTime());
    EXPECT_TRUE(http.pending.empty());
    EXPECT_EQ(GoldIn(SavePath()), "0");
}

TEST_F(MainTest, TheBackgroundSaveHoldsTheGameAsItWasWhenItWasDue) {
    User().money2 = 1;
    {
        // Holding the lock keeps the background save from finishing, while Play has to return all
        // the same. It must be released before game.reset(), after which the file is read and has
        // to be complete.
        const std::lock_guard slowDisk(Util::saveFileLock);
        Play(Main::SavePeriod + 0.1f);
        User().money2 = 2;
        Play(Main::SavePeriod + 0.1f); // goes on without waiting for the disk
    }
    game.reset();
    // Not 2: the copy was taken when the first save fell due, and the second period, which passed
    // while that save was stuck, left no newer one.
    EXPECT_EQ(GoldIn(SavePath()), "1");
}

TEST_F(MainTest, ABackgroundSaveNeverLandsOnTheLastOne) {
    // The older copy takes far longer to encode than the newer.
    MakeLateGame({.heroes = 1, .bagItems = 200});
    game->FixedUpdate(Main::SavePeriod);
    // From here the game differs from the copy being saved. If that older copy reached the file
    // after the one from Restart, the 200 items would be back.
    Bag().equipmentList.clear();

    Restart();

    EXPECT_TRUE(Bag().equipmentList.empty());
}

} // namespace
