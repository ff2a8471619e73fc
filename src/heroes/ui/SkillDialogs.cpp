/*
 * Holds the three skill dialogs: one works on a single skill slot, one changes a slot's order
 * number, and one converts a skill across the party. The rules and costs lie in SkillActions; the
 * dialogs pass on the player's choice, report the outcome and redraw or close on success. Skill
 * choices start out unset and are passed on as they are, so SkillActions also receives the case
 * where nothing was picked.
 */
#include "heroes/ui/SkillDialogs.h"

#include "core/Global.h"
#include "core/Sprites.h"
#include "equipment/BagModel.h"
#include "heroes/HeroModel.h"
#include "heroes/ISkill.h"
#include "widgets/BaseDialog.h"

#include <fmt/core.h>

namespace {

using Define::ResourceType;
using Define::SkillID;
using SkillActions::Choice;

// Returns the toggle rather than the row, so that each dialog can attach its own reaction to the
// choice.
Toggle AddSkillChoice(const Node& list, SkillID skill) {
    const Node row = list.Instantiate("Prefabs/Skill/ChangeSkillItem");
    row.Find<Label>("Name").SetText(Define::SkillName(skill));
    row.Find<Image>("Toggle/Background").SetSprite(Util::SkillIconPath(static_cast<int32_t>(skill)));
    return row.Find<Toggle>("Toggle");
}

class SkillOperateDialog final : public BaseDialog {
public:
    static constexpr std::string_view Template = "Prefabs/Dialog/SkillOperateDialog";

    explicit SkillOperateDialog(SkillSlot slot) : skillModel(slot) {}

private:
    void Start() override {
        BaseDialog::Start();
        // An empty slot closes the dialog before any button is wired, because Reflush reads the
        // slot's skill without a check.
        if (!skillModel.Find())
            return Close();
        Find<Button>("Panel/Content/UP/Right/Button").OnClick([this] {
            Apply(SkillActions::RaiseCap(skillModel));
        });
        Find<Button>("Panel/Content/ChangeSkillBtn").OnClick([this] {
            Apply(SkillActions::Convert(skillModel, curChooseSkillID));
        });
        const Node list = Find<ScrollView>("Panel/Content/SkillList").Content();
        for (const auto& [skill, name] : Define::SkillNames) {
            // Skills the hero already has are not offered as a target. The handler copies the
            // skill into chosen, as it runs long after the loop step has ended.
            if (!Owner().GetSkill(skill))
                AddSkillChoice(list, skill).OnChosen([this, chosen = skill] { curChooseSkillID = chosen; });
        }
        Reflush();
    }

    // The notices go out once when the dialog is hidden, however many changes were made, and not
    // at all if none succeeded.
    void OnHidden() override {
        if (!isChange)
            return;
        Dispatcher::Instance().BroadEvent(Define::NoticeType::ReflushFightView);
        Dispatcher::Instance().BroadEvent(Define::NoticeType::FlushSkill);
    }

    const Hero& Owner() const { return *Global::heroModel->GetHero(skillModel.heroID); }

    // Both buttons end here. A refused outcome is reported and changes neither the flag nor the
    // display.
    void Apply(const Outcome& outcome) {
        if (!Util::Report(outcome))
            return;
        isChange = true;
        Reflush();
    }

    void Reflush() const {
        const BagModel& bag = *Global::bagModel;
        Find<Label>("Panel/Content/UP/Right/Button/Desc")
            .SetText(fmt::format("技能上限石: {}", bag.Amount(ResourceType::JiNengShangXianShi)));
        Find<Label>("Panel/Content/ChangeSkillBtn/Num")
            .SetText(fmt::format("技能转换石: {}", bag.Amount(ResourceType::JiNengZhuanHuanShi)));

        // Looked up again at each redraw, since a raise or a conversion has just altered what the
        // slot holds.
        const SkillModelItem& skill = *skillModel.Find();
        const Node info = Find("Panel/Content/UP/Left/SkillInfo");
        info.Find<Image>("Image").SetSprite(Util::SkillIconPath(skill.id));
        // The lines are the name, the level against the present cap, and the limit the cap can
        // reach. Level 3, cap 10 and limit 20 give "3/10" and then "最大上限20".
        info.Find<Label>("Text").SetText(fmt::format("{}\n{}/{}\n最大上限{}", Util::GetSkillName(skill.id),
                                                     skill.level, skill.maxLevel,
                                                     SkillActions::CapLimit(Owner())));
    }

