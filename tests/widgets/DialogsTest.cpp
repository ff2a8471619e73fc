#include "core/ChangeOrder.h"
#include "widgets/ChangeOrderDialog.h"
#include "widgets/DialogView.h"
#include "widgets/Gallery.h"

namespace {

using DialogsTest = GalleryTest;

TEST_F(DialogsTest, ConfirmationsStackAndEachRunsOnlyItsOwnAction) {
    std::string ran;
    Util::OpenConfirmDialog({.title = "背包升级",
                             .content = "是否花费<color=red>1000</color>钻石扩充背包10个栏位",
                             .onConfirm = [&] { ran += "a"; }});
    ui->Wait(0);
    Shot("confirm");
    Util::OpenConfirmDialog({.title = "通知", .onConfirm = [&] { ran += "b"; }, .isNotify = true});
    ui->Wait(0);
    EXPECT_THROW(ui->Tap("UI/Dialog/ConfirmDialog#0/Panel/Bottom/Confirm"), std::runtime_error);
    EXPECT_FALSE(ui->IsShown("UI/Dialog/ConfirmDialog#1/Panel/Bottom/Cancel"));

    ui->Tap("UI/Dialog/ConfirmDialog#1/Mask");
    ui->Tap("UI/Dialog/ConfirmDialog#1/Panel/Bottom/Confirm");
    ui->Tap("UI/Dialog/ConfirmDialog/Panel/Bottom/Cancel");
    EXPECT_EQ(ran, "b");
    EXPECT_TRUE(Find("Dialog").Children().empty());
}

TEST_F(DialogsTest, TheTypedCodeAndTheDoublePressGuardTheirActions) {
    int runs = 0;
    DialogView::OpenInputConfirmDialog([&] { ++runs; });
    ui->Wait(0);
    const std::string panel = "UI/Dialog/InputConfirmDialog/Panel/";
    const std::string question = ui->Text(panel + "Content/Text");
    ui->Type(panel + "Content/Input", "999");
    Shot("input-confirm");
    ui->Tap(panel + "Bottom/Confirm");
    EXPECT_EQ(ui->TakeToasts(), Toasts{"输入码不正确"});
    ui->Type(panel + "Content/Input", question.substr(question.find_first_of("123456789"), 4));
    ui->Tap(panel + "Bottom/Confirm");
    EXPECT_EQ(runs, 1);

    DialogView::OpenDoubleClickConfirmDialog([&] { ++runs; }, "确定吗");
    ui->Wait(0);
    ui->Tap("UI/Dialog/DoubleClickConfirmDialog/Panel/Bottom/Confirm");
    EXPECT_EQ(runs, 1);
    ui->Tap("UI/Dialog/DoubleClickConfirmDialog/Panel/Bottom/Confirm");
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(Find("Dialog").Children().empty());
}

struct Numbered final : ChangeOrder {
    void SetOrder(int32_t number) override { order = number; }
    int32_t GetOrder() const override { return order; }
    int32_t order = 7;
};

TEST_F(DialogsTest, TheSortNumberTakesAnyTextButAnEmptyOne) {
    const std::string dialog = "UI/Dialog/ChangeOrderDialog/";
    Global::UseProfile({});
    Numbered numbered;
    const auto submit = [&](const std::string& text) {
        DialogView::OpenChangeOrderDialog([&] { return &numbered; }, {});
        ui->Wait(0);
        EXPECT_EQ(ui->Text(dialog + "Panel/Content/InputField"), std::to_string(numbered.order));
        ui->Type(dialog + "Panel/Content/InputField", text);
        ui->Tap(dialog + "Panel/Content/Submit");
        return numbered.order;
    };
    EXPECT_EQ(submit("-3"), -3);
    EXPECT_EQ(submit("99999999999"), 0);
    EXPECT_EQ(submit("12"), 12);
    EXPECT_EQ(submit(""), 12);
    EXPECT_EQ(ui->TakeToasts().back(), "输入的内容不能为空哦");
    Shot("change-order");

    EXPECT_NEAR(Find("Dialog/ChangeOrderDialog/Panel").GetNumber("scale"), 0.9, 1e-6);
    ui->Tap(dialog + "Mask");
    EXPECT_FALSE(ui->IsShown(dialog));
}

TEST_F(DialogsTest, QueuedToastsComeFiveASecondAndLastThree) {
    const auto shown = [] { return Find("FloatArea").Children().size(); };
    for (int toast = 0; toast < 10; ++toast)
        Util::ShowFloatMsgInQueue("寻找到<color=yellow>技能上限石1个</color>");
    EXPECT_EQ(shown(), 0u);
    ui->Wait(1.1);
    EXPECT_EQ(shown(), 5u);
    Shot("toasts");
    ui->Wait(1.1);
    EXPECT_EQ(shown(), 10u);
    ui->Wait(3.1);
    EXPECT_EQ(shown(), 0u);
}

} // namespace
