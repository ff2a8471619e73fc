/*
 * Drives the battle screen and the boss list through a real user interface and checks what the
 * player sees: where damage texts stand and how large they are, and what kills, restarts,
 * refreshes and absences leave on the screen. A test starts from a save that a callback prepares,
 * acts by taps, holds and waits, then reads texts and rectangles by scene path, and often the
 * models behind them too. The models are global and are replaced while a test runs, so state is
 * fetched again after each such step. Geometry is compared in canvas coordinates, at several
 * window sizes where the layout matters.
 */
#include "battle/BossModel.h"
#include "battle/BossRefresh.h"
#include "core/Format.h"
#include "core/UserModel.h"
#include "equipment/BagModel.h"
#include "heroes/HeroModel.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Stage.h"
#include "support/LateGame.h"
#include "support/ui/GameScreenTest.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <ranges>
#include <set>

namespace {

using testing::HasSubstr;

/// Up to its peak, and as long again to settle.
constexpr float PopSeconds = 0.3f;

class BossViewTest : public GameScreenTest {
protected:
    // Looks the boss up at each call. A reference kept across a kill or a restart would refer to
    // the former boss.
    static Boss& CurrentBoss() { return *Global::bossModel->curBossInfo; }

    const std::string battle = "UI/Layout/Boss/";
    const std::string list = "UI/Dialog/ChangeBossDialog/Panel/";

