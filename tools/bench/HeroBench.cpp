#include "core/Global.h"
#include "core/UserModel.h"
#include "equipment/BagModel.h"
#include "heroes/HeroActions.h"
#include "heroes/HeroFormulas.h"
#include "heroes/HeroModel.h"
#include "heroes/RecruitModel.h"
#include "support/LateGame.h"
#include "support/TestMachine.h"
#include "support/ui/ScreenGame.h"

#include <benchmark/benchmark.h>

namespace {

/// The price on a row's button with the step at MAX, and gold for all 5,000 levels.
void MaxUpgradePrice(benchmark::State& state) {
    constexpr int64_t Level = 2'000'000;
    const TestMachine machine;
    Global::userModel->upgradeBtnType = Define::UpgradeBtnType::MAX;
    Global::userModel->money2 = Util::QueryUpgradeNeedMoney(Level, Define::MaxUpgradeLevel) + 1;
    for (auto _ : state)
        benchmark::DoNotOptimize(HeroActions::CalcMuiltyUpgradeCost(Level));
}
BENCHMARK(MaxUpgradePrice)->Unit(benchmark::kMicrosecond);

/// From the tap on a 50× refresh to the picture of its 300 recruits.
void RecruitRefresh300(benchmark::State& state) {
    constexpr double CoolDownSeconds = 2.1;
    ScreenGame game;
    game.StartFromSave([] {
        MakeLateGame();
        Global::recruitModel->recruitTimes = 50;
        Global::bagModel->AddResource(Define::ResourceType::ShuaXinQuan, 1'000'000);
    });
    const std::string button = game.OpenTab("Recruit") + "Top/Reflush/ReflushBtn";
    for (auto _ : state) {
        game.ui->Tap(button);
        game.ui->Host().Render();

        state.PauseTiming();
        game.ui->Wait(CoolDownSeconds);
        state.ResumeTiming();
    }
    state.counters["recruits"] = static_cast<double>(Global::recruitModel->waitRecruitHeros.size());
}
BENCHMARK(RecruitRefresh300)->Unit(benchmark::kMillisecond)->Iterations(20);

/// Slides the team page from end to end, up to the picture, with every hero named with `range(0)` characters:
/// a name of any length should cost what a short one does.
void TeamScroll(benchmark::State& state) {
    const auto characters = static_cast<size_t>(state.range(0));
    ScreenGame game;
    game.StartFromSave([characters] {
        MakeLateGame();
        for (Hero& hero : Global::heroModel->heroList) {
            hero.name.clear();
            for (size_t count = 0; count < characters; ++count)
                hero.name += count % 2 ? "夜" : "长";
        }
    });
    const std::string list = game.OpenTab("Fight") + "HeroList";
    game.ui->Host().Render();
    int turn = 0;
    for (auto _ : state) {
        game.ui->Slide(list, ++turn % 2);
        game.ui->Host().Render();
    }
}
BENCHMARK(TeamScroll)->Arg(8)->Arg(10'000)->Unit(benchmark::kMillisecond);

} // namespace
