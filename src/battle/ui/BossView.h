#pragma once

#include "battle/Battle.h"
#include "battle/HurtTexts.h"
#include "battle/ui/BossSkillItem.h"
#include "widgets/View.h"

#include <optional>

class Boss;

/// The battle screen. It steps the Battle, hands it the player's presses and draws it.
///
/// Hits change the boss many times a frame, and an absence replaces it without a word, so once a frame the
/// screen compares the models with what it shows.
class BossView final : public View, private BattleObserver {
private:
    /// What the widgets show now; nothing before the first frame.
    struct Drawn {
        std::optional<int32_t> bossID;
        std::optional<std::pair<BigInt, BigInt>> hp;
        std::optional<std::pair<double, double>> time;
        std::optional<bool> isFighting;
        std::optional<bool> hasNextBoss;
        std::optional<int64_t> countdown;
        std::optional<std::pair<int32_t, bool>> scenery;
    };

    void Start() override;
    void OnHidden() override { battle.isPress = false; }
    void FixedUpdate(float deltaTime) override { battle.FixedUpdate(deltaTime); }
    void Update(float deltaTime) override;

    void OnBossLoaded() override;
    void OnBossHurt(const Define::AttackInfo& hit) override;
    void OnBossDead() override { hurtTexts.FlushSums(); }

    void changeBossInfo(const Boss& boss) const;
    void ShowHitPoints(const Boss& boss) const;
    void ShowTimeline(const Boss& boss) const;
    void ShowBossInfo(bool isShown) const;
    void ShowRoundInfo() const;

    void ShowLanes();
    /// Of the layer, from the battle's canvas.
    Rect FromCanvas(const Rect& rect) const;
    void Float(const HurtText& text);
    void Shake();

    Battle battle{this};
    HurtTexts hurtTexts{[this](const HurtText& text) { Float(text); }};
    Drawn drawn;

    Node bossBody;
    Image bossImage;
    Bar hpImage;
    Label bossHP;
    Bar timeline;
    Label timeText;
    BossSkillIcons skillIcons;
    FloatingTexts floatHurt;
    /// Where the texts may go, and in it the lanes of the heroes.
    Node floatArea;
    std::vector<Node> floatPoints;
    bool hurtAnimationPlaying = false;
};