    /// Every text of a lane keeps inside it all its life, but for a crit that may pass its sides within the
    /// lanes' room while it pops, and names the lane's hero, shortened only where a long name leaves it no
    /// other way to fit; the player's own texts at the pointer keep to the battle.
    void ExpectEachTextInItsHerosLane(const std::vector<ShownText>& texts) const;
    /// Inside the battle, and off its bars, its buttons and the side bars.
    void ExpectTextsClearOfControls(const std::vector<ShownText>& texts) const;
};

// The comparisons are strict, so rectangles that merely touch do not overlap: one from 0 to 10 and
// one from 10 to 20 are apart.
bool Overlap(const Rect& one, const Rect& other) {
    return one.x < other.x + other.width && other.x < one.x + one.width && one.y < other.y + other.height &&
           other.y < one.y + one.height;
}

// Shared edges are allowed, so a rectangle holds itself.
bool Holds(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

void BossViewTest::ExpectEachTextInItsHerosLane(const std::vector<ShownText>& texts) const {
    const auto layer = FindInScene<FloatingTexts>(battle + "DisplayArea/FloatHurt");
    // Extents are given relative to the layer of the texts, while the lanes' area is measured on
    // the canvas; adding the layer's corner brings both into one system.
    const Point origin = {layer.CanvasRect().x, layer.CanvasRect().y};
    const Node laneArea = FindInScene(battle + "FloatArea/AutoClickFloat");
    const Rect room = laneArea.CanvasRect();
    const auto& heroes = Global::heroModel->heroList;
    // One lane for each hero until the setting's limit is reached: 40 heroes with a limit of 5
    // have 5 lanes.
    ASSERT_EQ(laneArea.Children().size(),
              std::min<size_t>(heroes.size(), Global::userModel->MaxFloatHurtGrid));
    // Names that were cut although they had a line to themselves. Each must be at least five
    // Chinese characters long, 15 bytes in UTF-8, since a shorter one should have fitted.
    std::set<std::string> shortened;
    int inLanes = 0;
    for (const ShownText& shown : texts) {
        if (shown.lane < 0)
            continue; // at the pointer
        ++inLanes;
        const Rect extent = {shown.extent.x + origin.x, shown.extent.y + origin.y, shown.extent.width,
                             shown.extent.height};
        // The bound is the area of all lanes, not the text's own lane, which is what lets a
        // popping crit reach over its neighbours.
        EXPECT_TRUE(Holds(room, extent)) << shown.text;
        // Lanes follow the order of heroList, so the lane is also the hero's index; the assertion
        // stops the helper before it could read past the end.
        ASSERT_LT(static_cast<size_t>(shown.lane), heroes.size());
        const std::string& name = heroes[static_cast<size_t>(shown.lane)].name;
        // The name starts a line, and a number may follow it after a colon.
        bool isNamed = false;
        for (const auto line : std::views::split(shown.text, '\n')) {
            const std::string_view whole(line.begin(), line.end());
            // Without a colon find gives npos and the whole line is taken. For a line such as
            // 甲:100 only the 甲 is compared.
            const std::string_view named = whole.substr(0, whole.find(':'));
            constexpr std::string_view Ellipsis = "…";
            if (named == name) {
                // The size check turns away a bare ellipsis, whose empty beginning would match any
                // name.
                isNamed = true;
            } else if (named.ends_with(Ellipsis) && named.size() > Ellipsis.size() &&
                       name.starts_with(named.substr(0, named.size() - Ellipsis.size()))) {
                isNamed = true;
                // A name cut to make room for a number behind it is not held to the five-character
                // rule.
                if (named == whole)
                    shortened.insert(name);
            }
        }
        EXPECT_TRUE(isNamed) << shown.text << " in the lane of " << name;
    }
    // Without a single text in a lane the loop would have proved nothing.
    EXPECT_GT(inLanes, 0);
    // On a line of its own, only a name that is long for the lane loses its end.
    for (const std::string& name : shortened)
        EXPECT_GE(name.size(), 5 * std::string_view("长").size()) << name;
}

void BossViewTest::ExpectTextsClearOfControls(const std::vector<ShownText>& texts) const {
    const std::string controls[] = {"DisplayArea/Name",           "DisplayArea/HP/Image",
                                    "DisplayArea/HP/Timeline",    "Skill/Container",
                                    "ButtonArea/Left/ChooseBoss", "ButtonArea/Right/NextBoss"};
    const auto layer = FindInScene<FloatingTexts>(battle + "DisplayArea/FloatHurt");
    const Rect area = FindInScene(battle).CanvasRect();
    std::vector<Rect> covered = {FindInScene("UI/Layout/LeftSideBar").CanvasRect(),
                                 FindInScene("UI/Layout/RightSideBar").CanvasRect()};
    // Only controls on screen count, so a caller that wants a button kept clear has to bring it up
    // first.
    for (const std::string& control : controls)
        if (ui->IsShown(battle + control))
            covered.push_back(FindInScene(battle + control).CanvasRect());

    const Point origin = {layer.CanvasRect().x, layer.CanvasRect().y};
    int misplaced = 0;
    for (const ShownText& shown : texts) {
        Rect text = shown.extent;
        text.x += origin.x;
        text.y += origin.y;
        // The conditions are joined into one bool, so a text that leaves the battle and covers two
        // controls still adds just 1.
        misplaced += !Holds(area, text) || std::ranges::any_of(covered, [&](const Rect& control) {
            return Overlap(control, text);
        });
    }
    EXPECT_EQ(misplaced, 0) << "of " << texts.size();
}

/// Two texts of one lane that cover each other, as "the one, the other".
std::vector<std::string> CoveredInLanes(const std::vector<ShownText>& texts) {
    // Each pair is visited once, as the second index starts behind the first. Texts at the pointer
    // have a negative lane and are left out. Both extents are relative to the same layer, so they
    // compare without the shift to the canvas.
    std::vector<std::string> covered;
    for (size_t one = 0; one < texts.size(); ++one)
        for (size_t other = one + 1; other < texts.size(); ++other)
            if (texts[one].lane >= 0 && texts[one].lane == texts[other].lane &&
                Overlap(texts[one].extent, texts[other].extent))
                covered.push_back(fmt::format("{} at {}, {} at {}", texts[one].text, texts[one].age,
                                              texts[other].text, texts[other].age));
    return covered;
}

/// The fastest party of the late game, against a boss that lasts.
void MakeEndlessFight(int32_t heroes, bool isShowHurtPerSecond) {
    // Has to come before the boss is fetched, so that the changes below land on the boss of the
    // late game.
    MakeLateGame({.round = 400, .heroes = heroes, .isAtTopSpeed = true});
    Boss& boss = *Global::bossModel->curBossInfo;
    // The time left and its maximum are raised together, which keeps the bar full and the fight
    // from running out within a test.
    boss.timeline = boss.maxTimeLine = 1e9;
    Global::userModel->isShowHurtPerSecond = isShowHurtPerSecond;
}

/// Hundreds of texts in the air, at each size of the window, and the player's own at the pointer among them;
/// with the hits summed, no hero's texts cover each other.
TEST_F(BossViewTest, DamageTextsRiseInTheBattleAndCoverNoneOfItsControls) {
    constexpr std::tuple<const char*, int, int> Sizes[] = {
        {"tall", 750, 1624}, {"small", 380, 676}, {"", 750, 1334}};
    for (const bool isShowHurtPerSecond : {false, true}) {
        StartFromSave([=] {
            MakeEndlessFight(Define::DefaultMaxFloatHurtGrid, isShowHurtPerSecond);
            // ExpectTextsClearOfControls passes over hidden controls, so without this the place of
            // that button would go unchecked.
            ++Global::bossModel->processBossID; // which shows the next-boss button
        });
        // The press is held through all three sizes and released only after the last, so the
        // lead's own hits keep appearing at the pointer throughout.
        ui->Host().Press(battle + "ClickArea");
        for (const auto& [size, width, height] : Sizes) {
            SCOPED_TRACE(fmt::format("{}x{}, sums {}", width, height, isShowHurtPerSecond));
            ui->Host().Resize(width, height);
            ui->Wait(3);
            ui->Host().Render();
            const std::vector<ShownText> texts =
                FindInScene<FloatingTexts>(battle + "DisplayArea/FloatHurt").Extents();
            // Summed, more than one of each hero's, which take turns.
            EXPECT_GT(texts.size(), isShowHurtPerSecond ? Define::DefaultMaxFloatHurtGrid : 1000);
            ExpectTextsClearOfControls(texts);
            ExpectEachTextInItsHerosLane(texts);
            // The lead's at the pointer among them.
            if (isShowHurtPerSecond) {
                EXPECT_THAT(CoveredInLanes(texts), testing::IsEmpty());
            }
            ShotAsIs(fmt::format("battle-texts{}{}{}", isShowHurtPerSecond ? "-sums" : "", *size ? "." : "",
                                 size));
        }
        ui->Host().Release();
    }
}

/// A crit's text starts at the size of a plain hit's, swells to twice it and settles at half as large again.
TEST_F(BossViewTest, ACritPopsFromThePlainSizeToTwiceItAndSettlesAtOneAndAHalf) {
    constexpr std::pair<int, int> Sizes[] = {{750, 1334}, {750, 1624}, {380, 676}};
    // The factor over a plain hit's height at a given age in seconds: 1 at 0, 1.5 at 0.075, 2 at
    // 0.15, 1.75 at 0.225, and 1.5 from 0.3 on.
    const auto expected = [](float age) {
        constexpr float Pop = 0.15f;
        return age < Pop ? 1 + age / Pop : age < 2 * Pop ? 2 - 0.5 * (age - Pop) / Pop : 1.5;
    };
    for (const auto& [width, height] : Sizes) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        std::map<int, std::vector<std::pair<float, double>>> heights; // by crit chance: age, height
        // The same fight runs once without crits, to give the plain height, and once with nothing
        // but crits. Each run starts from a save again, so no text of the first is left in the
        // second.
        for (const int crit : {0, 100}) {
            StartFromSave([crit] {
                Hero& lead = Global::heroModel->GetLead();
                lead.baseProp[Define::PropType::Crit] = crit;
                lead.baseProp[Define::PropType::SpeedLevel] = 200; // a hit a second
            });
            ui->Host().Resize(width, height);
            // 150 steps of 0.02 s cover three seconds, about three hits. A text is recorded at
            // every step it lives through, which traces its height over its age.
            for (int sample = 0; sample < 150; ++sample) {
                ui->Wait(0.02);
                for (const ShownText& text :
                     FindInScene<FloatingTexts>(battle + "DisplayArea/FloatHurt").Extents())
                    heights[crit].emplace_back(text.age, text.extent.height);
            }
            ShotAsIs(fmt::format("battle-crit-{}", crit));
        }
        ASSERT_FALSE(heights[0].empty());
        // The first plain height is the unit for all the rest; the other plain ones must stay
        // within 2 percent of it at any age, so plain hits do not pop.
        const double plain = heights[0].front().second;
        for (const auto& [age, each] : heights[0])
            EXPECT_NEAR(each / plain, 1, 0.02) << age;
        std::set<int> moments; // 0 as it starts, 1 at its peak, 2 once settled
        // The outlines stand a pixel or so beyond the glyphs at any size, which counts for more in a small
        // window.
        const double tolerance = 0.07 + 2 * (750.0 / width) / plain;
        // The outline's share of the tolerance is 2 / plain in a window 750 wide and about 3.95 /
        // plain in one 380 wide.
        for (const auto& [age, each] : heights[100]) {
            EXPECT_NEAR(each / plain, expected(age), tolerance) << "at " << age << " s";
            // The windows for the start and the peak are each 0.03 s wide, more than the 0.02 s
            // between samples, so a step cannot jump over them. Anything in between is filed under
            // 3.
            moments.insert(age < 0.03f ? 0 : std::abs(age - 0.15f) < 0.015f ? 1 : age > 0.5f ? 2 : 3);
        }
        // The curve above is checked only at the ages that were met, so this makes sure that
        // start, peak and rest were all among them.
        EXPECT_TRUE(moments.contains(0) && moments.contains(1) && moments.contains(2));
    }
}

/// Of a hero, `length` characters long.
std::string NameOf(size_t hero, size_t length) {
    constexpr std::string_view Characters[] = {"长", "夜", "尽", "头", "的", "守", "望", "人", "余",
                                               "烬", "中", "破", "晓", "飞", "雪", "周", "海", "露"};
    std::string name;
    // Hero 1 with length 2 takes characters 5 and 6, 守望. The start moves on by 5 of 18 characters
    // from hero to hero, so eighteen in a row begin differently; hero 18 has the name of hero 0
    // again. Longer names go round the list.
    for (size_t at = 0; at < length; ++at)
        name += Characters[(hero * 5 + at) % std::size(Characters)];
    return name;
}

// Takes a copy because nth_element reorders its input. Of an even count it gives the upper of the
// two middle values, 3 for 1, 2, 3 and 4. The input must not be empty.
double Median(std::vector<double> values) {
    std::ranges::nth_element(values, values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2));
    return values[values.size() / 2];
}

