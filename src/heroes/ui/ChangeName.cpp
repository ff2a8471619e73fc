/*
 * Asks for a hero's new name and passes the typed text to HeroActions::Rename.
 */
#include "heroes/ui/ChangeName.h"

#include "heroes/HeroActions.h"
#include "widgets/BaseDialog.h"

namespace {

class ChangeName final : public BaseDialog {
public:
    static constexpr std::string_view Template = "Prefabs/Dialog/ChangeNameDialog";

    explicit ChangeName(int32_t ofHero) : heroID(ofHero) {}

private:
    void Start() override {
        BaseDialog::Start();
        CloseOnClick("Panel/Bottom/Cancel");
        // The text is read at the press, not when the dialog opens. A refused name leaves the
        // dialog open, so the player can correct it and confirm again.
        Find<Button>("Panel/Bottom/Confirm").OnClick([this] {
            if (Util::Report(
                    HeroActions::Rename(heroID, Find<InputField>("Panel/Content/InputField").Text())))
                Close();
        });
    }

    int32_t heroID;
};

} // namespace

void DialogView::OpenChangeNameDialog(int32_t heroID) {
    CreateDialog<ChangeName>(heroID);
}
