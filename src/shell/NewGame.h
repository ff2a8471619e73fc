#pragma once

#include "core/Enums.h"
#include "core/Outcome.h"

#include <string>

/// What a new player has chosen for the lead hero. It waits in the device's settings for the main scene.
struct CharacterChoice {
    std::string name;
    Define::Sex sex = Define::Sex::Male;
    int32_t avatar = 0; // 0 while none is chosen
    bool hasConsented = false;
};

namespace NewGame {

/// Checks the choice and stores it.
Outcome ChooseCharacter(const CharacterChoice& choice);

/// Fills the empty models: the chosen lead hero, the starter weapon, the first boss and a first day.
void Begin();

} // namespace NewGame
