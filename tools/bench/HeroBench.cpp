#include "core/Global.h"
#include "core/UserModel.h"
#include "heroes/HeroActions.h"
#include "heroes/HeroFormulas.h"
#include "support/TestMachine.h"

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

} // namespace
