#pragma once

#include "heroes/SkillActions.h"

namespace DialogView {

/// Raises a skill's cap, or converts the skill, for stones.
void OpenSkillOperateDialog(SkillSlot skill);
void OpenChangeSkillOrderDialog(SkillSlot skill);
/// Converts one skill into another throughout the party.
void OpenPiLiangJiNengDialog();

} // namespace DialogView
