/*
 * Runs the dialog that refines one item, by a button or on a timer. Confirm and the timer both go
 * through JingLian, which holds back when the guard finds a word worth asking about; doJingLian
 * does the work without asking. The `refining` member keeps the serial, the locks and the price,
 * and the rows are redrawn after a success. A refinement that fails ends an automatic run.
 */
#include "equipment/ui/JingLianDialog.h"

#include "equipment/ItemActions.h"
#include "platform/Markup.h"

#include <fmt/core.h>

namespace {

using Define::WordQualify;

void WarnOfRareWord(std::function<void()> refineAnyway) {
    DialogView::OpenDoubleClickConfirmDialog(
        std::move(refineAnyway), "当前装备有稀有词条，是否确定要精炼？\n 请<color=red>双击</color>确认操作");
}

} // namespace

void JingLianDialog::Start() {
    BaseDialog::Start();
    Find<Button>("Panel/Bottom/Confirm").OnClick([this] {
        if (Util::Report(refining.CanJingLian()))
            JingLian();
    });
    Find<Button>("Panel/Bottom/Auto").OnClick([this] { OnAuto(); });
    OfferGuardGrades();
    CalculateCost();
    ReflushData();
}

void JingLianDialog::FixedUpdate(float deltaTime) {
    // The interval is not advanced while automatic mode is off.
    if (isAutoJingLian && aotuJingLianTime.Reaches(deltaTime))
        JingLian();
}

void JingLianDialog::OnHidden() {
    Dispatcher::Instance().BroadEvent(Define::NoticeType::ItemInfoReflush);
}

void JingLianDialog::OfferGuardGrades() {
    using WordSetting::Colored;
    const auto grades = Find<Dropdown>("Panel/Content/Setting/QualifySetting/Dropdown");
    grades.SetOptions({Markup::Color("white", "普通"), Colored(WordQualify::Green, "绿色"),
                       Colored(WordQualify::Blue, "蓝色"), Colored(WordQualify::Yellow, "黄色"),
                       Colored(WordQualify::Orange, "橘色"), Colored(WordQualify::Red, "红色")});
    // Index and grade differ by one: the choice at index 2 is WordQualify{3}. The options must
    // therefore stay in the order of the enum.
    grades.SetValue(static_cast<int>(noticeLevel) - 1);
    grades.OnChange([this](int index) { noticeLevel = WordQualify{index + 1}; });
}

void JingLianDialog::ReflushData() {
    // Looked up anew by serial, as the item may have gone since the last redraw; the dialog then
    // closes.
    const Equipment* equip = ItemActions::Find(refining.serial);
    if (!equip)
        return Close();
    const Node rows = Find<ScrollView>("Panel/Content/Lock").Content();
    rows.CleanAllChild();
    for (const EquipmentWord& word : equip->words2) {
        const Define::WordID id = word->GetId();
        if (!Refining::CanLock(id))
            continue;
        const Node row = rows.Instantiate("Prefabs/JingLianPropItem");
        row.Find<Label>("PropItem").SetText(WordSetting::Colored(word->Level(), word->Name()));
        row.Find<Label>("PropItem/Value")
            .SetText(WordSetting::Colored(word->Level(), fmt::format("{}%", word->PropNum())));
        const auto lock = row.Find<Toggle>("LockToggle");
        lock.SetOn(refining.IsLocked(id));
        lock.OnChange([this, id](bool isOn) {
            refining.SetLocked(id, isOn);
            CalculateCost();
        });
    }
}

void JingLianDialog::CalculateCost() const {
    Find<Label>("Panel/Content/Cost/Value").SetText(std::to_string(refining.GetCost()));
}

// A word that the guard catches stops an automatic run without asking, while a single refinement
// asks and goes on only after the confirmation.
void JingLianDialog::JingLian() {
    if (!refining.IsNotice(noticeLevel))
        doJingLian();
    else if (isAutoJingLian)
        StopAutoJingLian();
    else
        WarnOfRareWord(Guarded([this] { doJingLian(); }));
}

void JingLianDialog::doJingLian() {
    if (Util::Report(refining.JingLian()))
        ReflushData();
    else
        StopAutoJingLian();
}

void JingLianDialog::OnAuto() {
    // Stopping throws nothing away, so it never asks.
    if (isAutoJingLian || !refining.IsNotice(WordQualify::Yellow))
        return SetAuto(!isAutoJingLian);
    WarnOfRareWord(Guarded([this] {
        // Automatic mode goes on first, because a failed doJingLian turns it off again. The direct
        // call gets past the word just confirmed, where JingLian could stop the run at once.
        SetAuto(true);
        doJingLian();
    }));
}

void JingLianDialog::SetAuto(bool isOn) {
    isAutoJingLian = isOn;
    Find<Button>("Panel/Bottom/Auto").SetText(isOn ? "停止精炼" : "自动精炼");
}
