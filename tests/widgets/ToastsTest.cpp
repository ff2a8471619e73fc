#include "core/Prompter.h"
#include "platform/ui/Stage.h"
#include "support/ui/GameScreenTest.h"
#include "widgets/FloatMsg.h"

#include <fmt/format.h>

namespace {

class ToastsTest : public GameScreenTest {
protected:
    struct Seen {
        Node toast;
        double firstY;
        double lastY;
        std::string text;
    };

    /// Follows every toast on the screen for `seconds`, and fails on any two that overlap at any moment.
    void WatchToasts(double seconds) {
        constexpr double Sample = 0.02;
        for (double waited = 0; waited < seconds; waited += Sample) {
            ui->Wait(Sample);
            std::vector<Rect> shown;
            for (const Node& toast : FindInScene("UI/FloatArea").Children()) {
                if (!toast.IsShown())
                    continue;
                const Rect rect = toast.CanvasRect();
                shown.push_back(rect);
                const auto known = std::ranges::find(seen, toast, &Seen::toast);
                if (known == seen.end())
                    seen.push_back({toast, rect.y, rect.y, toast.Find<Label>("Text").GetText("text")});
                else
                    known->lastY = rect.y;
            }
            mostAtOnce = std::max(mostAtOnce, shown.size());
            for (size_t one = 0; one < shown.size(); ++one)
                for (size_t other = one + 1; other < shown.size(); ++other) {
                    const Rect& a = shown[one];
                    const Rect& b = shown[other];
                    const bool isApart = a.y + a.height <= b.y || b.y + b.height <= a.y ||
                                         a.x + a.width <= b.x || b.x + b.width <= a.x;
                    if (!isApart && overlap.empty())
                        overlap = fmt::format("{:.2f} s in, at y {:.0f} and {:.0f}", waited, a.y, b.y);
                }
        }
    }

