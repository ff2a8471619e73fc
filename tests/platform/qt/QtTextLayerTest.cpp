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

/// The share of its rise that a text has made at an age: quickly at first, and slowly as it settles.
double Risen(double age) {
    return 1 - std::pow(1 - std::min(age, 2.0) / 2, 3);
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

} // namespace
