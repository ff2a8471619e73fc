/*
 * Checks the party as a whole: its size limit, joining and leaving, sorting, the lead's learning
 * skill and the validation of a loaded state. Most tests change the shared party directly and then
 * call the model, so derived totals have to be recalculated before they are read. Notices are
 * caught through a listener, which shows what observers can already see at the moment they are
 * told.
 */
#include "heroes/HeroesTest.h"

namespace {

using Define::NoticeType;
using Define::PropType;
using enum Define::SkillID;
using testing::ElementsAre;

class HeroModelTest : public GameTest {
protected:
    static std::vector<int32_t> IDs() {
        std::vector<int32_t> ids;
        for (const Hero& hero : Party().heroList)
            ids.push_back(hero.id);
        return ids;
    }

    Listener listener;
};

// In round 0 the places follow the boss frontier, 1 giving 3 and 26 giving 28. The later rows fit
// 28 plus one place for every five full rounds: 4 gives 28, 5 gives 29 and 100 gives 48.
TEST_F(HeroModelTest, ThePartyGrowsWithProgress) {
    const std::array<int32_t, 3> cases[] = {{0, 1, 3}, {0, 26, 28}, {4, 1, 28}, {5, 1, 29}, {100, 1, 48}};
    for (const auto& [round, frontier, places] : cases) {
        User().round = round;
        Bosses().processBossID = frontier;
        EXPECT_EQ(Util::QueryRecruitCount(), places);
    }
}

TEST_F(HeroModelTest, ANewcomersBonusesReachEveryoneBeforeItIsAnnounced) {
    Hero newcomer = Hero::NewHero();
    newcomer.heroSkills = {Skill(GroupHurtUP, 5)};
    std::vector<BigInt> attacks;
    // The attacks are read inside the callback, because reading them after Join would not show
    // whether the bonus came before the notice. Five levels of GroupHurtUP give 10 %, so 50
    // becomes 55.
    listener.RegisterObserver(NoticeType::RecruitHero, [&](const Notification& notice) {
        attacks = {Lead().attack(), notice.Msg<Hero>().attack()};
    });
    ASSERT_TRUE(Party().Join(newcomer));
    EXPECT_THAT(attacks, ElementsAre(55, 55));

    Party().RemoveHero(newcomer.id);
    EXPECT_EQ(Lead().attack(), 50);
}

// The first 2 is free and kept. The second 2, the lead's 1 and the 0 are replaced by 3, 4 and 5,
// while 77 is kept although it leaves a gap.
TEST_F(HeroModelTest, ANewcomerKeepsItsIdUnlessItIsInUse) {
    User().round = 1;
    for (const int32_t id : {2, 2, 1, 0, 77}) {
        Hero mailed;
        mailed.id = id;
        ASSERT_TRUE(Party().Join(mailed));
    }
    EXPECT_THAT(IDs(), ElementsAre(1, 2, 3, 4, 5, 77));
}

TEST_F(HeroModelTest, SortingKeepsTheLeadFirstAndTiesInOrder) {
    using enum Define::HeroOrderType;
    const std::pair<Define::HeroOrderType, void (*)(Hero&)> cases[] = {
        {Order, [](Hero& hero) { hero.order = INT32_MAX; }},
        {Level, [](Hero& hero) { hero.level = 5'000'000'000; }},
        {Attack, [](Hero& hero) { hero.baseProp[PropType::Attack] += 1; }},
        {Speed, [](Hero& hero) { hero.baseProp[PropType::SpeedLevel] = 99; }},
        {Crit, [](Hero& hero) { hero.baseProp[PropType::Crit] = 99; }},
        {CritHurt, [](Hero& hero) { hero.baseProp[PropType::CritHurt] = 99; }},
        {Define::HeroOrderType::Skill, [](Hero& hero) { hero.heroSkills = {::Skill(FatalSkill, 9)}; }},
    };
    // Forty equal heroes make an unstable sort show, since common std::sort implementations use
    // insertion sort on short ranges and would keep ties in order by luck.
    for (int count = 0; count < 40; ++count)
        AddHero().order = -2;
    const HeroModel unsorted = Party();
    std::vector<int32_t> expected = IDs();
    // The last hero moves to the place right behind the lead, so ids 1, 2, ..., n become 1, n, 2,
    // ..., n - 1.
    std::rotate(expected.begin() + 1, expected.end() - 1, expected.end());

    for (const auto& [type, raise] : cases) {
        // Starting from the unsorted copy keeps one case's raised value from deciding the next.
        Party() = unsorted;
        raise(Party().heroList.back());
        // Changing baseProp does not touch the computed totals, so they are refreshed before
        // sorting by them.
        Party().RecalculateHeroes();
        Util::SortHero(Party().heroList, type);
        EXPECT_EQ(IDs(), expected) << static_cast<int>(type);
    }
}

// A tick adds level x skill level, 40 x 3 = 120, and announces it. GrowLeadAttack(10) adds ten
// ticks at once, 1,200, without an announcement, and without the skill a tick does nothing.
TEST_F(HeroModelTest, TheLeadLearnsByItsLevelAndTheSkills) {
    Lead().level = 40;
    Lead().heroSkills[0].level = 3;
    std::vector<Decimal> announced;
    listener.RegisterObserver(NoticeType::ShowHeroPropUpgrade, [&](const Notification& notice) {
        announced.push_back(notice.Msg<Define::ShowHeroPropUpgradeInfo>().num);
    });
    Party().TickLearnSkill();
    EXPECT_EQ(Party().GrowLeadAttack(10), 1200);
    EXPECT_EQ(Lead().attack(), 50 + 120 + 1200);

    Lead().heroSkills.clear();
    Party().TickLearnSkill();
    EXPECT_THAT(announced, ElementsAre(120));
}

TEST_F(HeroModelTest, AnUnplayablePartyIsRejected) {
    using Damage = void (*)(HeroModel&);
    // Each entry spoils one thing in its own copy of a valid party. The bare [1] lookups count as
    // damage because indexing a map inserts a default entry under that key.
    const Damage damages[] = {
        [](HeroModel& party) { party.heroList.clear(); },
        [](HeroModel& party) { std::swap(party.heroList[0], party.heroList[1]); },
        [](HeroModel& party) { party.heroList[1].heroSkills[0].id = 1003; },
        [](HeroModel& party) { party.heroList[1].qualify = Define::HeroQualify{4}; },
        [](HeroModel& party) { party.heroList[1].heroBuffs[1]; },
        [](HeroModel& party) { party.heroList[1].equipSkills[1]; },
        [](HeroModel& party) {
            // The item stays in the weapon slot but now calls itself a ring, so slot and type
            // disagree.
            party.heroList[1].equipments.begin()->second.type = Define::EquipmentType::Ring;
        },
    };
    // A skill that is there twice is repaired later.
    Wear(AddHero({Skill(AddSpeed), Skill(AddSpeed)}), Define::EquipmentType::Weapon, 1);
    EXPECT_NO_THROW(Party().Validate());
    for (const Damage& damage : damages) {
        HeroModel party = Party();
        damage(party);
        EXPECT_THROW(party.Validate(), std::runtime_error) << &damage - damages;
    }
}

} // namespace
