/*
 * Shows a dialog that edits one sort number. The object is fetched through a callback when the
 * dialog opens and again on submit, and no pointer to it is kept in between.
 */
#include "widgets/ChangeOrderDialog.h"

#include "core/ChangeOrder.h"
#include "core/Text.h"
#include "widgets/BaseDialog.h"

namespace {

class ChangeOrderDialog final : public BaseDialog {
public:
    static constexpr std::string_view Template = "Prefabs/Dialog/ChangeOrderDialog";

    ChangeOrderDialog(std::function<ChangeOrder*()> find, std::function<void()> onChanged)
        : target(std::move(find)), cb(std::move(onChanged)) {}

private:
    void Start() override {
        BaseDialog::Start();
        input = Find<InputField>("Panel/Content/InputField");
        if (const ChangeOrder* numbered = target())
            input.SetText(std::to_string(numbered->GetOrder()));
        Find<Button>("Panel/Content/Submit").OnClick([this] { Submit(); });
    }

    void Submit() {
        if (input.Text().empty())
            return Util::ShowFloatMsg("输入的内容不能为空哦");
        // The object may have gone while the player typed. The dialog then closes without running
        // the callback, as nothing was changed.
        ChangeOrder* numbered = target();
        if (!numbered)
            return Close();
        // Text that does not parse as a 32-bit integer is stored as 0.
        numbered->SetOrder(Text::ParseInt32(input.Text()).value_or(0));
        Util::ShowFloatMsg("修改序号成功");
        CloseAndRun(cb);
    }

    std::function<ChangeOrder*()> target;
    std::function<void()> cb;
    InputField input;
};

} // namespace

void DialogView::OpenChangeOrderDialog(std::function<ChangeOrder*()> target, std::function<void()> cb) {
    CreateDialog<ChangeOrderDialog>(std::move(target), std::move(cb));
}