/// Whoever strikes and whatever they are called, every plain hit of a battle has one size, one that reads,
/// and every crit half as large again, in a party of one hero, a few and many, with names short, long and
/// endless; with the hits summed, a hero's texts never cover each other.
TEST_F(BossViewTest, APlainHitHasOneSizeWhateverItsNameAndACritHalfAsLargeAgain) {
    constexpr int32_t Parties[] = {1, 5, Define::DefaultMaxFloatHurtGrid, 40};
    constexpr size_t NameLengths[] = {2, 11, 10'000};
    // Two lines whose glyphs differ by name stand a little taller or shorter, by at most this.
    constexpr double GlyphSpread = 3;
    // Of a plain hit's two lines, in the canvas's units, each of whose tallest glyphs stands at least 14 px
    // tall in a window 750 px wide.
    constexpr double ReadableHeight = 2 * 14;
    // Each of the 24 combinations starts from a save again, so neither names nor texts carry over
    // from one to the next.
    for (const int32_t heroes : Parties) {
        for (const size_t length : NameLengths) {
            for (const bool isShowHurtPerSecond : {true, false}) {
                SCOPED_TRACE(
                    fmt::format("{} heroes, names of {}, sums {}", heroes, length, isShowHurtPerSecond));
                StartFromSave([=] {
                    MakeEndlessFight(heroes, isShowHurtPerSecond);
                    // Raises the limit along with the party, so even the 40 heroes have a lane
                    // each and the hits of all of them are shown.
                    User().MaxFloatHurtGrid = heroes;
                    auto& party = Global::heroModel->heroList;
                    // Index 0 keeps its crits and odd indices lose theirs, so a party of two or
                    // more yields both kinds of hit to compare, while a single hero may yield
                    // crits alone.
                    for (size_t index = 0; index < party.size(); ++index) {
                        Hero& hero = party[index];
                        hero.name = NameOf(index, length);
                        // Every other hero strikes plainly, without the items that give the others their
                        // crits.
                        if (index % 2 == 1) {
                            hero.equipments.clear();
                            hero.baseProp[Define::PropType::Crit] = 0;
                        }
                    }
                });
                ui->Wait(3);
                ui->Host().Render();
                const std::vector<ShownText> texts =
                    FindInScene<FloatingTexts>(battle + "DisplayArea/FloatHurt").Extents();
                ExpectTextsClearOfControls(texts);
                ExpectEachTextInItsHerosLane(texts);
                if (isShowHurtPerSecond) {
                    EXPECT_THAT(CoveredInLanes(texts), testing::IsEmpty());
                }

                // Settled, and of the heroes' own lanes: a skill's or a burn's text reads otherwise.
                std::vector<double> plain;
                std::vector<double> crits;
                // A younger crit is still growing or shrinking and would blur the comparison; 0.3
                // s is where the pop ends.
                for (const ShownText& shown : texts)
                    if (shown.age >= PopSeconds && shown.text.find(':') == std::string::npos)
                        (shown.pops ? crits : plain).push_back(shown.extent.height);
                ASSERT_GE(plain.size(), heroes > 1 ? 3 : 0);
                ASSERT_GE(crits.size(), 1);
                // Neither minmax nor Median may be given an empty list. For larger parties the
                // assertion above has already asked for three plain hits.
                if (plain.empty())
                    continue; // one hero, who strikes with crits
                const auto [least, most] = std::ranges::minmax(plain);
                EXPECT_GE(least, ReadableHeight);
                EXPECT_LE(most - least, GlyphSpread) << least << " to " << most;
                // Medians keep a few texts with unusually tall or short glyphs from deciding the
                // ratio.
                EXPECT_NEAR(Median(crits) / Median(plain), 1.5, 0.08)
                    << Median(crits) << " and " << Median(plain);
                ShotAsIs(
                    fmt::format("battle-sizes-{}-{}{}", heroes, length, isShowHurtPerSecond ? "-sums" : ""));
            }
        }
    }
}

TEST_F(BossViewTest, EveryHeroWhoseHitsShowHasALaneOfItsOwn) {
    // Starts with as many heroes as can be recruited, so that the setting alone decides how many
    // lanes there are.
    StartFromSave([] { MakeEndlessFight(Define::MaxRecruitCount, true); });
    // The second pass lowers the number in a running battle, so lanes that are no longer wanted
    // have to go without a restart.
    for (const int heroes : {Define::MaxRecruitCount, 5}) {
        SCOPED_TRACE(heroes);
        ui->Tap("UI/Layout/TopBar/Setting");
        ui->Type("UI/Dialog/SettingDialog/Panel/Content/ShowHurt/HurtItem/InputField",
                 std::to_string(heroes));
        ui->Tap("UI/Dialog/SettingDialog/Panel/Bottom/Close");
        ui->Wait(3);
        const Node area = FindInScene(battle + "FloatArea/AutoClickFloat");
        const std::vector<Node> lanes = area.Children();
        ASSERT_EQ(lanes.size(), heroes);
        // Each lane is compared only with those before it, which covers every pair once.
        for (size_t one = 0; one < lanes.size(); ++one) {
            EXPECT_TRUE(Holds(area.CanvasRect(), lanes[one].CanvasRect())) << one;
            for (size_t other = 0; other < one; ++other)
                EXPECT_FALSE(Overlap(lanes[one].CanvasRect(), lanes[other].CanvasRect()))
                    << one << ", " << other;
        }
        ShotAsIs(fmt::format("battle-texts-sums-{}", heroes));
    }
}

TEST_F(BossViewTest, HoldingTheScreenDrivesTheLeadUntilItIsReleased) {
    // A chance crit would upset the exact sums below.
    StartFromSave([] { Global::heroModel->GetLead().baseProp[Define::PropType::Crit] = 0; });
    EXPECT_EQ(ui->Text(battle + "DisplayArea/HP/Image"), "10.00万(100.0%)");
    EXPECT_FALSE(ui->IsShown("UI/Layout/Info/RoundInfo"));
    ui->Hold(battle + "ClickArea", 2.1);
    // Four hits of 50 each, and the money earned equals the damage: 100,000 less 200 leaves the
    // 99.8% read at the end.
    EXPECT_EQ(User().money2, 4 * 50);
    EXPECT_EQ(ui->Text(battle + "DisplayArea/FloatHurt"), "自己\n50");
    Shot("battle-new");
    // Two more seconds without a touch must add neither money nor damage.
    ui->Wait(2);
    EXPECT_EQ(User().money2, 4 * 50);
    EXPECT_EQ(ui->Text(battle + "DisplayArea/HP/Image"), "9.98万(99.8%)");
}

TEST_F(BossViewTest, AKillCountsDownToTheBossThatThePlayerChoosesMeanwhile) {
    StartFromSave();
    EXPECT_FALSE(ui->IsShown(battle + "ButtonArea/Right/NextBoss"));
    // With one point left, the first hit within the 0.6 s hold kills.
    CurrentBoss().hp2 = 1;
    ui->Hold(battle + "ClickArea", 0.6);
    EXPECT_EQ(ui->Text(battle + "DisplayArea/ColdDown"), "寻找魔王中...(3)");
    EXPECT_FALSE(ui->IsShown(battle + "DisplayArea/HP"));
    // The choice is made while the countdown still runs; the boss that appears when its three
    // seconds are over must already be the chosen one.
    ui->Tap(battle + "ButtonArea/Right/NextBoss");
    ui->Wait(3);
    EXPECT_EQ(ui->Text(battle + "DisplayArea/Name"), Global::bossMap.at(Define::BossID::KuLouWeiShi)->name);
    EXPECT_FALSE(ui->IsShown(battle + "ButtonArea/Right/NextBoss"));
}

TEST_F(BossViewTest, AQuitInTheCountdownKeepsTheKillAsItWasAndShowsTheNextBoss) {
    using Define::ResourceType;
    StartFromSave([] {
        User().isAutoNextBoss = true;
        // Both ids are set before NewBoss is called, so that the new boss is built from them and
        // the kill is one of boss 2.
        Global::bossModel->processBossID = Global::bossModel->curChooseBossID = 2;
        Global::bossModel->curBossInfo = Global::bossModel->NewBoss();
    });
    // Builds a tuple of copies at each call, so the one taken after the kill stays as it was when
    // the restart rebuilds the models. It holds the state of the drops beside the amounts, so a
    // drop rolled a second time would show up too.
    const auto rewards = [] {
        const BagModel& bag = *Global::bagModel;
        return std::tuple{bag.dropFactor,
                          bag.dropRand,
                          bag.Amount(ResourceType::JiNengShangXianShi),
                          bag.Amount(ResourceType::JiNengZhuanHuanShi),
                          User().jiNengShangXianShiRecord,
                          User().jiNengShangZhuanHuanShiRecord,
                          Global::bossModel->processBossID,
                          Global::bossModel->curChooseBossID};
    };
    CurrentBoss().hp2 = 1;
    ui->Hold(battle + "ClickArea", 0.6);
    ASSERT_EQ(ui->Text(battle + "DisplayArea/ColdDown"), "寻找魔王中...(3)");
    EXPECT_EQ(Global::bagModel->dropFactor, 1);
    const auto afterTheKill = rewards();

    Restart();
    // The kill was saved with everything it brought, though the countdown never finished; the
    // restart goes straight to boss 3 at full health.
    EXPECT_EQ(rewards(), afterTheKill);
    EXPECT_FALSE(ui->IsShown(battle + "DisplayArea/ColdDown"));
    EXPECT_EQ(ui->Text(battle + "DisplayArea/Name"), BossModel::FindRow(3)->name);
    EXPECT_EQ(ui->Text(battle + "DisplayArea/HP/Image"),
              Util::ToChinaNumber(CurrentBoss().maxHP2) + "(100.0%)");
    Shot("battle-after-restart");
    // Longer than the countdown of three seconds, so a kill still pending from before the restart
    // would have been paid a second time by now.
    ui->Wait(5);
    EXPECT_EQ(rewards(), afterTheKill);
}

TEST_F(BossViewTest, ASkillExplainsItselfWhileItIsPressed) {
    StartFromSave([] { MakeLateGame({.round = 400}); });
    ui->Wait(1.5);
    EXPECT_EQ(ui->Text("UI/Layout/Info/RoundInfo"), "幻境400");
    Shot("battle-late");
    // The press is held while the description is read and released only afterwards, as a tap would
    // have closed it again.
    ui->Host().Press(battle + "Skill/Container/BossSkillItem#0");
    ui->Wait(0);
    EXPECT_EQ(ui->Text(battle + "Skill/Desc/Panel/Level"), "等级: 300");
    Shot("battle-skill");
    ui->Host().Release();
    ui->Wait(0);
    EXPECT_FALSE(ui->IsShown(battle + "Skill/Desc"));
}

TEST_F(BossViewTest, TheListLeadsToAnyOpenBossAndKeepsItsPlace) {
    StartFromSave([] { MakeLateGame(); });
    ui->Tap(battle + "ButtonArea/Left/ChooseBoss");
    Shot("bosses");
    // The list opens at the latest round reached, so there is no later page to turn to.
    EXPECT_FALSE(ui->IsEnabled(list + "Bottom/NextBtn"));
    // Cells count from 0, so this is the button of boss 26. In the latest round it is hidden, as
    // that boss is not open yet; one round earlier it is there.
    const std::string last = list + "Scroll/Viewport/Content/Cell_25/Right/ChallengeBtn";
    ui->Slide(list + "Scroll", 1);
    EXPECT_FALSE(ui->IsShown(last));
    Shot("bosses-locked");

    ui->Tap(list + "Bottom/PreBtn");
    // No second slide is needed, because turning the page leaves the list scrolled to its end.
    // After the challenge the list opens at that same page and place.
    ui->Tap(last);
    Confirm();
    EXPECT_EQ(ui->Text(battle + "DisplayArea/Name"), "维塔斯");
    EXPECT_EQ(ui->Text("UI/Layout/Info/RoundInfo"), "幻境39");
    ui->Tap(battle + "ButtonArea/Left/ChooseBoss");
    EXPECT_TRUE(ui->IsShown(last));
}

TEST_F(BossViewTest, EveryDropOfABossIsListedAndTheLastIsASwipeAway) {
    StartFromSave([] { MakeLateGame(); });
    ui->Tap(battle + "ButtonArea/Left/ChooseBoss");
    Shot("bosses-drops");
    // Like Holds, but with half a unit to spare on each side, for edges that rounding has moved
    // slightly.
    const auto isWithin = [](const Rect& outer, const Rect& inner) {
        constexpr double Rounding = 0.5;
        return inner.x >= outer.x - Rounding && inner.x + inner.width <= outer.x + outer.width + Rounding &&
               inner.y >= outer.y - Rounding && inner.y + inner.height <= outer.y + outer.height + Rounding;
    };
    for (const auto& [width, height] : {std::pair{750, 1334}, {750, 1624}, {380, 676}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        ui->Host().Resize(width, height);
        ui->Wait(0);
        // Counts the rows whose drops do not fit their width. At least three are required at each
        // size, or the swiping part could pass without having run.
        int scrolled = 0;
        for (const Node& row : FindInScene(list + "Scroll/Viewport/Content").Children()) {
            if (!row.IsShown() || !row.GetBool("isOpen"))
                continue;
            const std::string path = list + "Scroll/Viewport/Content/" + row.Name();
            if (!ui->IsShown(path + "/Content/Scroll"))
                continue; // below the list's edge
            SCOPED_TRACE(row.Name());
            // Turns the cell's name into the boss's id: Cell_25 gives 25 + 1 = 26.
            const int32_t bossID = std::stoi(row.Name().substr(std::string_view("Cell_").size())) + 1;
            std::vector<std::string> names;
            std::vector<Node> chips;
            for (const Node& chip : row.Find("Content/Scroll/Viewport/Content").Children()) {
                if (!chip.IsShown())
                    continue;
                names.push_back(chip.GetText("text"));
                EXPECT_EQ(chip.Find<Label>("Text").GetText("text"), "?%");
                chips.push_back(chip);
            }
            std::vector<std::string> dropNames;
            for (const Equipment& drop : BossModel::ListedDrops(bossID))
                dropNames.push_back(drop.name);
            // Compares the lists in order, so a drop that is missing, doubled or out of place
            // fails.
            EXPECT_EQ(names, dropNames);
            // Needed before front and back are used below, which an empty list does not allow.
            ASSERT_FALSE(chips.empty());

            const Rect card = row.CanvasRect();
            const Rect view = row.Find("Content/Scroll").CanvasRect();
            EXPECT_TRUE(isWithin(card, view));
            EXPECT_TRUE(isWithin(view, chips.front().CanvasRect()));
            EXPECT_FALSE(ui->IsShown(path + "/Content/MoreBefore"));
            // When the last chip already fits there is nothing to swipe to, so the hint at more
            // must be hidden and the row is done.
            if (isWithin(view, chips.back().CanvasRect())) {
                EXPECT_FALSE(ui->IsShown(path + "/Content/MoreAfter"));
                continue;
            }
            EXPECT_TRUE(ui->IsShown(path + "/Content/MoreAfter"));
            // The slide moves the chips and not the view, so the rectangle of the view stays valid
            // while those of the chips are read afresh.
            ui->Slide(path + "/Content/Scroll", 1);
            EXPECT_TRUE(isWithin(view, chips.back().CanvasRect()));
            EXPECT_FALSE(isWithin(view, chips.front().CanvasRect()));
            EXPECT_TRUE(ui->IsShown(path + "/Content/MoreBefore"));
            EXPECT_FALSE(ui->IsShown(path + "/Content/MoreAfter"));
            // One picture per window size, of the first row that scrolls; the product of the sides
            // keeps the names apart, such as 1000500 and 256880.
            if (++scrolled == 1) {
                ui->Wait(0);
                ShotAsIs(fmt::format("bosses-drops-swiped-{}", width * height));
            }
            // Puts the row back, since the next window size expects to find the first chip in view
            // again.
            ui->Slide(path + "/Content/Scroll", 0);
        }
        EXPECT_GE(scrolled, 3);
    }
}

TEST_F(BossViewTest, ARefreshIsFreeOnlyWhileTheStoreIsFull) {
    StartFromSave([] { MakeLateGame(); });
    ui->Tap(battle + "ButtonArea/Left/ChooseBoss");
    const std::string pay = list + "ConfirmDialog/Panel/Bottom/";
    const Decimal diamonds = User().diamond2.Get();
    // The order matters: the first refresh is free because the store is full, and by taking one
    // out of it makes the second cost 1200.
    for (const std::string price : {"免费", "1200"}) {
        ui->Tap(list + "Bottom/Reflush");
        EXPECT_EQ(ui->Text(pay + "Diamond"), price);
        // Where the refresh costs nothing, no video is offered in its place.
        EXPECT_EQ(ui->IsShown(pay + "Video"), price != "免费");
        Shot("bosses-pay");
        ui->Tap(pay + "Diamond");
        EXPECT_EQ(ui->TakeToasts(), Toasts{"魔王们的技能已经刷新"});
    }
    EXPECT_EQ(User().diamond2.Get(), diamonds - 1200);
    // The free refresh uses up one of the store just as the paid one does.
    EXPECT_EQ(User().normalReflushWorldTimes, BossRefresh::Cap() - 2);
    EXPECT_THAT(ui->Text(list + "Bottom/Reflush/Time"), HasSubstr(":"));
}

TEST_F(BossViewTest, OnlyAFinishedVideoPaysForARefreshAndAVipNeedsNone) {
    StartFromSave([] { MakeLateGame(); });
    ui->Tap(battle + "ButtonArea/Left/ChooseBoss");
    // Below the cap, so the refresh is not free and the video is on offer.
    User().normalReflushWorldTimes = 2;
    const std::string video = list + "ConfirmDialog/Panel/Bottom/Video";
    ui->Tap(list + "Bottom/Reflush");
    // Closing the video brings no refresh and leaves the dialog open for the next try; skipping to
    // its end takes one, from 2 to 1.
    for (const auto& [button, timesLeft] : {std::pair{"Close", "(2)"}, {"Skip", "(1)"}}) {
        ui->Tap(video);
        ui->Wait(1.5);
        ui->Tap(std::string("UI/Dialog/VideoPanel/") + button);
        ui->Wait(0.1);
        EXPECT_EQ(ui->Text(list + "Bottom/Reflush/Times"), timesLeft);
    }

    // A VIP gets the refresh at the tap, without the video panel. It is the second one counted and
    // empties the store, which disables the button.
    User().isVIP = true;
    ui->Tap(list + "Bottom/Reflush");
    ui->Tap(video);
    EXPECT_THAT(ui->TakeToasts(), testing::Contains("已经帮尊贵的Vip免去了广告"));
    EXPECT_EQ(User().totalBossReflushTimes, 2);
    EXPECT_FALSE(ui->IsEnabled(list + "Bottom/Reflush"));

    // One raise takes the cap from 5 to 6.
    ui->Tap(list + "Notice/Expand");
    Confirm();
    EXPECT_THAT(ui->Text(list + "Notice"), HasSubstr("当前最大储存次数:6"));
}

TEST_F(BossViewTest, TheScreenFollowsABossThatAnAbsenceHasReplaced) {
    // A lead this strong and fast kills within the absence, and the automatic advance then puts
    // another boss in place of the first.
    StartFromSave([] {
        User().isAutoNextBoss = true;
        Global::heroModel->GetLead().upgrade(1000);
        Global::heroModel->GetLead().baseProp[Define::PropType::SpeedLevel] = 1000;
    });
    ui->Pause();
    ui->Wait(600);
    ui->Resume();
    // Had the first boss survived, the name on the screen would match even if it had never been
    // updated.
    ASSERT_GT(CurrentBoss().id, 1);
    EXPECT_EQ(ui->Text(battle + "DisplayArea/Name"), CurrentBoss().name);
}

} // namespace
