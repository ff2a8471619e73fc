#pragma once

#include "core/API.h"
#include "core/Archive.h"
#include "core/BigInt.h"

/// The summoned assist character as the profile keeps it: the server's record and the damage of a bullet.
struct AssistInfo : API::AssistInfo {
    BigInt attackNum;

    void Serialize(Archive& archive) {
        API::AssistInfo::Serialize(archive);
        archive.Field("attackNum", attackNum);
    }
};
