#pragma once

#include "core/Interval.h"
#include "widgets/View.h"

class Hero;

/// One row of the team page: a hero's card and its level-up button. The list reuses it for other heroes.
class HeroView final : public View {
public:
    static constexpr std::string_view Template = "Prefabs/Hero/HeroView";

    void SetData(const Hero& hero);

private:
    void Awake() override;
    void FixedUpdate(float deltaTime) override;

    /// Null while the row is out of use.
    const Hero* ShownHero() const;
    void Reflush();
    void flushSkill();
    void OnHeroUpgradeBtn();
    void OnHeroUpgrade(const Define::HeroUpgradeInfo& upgrade);
    void ShowHeroUpgrade(const Define::ShowHeroPropUpgradeInfo& growth);

    int32_t heroID = 0;
    Button upgradeBtn;
    Interval checkUpgradeDeiltaTime{1};
};
