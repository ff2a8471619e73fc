#pragma once

#include "battle/Debuf.h"
#include "core/BigInt.h"
#include "core/Decimal.h"
#include "core/Enums.h"
#include "core/SkillModelItem.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

class SqlRow;

/// A row of the boss table, and the state of one fight against it. BossModel::NewBoss spawns one.
class Boss {
public:
    static constexpr std::string_view TableName = "Boss";
    static Boss FromRow(const SqlRow& row);

    bool isDead() const { return hp2.Sign() <= 0; }
    /// Its entry in bossBuff, or 0.
    double Reduction(Define::PropType prop) const;
    /// What is left of a hit after its reduction of damage.
    BigInt Soften(BigInt damage) const;
    /// The share of its hit points that it has left, cut to thousandths.
    float HpFraction() const;

    /// Hit points are saved as the texts hpStore and maxHPStore. A text that is no number restores as 0.
    void StoreLiveValues();
    void RestoreLiveValues();

    void Serialize(Archive& archive);

    int32_t id = 0;    // a Define::BossID
    int32_t level = 0; // rises with the round
    std::string name;
    std::string imgName;

    BigInt hp2;
    BigInt maxHP2;
    std::string hpStore = "0";
    std::string maxHPStore = "0";
    double timeline = 0; // seconds left to beat it
    double maxTimeLine = 0;
    int32_t dodge = 0;       // percent
    float wudiDeltaTime = 0; // seconds of invulnerability left
    std::vector<SkillModelItem> bossSkills;
    /// The percent that it takes off each of the heroes' props.
    std::map<Define::PropType, double> bossBuff;
    std::map<int32_t, Polymorphic<Debuf::IDebuf>> bossDebufs;
    /// Beaten by a hit, and not yet rewarded by the battle step that finds the kill. A boss saved dead
    /// without it had been rewarded before the save, in the countdown to the next one.
    bool isKillPending = false;

    // Left from older versions, and kept so that saves keep their shape.
    Decimal hp;
    Decimal maxHP;
    int64_t exp = 0;
};

namespace Util {

/// A boss's full hit points, before its skills.
BigInt QueryBossHP(int32_t level, int32_t round, int32_t bossID);

} // namespace Util
