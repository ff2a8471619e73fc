/*
 * Turns ids into resource paths, and packs a sex and an avatar number into one head id.
 * AvatarPathOfHeadID undoes HeadID by division and remainder, which works for avatars from 0 to
 * 99.
 */
#include "core/Sprites.h"

#include "core/Define.h"
#include "core/Saturate.h"
#include "core/Tables.h"

#include <fmt/core.h>

namespace Util {
namespace {

constexpr int32_t HeadIDsPerSex = 100;

} // namespace

std::string AvatarPath(Define::Sex sex, int32_t avatar) {
    const bool isFemale = sex == Define::Sex::Female;
    const int32_t count = isFemale ? Define::FamaleAvatarCount : Define::MaleAvatarCount;
    return fmt::format("Texture/Game/avataricons/{}_{}", isFemale ? "female/f" : "male/m",
                       avatar >= 1 && avatar <= count ? avatar : 1);
}

// Sex value 1 with avatar 7 gives 107. The sum is made in 64 bits, so Saturate can clamp it.
int32_t HeadID(Define::Sex sex, int32_t avatar) {
    return Saturate<int32_t>(avatar + static_cast<int64_t>(sex) * HeadIDsPerSex);
}

std::string AvatarPathOfHeadID(int32_t headID) {
    return AvatarPath(static_cast<Define::Sex>(headID / HeadIDsPerSex), headID % HeadIDsPerSex);
}

std::string FramePath(Define::HeroQualify qualify) {
    return fmt::format("Texture/Common/{}", ValueOrZero(Define::frameNameMap, qualify));
}

std::string SkillIconPath(int32_t skillID) {
    return fmt::format("Texture/Game/Skill/Skill_{}", skillID);
}

} // namespace Util
