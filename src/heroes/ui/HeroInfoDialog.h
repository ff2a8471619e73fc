#pragma once

#include "core/Enums.h"

class Hero;

namespace DialogView {

/// Shows one hero in full. From the recruit page or a mail it is a preview: a copy is shown, and nothing can
/// be changed. Otherwise the hero is the one in the party who has this id.
void OpenHeroInfoDialog(const Hero& hero, Define::HeroInfoEntryType type);

} // namespace DialogView