    SkillSlot skillModel;
    Choice curChooseSkillID;
    bool isChange = false;
};

// Derives from View and not BaseDialog, so it wires its own close button and ends by destroying
// its root.
class ChangeSkillOrderDialog final : public View {
public:
    static constexpr std::string_view Template = "Prefabs/Dialog/ChangeSkillOrderDialog";

    explicit ChangeSkillOrderDialog(SkillSlot slot) : model(slot) {}

private:
    void Start() override {
        const auto input = Find<InputField>("Panel/Content/InputField");
        if (const SkillModelItem* skill = model.Find())
            input.SetText(std::to_string(skill->order));
        Find<Button>("Panel/Content/Submit").OnClick([this, input] {
            // The raw text is handed over for Renumber to judge. After a refusal the dialog stays
            // open with the input kept, so the player can correct it.
            if (Util::Report(SkillActions::Renumber(model, input.Text())))
                Close();
        });
        Find<Button>("Panel/Top/Close").OnClick([this] { Close(); });
    }

    void Close() const { Root().Destroy(); }

    SkillSlot model;
};

class PiLiangJiNengDialog final : public BaseDialog {
public:
    static constexpr std::string_view Template = "Prefabs/Dialog/PiLiangJiNengDialog";

private:
    void Start() override {
        BaseDialog::Start();
        ShowSkills(Find("Panel/Content/From/List/Content"), fromID);
        ShowSkills(Find("Panel/Content/To/List/Content"), toID);
        Find<Button>("Panel/Bottom/Confirm").OnClick([this] { AskToConvert(); });
        ReflushCost();
    }

    // Fills one of the two lists. The handlers write through a reference to choice, so it must be
    // a member that lives as long as the dialog, as fromID and toID do.
    void ShowSkills(const Node& list, Choice& choice) {
        for (const auto& [skill, name] : Define::SkillNames) {
            AddSkillChoice(list, skill).OnChosen([this, &choice, chosen = skill] {
                choice = chosen;
                ReflushCost();
            });
        }
    }

    void ReflushCost() const {
        // The cost depends on both skills, so until both are chosen the label asks for a choice
        // instead.
        Find<Label>("Panel/Content/Info/Text")
            .SetText(fromID && toID
                         ? fmt::format("需要花费{}个转换石", SkillActions::FromSkillCount(*fromID, *toID))
                         : "请选择技能");
    }

    void AskToConvert() {
        // Checked before asking, because the question below dereferences both choices and must not
        // be built while one is unset.
        if (!Util::Report(SkillActions::CanConvertAll(fromID, toID)))
            return;
        DialogView::OpenConfirmDialog({
            .title = "确认操作",
            .content = fmt::format("确认要花费<color=red>{}</color>个转换石,将所有的[<color=red>{}</color>]"
                                   "转换为[<color=red>{}</color>]吗?",
                                   SkillActions::FromSkillCount(*fromID, *toID), Define::SkillName(*fromID),
                                   Define::SkillName(*toID)),
            .onConfirm = Guarded([this] { ConfirmChange(); }),
        });
    }

    void ConfirmChange() {
        // The outcome is reported anew, as this runs later than the check in AskToConvert. The
        // dialog closes only if the conversion succeeded.
        if (Util::Report(SkillActions::ConvertAll(fromID, toID)))
            Close();
    }

    Choice fromID;
    Choice toID;
};

} // namespace

void DialogView::OpenSkillOperateDialog(SkillSlot skill) {
    CreateDialog<SkillOperateDialog>(skill);
}

void DialogView::OpenChangeSkillOrderDialog(SkillSlot skill) {
    CreateDialog<ChangeSkillOrderDialog>(skill);
}

void DialogView::OpenPiLiangJiNengDialog() {
    CreateDialog<PiLiangJiNengDialog>();
}