    std::vector<Seen> seen;
    size_t mostAtOnce = 0;
    /// The first moment at which two toasts overlapped.
    std::string overlap;
};

TEST_F(ToastsTest, ToastsShownTogetherStackAndEachStillRisesAThird) {
    StartFromSave();
    for (int tap = 0; tap < 4; ++tap)
        OpenMenuEntry("BossTujian");
    EXPECT_EQ(ui->TakeToasts(), Toasts(4, "对不起，暂未开放"));
    Shot("toasts-together");
    WatchToasts(3.2);
    EXPECT_EQ(overlap, "");
    EXPECT_EQ(mostAtOnce, 4u);
    seen.clear();

    for (int toast = 0; toast < 12; ++toast)
        Util::ShowFloatMsgInQueue(toast % 3 ? "寻找到<color=yellow>技能上限石1个</color>"
                                            : "自动分解[万象星河剑]获得<color=red>12.34亿</color>强化石");
    WatchToasts(1.5);
    Shot("toasts-queued");
    WatchToasts(6);
    EXPECT_EQ(overlap, "");
    EXPECT_GE(mostAtOnce, 6u);
    ASSERT_EQ(seen.size(), 12u);

    // Seen first within a sample of appearing, and last within one of going.
    const double third = std::floor(Util::GetScreenSize().height / 3);
    for (const Seen& toast : seen)
        EXPECT_NEAR(toast.firstY - toast.lastY, third, 8) << toast.firstY << " " << toast.lastY;
}

/// Every toast sits below those that came before it for as long as they are up, and one shown at once comes
/// before those still queued.
TEST_F(ToastsTest, ToastsStackInTheOrderTheyCame) {
    StartFromSave();
    std::vector<std::string> arrivals;
    std::string misordered;
    const auto follow = [&](double seconds) {
        for (double waited = 0; waited < seconds; waited += 0.02) {
            ui->Wait(0.02);
            std::vector<std::pair<size_t, double>> shown; // arrival, y
            for (const Node& toast : FindInScene("UI/FloatArea").Children()) {
                if (!toast.IsShown())
                    continue;
                const std::string text = toast.Find<Label>("Text").GetText("text");
                auto known = std::ranges::find(arrivals, text);
                if (known == arrivals.end())
                    known = arrivals.insert(arrivals.end(), text);
                shown.emplace_back(known - arrivals.begin(), toast.CanvasRect().y);
            }
            std::ranges::sort(shown);
            for (size_t index = 1; index < shown.size(); ++index)
                if (shown[index].second <= shown[index - 1].second && misordered.empty())
                    misordered = fmt::format("{:.2f} s in: {} at {:.0f}, {} at {:.0f}", waited,
                                             arrivals[shown[index - 1].first], shown[index - 1].second,
                                             arrivals[shown[index].first], shown[index].second);
        }
    };

    for (const auto& [width, height] : {std::pair{750, 1334}, {750, 1624}, {380, 676}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        ui->Host().Resize(width, height);
        arrivals.clear();
        misordered.clear();
        for (const char* text : {"第一条", "第二条", "第三条", "第四条"})
            Util::ShowFloatMsg(text);
        follow(0.1);
        EXPECT_EQ(arrivals.size(), 4u);
        ShotAsIs(fmt::format("toasts-in-order-{}", width * height));
        follow(3.2);

        for (const char* text : {"排队一", "排队二", "排队三"})
            Util::ShowFloatMsgInQueue(text);
        Util::ShowFloatMsg("马上显示");
        follow(4);
        EXPECT_EQ(arrivals, (std::vector<std::string>{"第一条", "第二条", "第三条", "第四条", "马上显示",
                                                      "排队一", "排队二", "排队三"}));
        EXPECT_EQ(misordered, "");
    }
}

/// Thirty refusals of a sign-in that is not due yet, as fast as a player taps: every one is read, none on
/// another, and the screen is clear again within ten seconds.
TEST_F(ToastsTest, ThirtyToastsAtOnceAllShowApartAndSoonGo) {
    StartFromSave();
    OpenMenuEntry("Qiandao");
    for (int tap = 0; tap < 30; ++tap)
        ui->Tap("UI/Dialog/QianDaoDialog/Panel/Scroll/Viewport/Content/Day2/Button");
    EXPECT_EQ(ui->TakeToasts(), Toasts(30, "还不能领取这天的签到奖励哦"));
    WatchToasts(1);
    Shot("toasts-thirty");
    WatchToasts(9);
    EXPECT_EQ(overlap, "");
    std::vector<std::string> texts;
    for (const Seen& toast : seen)
        texts.push_back(toast.text);
    EXPECT_EQ(texts, Toasts(30, "还不能领取这天的签到奖励哦"));
    EXPECT_EQ(std::ranges::count_if(FindInScene("UI/FloatArea").Children(),
                                    [](const Node& toast) { return toast.IsShown(); }),
              0);
}

/// Ten toasts queued together appear one every 0.2 s.
TEST_F(ToastsTest, TenQueuedToastsAllShowWithinTwoSeconds) {
    StartFromSave();
    for (int toast = 0; toast < 10; ++toast)
        Util::ShowFloatMsgInQueue(fmt::format("寻找到强化石{}个", 10 + toast));
    WatchToasts(0.1);
    EXPECT_EQ(seen.size(), 0u);
    WatchToasts(1.9);
    EXPECT_EQ(seen.size(), 10u);
    EXPECT_EQ(overlap, "");
}

/// A burst of thousands shows as the latest few, after one toast that counts the others, and is over in
/// seconds.
TEST_F(ToastsTest, ABurstShowsItsLastFewAfterACountOfTheRest) {
    StartFromSave();
    constexpr int Burst = 5000;
    for (int toast = 0; toast < Burst; ++toast)
        Util::ShowFloatMsgInQueue(fmt::format("第{}条", toast));
    Util::ShowFloatMsg("马上显示");
    WatchToasts(1);
    Shot("toasts-burst");
    // As many toasts as fit on the screen rise at once, for three seconds each.
    WatchToasts(14);
    EXPECT_EQ(overlap, "");
    EXPECT_TRUE(std::ranges::none_of(FindInScene("UI/FloatArea").Children(),
                                     [](const Node& toast) { return toast.IsShown(); }));

    std::vector<std::string> texts;
    for (const Seen& toast : seen)
        texts.push_back(toast.text);
    // The toast shown at once waits behind the burst, and pushes out one more.
    constexpr int Kept = static_cast<int>(FloatMsg::MostWaiting);
    std::vector<std::string> expected = {fmt::format("另有{}条消息未显示", Burst + 1 - Kept)};
    for (int toast = Burst - Kept + 1; toast < Burst; ++toast)
        expected.push_back(fmt::format("第{}条", toast));
    expected.push_back("马上显示");
    EXPECT_EQ(texts, expected);
}

} // namespace
