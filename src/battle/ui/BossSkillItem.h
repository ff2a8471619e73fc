#pragma once

#include "core/SkillModelItem.h"
#include "platform/ui/Stage.h"

/// The icon of one boss skill. It shows the skill's tooltip while the pointer is on it.
class BossSkillItem final : public Component {
public:
    static constexpr std::string_view Template = "Prefabs/BossSkillItem";

    explicit BossSkillItem(Node tooltip) : skillDesc(std::move(tooltip)) {}

    void SetBossSkill(const SkillModelItem& skill);

private:
    void Awake() override;
    void OnHidden() override { HideDesc(); }
    void ShowDesc();
    void HideDesc();

    SkillModelItem bossSkill;
    Node skillDesc;
    Bar maskImage;
    bool isDescribing = false;
};

/// A row of skill icons that share one tooltip.
class BossSkillIcons {
public:
    BossSkillIcons() = default;
    BossSkillIcons(Node row, Node tooltip) : container(std::move(row)), skillDesc(std::move(tooltip)) {}

    /// Cheap enough for every frame, which keeps the masks of periodic skills moving.
    void Show(const std::vector<SkillModelItem>& skills);

private:
    Node container;
    Node skillDesc;
    std::vector<BossSkillItem*> items;
};
