/*
 * Shows a boss's skills as icons with a timer mask, and describes the pressed or hovered one in a
 * panel that all icons share.
 */
#include "battle/ui/BossSkillItem.h"

#include "battle/IBossSkill.h"
#include "core/Sprites.h"

#include <fmt/core.h>

#include <utility>

void BossSkillItem::Awake() {
    maskImage = Find<Bar>("Mask");
    const auto icon = Root().As<Button>();
    icon.OnPress([this] { ShowDesc(); });
    icon.OnEnter([this] { ShowDesc(); });
    icon.OnRelease([this] { HideDesc(); });
    icon.OnExit([this] { HideDesc(); });
}

void BossSkillItem::SetBossSkill(const SkillModelItem& skill) {
    if (skill == bossSkill)
        return;
    // A change in the timer alone must not get here, or the open description would close whenever
    // the mask moves.
    if (skill.id != bossSkill.id || skill.level != bossSkill.level) {
        Root().As<Image>().SetSprite(Util::SkillIconPath(skill.id));
        HideDesc();
    }
    bossSkill = skill;
    // A skill without a timer has a triggerTime of 0, which must not be divided by. 12 of 30
    // seconds fill 0.4.
    maskImage.SetFill(skill.triggerTime > 0 ? skill.timeDelta / skill.triggerTime : 0);
}

void BossSkillItem::ShowDesc() {
    const IBossSkill& rule = IBossSkill::Of(bossSkill);
    skillDesc.Find<Image>("Panel/Image").SetSprite(Util::SkillIconPath(bossSkill.id));
    skillDesc.Find<Label>("Panel/Name").SetText(rule.SkillName());
    skillDesc.Find<Label>("Panel/Level").SetText(fmt::format("等级: {}", bossSkill.level));
    skillDesc.Find<Label>("Panel/Desc").SetText(rule.SkillDesc(bossSkill));

    const Rect icon = Root().CanvasRect();
    skillDesc.Set("below", skillDesc.FromCanvas({icon.x, icon.y + icon.height}).y);
    skillDesc.SetVisible(true);
    isDescribing = true;
}

void BossSkillItem::HideDesc() {
    // An icon that is not describing leaves the shared panel alone, since another may be using it.
    if (std::exchange(isDescribing, false))
        skillDesc.SetVisible(false);
}

void BossSkillIcons::Show(const std::vector<SkillModelItem>& skills) {
    // The node is destroyed before pop_back drops the pointer to it.
    for (; items.size() > skills.size(); items.pop_back())
        items.back()->Root().Destroy();
    while (items.size() < skills.size())
        items.push_back(&Spawn<BossSkillItem>(container, skillDesc));
    for (size_t index = 0; index < skills.size(); ++index)
        items[index]->SetBossSkill(skills[index]);
}
