#pragma once

#include "platform/ui/Node.h"

class Hero;

namespace Util {

/// Fills a copy of "Prefabs/Hero/Avatar" with the hero's portrait, in the frame of its quality.
void BindHeroAvatar(const Node& avatar, const Hero& hero);
/// Fills the "HeroBase" of a row. A recruit's skills show their caps instead of their levels.
void BindHeroBaseInfo(const Node& card, const Hero& hero, bool isRecruit);
/// Only the figures, which change far more often than the rest.
void BindHeroFigures(const Node& card, const Hero& hero);

/// Fills a copy of "Prefabs/Hero/PartySize" with the heroes in the party and the most that it may hold.
void BindPartySize(const Node& number);

} // namespace Util
