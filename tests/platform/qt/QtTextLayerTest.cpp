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

/// A text too wide for its bounds is drawn smaller; only a name that would leave it too small even so loses
/// its end, and only as much as helps.
TEST_F(QtTextLayerTest, ANameIsShortenedOnlyWhereDrawingItSmallerIsNotEnough) {
    struct Case {
        const char* text;
        double width;
        const char* shown;
    };
    for (const Case& c : {Case{"余烬中的守望者\n1.03京", 300, "余烬中的守望者\n1.03京"},
                          Case{"余烬中的守望者\n1.03京", 120, "余烬中的守望者\n1.03京"},
                          Case{"余烬中的守望者\n1.03京", 60, "余烬中…\n1.03京"},
                          Case{"余烬\n1234567.89京", 60, "余烬\n1234567.89京"}}) {
        SCOPED_TRACE(fmt::format("{} in {}", c.text, c.width));
        FloatingText text{c.text, "white", {100, 500}, 50};
        text.name = std::string(c.text).substr(0, std::string(c.text).find('\n'));
        text.bounds = {100 - c.width / 2, 400, c.width, 120};
        layer.Add(text);
        Age(0);
        const ShownText shown = layer.Extents().back();
        EXPECT_EQ(shown.text, c.shown);
        EXPECT_LE(shown.extent.width, c.width);
    }
}

} // namespace
