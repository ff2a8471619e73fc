#pragma once

#include "battle/ui/BossSkillItem.h"

class Boss;

/// One row of the boss list. A boss that is not open yet stays a blank. Its drops lie in one row of chips
/// that scrolls sideways.
class BossListItem final : public Component {
public:
    static constexpr std::string_view Template = "Prefabs/BossListItem";

    /// `tooltip` is the same for every call.
    void Show(int32_t round, int32_t bossID, const Node& tooltip, std::function<void()> onChallenge);

private:
    void ShowDrops(int32_t bossID);

    std::optional<BossSkillIcons> skillIcons;
    std::vector<Label> dropLabels;
};

/// Shows nothing for a boss whose picture is missing.
void ShowBossPicture(const Image& image, const Boss& boss);
