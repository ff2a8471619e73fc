/*
 * Hands the six fields of a skill to the archive, each under its member's name.
 */
#include "core/SkillModelItem.h"

#include "core/Archive.h"

void SkillModelItem::Serialize(Archive& archive) {
    archive.Field("id", id).Field("level", level).Field("maxLevel", maxLevel);
    archive.Field("timeDelta", timeDelta).Field("triggerTime", triggerTime).Field("order", order);
}
