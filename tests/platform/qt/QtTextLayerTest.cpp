#include "platform/ui/Stage.h"
#include "support/TempDir.h"
#include "widgets/Gallery.h"

#include <QImage>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace {

/// Below the gallery's controls, where the screen shows nothing else.
constexpr double LayerTop = 600;

/// Where the layer shows the red of a crit, in the screen's pixels.
QRect RedPart(const QImage& screen) {
    QRect red;
    for (int y = static_cast<int>(LayerTop); y < screen.height(); ++y) {
        for (int x = 0; x < screen.width(); ++x) {
            const QColor pixel = screen.pixelColor(x, y);
            if (pixel.red() > 180 && pixel.green() < 90 && pixel.blue() < 90)
                red |= QRect(x, y, 1, 1);
        }
    }
    return red;
}

/// The share of its rise that a text has made at an age: evenly, for two seconds.
double Risen(double age) {
    return std::min(age, 2.0) / 2;
}

class QtTextLayerTest : public GalleryTest {
protected:
    QtTextLayerTest() {
        layer.Set("y", LayerTop);
        layer.Set("width", 750.0);
        layer.Set("height", 600.0);
    }

    QRect Drawn() {
        const std::string file = folder.path + "/screen.png";
        ui->Shot(file);
        return RedPart(QImage(QString::fromStdString(file)));
    }

    void Age(float seconds) {
        layer.Advance(seconds);
        ui->Wait(0);
    }

    TempDir folder;
    FloatingTexts layer = Stage::Current().Scene().Instantiate("Prefabs/FloatHurt").As<FloatingTexts>();
};

TEST_F(QtTextLayerTest, AFinishedTextIsOnlyMovedSwelledAndFaded) {
    constexpr double Rise = 100;
    layer.Add({"王晓桐\n86.12亿", "red", {200, 400}, Rise, true});
    Age(0.15f);
    const QRect peak = Drawn();
    Age(0.85f);
    const QRect settled = Drawn();
    ASSERT_FALSE(settled.isEmpty());
    // It swells to 2 and settles on 1.5, upward from its foot, as it rises.
    EXPECT_NEAR(static_cast<double>(peak.width()) / settled.width(), 2 / 1.5, 0.05);
    EXPECT_NEAR(peak.center().x(), settled.center().x(), 2);
    EXPECT_NEAR(peak.bottom() - settled.bottom(), Rise * (Risen(1) - Risen(0.15)), 3);

    // The same text again, elsewhere, looks the same, and lags a second behind the first.
    layer.Add({"王晓桐\n86.12亿", "red", {500, 400}, Rise, true});
    Age(1);
    const QRect both = Drawn();
    const int lag = static_cast<int>(std::lround(Rise * (Risen(2) - Risen(1))));
    EXPECT_EQ(both.width(), 500 - 200 + settled.width());
    EXPECT_NEAR(both.height(), settled.height() + lag, 1);

    Age(1); // the first is gone, and the second has risen as far
    const QRect second = Drawn();
    EXPECT_EQ(second.size(), settled.size());
    EXPECT_EQ(second.left(), both.right() - settled.width() + 1);
    EXPECT_NEAR(second.top(), settled.top() - lag, 1);
    Age(1);
    EXPECT_TRUE(Drawn().isEmpty());
    EXPECT_EQ(layer.GetNumber("count"), 0);
}

