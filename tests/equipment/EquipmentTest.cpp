/*
 * Checks how equipment is rolled, enhanced, valued, saved and sorted, and how its words act. Tests
 * of exact random behaviour set a seed, repeat the expected draws by hand, set the same seed again
 * and let the real code draw, so they depend on the number and order of the draws as well as on
 * the odds. Tests of ranges and frequencies roll many items through MakeItem instead. Fixed words
 * are built with MakeWord from a class name and JSON fields.
 */
#include "core/Random.h"
#include "core/Tables.h"
#include "equipment/EquipSort.h"
#include "equipment/Items.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace {

using Define::PropType;
using Define::QualityType;
using Define::WordID;
using Define::WordQualify;
using testing::ElementsAre;
using testing::Pair;

using EquipmentTest = GameTest;

// Takes the row by value, so the caller's copy stays unrolled and can be used for the next seed.
QualityType RolledQuality(Equipment row) {
    row.InitProps();
    return row.qualityLevel;
}

TEST_F(EquipmentTest, TriesEachQualityWithADrawOfItsOwn) {
    const Equipment row = *Equipment::FindRow(Rows::Sword);
    User().round = Define::ShiShiDropRound;
    Global::dropMultiple = 50;
    for (int32_t seed = 0; seed < 400; ++seed) {
        Util::SetSeed(seed);
        QualityType expected = QualityType::Normal;
        // The weights are those for a drop multiple of 50 and go from the rarest quality down. A
        // weight of 1.5 is beaten by neither 0 nor 1, so both of those draws give an epic.
        for (const auto& [quality, weight] : {std::pair(6, 1.5), {4, 15}, {3, 75}, {2, 150}, {1, 300}}) {
            if (weight > Util::RandomRange(0, 900)) {
                expected = static_cast<QualityType>(quality);
                // Stopping at the first hit matters: a further draw would belong to a quality that
                // is no longer tried.
                break;
            }
        }
        // InitProps must draw for the quality before anything else, or it would see other numbers
        // than the loop above.
        Util::SetSeed(seed);
        ASSERT_EQ(RolledQuality(row), expected) << seed;
    }
}

TEST_F(EquipmentTest, EpicsWaitForRoundTwentyAndNeverBelongToASet) {
    // With a multiple this large the first quality tried is certain to hit, so the result shows
    // which qualities are open at all.
    Global::dropMultiple = 100'000;
    User().round = 19;
    EXPECT_EQ(RolledQuality(*Equipment::FindRow(Rows::Sword)), QualityType::Legend);
    User().round = 20;
    EXPECT_EQ(RolledQuality(*Equipment::FindRow(Rows::Sword)), QualityType::ShiShi);

    User().curRound = 3;
    Equipment piece = *Equipment::FindRow(Rows::LavaSet);
    piece.InitProps();
    // Round 20 and the huge multiple would make an ordinary row epic, but a set piece stays Suit
    // and gets neither epic words nor skills.
    EXPECT_EQ(piece.qualityLevel, QualityType::Suit);
    EXPECT_EQ(piece.level, 420);
    EXPECT_EQ(piece.maxEnhanceLevel, 35);
    EXPECT_TRUE(piece.shishiWord.empty() && piece.skills.empty());
    EXPECT_EQ(Util::GetEquipmentPath(piece), "Suit/LavaSword");
}

