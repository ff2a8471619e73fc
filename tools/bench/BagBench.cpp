#include "support/LateGame.h"
#include "support/ui/ScreenGame.h"

#include <benchmark/benchmark.h>

namespace {

/// Each turn of `change` on a bag of 500 items, up to the picture of it.
void TimeBag(benchmark::State& state, void (*change)(Driver& ui, const std::string& page, int turn)) {
    ScreenGame game;
    game.StartFromSave([] { MakeLateGame({.bagItems = 500}); });
    const std::string page = game.OpenTab("Bag");
    game.ui->Host().Render();
    int turn = 0;
    for (auto _ : state) {
        change(*game.ui, page, ++turn);
        game.ui->Host().Render();
    }
}

/// Jumps far enough to replace every cell in view.
void BagScroll500(benchmark::State& state) {
    TimeBag(state, [](Driver& ui, const std::string& page, int turn) {
        ui.Slide(page + "Controller", turn % 20 / 19.0);
    });
}
BENCHMARK(BagScroll500)->Unit(benchmark::kMillisecond);

/// Goes through the seven keys that need no dialog.
void BagSort500(benchmark::State& state) {
    TimeBag(state, [](Driver& ui, const std::string& page, int turn) {
        ui.Choose(page + "Package/Ops/Left/Sort", turn % 7);
    });
}
BENCHMARK(BagSort500)->Unit(benchmark::kMillisecond);

} // namespace
