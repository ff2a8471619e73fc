#include "equipment/BagModel.h"
#include "support/LateGame.h"
#include "support/ui/GameScreenTest.h"

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

/// What a late game cost and earned over 20 s of battle and a return from 10 minutes away.
struct Played {
    double battleSeconds = 0;
    double returnSeconds = 0;
    size_t battleToasts = 0;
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
        const auto timed = [](const auto& action) {
            const Clock::time_point start = Clock::now();
            action();
            return std::chrono::duration<double>(Clock::now() - start).count();
        };
        played.battleSeconds = timed([&] { ui->Wait(20); });
        played.battleToasts = ui->TakeToasts().size();
        played.returnSeconds = timed([&] { Restart(10 * GameTime::Minute); });
        EXPECT_TRUE(ui->IsShown("UI/Dialog/OfflineRewardDialog"));
        EXPECT_LE(std::ssize(Global::bagModel->equipmentList), Util::GetBagGridCount());
        played.stones = Global::bagModel->Amount(Define::ResourceType::QiangHuaShi) - before;
        return played;
    }
};

// Before, each kill at this level rolled some twenty thousand set pieces and toasted each, and ten minutes
// away took minutes. The margins are wide: the fault made it a hundred times slower.
TEST_F(HugeRewardsTest, AHugeDropBonusPlaysAndReturnsAsQuicklyAsAUsualOne) {
    const Played usual = Play(20);
    const Played huge = Play(INT32_MAX);

    EXPECT_LT(huge.battleSeconds, 3 * usual.battleSeconds + 2);
    EXPECT_LT(huge.returnSeconds, 3 * usual.returnSeconds + 2);
    EXPECT_LT(huge.battleToasts, 2000u);
    // The pieces that no longer drop one by one still pay for what they are worth.
    EXPECT_GT(huge.stones, 1000 * std::max<int64_t>(usual.stones, 1));
}

} // namespace
