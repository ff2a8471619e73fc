#include "platform/Markup.h"
#include "platform/ui/RecyclingList.h"
#include "widgets/Buttons.h"
#include "widgets/Gallery.h"

namespace {

using ControlsTest = GalleryTest;

TEST_F(ControlsTest, OnlyColourIsMarkupAndANameIsNotEvenThat) {
    const auto label = Find<Label>("Label");
    label.SetText("<color=red>红 </color><img src=\"missing.png\">&amp;\n<b>粗</b>");
    ui->Wait(0);
    EXPECT_EQ(ui->Text("UI/Label"), "红 <img src=\"missing.png\">&amp;\n<b>粗</b>");

    const std::string name = "</color><color=red>甲";
    label.SetText(Markup::Color("lime", Markup::Plain(name)));
    EXPECT_EQ(ui->Text("UI/Label"), name);
    label.SetPlainText(name + "<img src=\"missing.png\">");
    EXPECT_EQ(ui->Text("UI/Label"), name + "<img src=\"missing.png\">");
}

TEST_F(ControlsTest, ASwitchedOffButtonSwallowsItsTapAndAThrowingHandlerIsLogged) {
    Find<Button>("Disabled").OnClick([] { FAIL() << "a disabled button was clicked"; });
    ui->Tap("UI/Disabled");
    Find<Button>("Button").OnClick([] { throw std::runtime_error("boom"); });
    ui->Tap("UI/Button");
    EXPECT_EQ(LogWatch::Take("boom"), 1);
}

TEST_F(ControlsTest, AGroupHasOneToggleOnAndReportsOffBeforeOn) {
    std::string events;
    for (const std::string name : {"First", "Second", "Third"})
        Find<Toggle>(name).OnChange([&, name](bool isOn) { events += name + (isOn ? "+" : "-"); });
    ui->Tap("UI/Second");
    ui->Tap("UI/Second");
    Find<Toggle>("Third").SetOn(true);
    EXPECT_EQ(events, "First-Second+");
    EXPECT_FALSE(Find<Toggle>("Second").IsOn());
}

TEST_F(ControlsTest, OnlyDropdownExReportsTheSameChoiceAgain) {
    std::vector<int> changes, choices;
    Find<Dropdown>("Dropdown").OnChange([&](int index) { changes.push_back(index); });
    Find<DropdownEx>("Dropdown").OnChange([&](int index) { choices.push_back(index); });
    ui->Choose("UI/Dropdown", 2);
    ui->Choose("UI/Dropdown", 2);
    EXPECT_EQ(changes, std::vector{2});
    EXPECT_EQ(choices, (std::vector{2, 2}));
    EXPECT_EQ(ui->Text("UI/Dropdown"), "攻击");

    ui->Tap("UI/Dropdown");
    EXPECT_THROW(ui->Tap("UI/Button"), std::runtime_error);
    Shot("controls");
}

TEST_F(ControlsTest, FieldsAndSlidersTakeRealInput) {
    std::string ended;
    Find<InputField>("Name").OnEndEdit([&](const std::string& text) { ended = text; });
    ui->Type("UI/Name", "旧名字");
    ui->Type("UI/Name", "王 晓桐");
    EXPECT_EQ(ended, "王 晓桐");

    ui->Type("UI/Password", "secret");
    EXPECT_EQ(Find<InputField>("Password").Text(), "secret");
    EXPECT_EQ(ui->Text("UI/Password").find("secret"), std::string::npos);
    ui->Type("UI/Number", "-1a2.345");
    EXPECT_EQ(ui->Text("UI/Number"), "123");

    float moved = 0;
    Find<Slider>("Slider").OnChange([&](float value) { moved = value; });
    ui->Slide("UI/Slider", 0.25);
    EXPECT_FLOAT_EQ(moved, 12.5f);
}

TEST_F(ControlsTest, ADoublePressIsTwoWithinAFifthOfASecond) {
    int doubles = 0;
    Attach<DoubleClickButton>(Find("Button")).onDouble = [&] { ++doubles; };
    const std::pair<double, int> gapsAndTotals[] = {{0, 0}, {0.26, 0}, {0.14, 1}, {0.14, 2}, {0.2, 2}};
    for (const auto& [gap, total] : gapsAndTotals) {
        ui->Wait(gap);
        ui->Tap("UI/Button");
        EXPECT_EQ(doubles, total) << gap;
    }
    EXPECT_EQ(ui->Host().Played().effects.size(), 5u);
}

TEST_F(ControlsTest, AHeldButtonRepeatsAndClicksOnRelease) {
    int clicks = 0, repeats = 0;
    auto& button = Attach<LongPressButton>(Find("Button"));
    button.onClick = [&] { ++clicks; };
    button.onLongPress = [&] { ++repeats; };
    ui->Hold("UI/Button", 0.06);
    EXPECT_EQ(repeats, 0);
    ui->Hold("UI/Button", 1);
    ui->Wait(1);
    EXPECT_NEAR(repeats, 8, 1);
    EXPECT_EQ(clicks, 2);
}

TEST_F(ControlsTest, SwitchPanelsShowsExactlyOneOfTwo) {
    Attach<SwitchPanels>(Find("Check"), Find("Slider"), Find("Bar"));
    for (const bool isOn : {false, true, false}) {
        EXPECT_EQ(ui->IsShown("UI/Slider"), isOn);
        EXPECT_EQ(ui->IsShown("UI/Bar"), !isOn);
        ui->Tap("UI/Check");
    }
}

struct Cell : Component {
    static constexpr std::string_view Template = "Controls/Button";
};

TEST_F(ControlsTest, ALongListMakesOnlyTheCellsInView) {
    auto& list = Attach<RecyclingList<Cell>>(
        Find("List"), [](Cell& cell, int index) { cell.Root().As<Button>().SetText(std::to_string(index)); });
    list.ReloadData(10'000);
    ui->Slide("UI/List", 1);
    EXPECT_EQ(ui->Text("UI/List/Viewport/Content/Cell_9999"), "9999");
    EXPECT_FALSE(ui->IsShown("UI/List/Viewport/Content/Cell_0"));
    EXPECT_LE(Find<ScrollView>("List").Content().Children().size(), 21u);

    list.ReloadData(2);
    EXPECT_EQ(ui->Text("UI/List/Viewport/Content/Cell_1"), "1");
    EXPECT_FALSE(ui->IsShown("UI/List/Viewport/Content/Cell_2"));
}

} // namespace
