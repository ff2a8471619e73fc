/*
 * Builds the three stock confirmations, which differ in how hard it is to agree by accident: one
 * press, a typed code, or a double press. Each runs the base Start first, then fills in its texts
 * and binds its buttons. Agreeing goes through CloseAndRun, so the dialog is closed before the
 * caller's action starts, and that action may open a dialog of its own.
 */
#include "widgets/DialogView.h"

#include "core/Random.h"
#include "widgets/BaseDialog.h"
#include "widgets/Buttons.h"

#include <fmt/core.h>

#include <algorithm>

namespace {

class ConfirmDialog final : public BaseDialog {
public:
    static constexpr std::string_view Template = "Prefabs/Dialog/ConfirmDialog";

    // Set here because the base Start reads it when it binds the mask. A stray press beside the
    // panel thus does not count as an answer.
    explicit ConfirmDialog(Confirmation asked) : confirmation(std::move(asked)) { isClickMaskClose = false; }

private:
    void Start() override {
        BaseDialog::Start();
        Find<Label>("Panel/Top/Title").SetText(confirmation.title);
        Find<Label>("Panel/Content/Text").SetText(confirmation.content);
        // A mere notice has nothing to cancel, so Confirm and the close button at the top remain.
        Find("Panel/Bottom/Cancel").SetVisible(!confirmation.isNotify);
        CloseOnClick("Panel/Bottom/Cancel");

        const auto confirm = Find<Button>("Panel/Bottom/Confirm");
        confirm.SetText(confirmation.confirmText);
        confirm.OnClick([this] { CloseAndRun(confirmation.onConfirm); });
    }

    Confirmation confirmation;
};

class InputConfirmDialog final : public BaseDialog {
public:
    static constexpr std::string_view Template = "Prefabs/Dialog/InputConfirmDialog";

    explicit InputConfirmDialog(std::function<void()> action) : cb(std::move(action)) {}

private:
    void Start() override {
        BaseDialog::Start();
        // Always four digits, and kept as text because the input is compared as text: for 1234, an
        // entry of 01234 is wrong. A wrong entry leaves the dialog open with the same code.
        randCode = std::to_string(Util::RandomRange(1000, 9999));
        Find<Label>("Panel/Content/Text")
            .SetText(fmt::format("为了防止误操作, 请输入<color=red>{}</color>进行确认操作", randCode));
        CloseOnClick("Panel/Bottom/Cancel");
        Find<Button>("Panel/Bottom/Confirm").OnClick([this] {
            if (Find<InputField>("Panel/Content/Input").Text() == randCode)
                CloseAndRun(cb);
            else
                Util::ShowFloatMsg("输入码不正确");
        });
    }

    std::function<void()> cb;
    std::string randCode;
};

class DoubleClickConfirmDialog final : public BaseDialog {
public:
    static constexpr std::string_view Template = "Prefabs/Dialog/DoubleClickConfirmDialog";

    DoubleClickConfirmDialog(std::function<void()> action, std::string question)
        : cb(std::move(action)), content(std::move(question)) {}

private:
    void Start() override {
        BaseDialog::Start();
        Find<Label>("Panel/Content/Text").SetText(content);
        CloseOnClick("Panel/Bottom/Cancel");
        // The button gets no click handler, so a single press does nothing here.
        Attach<DoubleClickButton>(Find("Panel/Bottom/Confirm")).onDouble = [this] { CloseAndRun(cb); };
    }

    std::function<void()> cb;
    std::string content;
};

} // namespace

namespace DialogView {

Node dialogContailner() {
    // Looked up on every call, so the result belongs to the present scene.
    return FindInScene("UI/Dialog");
}

bool IsAnyOpen() {
    return std::ranges::any_of(dialogContailner().Children(), &Node::IsShown);
}

void OpenConfirmDialog(Confirmation confirmation) {
    CreateDialog<ConfirmDialog>(std::move(confirmation));
}

void OpenInputConfirmDialog(std::function<void()> cb) {
    CreateDialog<InputConfirmDialog>(std::move(cb));
}

void OpenDoubleClickConfirmDialog(std::function<void()> cb, std::string content) {
    CreateDialog<DoubleClickConfirmDialog>(std::move(cb), std::move(content));
}

} // namespace DialogView
