/*
 * Checks how a hit on the boss turns into the text shown for it: its wording, tone, anchor and
 * float point, which hits stay hidden, and how hits are summed. Each test feeds hits to
 * HurtTexts::Add and reads what reaches the callback, gathered in order in one vector. Settings
 * are changed through User() before the hits are added, and a sum still open is shown only once
 * something ends it.
 */
#include "battle/HurtTexts.h"

#include "BattleTest.h"
#include "platform/Markup.h"

#include <gmock/gmock.h>

using Define::AttackSubType;
using Define::AttackType;
using testing::ElementsAre;
using testing::Field;
using Anchor = HurtText::Anchor;
using Tone = HurtText::Tone;

namespace {

class HurtTextsTest : public BattleTest {
protected:
    HurtTextsTest() {
        Lead().name = "甲";
        User().tmpAssistInfo.emplace().name = "大神";
        texts.ReloadFloatPoint();
    }

    // Must stay declared before texts, whose callback appends to it: members are built in this
    // order and destroyed in reverse, so the vector outlives the callback's owner.
    std::vector<HurtText> shown;
    HurtTexts texts{[this](const HurtText& text) { shown.push_back(text); }};
};

auto Reads(const char* text) {
    return Field(&HurtText::text, text);
}

} // namespace

TEST_F(HurtTextsTest, EachKindOfHitHasItsOwnLook) {
    struct Case {
        AttackType type;
        AttackSubType subType;
        int32_t hero, damage;
        HurtText expected;
    };
    // A skill effect of 99 still looks like a plain hit, while one of 100 is headed by the skill's
    // name. A burn names no hero, so its last field is empty, and hero 77 goes unmentioned.
    for (const Case& c : {
             Case{AttackType::Click,
                  AttackSubType::Normal,
                  1,
                  12'345,
                  {"甲\n1.23万", Tone::Plain, false, Anchor::Pointer, 0, "甲"}},
             Case{AttackType::Auto,
                  AttackSubType::Crit,
                  1,
                  300,
                  {"甲\n300", Tone::Crit, true, Anchor::FloatPoint, 0, "甲"}},
             Case{AttackType::Auto,
                  AttackSubType::SkillEffect,
                  1,
                  99,
                  {"甲\n99", Tone::Plain, true, Anchor::FloatPoint, 0, "甲"}},
             Case{AttackType::Auto,
                  AttackSubType::SkillEffect,
                  1,
                  100,
                  {"未知技能\n甲:100", Tone::Effect, true, Anchor::FloatPoint, 0, "甲"}},
             Case{AttackType::Wudi,
                  AttackSubType::Wudi,
                  1,
                  0,
                  {"甲\n被弹开", Tone::Miss, true, Anchor::FloatPoint, 0, "甲"}},
             Case{AttackType::Debuf,
                  AttackSubType::Debuf,
                  77,
                  2,
                  {"熔岩灼烧:2", Tone::Effect, true, Anchor::Boss, 0, ""}},
             Case{AttackType::Debuf,
                  AttackSubType::Assist,
                  0,
                  5,
                  {"大神:5", Tone::Assist, true, Anchor::Boss, 0, "大神"}},
             Case{AttackType::Dodge,
                  AttackSubType::Dodge,
                  0,
                  0,
                  {"大神\n未命中", Tone::Miss, true, Anchor::Boss, 0, "大神"}},
         }) {
        Define::AttackInfo hit = Hit(c.damage, c.subType);
        hit.type = c.type;
        hit.hero = c.hero;
        // Set for each case, though only the burn's text draws on it.
        hit.debufID = 10001;
        shown.clear();
        texts.Add(hit, 0);
        EXPECT_THAT(shown, ElementsAre(testing::FieldsAre(c.expected.text, c.expected.tone, c.expected.pops,
                                                          c.expected.anchor, 0, c.expected.name)));
    }
}

TEST_F(HurtTextsTest, SmallHitsAreHidden) {
    User().settingHidenHurtUnit = Define::ChinaNumberUnit::Wan;
    User().settingHidenHurtNum = 5;
    // The threshold is 5 times ten thousand and is itself shown: 49,999 is dropped and 50,000
    // passes.
    for (const int32_t damage : {9999, 49'999, 50'000, 100'000'000})
        texts.Add(Hit(damage), 0);
    EXPECT_THAT(shown, ElementsAre(Reads("甲\n5.00万"), Reads("甲\n1.00亿")));
}

/// A hit's text carries no more of a name than a line can show, however long the name.
TEST_F(HurtTextsTest, AnEndlessNameIsCutToALine) {
    // One visible character of 200,001 bytes, so a limit that counted only visible characters
    // would let all of it through.
    std::string endless = "Z";
    for (int mark = 0; mark < 100'000; ++mark)
        endless += "\xCC\x81"; // a combining accent
    Lead().name = endless;
    texts.Add(Hit(50'000), 0);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].name, Markup::Shortened(endless, Markup::LineCharacters));
    EXPECT_EQ(shown[0].text, shown[0].name + "\n5.00万");
    EXPECT_LT(shown[0].text.size(), 3 * Markup::LineCharacters + 20);
}

TEST_F(HurtTextsTest, OnlyTheFirstHeroesHaveAFloatPoint) {
    // The lead takes point 0 and the first recruit point 1; the second recruit finds none left, so
    // its hit shows nothing.
    User().MaxFloatHurtGrid = 2;
    for (int recruit = 0; recruit < 2; ++recruit) {
        Define::AttackInfo hit = Hit(1);
        hit.hero = Party().heroList.emplace_back(Hero::NewHero()).id;
        texts.addFloatPoint(hit.hero);
        texts.Add(hit, 0);
    }
    EXPECT_THAT(shown, ElementsAre(Field(&HurtText::floatPoint, 1)));
}

TEST_F(HurtTextsTest, ASumEndsWithItsTwentiethHitOrAfterASecondOrWithTheBoss) {
    User().isShowHurtPerSecond = true;
    // The twentieth hit closes the first sum at 20. The skill effect of 7 stays out of the sums
    // and appears at once, ahead of the 400 made of 300 and 100, which keeps the crit's tone
    // although its last hit was plain.
    for (int hit = 0; hit < 20; ++hit)
        texts.Add(Hit(1), 0);
    texts.Add(Hit(300, AttackSubType::Crit), 1);
    texts.Add(Hit(7, AttackSubType::SkillEffect), 1);
    texts.Add(Hit(100), 4);
    texts.Add(Hit(9), 7);
    EXPECT_THAT(shown, ElementsAre(Reads("甲\n20"), Reads("甲\n7"),
                                   AllOf(Reads("甲\n400"), Field(&HurtText::tone, Tone::Crit))));

    // The 9 is still waiting in an open sum; the first flush shows it and the second finds nothing
    // to show.
    shown.clear();
    texts.FlushSums();
    texts.FlushSums();
    EXPECT_THAT(shown, ElementsAre(Reads("甲\n9")));
}
