/*
 * Fills the top bar and wires the tabs and buttons around it. A gold notice only raises a flag
 * that the next Update turns into text, while a diamond notice rewrites its label at once.
 */
#include "shell/ui/Bars.h"

#include "core/Format.h"
#include "core/Global.h"
#include "core/UserModel.h"
#include "economy/ui/ShenDianDialog.h"
#include "shell/ui/Setting.h"

void TopBarView::Start() {
    moneyValue = Find<Label>("Info/Money/Text");
    ShowDiamonds();
    DialogView::OpenOnClick<Setting>(Find<Button>("Setting"));
    Observe(Define::NoticeType::MoneyChange, [this] { isMoneyStale = true; });
    Observe(Define::NoticeType::DiamondChange, [this] { ShowDiamonds(); });
}

void TopBarView::Update(float) {
    // Reading the flag also clears it, so ten changes between two frames cost one new text.
    if (std::exchange(isMoneyStale, false))
        moneyValue.SetText(Util::ToChinaNumber(Global::userModel->money2));
}

void TopBarView::ShowDiamonds() const {
    Find<Label>("Info/Diamond/Text").SetText(Util::ToChinaNumber(Global::userModel->diamond2.Get()));
}

void BottomMenu::Start() {
    const std::vector<Node> tabs = FindInScene("UI/Layout/TabContent").Children();
    for (const Node& tab : tabs) {
        // The page "BagTab" belongs to the toggle "ShowBagTab". The handler copies the list,
        // because it outlives Start.
        Find<Toggle>("Show" + tab.Name()).OnChosen([tabs, tab] {
            for (const Node& page : tabs)
                page.SetVisible(page == tab);
        });
    }
}

void RightSizeBar::Start() {
    DialogView::OpenOnClick<ShenDianDialog>(Find<Button>("ShenDian"));
}
