/*
 * Builds the filter toggles from the skill, quality and skill-count definitions and ties each one
 * to an entry of Global::recruitModel. Toggles and cap fields write to the model as soon as they
 * change, so closing has nothing left to collect. Close then broadcasts
 * RecruitFilterSettingChange, on which the recruit page reads the filters again. The help panel is
 * a node of the same dialog, shown and turned away without closing it.
 */
#include "heroes/ui/RecruitFilterDialog.h"

#include "core/Global.h"
#include "core/Sprites.h"
#include "core/Tables.h"
#include "core/Text.h"
#include "heroes/RecruitModel.h"
#include "platform/Log.h"
#include "platform/ui/Tween.h"

#include <fmt/core.h>

namespace {

/// Adds a toggle that shows and edits one entry of a filter.
template <class Key>
Node AddToggle(const Node& parent, std::string_view templatePath, std::string_view label,
               std::map<Key, bool> RecruitModel::*filter, Key key) {
    auto toggle = parent.Instantiate(templatePath).As<Toggle>();
    toggle.Find<Label>("Label").SetText(label);
    toggle.SetOn(ValueOrZero(*Global::recruitModel.*filter, key));
    // The handler outlives this call, so it holds the member pointer and the key by value and goes
    // through Global::recruitModel afresh at each change. Indexing the map adds the entry if the
    // key is new.
    toggle.OnChange([filter, key](bool isOn) { (*Global::recruitModel.*filter)[key] = isOn; });
    return toggle;
}

/// Why the text is not read as a cap, without the text itself, which may be anything at all.
std::string_view WhyNoInt32(std::string_view text) {
    // 3000000000 is a whole number above 2147483647 and gets the range message, while "abc" gets
    // the other one.
    return Text::AsInteger(text) ? "the number is outside the range of a 32-bit integer"
                                 : "the text is not a whole number";
}

} // namespace

void RecruitFilterDialog::Start() {
    BaseDialog::Start();
    for (const auto& [skill, name] : Define::SkillNames)
        AddSkillFilter(skill, name);

    constexpr std::string_view NormalToggle = "Prefabs/Recruit/NormalToggle";
    for (const auto& [quality, name] : Define::heroQualifyName) {
        AddToggle(Find("Panel/Content/NormalFilter/QualifyChoose"), NormalToggle, name,
                  &RecruitModel::recruitFilterQualify, static_cast<int32_t>(quality));
    }
    for (int32_t count = 1; count <= Define::MaxHeroSkillCount; ++count) {
        AddToggle(Find("Panel/Content/NormalFilter/SkillNumChoose"), NormalToggle,
                  fmt::format("{}技能", count), &RecruitModel::recruitFilterSkillNum, count);
    }
    CloseOnClick("Panel/Bottom/Confirm");

    shuoMingDialogGo = Find("ShuoMingDialog");
    ApplyDialogScale(shuoMingDialogGo.Find("Panel"));
    Find<Button>("Panel/Top/ShuoMingBtn").OnClick([this] { shuoMingDialogGo.SetVisible(true); });
    for (const std::string_view closer : {"Panel/Button", "Mask"})
        shuoMingDialogGo.Find<Button>(closer).OnClick([this] { ShuoMingDialogClose(); });
}

void RecruitFilterDialog::AddSkillFilter(Define::SkillID skill, std::string_view name) const {
    const Node row =
        AddToggle(Find<ScrollView>("Panel/Content/SkillFilter/List").Content(),
                  "Prefabs/Recruit/SkillFilterToggle", name, &RecruitModel::recuritAvalibleSkill, skill);
    row.Find<Image>("Image").SetSprite(Util::SkillIconPath(static_cast<int32_t>(skill)));

    const auto lowestCap = row.Find<InputField>("InputField");
    lowestCap.SetText(std::to_string(ValueOrZero(Global::recruitModel->recuritAvalibleSkillLevel, skill)));
    lowestCap.OnEndEdit([lowestCap, skill](const std::string& text) {
        const std::optional<int32_t> cap = Text::ParseInt32(text);
        // Text that is no cap is stored as 0 and the field is reset to match, so model and screen
        // agree: "15" stores 15, "abc" stores 0 and shows 0.
        Global::recruitModel->recuritAvalibleSkillLevel[skill] = cap.value_or(0);
        if (!cap) {
            Log::Info("转换失败:" + std::string(WhyNoInt32(text)));
            lowestCap.SetText("0");
        }
    });
}

void RecruitFilterDialog::ShuoMingDialogClose() const {
    constexpr double EdgeOn = 90; // degrees
    constexpr float TurnSeconds = 0.3f;
    const Node panel = shuoMingDialogGo.Find("Panel");
    // Ends a turn still under way from an earlier press, so that two tweens never drive the same
    // property.
    Tween::StopAll(panel);
    Tween(panel)
        .To("turn", EdgeOn, TurnSeconds)
        .OnComplete([panel, help = shuoMingDialogGo] {
            // Hidden at 90 degrees, when the panel is edge-on, and only then turned back to 0, so
            // that the next opening shows it facing the player.
            help.SetVisible(false);
            panel.Set("turn", 0.0);
        })
        .Play();
}

void RecruitFilterDialog::Close() {
    BaseDialog::Close();
    Dispatcher::Instance().BroadEvent(Define::NoticeType::RecruitFilterSettingChange);
    Util::ShowFloatMsg("过滤设置保存成功");
}