/// A name gives way to "…" wherever the text would not keep inside its bounds at its size, so that no text is
/// drawn smaller for its name, and a name of any length is cut where a short one with the same start is. Only
/// a line that is not a name, too wide for its bounds, makes the text smaller, and its name then stays whole.
TEST_F(QtTextLayerTest, ANameGivesWayAndOnlyAWideNumberIsDrawnSmaller) {
    struct Case {
        std::string name;
        std::string number;
        double width;
        bool pops;
        const char* shownName;
        bool isSmaller;
    };
    const std::string guardian = "余烬中的守望者";
    std::string endless;
    while (endless.size() < 10'000 * guardian.size())
        endless += guardian;
    for (const Case& c :
         {Case{guardian, "1.03京", 300, false, "余烬中的守望者", false},
          Case{guardian, "1.03京", 120, false, "余烬中的守…", false},
          Case{guardian, "1.03京", 60, false, "余烬…", false},
          Case{guardian, "1.03京", 180, true, "余烬中的…", false},
          Case{endless, "1.03京", 180, true, "余烬中的…", false},
          Case{endless, "1.03京", 700, false,
               "余烬中的守望者余烬中的守望者余烬中的守望者余烬中的守望者余烬中的守望者余烬中的…", false},
          Case{"余烬\n中的", "1.03京", 300, false, "余烬…", false},
          Case{"余烬", "1234567.89京", 60, false, "余烬", true}}) {
        SCOPED_TRACE(fmt::format("{} characters in {}, popping {}", c.name.size() / 3, c.width, c.pops));
        FloatingText text{c.name + "\n" + c.number, "white", {100, 500}, 50, c.pops};
        text.name = c.name;
        text.bounds = {100 - c.width / 2, 400, c.width, 120};
        layer.Add(text);
        // The same with nothing to keep inside, for its size.
        FloatingText free{std::string(c.shownName) + "\n" + c.number, "white", {100, 300}, 0, c.pops};
        layer.Add(free);
        Age(1);
        const std::vector<ShownText> shown = layer.Extents();
        const ShownText& kept = shown[shown.size() - 2];
        EXPECT_EQ(kept.text, std::string(c.shownName) + "\n" + c.number);
        EXPECT_LE(kept.extent.width, c.width);
        if (c.isSmaller)
            EXPECT_LT(kept.extent.height, shown.back().extent.height - 1);
        else
            EXPECT_NEAR(kept.extent.height, shown.back().extent.height, 0.01);
    }
}

/// Texts of a lane that take turns never cover each other, however close they come: one waits a while for the
/// one before it, and one that the next reaches is gone. Texts of other lanes, or that take no turns, may
/// pile.
TEST_F(QtTextLayerTest, TextsOfALaneThatTakeTurnsNeverCoverEachOther) {
    const auto add = [&](int lane, bool takesTurns) {
        FloatingText text{"王晓桐\n86.12亿", "red", {375, 500}, 200, true};
        text.bounds = {200, 100, 350, 420};
        text.reach = {0, 100, 750, 420};
        text.lane = lane;
        text.takesTurns = takesTurns;
        layer.Add(text);
    };
    int added = 0;
    for (int frame = 0; frame < 300; ++frame) {
        // Far more often than they can rise apart, and in bursts.
        if (frame % 7 == 0 || frame % 50 == 1) {
            add(1, true);
            ++added;
        }
        if (frame % 20 == 0)
            add(2, false);
        Age(1.0f / 60);
        const std::vector<ShownText> shown = layer.Extents();
        const auto covers = [](const ShownText& one, const ShownText& other) {
            return one.lane == 1 && other.lane == 1 &&
                   QRectF(one.extent.x, one.extent.y, one.extent.width, one.extent.height)
                       .intersects({other.extent.x, other.extent.y, other.extent.width, other.extent.height});
        };
        for (size_t one = 0; one < shown.size(); ++one)
            for (size_t other = one + 1; other < shown.size(); ++other)
                EXPECT_FALSE(covers(shown[one], shown[other])) << "at frame " << frame;
    }
    const std::vector<ShownText> shown = layer.Extents();
    const auto inLane = [&](int lane) { return std::ranges::count(shown, lane, &ShownText::lane); };
    EXPECT_EQ(inLane(2), 9); // three seconds of one every 20 frames, which pile
    EXPECT_GE(inLane(1), 1);
    EXPECT_LT(inLane(1), added);
    // Those that the next reached are gone, and the rest wait a second at most: the lane holds no more than
    // a second of them beside those that show.
    const auto waiting = static_cast<int>(layer.GetNumber("count")) - inLane(1) - inLane(2);
    EXPECT_LE(waiting, 60 / 7 + 2);
}

/// A name is cut between its characters, never between a character and its marks, and a character with
/// endless marks keeps a few of them.
TEST_F(QtTextLayerTest, ANameIsCutByCharacterAndKeepsAFewMarksOnEach) {
    constexpr std::string_view Acute = "\xCC\x81"; // combining, and drawn over the letter before it
    std::string accented;
    for (int letter = 0; letter < 20; ++letter)
        accented.append("e").append(Acute);
    std::string endless = "Z";
    for (int mark = 0; mark < 100'000; ++mark)
        endless += Acute;
    std::string fewMarks = "Z";
    for (int mark = 0; mark < 4; ++mark)
        fewMarks += Acute;
    const std::string guardian = "余烬中的守望者";
    // The name as it is shown, in bounds of that width.
    const auto shownName = [&](const std::string& name, double width) {
        FloatingText text{name + "\n1.03京", "white", {375, 500}, 50, false};
        text.name = name;
        text.bounds = {375 - width / 2, 300, width, 250};
        layer.Add(text);
        Age(0.5f);
        const ShownText shown = layer.Extents().back();
        EXPECT_LE(shown.extent.width, width);
        EXPECT_TRUE(shown.text.ends_with("\n1.03京")) << shown.text;
        return shown.text.substr(0, shown.text.find('\n'));
    };

    const std::string accentedShown = shownName(accented, 60);
    std::string_view cut = accentedShown;
    ASSERT_TRUE(cut.ends_with("…")) << accentedShown;
    cut.remove_suffix(std::string_view("…").size());
    EXPECT_FALSE(cut.empty());
    while (cut.starts_with("e") && cut.substr(1).starts_with(Acute))
        cut.remove_prefix(1 + Acute.size());
    EXPECT_TRUE(cut.empty()) << accentedShown;

    EXPECT_EQ(shownName(endless, 300), fewMarks);

    const std::string longShown = shownName(endless + guardian, 100);
    cut = longShown;
    ASSERT_TRUE(cut.starts_with(fewMarks) && cut.ends_with("…")) << longShown;
    cut = cut.substr(fewMarks.size(), cut.size() - fewMarks.size() - std::string_view("…").size());
    EXPECT_FALSE(cut.empty());
    EXPECT_TRUE(guardian.starts_with(cut)) << longShown;
}

/// A late party whose every hero has a name of its own, each measured at a few sizes: the measures that the
/// layer keeps are forgotten many times over while names are being cut.
TEST_F(QtTextLayerTest, NamesPastWhatTheLayerKeepsAreCutAsTheFirstWere) {
    constexpr int Names = 300;
    constexpr double Widths[] = {60, 90};
    const auto nameOf = [](int index) { return fmt::format("第{}号余烬中的守望者", index); };
    for (const bool pops : {false, true}) {
        for (int index = 0; index < Names; ++index) {
            for (const double width : Widths) {
                FloatingText text{nameOf(index) + "\n1.03京", "white", {375, 500}, 50, pops};
                text.name = nameOf(index);
                text.bounds = {375 - width / 2, 300, width, 250};
                layer.Add(text);
            }
        }
        Age(0.5f);
    }
    const std::vector<ShownText> shown = layer.Extents();
    ASSERT_EQ(shown.size(), 2 * Names * std::size(Widths));
    // The same name in the same bounds is cut the same way, whether it was measured afresh or not.
    for (size_t at = 0; at < shown.size() / 2; ++at) {
        const ShownText& first = shown[at];
        const ShownText& again = shown[at + Names * std::size(Widths)];
        EXPECT_TRUE(first.text.find("…") != std::string::npos) << first.text;
        EXPECT_LE(first.extent.width, first.bounds.width);
        EXPECT_LE(again.extent.width, again.bounds.width);
    }
}

/// However small the room, the largest scale is found in a few steps, down to the least size of a pixel.
TEST_F(QtTextLayerTest, TheLargestScaleOfAnyBoundsIsFoundInAFewSteps) {
    const std::vector<std::string> lines = {"未命中", "88.88万", "8888万"};
    double previous = 0;
    for (int side = 1; side <= 8; ++side) {
        SCOPED_TRACE(side);
        const FloatingText like{.pops = true,
                                .bounds = {100, 100, static_cast<double>(side), static_cast<double>(side)},
                                .reach = {0, 100, 750, static_cast<double>(side)}};
        const double scale = layer.LargestScale(lines, like);
        EXPECT_GT(scale, 0);
        EXPECT_LT(scale, 0.2);
        EXPECT_GE(scale, previous);
        previous = scale;
    }
}

} // namespace
