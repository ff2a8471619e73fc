#pragma once

#include "core/Interval.h"
#include "widgets/View.h"

class Hero;

/// One row of the team page: a hero's card and its level-up button. The list reuses it for other heroes. The
/// texts that rise from it end when the page is left or a dialog opens, as they belong to the page.
class HeroView final : public View {
public:
    static constexpr std::string_view Template = "Prefabs/Hero/HeroView";

    void SetData(const Hero& hero);

private:
    void Awake() override;
    void FixedUpdate(float deltaTime) override;
    void Update(float deltaTime) override;
    void OnHidden() override { EndRisingTexts(); }

    /// Null while the row is out of use.
    const Hero* ShownHero() const;
    void Reflush();
    void flushSkill();
    void OnHeroUpgradeBtn();
    void OnHeroUpgrade(const Define::HeroUpgradeInfo& upgrade);
    void ShowHeroUpgrade(const Define::ShowHeroPropUpgradeInfo& growth);
    void EndRisingTexts();

    int32_t heroID = 0;
    Button upgradeBtn;
    Interval checkUpgradeDeiltaTime{1};
    std::vector<Node> risingTexts;
};
