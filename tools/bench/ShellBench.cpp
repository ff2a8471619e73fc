#include "battle/BossModel.h"
#include "core/Global.h"
#include "core/TimeManager.h"
#include "core/UserModel.h"
#include "equipment/BagModel.h"
#include "heroes/HeroModel.h"
#include "shell/OfflineProgress.h"
#include "shell/SaveFile.h"
#include "support/LateGame.h"
#include "support/TestGame.h"
#include "support/TestMachine.h"

#include <benchmark/benchmark.h>

namespace {

constexpr LateGame LargestGame = {.round = 400, .heroes = 100, .bagItems = 500, .isAtTopSpeed = true};

/// Ten hours away at their longest: the lead is only just strong enough to advance through ten rounds.
void Offline10h(benchmark::State& state) {
    TestMachine machine;
    TestGame game(machine);
    MakeLateGame(LargestGame);
    Global::userModel->isAutoNextBoss = true;
    Global::userModel->lastSaveTime2 = TimeManager::WebTime - Define::MaxOfflineSecond;
    const UserModel user = *Global::userModel;
    HeroModel party = *Global::heroModel;
    const BossModel bosses = *Global::bossModel;
    const BagModel bag = *Global::bagModel;

    const auto rewind = [&] {
        state.counters["rounds"] = Global::userModel->round - user.round;
        *Global::userModel = user;
        *Global::heroModel = party;
        *Global::bossModel = bosses;
        *Global::bagModel = bag;
        Global::roundBossSkills.clear();
    };
    do {
        Decimal& attack = party.GetLead().baseProp[Define::PropType::Attack];
        attack = attack * 2;
        offlineHandle(game.screen);
        rewind();
    } while (state.counters["rounds"] < 10);

    for (auto _ : state) {
        offlineHandle(game.screen);
        state.PauseTiming();
        rewind();
        state.ResumeTiming();
    }
}
BENCHMARK(Offline10h)->Unit(benchmark::kMillisecond);

/// The main thread's share of a save: making the copy, and in the end freeing it.
void SaveSnapshot(benchmark::State& state) {
    TestMachine machine;
    const TestGame game(machine);
    MakeLateGame(LargestGame);
    for (auto _ : state)
        benchmark::DoNotOptimize(SaveFile::PrepareWrite());
}
BENCHMARK(SaveSnapshot)->Unit(benchmark::kMillisecond);

/// All of a save, which is what a pause or quitting waits for.
void SaveWrite(benchmark::State& state) {
    TestMachine machine;
    const TestGame game(machine);
    MakeLateGame(LargestGame);
    for (auto _ : state)
        Util::writeSave();
}
BENCHMARK(SaveWrite)->Unit(benchmark::kMillisecond);

} // namespace
