/*
 * Checks the recruiting office: drawing candidates, free and paid refreshes, filters, prices and
 * hiring. Candidates wait in the RecruitModel, where their skills have no effect; hiring takes the
 * gold, moves the hero into the party and makes its bonuses count. What can be drawn and how many
 * may be hired depend on the user's round, so the tests set it or rely on its starting value.
 * Draws are checked over large batches, prices with fixed props.
 */
#include "heroes/Recruiting.h"

#include "core/TimeManager.h"
#include "heroes/HeroesTest.h"

namespace {

using Define::HeroQualify;
using Define::PropType;
using enum Define::SkillID;
using testing::ElementsAre;

constexpr auto Ticket = Define::ResourceType::ShuaXinQuan;

class RecruitingTest : public GameTest {
protected:
    static RecruitModel& Recruits() { return *Global::recruitModel; }

    static Hero& AddWaiting(std::vector<SkillModelItem> skills) {
        Hero& hero = Recruits().waitRecruitHeros.emplace_back(Hero::NewHero());
        // Speed and crit are normally rolled and enter the price, so they are pinned here to make
        // prices repeatable.
        hero.baseProp[PropType::SpeedLevel] = 25;
        hero.baseProp[PropType::Crit] = 12;
        hero.heroSkills = std::move(skills);
        return hero;
    }
};

TEST_F(RecruitingTest, LaterRoundsOfferMoreSkillsAndQualities) {
    // The rows sit on both sides of the rounds where the offer grows: Expert appears by round 5,
    // and Leader is still absent in 14 but present in 15.
    const struct {
        int32_t round;
        size_t skills;
        HeroQualify best;
    } cases[] = {{0, 17, HeroQualify::Normal}, {1, 19, HeroQualify::Normal}, {4, 19, HeroQualify::Normal},
                 {5, 20, HeroQualify::Expert}, {14, 20, HeroQualify::Elite}, {15, 20, HeroQualify::Leader}};
    for (const auto& [round, skills, best] : cases) {
        User().round = round;
        // A batch this large makes even a rare skill or quality practically certain to be seen.
        Recruits().FlushRecruitHeros(1000);
        std::set<int32_t> seen;
        for (const Hero& hero : Recruits().waitRecruitHeros) {
            for (const SkillModelItem& skill : hero.heroSkills)
                seen.insert(skill.id);
        }
        EXPECT_EQ(seen.size(), skills) << round;
        EXPECT_EQ(std::ranges::max(Recruits().waitRecruitHeros, {}, &Hero::qualify).qualify, best) << round;
    }
}

TEST_F(RecruitingTest, SkillCountsQualitiesAndCapsFollowTheirOdds) {
    User().round = 15;
    Recruits().FlushRecruitHeros(5000);
    std::map<int32_t, int> bySkillCount;
    std::map<HeroQualify, int> byQuality;
    for (const Hero& hero : Recruits().waitRecruitHeros) {
        const auto count = static_cast<int32_t>(hero.heroSkills.size());
        ++bySkillCount[count];
        ++byQuality[hero.qualify];
        std::set<int32_t> distinct;
        // A better quality adds skill count + 4 to the caps for each step above Normal. Starting
        // from minus that amount leaves just the rolled part: for three skills and a quality value
        // of 2, 14 points are taken off.
        int32_t rolledCaps = -(count + 4) * static_cast<int32_t>(hero.qualify);
        for (const SkillModelItem& skill : hero.heroSkills) {
            distinct.insert(skill.id);
            rolledCaps += skill.maxLevel;
        }
        // The range holds for one skill, but how the quality's points were spread is not known
        // here, so the sum is compared with count times the limits.
        const auto [lowest, highest] = Define::heroSingleSkillRange.at(count);
        ASSERT_EQ(std::ssize(distinct), count);
        ASSERT_TRUE(rolledCaps >= lowest * count && rolledCaps <= highest * count) << ToJson(hero);
    }
    // Out of 5,000 heroes these are 5 %, 10 % and 15 %, and the qualities below are 0.6 %, 4.5 %
    // and 5 %. The margins leave room for chance.
    EXPECT_NEAR(bySkillCount[4], 250, 60);
    EXPECT_NEAR(bySkillCount[3], 500, 80);
    EXPECT_NEAR(bySkillCount[2], 750, 90);
    EXPECT_NEAR(byQuality[HeroQualify::Leader], 30, 20);
    EXPECT_NEAR(byQuality[HeroQualify::Elite], 225, 55);
    EXPECT_NEAR(byQuality[HeroQualify::Expert], 250, 55);
    EXPECT_EQ(Global::goldMultiple.Get(), 0) << "a waiting hero's skills count for nothing";
}

// Exactly 3,600 seconds are not yet enough; the hour must be exceeded. Three hours of waiting
// still earn a single refresh, and the six heroes show that a new batch replaces the old one.
TEST_F(RecruitingTest, TheFreeRefreshComesOnceAfterAnHour) {
    EXPECT_TRUE(Recruiting::RefreshIfDue());
    EXPECT_EQ(Recruits().SecondsToFreeRefresh(), 3600);
    TimeManager::WebTime = TimeManager::WebTime + 3600;
    EXPECT_FALSE(Recruiting::RefreshIfDue());
    TimeManager::WebTime = TimeManager::WebTime + 7200;
    EXPECT_TRUE(Recruiting::RefreshIfDue());
    EXPECT_FALSE(Recruiting::RefreshIfDue());
    EXPECT_EQ(Recruits().waitRecruitHeros.size(), 6u);
}

TEST_F(RecruitingTest, APaidRefreshTakesATicketForEverySixRecruits) {
    EXPECT_THAT(Recruiting::Multipliers(), ElementsAre(1));
    User().round = 16;
    EXPECT_THAT(Recruiting::Multipliers(), ElementsAre(1, 10, 20));

    // Ten times means ten tickets and 60 recruits. Nine of the 19 tickets are left, too few for
    // another go, and the refused call must keep both them and the waiting heroes.
    Recruits().recruitTimes = 10;
    Bag().AddResource(Ticket, 19);
    ASSERT_TRUE(Recruiting::PaidRefresh());
    EXPECT_EQ(Recruits().waitRecruitHeros.size(), 60u);
    EXPECT_EQ(Bag().Amount(Ticket), 9);
    EXPECT_EQ(HarmlessRefusal(Recruiting::PaidRefresh), "刷新券不足");
}

TEST_F(RecruitingTest, EachFilterHidesARecruit) {
    using Change = void (*)(RecruitModel&);
    const std::pair<Change, bool> cases[] = {
        {[](RecruitModel&) {}, true},
        {[](RecruitModel& model) { model.recruitFilterQualify[0] = false; }, false},
        {[](RecruitModel& model) { model.recruitFilterSkillNum.erase(2); }, false},
        {[](RecruitModel& model) { model.recuritAvalibleSkill.clear(); }, false},
        {[](RecruitModel& model) { model.recuritAvalibleSkillLevel[TieJiang] = 20; }, true},
        {[](RecruitModel& model) { model.recuritAvalibleSkillLevel[TieJiang] = 21; }, false},
    };
    AddWaiting({Skill(AddSpeed), Skill(TieJiang, 1, 20)});
    // TieJiang is switched off from the start, yet the recruit is shown, since one wanted skill is
    // enough. The level filter still applies to it and looks at the cap of 20, not at the level of
    // 1.
    Recruits().recuritAvalibleSkill[TieJiang] = false;
    const RecruitModel original = Recruits();
    for (const auto& entry : cases) {
        // The assignment restores the model and hands it to the change in one go, so no filter
        // carries over to the next case.
        entry.first(Recruits() = original);
        EXPECT_EQ(!Recruiting::ShownRecruits().empty(), entry.second) << &entry - cases;
    }
}

TEST_F(RecruitingTest, ThePriceFollowsPropsSkillsQualityAndPartySize) {
    AddHero();
    AddHero();
    Hero& recruit = AddWaiting({Skill(AddSpeed), Skill(TieJiang)});
    EXPECT_EQ(Util::QueryHeroCost(recruit), Dec("288831.9"));
    recruit.qualify = HeroQualify::Expert;
    EXPECT_EQ(Util::QueryHeroCost(recruit), 2'888'319);
    EXPECT_EQ(Util::QueryHeroCost(Hero()), 36'561);
}

TEST_F(RecruitingTest, HiringPaysOnceAndOnlyWhenItSucceeds) {
    // Ids are kept instead of references, because adding another recruit may move the first and
    // hiring takes it off the list.
    const int32_t first = AddWaiting({Skill(GoldSeacher)}).id;
    const int32_t second = AddWaiting({Skill(AddSpeed)}).id;
    User().money2 = 59'004;
    EXPECT_EQ(HarmlessRefusal([&] { return Recruiting::Hire(first); }), "金币不足");

    User().money2 = 59'005;
    ASSERT_TRUE(Recruiting::Hire(first));
    EXPECT_EQ(User().money2, 0);
    EXPECT_EQ(Party().heroList.back().id, first);
    EXPECT_EQ(Global::goldMultiple.Get(), 20);

    User().money2 = 1'000'000'000;
    // The hero is no longer waiting, so a second click is refused without a message and costs
    // nothing, although there is plenty of gold.
    EXPECT_EQ(HarmlessRefusal([&] { return Recruiting::Hire(first); }), "");
    // The lead, the hired hero and this one fill the three places of round 0. AddHero itself
    // ignores the limit.
    AddHero();
    EXPECT_EQ(HarmlessRefusal([&] { return Recruiting::Hire(second); }), "当前队伍已满");
}

TEST_F(RecruitingTest, AStateThatWouldBreakARefreshIsRejected) {
    EXPECT_NO_THROW(Recruits().Validate());
    // Every text spoils a single field: no refreshes per go, a skill count that cannot be rolled,
    // and a waiting hero with an unknown skill.
    for (const char* json : {R"({"recruitTimes": 0})", R"({"skillNumProbility": {"9": 50}})",
                             R"({"waitRecruitHeros": [{"heroSkills": [{"id": 5}]}]})"})
        EXPECT_THROW(FromJson<RecruitModel>(json).Validate(), std::runtime_error) << json;
}

} // namespace
