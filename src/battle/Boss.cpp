/*
 * Builds a boss from its table row, weakens hits by its buffs, and computes its full health from
 * level, round and id. Saves carry health as text only, so StoreLiveValues must run before
 * Serialize writes and RestoreLiveValues after it reads.
 */
#include "battle/Boss.h"

#include "core/Define.h"
#include "core/Saturate.h"
#include "core/SqliteService.h"
#include "core/Tables.h"

Boss Boss::FromRow(const SqlRow& row) {
    Boss boss;
    boss.id = row.Int("id");
    boss.level = row.Int("level");
    boss.name = row.Text("name");
    boss.imgName = row.Text("imgName");
    return boss;
}

double Boss::Reduction(Define::PropType prop) const {
    return ValueOrZero(bossBuff, prop);
}

BigInt Boss::Soften(BigInt damage) const {
    // Works in hundredths of a percent to keep fractions: 12.5 percent becomes 1250, which takes
    // 100 off a hit of 800.
    if (const auto basisPoints = Saturate<int32_t>(Reduction(Define::PropType::Attack) * 100))
        damage -= BigInt(damage).Scale(basisPoints, 10'000);
    return damage;
}

float Boss::HpFraction() const {
    if (maxHP2.Sign() <= 0)
        return 0;
    // Multiplies before the whole-number division, which would otherwise give 0 for any wounded
    // boss: 2 of 3 gives 666, then 0.666.
    return static_cast<float>((hp2 * 1000 / maxHP2).ToInt32()) / 1000;
}

void Boss::StoreLiveValues() {
    hpStore = hp2.ToString();
    maxHPStore = maxHP2.ToString();
}

void Boss::RestoreLiveValues() {
    hp2 = BigInt::Parse(hpStore).value_or(0);
    maxHP2 = BigInt::Parse(maxHPStore).value_or(0);
}

void Boss::Serialize(Archive& archive) {
    archive.Field("id", id).Field("level", level).Field("hp", hp).Field("maxHP", maxHP);
    archive.Field("hpStore", hpStore).Field("maxHPStore", maxHPStore).Field("exp", exp);
    archive.Field("name", name).Field("imgName", imgName);
    archive.Field("timeline", timeline).Field("maxTimeLine", maxTimeLine);
    archive.Field("dodge", dodge).Field("wudiDeltaTime", wudiDeltaTime);
    archive.Field("bossSkills", bossSkills).Field("bossBuff", bossBuff).Field("bossDebufs", bossDebufs);
    archive.Field("isKillPending", isKillPending);
}

BigInt Util::QueryBossHP(int32_t level, int32_t round, int32_t bossID) {
    constexpr int32_t SteeperRound = 30;
    constexpr int32_t SixthPowerRound = 70;
    constexpr int32_t RoundedTo = 10'000;

    // Counts bosses from the start of firstRound up to and including this one, in 64 bits to avoid
    // overflow.
    const auto bossesSince = [&](int32_t firstRound) {
        return bossID + Define::BossesPerRound * (int64_t{round} - firstRound);
    };

    // The last factor grows by whole hundreds of levels: level 105 gives (100^5 + 1,050,000) * 2 =
    // 20,002,100,000.
    BigInt hp = (BigInt::Pow(int64_t{level} - 5, 5) + int64_t{level} * 10'000) * (level / 100 + 1);
    if (round >= SteeperRound)
        hp *= 1 + bossesSince(SteeperRound) * 3 / 10;
    // Cuts to a multiple of 10,000 before the sixth power is added, so that part stays unrounded.
    hp = hp / RoundedTo * RoundedTo;
    if (round >= SixthPowerRound)
        hp += BigInt::Pow(level, 6);

    struct Tier {
        int32_t firstRound;
        int32_t percentPerBoss;
    };
    // Tiers compound, each raising the health left by the one before, so their order matters.
    for (const Tier tier : {Tier{170, 2}, Tier{350, 3}, Tier{400, round / 100}}) {
        if (round >= tier.firstRound)
            hp += hp * bossesSince(tier.firstRound - 1) * tier.percentPerBoss / 100;
    }
    return hp;
}
