/*
 * Fills the dialogs that open from the bag page. Each Start looks up the widgets by their path in
 * the prefab and ties them to the models or to bag actions. The two sort dialogs do not sort: they
 * hold the choice in a member and broadcast it on Submit, and the bag page, which observes those
 * notices, does the sorting. The decompose dialog acts by itself, one quality group per row.
 */
#include "equipment/ui/BagDialogs.h"

#include "core/Format.h"
#include "core/Global.h"
#include "core/Sprites.h"
#include "core/UserModel.h"
#include "equipment/BagModel.h"

using Define::NoticeType;

void SellAllDialog::Start() {
    using enum Define::QualityType;
    // The names are those of the child nodes in the prefab, so the two must change together. The
    // text that the player sees comes from QualityNameToString instead.
    constexpr std::pair<Define::QualityType, std::string_view> Groups[] = {
        {Normal, "Normal"}, {Good, "Good"}, {Excellent, "Excellent"}, {Master, "Master"},
        {Legend, "Legend"}, {Suit, "Suit"}, {ShiShi, "ShiShi"}};

    BaseDialog::Start();
    for (const auto& [quality, name] : Groups) {
        const Node row = Find("Panel/Content").Find(name);
        row.Find<Label>("Name").SetText(Util::QualityColor(quality, Define::QualityNameToString.at(quality)));
        // The spare items are collected once, when the dialog starts, and the row keeps working
        // with that group.
        Offer(row, BagActions::CollectSpare(quality));
    }
}

// Shows what a group would yield and arms its button. After decomposing, it calls itself with an
// empty group of the same quality, so the row no longer offers items that have gone.
void SellAllDialog::Offer(const Node& row, const BagActions::SpareItems& group) {
    row.Find<Label>("SellInfo/Text").SetText(Util::ToChinaNumber(group.stones));
    // The group is captured by copy because Start passes a temporary, which is gone long before
    // the button is tapped.
    const auto decompose = Guarded([this, row, group] {
        Util::Report(BagActions::DecomposeAll(group));
        Offer(row, {.quality = group.quality});
    });
    // Whether to ask first is settled here, when the row is offered, not at the tap.
    row.Find<Button>("Button").OnClick([decompose, isPrecious = group.IsPrecious()] {
        if (isPrecious)
            DialogView::OpenConfirmDialog(
                {.title = "确认", .content = "是否确认全部分解呢?", .onConfirm = decompose});
        else
            decompose();
    });
}

void ResourceDialog::Start() {
    using enum Define::ResourceType;
    constexpr std::pair<Define::ResourceType, std::string_view> Rows[] = {
        {QiangHuaShi, "QiangHuaShi"},
        {ShuaXinQuan, "ShuaXinQuan"},
        {GaiMingKa, "GaiMingKa"},
        {JiNengShangXianShi, "JiNengShangXianShi"},
        {JiNengZhuanHuanShi, "JiNengZhuanHuanShi"}};

    BaseDialog::Start();
    CloseOnClick("Panel/Bottom/Close");
    const Node content = Find("Panel/Content");
    // The amounts are read once, so an open dialog does not follow later changes.
    for (const auto& [resource, name] : Rows)
        content.Find(name).Find<Label>("Text").SetText(
            Util::ToChinaNumber(Global::bagModel->Amount(resource)));
    // This number is kept in the user model rather than in the bag, so it cannot go through the
    // loop above.
    content.Find<Label>("TaiTanShi/Text").SetPlainText(Global::userModel->taiTanShiNum);
}

void OrderEquipWordDialog::Start() {
    using enum Define::WordID;
    constexpr std::pair<Define::WordID, std::string_view> Choices[] = {{HurtUpWord, "FengLi"},
                                                                       {WeaponCritHurtUpWord, "QiangLi"},
                                                                       {WeaponSpeedUpWord, "LingQiao"},
                                                                       {ShenJiang, "ShenJiang"},
                                                                       {JuDu, "JuDu"}};

    BaseDialog::Start();
    for (const auto& [word, name] : Choices) {
        const auto toggle = Find("Panel/Content").Find<Toggle>(name);
        // The state is set before the handler is attached, so marking the default choice does not
        // run the handler.
        toggle.SetOn(word == chooseWordID);
        // The word is copied into the handler because the Choices array ends with this function.
        toggle.OnChosen([this, chosen = word] { chooseWordID = chosen; });
    }
    Find<Button>("Panel/Bottom/Submit").OnClick([this] {
        // The notice carries the choice as a Define::WordID, the type its observer must ask for.
        // Leaving without Submit sends nothing, and the items keep their order.
        Dispatcher::Instance().BroadEvent(NoticeType::SortEquipWord, chooseWordID);
        Close();
    });
}

void OrderEquipSkillDialog::Start() {
    BaseDialog::Start();
    const Node skillContailner = Find<ScrollView>("Panel/Content/SkillList").Content();
    // Unlike the fixed toggles of the word dialog, these are created from a prefab, one for each
    // listed skill and in the list's order.
    for (const Define::SkillID skill : EquipmentHelper::ShiShiSkills) {
        const auto toggle = skillContailner.Instantiate("Prefabs/Equip/EquipSkillFilterToggle").As<Toggle>();
        toggle.Find<Image>("Image").SetSprite(Util::SkillIconPath(static_cast<int32_t>(skill)));
        toggle.Find<Label>("Label").SetText(Define::SkillName(skill));
        toggle.SetOn(skill == chooseSkillID);
        toggle.OnChosen([this, skill] { chooseSkillID = skill; });
    }
    Find<Button>("Panel/Bottom/Submit").OnClick([this] {
        Dispatcher::Instance().BroadEvent(NoticeType::SortEquipSkill, chooseSkillID);
        Close();
    });
}
