#include "platform/ui/Tween.h"
#include "widgets/Gallery.h"
#include "widgets/View.h"

namespace {

using StageTest = GalleryTest;

class Diary final : public View {
public:
    explicit Diary(std::string& record) : lines(record) {}

private:
    void Awake() override { lines += "awake "; }
    void Start() override {
        lines += "start ";
        Observe(Define::NoticeType::HeroSort, [this] { lines += "notice "; });
    }
    void OnShown() override { lines += "shown "; }
    void FixedUpdate(float) override { lines += "step "; }
    void OnHidden() override { lines += "hidden "; }
    void OnDestroy() override { lines += "destroyed "; }

    std::string& lines;
};

TEST_F(StageTest, AComponentLivesAndDiesWithItsItem) {
    std::string lines;
    const Node bar = Find("Bar");
    bar.SetVisible(false);
    const auto reply = Attach<Diary>(bar, lines).Guarded([&] { lines += "reply "; });
    ui->Wait(0.02);
    bar.SetVisible(true);
    ui->Wait(0.04);
    Dispatcher::Instance().BroadEvent(Define::NoticeType::HeroSort);
    reply();
    EXPECT_EQ(std::exchange(lines, ""), "awake start shown step step notice reply ");

    Tween(bar).To("x", 100, 0.02f).OnComplete([&] { lines += "tween "; }).Play();
    bar.Destroy();
    Dispatcher::Instance().BroadEvent(Define::NoticeType::HeroSort);
    ui->Wait(1);
    reply();
    bar.As<Bar>().SetFill(1);
    EXPECT_EQ(lines, "hidden destroyed ");
}

TEST_F(StageTest, AStepThatThrowsIsLoggedAndTheOthersRun) {
    struct Faulty : Component {
        void FixedUpdate(float) override { throw std::runtime_error("boom"); }
    };
    std::string lines;
    Attach<Faulty>(Find("Bar"));
    Attach<Diary>(Find("Bar"), lines);
    ui->Wait(0.04);
    EXPECT_EQ(LogWatch::Take("boom"), 2);
    EXPECT_EQ(lines, "awake start shown step step ");
}

TEST_F(StageTest, TweensRunInSequenceOnScaledTime) {
    const Node bar = Find("Bar");
    Tween(bar).To("width", 200, 1, Tween::Ease::Linear).To("opacity", 0, 1).Play();
    ui->Wait(0.5);
    Machine::Current().timeScale = 0;
    ui->Wait(5);
    EXPECT_NEAR(bar.Width(), 300, 0.01);
    EXPECT_EQ(bar.GetNumber("opacity"), 1);
    Machine::Current().timeScale = 1;
    ui->Wait(1.6);
    EXPECT_EQ(bar.Width(), 200);
    EXPECT_EQ(bar.GetNumber("opacity"), 0);
}

TEST_F(StageTest, WhatATemplateLacksIsALoggedError) {
    Find<Label>("Button/Missing").SetText("x");
    Find("Bar").Instantiate("Prefabs/Missing");
    Find<Label>("Bar").SetText("x");
    Find<Image>("Side").SetSprite("Texture/Missing");
    EXPECT_FALSE(Stage::Current().toolkit.LoadTemplate("Prefabs/Unknown"));
    for (const char* error : {"no child \"Button/Missing\"", "Prefabs/Missing", "no property \"text",
                              "Texture/Missing", "Prefabs/Unknown"})
        EXPECT_GT(LogWatch::Take(error), 0) << error;
}

TEST_F(StageTest, TheCanvasKeepsItsWidthInAnyWindow) {
    int clicks = 0;
    Find<Button>("Danger").OnClick([&] { ++clicks; });
    const struct { int width, height, canvasHeight; } windows[] = {{375, 812, 1624}, {1280, 667, 1334}};
    for (const auto& [width, height, canvasHeight] : windows) {
        ui->Host().Resize(width, height);
        EXPECT_NEAR(Util::GetScreenSize().width, 750, 0.01);
        EXPECT_NEAR(Util::GetScreenSize().height, canvasHeight, 0.01);
        ui->Tap("UI/Danger");
    }
    EXPECT_EQ(clicks, 2);
}

} // namespace
