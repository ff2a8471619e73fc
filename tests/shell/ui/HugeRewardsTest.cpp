#include "core/Random.h"
#include "core/SqliteService.h"
#include "equipment/BagModel.h"
#include "support/LateGame.h"
#include "support/ui/GameScreenTest.h"

namespace {

/// The work of a stretch of play: draws of the rules' generator, which every roll of a piece and every
/// threshold takes, queries of the game data, and toasts.
struct Work {
    uint64_t draws = 0;
    int64_t queries = 0;
    size_t toasts = 0;
};

/// What a late game did and earned over 20 s of battle and a return from 10 minutes away.
struct Played {
    Work battle;
    Work away;
    int64_t stones = 0;
};

class HugeRewardsTest : public GameScreenTest {
protected:
    /// Every hero of the party who knows the drop-finding skill knows it at `level`.
    Played Play(int32_t level) {
        StartFromSave([level] { MakeFarm(level); });
        if (ui->IsShown("UI/Dialog/OfflineRewardDialog"))
            ui->Tap("UI/Dialog/OfflineRewardDialog/Panel/Bottom/Button");
        ui->TakeToasts();
        const int64_t before = Global::bagModel->Amount(Define::ResourceType::QiangHuaShi);

        Played played;
        const auto counted = [&](const auto& action) {
            const uint64_t draws = Util::DrawsSoFar();
            const int64_t queries = SqliteService::QueriesRun();
            action();
            return Work{.draws = Util::DrawsSoFar() - draws,
                        .queries = SqliteService::QueriesRun() - queries,
                        .toasts = ui->TakeToasts().size()};
        };
        played.battle = counted([&] { ui->Wait(20); });
        played.away = counted([&] { Restart(10 * GameTime::Minute); });
        EXPECT_TRUE(ui->IsShown("UI/Dialog/OfflineRewardDialog"));
        EXPECT_LE(std::ssize(Global::bagModel->equipmentList), Util::GetBagGridCount());
        played.stones = Global::bagModel->Amount(Define::ResourceType::QiangHuaShi) - before;
        return played;
    }
};

// Before, each kill at this level rolled some twenty thousand set pieces, each with dozens of draws, read the
// game data for each and toasted each, and ten minutes away took minutes.
TEST_F(HugeRewardsTest, AHugeDropBonusPlaysAndReturnsWithTheWorkOfAUsualOne) {
    const Played usual = Play(20);
    const Played huge = Play(INT32_MAX);

    // A kill takes at least the countdown to the next boss, and at this bonus passes some 21,500 thresholds,
    // each drawn with its slot; a few pieces are rolled.
    constexpr uint64_t MostKills = 20 / Define::BossReflushTime + 1;
    constexpr uint64_t ThresholdsAKill = 21'500;
    EXPECT_LT(huge.battle.draws, usual.battle.draws + MostKills * ThresholdsAKill * 3);
    EXPECT_LT(huge.battle.toasts, usual.battle.toasts + MostKills * 10);
    // However many thresholds the kills of an absence pass, no more than a million are drawn.
    EXPECT_LT(huge.away.draws, usual.away.draws + 2'100'000);
    EXPECT_EQ(huge.away.toasts, usual.away.toasts);
    // The set rows of the four slots are read once, not once a piece.
    const int64_t slots = std::ssize(Define::EquipmentTypes);
    EXPECT_LE(huge.battle.queries, usual.battle.queries + slots);
    EXPECT_LE(huge.away.queries, usual.away.queries + slots);

    // The pieces that no longer drop one by one still pay for what they are worth.
    EXPECT_GT(huge.stones, 1000 * std::max<int64_t>(usual.stones, 1));
}

} // namespace