TEST_F(EquipmentTest, QualityDecidesTheWordsAndTheRangeOfTheMainProp) {
    // The counts are the numbers of words an item of the quality may carry; least and most are
    // multiples of the row's base value. A legendary sword, for example, has between 4 and 5 times
    // 13536 attack, or 54144 to 67680.
    struct Case {
        QualityType quality;
        std::set<size_t> wordCounts;
        double least, most;
    };
    // The rows are of level 31 and 35.
    const std::tuple<int32_t, PropType, double> slots[] = {{Rows::Sword, PropType::Attack, 13536},
                                                           {Rows::Armor, PropType::Crit, 8},
                                                           {Rows::Boots, PropType::SpeedLevel, 13},
                                                           {Rows::Ring, PropType::CritHurt, 22}};
    for (const Case& c : {Case{QualityType::Normal, {0}, 2, 2.2},
                          {QualityType::Good, {0, 1}, 2.2, 2.5},
                          {QualityType::Excellent, {1, 2}, 2.5, 3},
                          {QualityType::Master, {2, 3}, 3, 3.8},
                          {QualityType::Legend, {3, 4}, 4, 5},
                          {QualityType::Suit, {3, 4}, 5, 6},
                          {QualityType::ShiShi, {3, 4}, 6, 7}}) {
        std::set<size_t> counts;
        for (int roll = 0; roll < 40; ++roll) {
            const auto& [row, prop, base] = slots[roll % 4];
            const Equipment equip = MakeItem(row, c.quality);
            const double times = equip.baseProps.at(prop).ToDouble() / base;
            EXPECT_TRUE(times >= c.least && times <= c.most) << row << " " << times;
            std::set<WordID> ids;
            // An item may not carry the same word twice, so each insertion has to succeed.
            for (const EquipmentWord& word : equip.words2)
                EXPECT_TRUE(ids.insert(word->GetId()).second);
            counts.insert(ids.size());
        }
        // Equality asks for more than staying within bounds: each allowed count must also turn up
        // among the 40 rolls.
        EXPECT_EQ(counts, c.wordCounts);
    }
}

TEST_F(EquipmentTest, EpicItemsCarryEpicWordsAndSkills) {
    std::map<size_t, int> wordCounts;
    std::map<size_t, int> skillCounts;
    std::set<int32_t> skills;
    for (int roll = 0; roll < 1000; ++roll) {
        const Equipment weapon = MakeItem(Rows::Sword, QualityType::ShiShi);
        ++wordCounts[weapon.shishiWord.size()];
        ++skillCounts[weapon.skills.size()];
        // The ShenJiang word raises the enhancement limit by its value; without it the value has
        // to be 0 and the limit 35.
        ASSERT_EQ(weapon.maxEnhanceLevel, 35 + weapon.WordValue(WordID::ShenJiang));
        for (const SkillModelItem& skill : weapon.skills) {
            skills.insert(skill.id);
            ASSERT_TRUE(skill.level >= 2 && skill.level <= 4 && skill.maxLevel == skill.level);
        }
    }
    // Allows 30% either way, so an expected 50 must land strictly between 35 and 65.
    const auto about = [](int count) {
        return testing::AllOf(testing::Gt(count * 0.7), testing::Lt(count * 1.3));
    };
    // The matchers also fix the keys, so an epic with no epic word or no skill would fail here.
    EXPECT_THAT(wordCounts, ElementsAre(Pair(1, about(600)), Pair(2, about(200)), Pair(3, about(200))));
    EXPECT_THAT(skillCounts, ElementsAre(Pair(1, about(850)), Pair(2, about(100)), Pair(3, about(50))));
    EXPECT_THAT(skills, ElementsAre(1101, 1102, 1103, 1104, 1201, 1202, 1203, 1204, 1503, 1504, 1993, 1995,
                                    1997, 1998));

    const Equipment ring = MakeItem(Rows::Ring, QualityType::ShiShi);
    ASSERT_EQ(ring.shishiWord.size(), 1u);
    const int32_t bonus = ring.WordValue(WordID::ShenJiang);
    // The grade follows from the bonus in steps of five: a bonus of 15 belongs to grade 3.
    EXPECT_EQ(static_cast<int>(ring.shishiWord[0]->Level()), bonus / 5);
    Global::enhanceTimes = 50;
    // EnhanceCap is worked out from the current enhanceTimes, here worth 20 levels on top of the
    // item's own 35 plus bonus.
    EXPECT_EQ(ring.EnhanceCap(), 35 + bonus + 20);
    EXPECT_EQ(Equipment().EnhanceCap(), 45);
}

