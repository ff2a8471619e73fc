#pragma once

#include "core/Enums.h"

#include <string>

// The resource paths of the pictures that several features show.
namespace Util {

/// A number that has no portrait, as a server may send, gives the first portrait of that sex.
std::string AvatarPath(Define::Sex sex, int32_t avatar);
/// A head id holds both in one number, as the server and the device settings keep them.
int32_t HeadID(Define::Sex sex, int32_t avatar);
std::string AvatarPathOfHeadID(int32_t headID);

std::string FramePath(Define::HeroQualify qualify);
/// Of a hero skill or a boss skill.
std::string SkillIconPath(int32_t skillID);

} // namespace Util
