/*
 * Shows one item with its actions, and beside it the item that the chosen hero wears in the same
 * slot. The dialog holds serials and looks the items up again whenever it draws or acts, so it
 * notices when its item has gone: buttons then do nothing and a redraw closes it. Actions change
 * the item through ItemActions, and the notices that follow bring the dialog back to Reflush.
 * Putting an item on or taking it off is requested by notice, and the hero panel answers. The two
 * functions at the end open and close the dialog for the rest of the program.
 */
#include "equipment/ui/ItemInfoDialog.h"

#include "core/Format.h"
#include "core/Global.h"
#include "core/UserModel.h"
#include "equipment/BagModel.h"
#include "equipment/ItemActions.h"
#include "equipment/ui/HeroEquipView.h"
#include "equipment/ui/ItemPanel.h"
#include "equipment/ui/JingLianDialog.h"
#include "heroes/Hero.h"
#include "platform/Markup.h"
#include "widgets/BaseDialog.h"
#include "widgets/ChangeOrderDialog.h"
#include "widgets/Tutorial.h"

namespace {

using Define::ItemInfoEntryType;
using Define::NoticeType;

/// It remembers its item by serial, not by the cell that opened it, which its list may reuse at any time.
class ItemInfoDialog final : public BaseDialog {
public:
    static constexpr std::string_view Template = "Prefabs/Dialog/ItemInfoDialog";

    ItemInfoDialog(ItemSerial item, ItemInfoEntryType type) : serial(item), entryType(type) {}

private:
    void Start() override;
    void ChooseCompareItem();
    void Reflush();

    void Renumber() const;
    void RequestMove() const;
    void AskToDecompose();
    void AskToSmelt();

    /// Sets what a button of the main panel does. It does nothing once the item has gone.
    void Bind(std::string_view path, std::function<void()> action) const;