TEST_F(EquipmentTest, EnhancementRaisesEachPropAtItsOwnRate) {
    Equipment equip;
    equip.baseProps = {{PropType::Attack, Dec("100.5")}};
    // Props missing from baseProps are still listed, with the value 0, and the fraction survives
    // when nothing is enhanced.
    EXPECT_THAT(equip.props(),
                ElementsAre(Pair(PropType::Attack, Dec("100.5")), Pair(PropType::SpeedLevel, 0),
                            Pair(PropType::Crit, 0), Pair(PropType::CritHurt, 0)));
    for (const PropType prop : Define::PropTypes)
        equip.baseProps[prop] = 100;
    // From a base of 100 the last two props fit a flat 5 and 10 per level, as in 100 + 25 * 5 =
    // 225. The first two do not: a flat rate taken from level 1 would give 350 and 475 at level
    // 25, not 1382 and 355.
    for (const auto& [level, expected] :
         {std::pair(1, std::array{110, 115, 105, 110}), {25, {1382, 355, 225, 350}}}) {
        equip.enhanceLevel = level;
        for (size_t index = 0; index < expected.size(); ++index)
            EXPECT_EQ(equip.Prop(Define::PropTypes[index]), expected[index]) << level;
    }
}

TEST_F(EquipmentTest, StoneValuesNeverWrap) {
    EXPECT_EQ(Util::QueryEnhanceCost(100, 3), 1500);
    EXPECT_EQ(Util::QueryEnhanceRecycle(100, 0), 0);
    EXPECT_EQ(Util::QueryEnhanceRecycle(100, 3), 1800);
    // Both costs fit 5 * level * enhancement, and this one no longer fits in 32 bits.
    EXPECT_EQ(Util::QueryEnhanceCost(100'000'000, 50), 25'000'000'000);

    Equipment equip;
    equip.level = 30;
    EXPECT_EQ(Util::QueryQualityRecycle(equip), 30);
    equip.level = 300;
    equip.qualityLevel = QualityType::Legend;
    EXPECT_EQ(Util::QueryQualityRecycle(equip), 1000);
    equip.level = equip.enhanceLevel = INT32_MAX;
    // With both factors at the 32-bit maximum the value must stay huge and positive.
    EXPECT_GT(Util::QueryRecycle(equip), INT64_MAX / 2);
}

TEST_F(EquipmentTest, AnItemSurvivesASaveAndADamagedOneIsRefused) {
    Equipment epic;
    // About one epic in five has three epic words, so this loop ends after a few rolls.
    while (epic.shishiWord.size() < 3)
        epic = MakeItem(Rows::Sword, QualityType::ShiShi);
    epic.enhanceLevel = 7;
    const auto loaded = FromJson<Equipment>(ToJson(epic));
    EXPECT_NO_THROW(loaded.Validate());
    // The texts match although the serials differ, so the serial is not part of the save; a loaded
    // item gets a new one.
    EXPECT_EQ(ToJson(loaded), ToJson(epic));
    EXPECT_EQ(loaded.props(), epic.props());
    for (const WordID word : {WordID::HurtUpWord, WordID::ShenJiang, WordID::JuDu, WordID::LiuXue})
        EXPECT_EQ(loaded.WordValue(word), epic.WordValue(word));
    EXPECT_NE(loaded.serial, epic.serial);

    // Each entry is the inside of one item object. Apart from the first, they keep a valid type so
    // that the other field is what gets refused; quality 7, for instance, is one above the epic 6.
    for (const char* damage :
         {R"("type": 5)", R"("type": 1, "qualityLevel": 7)", R"("type": 1, "suitID": 103)",
          R"("type": 1, "baseProps": {"9": "1"})", R"("type": 1, "skills": [{"id": 9001}])",
          R"("type": 1, "words2": [{"class": "Word"}])", R"("type": 1, "words2": [null])"}) {
        // Doubled braces print as single ones, so the innermost pair is the placeholder for the
        // damage.
        const std::string bag = fmt::format(R"({{"equipmentList": [{{{}}}]}})", damage);
        // Loading and validating share one statement, so either of them may be the one that
        // throws.
        EXPECT_THROW(FromJson<BagModel>(bag).Validate(), std::runtime_error) << damage;
    }
}

using WordTest = GameTest;

TEST_F(WordTest, TheDrawPicksTheGradeAndTheGradeTheValues) {
    constexpr std::array LastDraws = {5, 10, 50, 500, 3000, 9999}; // from red down
    // Grade g takes its value between entries g - 1 and g, so a list with five entries stops at
    // grade 4.
    const std::map<WordID, std::vector<int32_t>> bounds = {
        {WordID::HurtUpWord, {5, 20, 30, 40, 50, 60, 80}},
        {WordID::WeaponCritHurtUpWord, {5, 10, 15, 20, 25, 30, 40}},
        {WordID::WeaponSpeedUpWord, {5, 10, 15, 20, 25}}};
    for (const auto& [id, bound] : bounds) {
        EquipmentWord word = WordSetting::insType.at(id);
        for (int32_t seed = 0; seed < 30'000; ++seed) {
            // Two draws are expected, first the grade and then the value. A grade draw of 7 lands
            // on the entry 10, one from the top, which is grade 5: a HurtUpWord then rolls from 50
            // up to 60, while a WeaponSpeedUpWord is held to grade 4 and rolls from 20 up to 25.
            Util::SetSeed(seed);
            const auto fromTop =
                std::ranges::lower_bound(LastDraws, Util::RandomRange(0, 10'000)) - LastDraws.begin();
            const size_t grade = std::min<size_t>(LastDraws.size() - fromTop, bound.size() - 1);
            const int32_t value = Util::RandomRange(bound[grade - 1], bound[grade]);
            Util::SetSeed(seed);
            word->RandomProp();
            ASSERT_EQ(std::pair(word->Level(), word->PropNum()),
                      std::pair(static_cast<WordQualify>(grade), value));
        }
    }
}

TEST_F(WordTest, WordsCompoundInTheirOrder) {
    Equipment equip;
    const EquipmentWord sharp = MakeWord("HurtUpWord", R"("percent": 25)");
    equip.words2 = {sharp, sharp, MakeWord("WeaponCritUpWord"), MakeWord("WeaponCritHurtUpWord"),
                    MakeWord("WeaponSpeedUpWord", R"("percent": 19)")};
    equip.shishiWord = {MakeWord("ShenJiangWord", R"("enhanceNum": 15)")};
    std::map<PropType, BigInt> totals;
    for (const PropType prop : Define::PropTypes)
        totals[prop] = 1000;
    equip.CollectWords(totals);
    // The two attack words multiply: 1000 becomes 1250 and then 1562.5, cut to 1562, where adding
    // the percentages would give 1500. The ShenJiang word is on the item too but changes none of
    // these totals.
    EXPECT_THAT(totals, ElementsAre(Pair(PropType::Attack, 1562), Pair(PropType::SpeedLevel, 1190),
                                    Pair(PropType::Crit, 1005), Pair(PropType::CritHurt, 1100)));
    EXPECT_EQ(sharp->Desc(), "角色伤害增加25%");
    EXPECT_EQ(WordSetting::ColoredName(*equip.shishiWord[0]), "<color=#FF69B4>神匠</color>");
}

TEST_F(WordTest, BleedingAddsUnpaidDamageAgainstABossOfManyHitPoints) {
    EquipmentWord bleed = MakeWord("LiuXueWord", R"("value": 40)");
    // Only the boss with skill 9006 bleeds. At level 5 the hit grows by 240 and at level 42 by
    // 2000, while baseNum keeps the 1000 of the hit itself; for the other boss the hit stays as it
    // was.
    for (const auto& [skill, level, num, baseNum] :
         {std::tuple(9006, 5, 1240, 1000), {9006, 42, 3000, 1000}, {9005, 5, 1000, 0}}) {
        CurrentBoss().bossSkills = {{.id = skill, .level = level}};
        Define::AttackInfo hit{.num = 1000};
        bleed->Attack(hit);
        EXPECT_EQ(hit.num, num);
        EXPECT_EQ(hit.baseNum, baseNum);
        EXPECT_EQ(hit.type == Define::AttackType::LiuXue, skill == 9006);
    }
}

TEST_F(WordTest, PoisonDelaysOnlyTheHealOnceInAboutFiftyHits) {
    EquipmentWord poison = MakeWord("JuDuWord", R"("probablity": 100)");
    CurrentBoss().bossSkills = {{.id = 9005, .timeDelta = 4}, {.id = 9009, .timeDelta = 4}};
    Define::AttackInfo hit;
    // Even at a probablity of 100 most hits do nothing: 120 hits hold two rounds of about fifty
    // but not three, which matches the fall from 4 to 2.
    for (int hits = 0; hits < 120; ++hits)
        poison->Attack(hit);
    EXPECT_EQ(CurrentBoss().bossSkills[0].timeDelta, 2);
    EXPECT_EQ(CurrentBoss().bossSkills[1].timeDelta, 4);
}

using EquipSortTest = GameTest;

TEST_F(EquipSortTest, EveryKeyPutsTheBestFirstAndBreaksTiesByRow) {
    std::vector<Equipment> items(4);
    for (size_t index = 0; index < items.size(); ++index)
        items[index].name = std::string(1, static_cast<char>('a' + index));
    auto& a = items[0];
    auto& b = items[1];
    auto& c = items[2];
    auto& d = items[3];
    a.id = b.id = 7;
    c.id = d.id = 12;
    a.order = 1;
    c.order = -1;
    b.level = 9;
    a.baseProps = {{PropType::Attack, 105}, {PropType::SpeedLevel, 1}};
    b.baseProps = {{PropType::Attack, 100}};
    // One enhancement lifts b's attack from 100 to 110, past the 105 of a, so sorting by the
    // unenhanced value would swap them.
    b.enhanceLevel = 1;
    d.baseProps = {{PropType::CritHurt, 3}};
    a.qualityLevel = QualityType::Good;
    b.qualityLevel = QualityType::ShiShi;
    c.shishiWord = {MakeWord("JuDuWord", R"("probablity": 9)")};
    b.skills = {{.id = 1101, .level = 2}, {.id = 1102, .level = 4}};
    a.skills = {{.id = 1101, .level = 3}};
    User().bagOrderWordID = WordID::JuDu;
    User().bagOrderSkillID = Define::SkillID::GroupHurtUP;

    // The strings stand in the order of the enum's values from 0. In the first, a leads with order
    // 1, c is last with -1, and d beats b on the higher id, 12 against 7. The word key gives cabd:
    // a, b and d are tied there and keep their list order, although d has the higher id.
    const std::array expected = {"adbc", "bcda", "bcda", "bacd", "acdb",
                                 "dcab", "bacd", "cabd", "abcd", "bcda"};
    for (size_t key = 0; key < expected.size(); ++key) {
        // Each key starts from the unsorted list, so the result of one cannot influence the ties
        // of the next.
        std::vector<Equipment> sorted = items;
        EquipSort::SortEquip(sorted, static_cast<Define::BagOrderType>(key));
        std::string names;
        for (const Equipment& equip : sorted)
            names += equip.name;
        EXPECT_EQ(names, expected[key]) << key;
    }
}

} // namespace