    const ItemSerial serial;
    const ItemInfoEntryType entryType;
    // Empty when there is nothing to compare with. It is chosen once, in Start, and a change of
    // the worn item does not alter it.
    std::optional<ItemSerial> compareSerial;
    ItemPanel main;
};

void ItemInfoDialog::Start() {
    BaseDialog::Start();
    // Bind and Reflush work on this panel, so it has to be found before either is called.
    main = Find<ItemPanel>("Panel/Main");
    CloseOnClick("Panel/Main/Top/Close");
    Bind("BaseInfo/Content/Buttons/Enhance", [this] { Util::Report(ItemActions::Enhance(serial)); });
    Bind("Top/Lock", [this] { Util::Report(ItemActions::ToggleLock(serial)); });
    Bind("Top/Order", [this] { Renumber(); });
    Bind("Bottom/Equip", [this] { RequestMove(); });
    Bind("Bottom/Sell", [this] { AskToDecompose(); });
    Bind("Bottom/RongLian", [this] { AskToSmelt(); });
    Bind("Bottom/JingLian", [this] { DialogView::CreateDialog<JingLianDialog>(serial); });

    // These two buttons depend on whether their feature is open at this moment; it is not checked
    // again while the dialog stays open.
    main.Find("Bottom/RongLian").SetVisible(ItemActions::IsRongLianOpen());
    main.Find("Bottom/JingLian").SetVisible(ItemActions::IsJingLianOpen());
    // From the hero info page an item can be neither locked nor decomposed here.
    for (const std::string_view path : {"Top/Lock", "Bottom/Sell"})
        main.Find(path).SetVisible(entryType != ItemInfoEntryType::HeroInfo);

    for (const NoticeType change :
         {NoticeType::ItemInfoReflush, NoticeType::EnhanceItem, NoticeType::ReflushEquipInBag})
        Observe(change, [this] { Reflush(); });
    // The comparison has to be chosen before the first Reflush, which hands it to the main panel.
    ChooseCompareItem();
    Reflush();
    Tutorial::Done(Define::GuideStep::ChooseEquip);
}

void ItemInfoDialog::Bind(std::string_view path, std::function<void()> action) const {
    // Because the item is looked up before the action runs, actions such as RequestMove and
    // AskToDecompose may dereference Find without a check of their own.
    main.Find<Button>(path).OnClick([item = serial, action = std::move(action)] {
        if (ItemActions::Find(item))
            action();
    });
}

void ItemInfoDialog::ChooseCompareItem() {
    const Equipment* equip = ItemActions::Find(serial);
    const HeroEquipView* heroPanel = FindComponent<HeroEquipView>();
    // A comparison makes sense for an item opened from the bag while a hero panel exists to tell
    // who would wear it. Otherwise compareSerial stays empty and the compare panel is left
    // untouched.
    if (entryType != ItemInfoEntryType::Package || !equip || !heroPanel)
        return;
    const auto& worn = heroPanel->hero().equipments;
    // Worn items are keyed by type, so this finds the one that the new item would replace. An
    // empty slot gives no comparison.
    if (const auto slot = worn.find(equip->type); slot != worn.end()) {
        compareSerial = slot->second.serial;
        const auto panel = Find<ItemPanel>("Panel/Compare");
        panel.Fill(slot->second, nullptr);
        panel.SetVisible(true);
    }
}

void ItemInfoDialog::Reflush() {
    const Equipment* equip = ItemActions::Find(serial);
    // A notice may arrive after the item has gone, and the dialog then has nothing left to show.
    if (!equip)
        return Close();
    // A compared item that no longer exists yields null, which Fill also gets when there was no
    // comparison to begin with.
    main.Fill(*equip, compareSerial ? ItemActions::Find(*compareSerial) : nullptr);
    // The text reads as cost / amount held.
    main.Find<Label>("BaseInfo/Content/Buttons/Enhance/Cost/Text")
        .SetText(
            fmt::format("{} / {}", Util::ToChinaNumber(ItemActions::NextEnhanceCost(*equip)),
                        Util::ToChinaNumber(Global::bagModel->Amount(Define::ResourceType::QiangHuaShi))));
    main.Find<Button>("Bottom/Equip").SetText(ItemActions::IsWorn(serial) ? "卸下" : "装备");
    // The picture shows what a tap will do.
    main.Find<Image>("Top/Lock/Image")
        .SetSprite(equip->isLock ? "Texture/Common/unlock" : "Texture/Common/lock_red");
}

void ItemInfoDialog::Renumber() const {
    // Both callbacks look the item up by serial each time instead of keeping a pointer, which
    // could dangle if the item were moved or removed while the order dialog is open.
    const auto findItem = [item = serial] { return ItemActions::Find(item); };
    DialogView::OpenChangeOrderDialog(
        findItem, [findItem] { ItemActions::AnnounceChange(*findItem(), NoticeType::ReflushEquipInBag); });
}

// Whoever shows the hero makes the move, and closes this dialog.
void ItemInfoDialog::RequestMove() const {
    const NoticeType request =
        ItemActions::IsWorn(serial) ? NoticeType::RequestUnEquipItem : NoticeType::RequestEquipItem;
    // The notice carries a copy of the item, so what observers read does not change or vanish
    // while the move shifts the stored one. The type must stay Equipment, as the hero panel asks
    // for it by that type.
    Dispatcher::Instance().BroadEvent(request, Equipment(*ItemActions::Find(serial)));
}

// An item that was not enhanced is decomposed at once; from level 1 on, the player is first told
// how many stones come back. The check at the top spares the player a question about an item that
// would be refused anyway, and Decompose still reports its own outcome.
void ItemInfoDialog::AskToDecompose() {
    if (!Util::Report(ItemActions::CanDecompose(serial)))
        return;
    const auto decompose = Guarded([this] {
        // The dialog closes on success alone; after a refusal it stays open with the item still in
        // it.
        if (Util::Report(ItemActions::Decompose(serial)))
            Close();
    });
    const Equipment& equip = *ItemActions::Find(serial);
    if (equip.enhanceLevel <= 0)
        return decompose();
    DialogView::OpenConfirmDialog(
        {.title = "确认分解",
         .content = fmt::format("分解{}将获得强化石{}", Markup::PlainName(equip.name),
                                Util::ToChinaNumber(Util::QueryRecycle(equip))),
         .onConfirm = decompose});
}

void ItemInfoDialog::AskToSmelt() {
    // The action captures the serial and not the dialog, so it does not need the dialog to be open
    // when the player confirms.
    const auto smelt = [item = serial] { Util::Report(ItemActions::RongLian(item)); };
    // The profile flag decides whether the cost is shown first. When it is off, the smelting
    // starts straight from the tap.
    if (!Global::userModel->isShowRongLianXiaoFei)
        return smelt();
    DialogView::OpenConfirmDialog(
        {.title = "确认操作",
         .content =
             fmt::format("熔炼会重置装备属性(不包括词条),是否继续?\n本次熔炼将花费<color=red>{}</color>钻石",
                         ItemActions::RongLianCost),
         .onConfirm = smelt});
}

} // namespace

void DialogView::OpenItemInfoDialog(ItemSerial serial, ItemInfoEntryType entryType) {
    CreateDialog<ItemInfoDialog>(serial, entryType);
}

void DialogView::CloseItemInfoDialog() {
    // With no such dialog open this does nothing, so the hero panel can call it after each
    // successful move, wherever the request came from.
    if (ItemInfoDialog* dialog = FindComponent<ItemInfoDialog>())
        dialog->Close();
}
