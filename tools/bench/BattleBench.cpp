#include "battle/Battle.h"
#include "battle/BossModel.h"
#include "core/Global.h"
#include "core/UserModel.h"
#include "equipment/BagModel.h"
#include "heroes/HeroModel.h"
#include "platform/ui/Stage.h"
#include "support/LateGame.h"
#include "support/TestGame.h"
#include "support/TestMachine.h"
#include "support/ui/ScreenGame.h"

#include <QPainter>
#include <QPainterPath>
#include <benchmark/benchmark.h>
#include <fmt/format.h>

namespace {

constexpr int32_t LateRound = 400;

/// The fastest party against a boss that outlasts any benchmark.
void MakeEndlessFight(int32_t heroes) {
    MakeLateGame({.round = LateRound, .heroes = heroes, .isAtTopSpeed = true});
    Boss& boss = *Global::bossModel->curBossInfo;
    boss.timeline = boss.maxTimeLine = 1e9;
}

/// A hero in four epic items: the roll, the boss's defences and the payout.
void Hit(benchmark::State& state) {
    TestMachine machine;
    const TestGame game(machine);
    MakeEndlessFight(1);
    Battle battle;
    Hero& lead = Global::heroModel->GetLead();
    for (auto _ : state)
        battle.bossHurt(lead.Attack(Define::AttackType::Auto));
}
BENCHMARK(Hit);

/// The big-integer arithmetic of one crit hit on the same numbers, in place and with nothing around it.
void HitFloor(benchmark::State& state) {
    TestMachine machine;
    const TestGame game(machine);
    MakeEndlessFight(1);
    const BigInt& attack = Global::heroModel->GetLead().attack();
    BigInt& hp = Global::bossModel->curBossInfo->hp2;
    BigInt& money = Global::userModel->money2;
    BigInt damage;
    BigInt share;
    for (auto _ : state) {
        (damage = attack).Scale(750, 100);
        damage -= (share = damage).Scale(1750, 10'000);
        hp -= damage;
        money += (share = damage).Scale(260, 100);
    }
}
BENCHMARK(HitFloor);

void BattleStep(benchmark::State& state) {
    TestMachine machine;
    const TestGame game(machine);
    MakeEndlessFight(static_cast<int32_t>(state.range(0)));
    Boss& boss = *Global::bossModel->curBossInfo;
    Battle battle;
    for (auto _ : state) {
        boss.hp2 = boss.maxHP2;
        battle.FixedUpdate(FixedDeltaTime);
    }
    state.counters["timesRealTime"] = {FixedDeltaTime, benchmark::Counter::kIsIterationInvariantRate};
}
BENCHMARK(BattleStep)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

/// A kill and the next boss's spawn, with every drop-finding skill of the party at the level given: 20, as a
/// player has it, or the largest, whose bonus makes some twenty thousand set pieces a kill. The bag is full
/// after the first kills, so that every piece is decomposed.
void BossKill(benchmark::State& state) {
    TestMachine machine;
    const TestGame game(machine);
    MakeLateGame({.round = LateRound});
    for (Hero& hero : Global::heroModel->heroList)
        for (SkillModelItem& skill : hero.heroSkills)
            if (Define::SkillID{skill.id} == Define::SkillID::EquipmentSeacher)
                skill.level = skill.maxLevel = static_cast<int32_t>(state.range(0));
    Global::heroModel->RebuildBonuses();
    Global::userModel->isAutoNextBoss = false;
    Battle battle;
    for (auto _ : state) {
        Global::bossModel->curBossInfo->hp2 = 0;
        battle.FixedUpdate(FixedDeltaTime);
        battle.FixedUpdate(Define::BossReflushTime);
        machine.prompts->toasts.clear();
    }
    state.counters["dropBonus"] = Global::dropMultiple.Get();
}
BENCHMARK(BossKill)->Arg(20)->Arg(INT32_MAX)->Unit(benchmark::kMicrosecond);

/// One frame of the real main screen, stepped and drawn, with twenty heroes at the shortest interval: every
/// hit in the air, or each hero's hits summed by the second, as most players of a late game have them.
void FrameOf(benchmark::State& state, bool isShowHurtPerSecond) {
    constexpr double TextLifeSeconds = 3;
    ScreenGame game;
    game.StartFromSave([=] {
        MakeEndlessFight(Define::DefaultMaxFloatHurtGrid);
        Global::userModel->isShowHurtPerSecond = isShowHurtPerSecond;
    });
    game.ui->Wait(TextLifeSeconds);
    game.ui->Host().Render();
    for (auto _ : state) {
        game.ui->Host().Frame(1.0 / 60);
        game.ui->Host().Render();
    }
    state.counters["texts"] = FindInScene("UI/Layout/Boss/DisplayArea/FloatHurt").GetNumber("count");
}

void FrameWorst(benchmark::State& state) {
    FrameOf(state, false);
}
BENCHMARK(FrameWorst)->Unit(benchmark::kMillisecond);

void FrameSummed(benchmark::State& state) {
    FrameOf(state, true);
}
BENCHMARK(FrameSummed)->Unit(benchmark::kMillisecond);

/// The floating texts' layer alone, on an empty scene of the game that it boots.
FloatingTexts BareTextLayer(ScreenGame& game) {
    game.options.start = [] { Stage::Current().LoadScene("Controls/Scene", [](const Node&) {}); };
    game.Boot();
    const auto layer = Stage::Current().Scene().Instantiate("Prefabs/FloatHurt").As<FloatingTexts>();
    layer.Set("width", 750.0);
    layer.Set("height", 535.0);
    return layer;
}

/// Draws enough frames for the layer to hold as many texts as it keeps, then measures each frame.
template <class Draw>
void MeasureFrames(benchmark::State& state, const Draw& draw) {
    constexpr int FillingFrames = 200;
    for (int frame = 0; frame < FillingFrames; ++frame)
        draw();
    for (auto _ : state)
        draw();
}

/// One frame of the software renderer with as many moving texts, drawn from cached glyphs, and nothing else.
void FrameFloor(benchmark::State& state) {
    constexpr float FrameSeconds = 1.0f / 60;
    constexpr int TextsIn3Frames = 20; // each lives 180 frames
    ScreenGame game;
    const FloatingTexts layer = BareTextLayer(game);

    int frame = 0;
    const auto drawFrame = [&] {
        for (int text = frame++ % 3; text < TextsIn3Frames; text += 3)
            layer.Add({"王晓桐\n86.12亿", "red", {100.0 + text * 28, 480}, 266, true});
        layer.Advance(FrameSeconds);
        game.ui->Host().Render();
    };
    MeasureFrames(state, drawFrame);
    state.counters["texts"] = layer.GetNumber("count");
}
BENCHMARK(FrameFloor)->Unit(benchmark::kMillisecond);

/// A frame of the text layer, each hit of a hero with a name of so many characters, shortened to fit its
/// lane: a name of any length costs what a short one does.
void FrameNamed(benchmark::State& state) {
    constexpr float FrameSeconds = 1.0f / 60;
    constexpr int HitsAFrame = 7;
    constexpr std::string_view Characters[] = {"长", "夜", "尽", "头", "的", "守", "望", "人"};
    ScreenGame game;
    const FloatingTexts layer = BareTextLayer(game);
    std::string name;
    for (int64_t at = 0; at < state.range(0); ++at)
        name += Characters[static_cast<size_t>(at) % std::size(Characters)];

    int frame = 0;
    const auto drawFrame = [&] {
        for (int hit = 0; hit < HitsAFrame; ++hit) {
            FloatingText text{
                name + fmt::format("\n{}.{:02}京", hit + 1, frame % 100), "red", {375, 480}, 266, true};
            text.name = name;
            text.bounds = {300, 200, 150, 300};
            text.reach = {100, 200, 550, 300};
            layer.Add(text);
        }
        ++frame;
        layer.Advance(FrameSeconds);
        game.ui->Host().Render();
    };
    MeasureFrames(state, drawFrame);
    state.counters["texts"] = layer.GetNumber("count");
}
BENCHMARK(FrameNamed)->Arg(12)->Arg(3000)->Arg(10'000)->Unit(benchmark::kMillisecond);

/// Below even that, with no renderer at all: as many copies of one finished picture of a text.
void BareCopies(benchmark::State& state) {
    constexpr int Texts = 1200;
    ScreenGame withFonts;
    withFonts.Boot();

    QImage text(120, 84, QImage::Format_ARGB32_Premultiplied);
    text.fill(Qt::transparent);
    QFont font("Smiley Sans");
    font.setPixelSize(36);
    QPainterPath shape;
    shape.addText(10, 36, font, "王晓桐");
    shape.addText(4, 76, font, "86.12亿");
    QPainter typesetter(&text);
    typesetter.setRenderHint(QPainter::Antialiasing);
    typesetter.strokePath(shape, QPen(Qt::black, 5));
    typesetter.fillPath(shape, Qt::red);
    typesetter.end();

    QImage screen(withFonts.options.width, withFonts.options.height, QImage::Format_RGB32);
    int frame = 0;
    for (auto _ : state) {
        screen.fill(Qt::darkMagenta);
        QPainter painter(&screen);
        for (int index = 0; index < Texts; ++index)
            painter.drawImage(index * 37 % 600, (index * 53 + frame) % 480, text);
        ++frame;
    }
}
BENCHMARK(BareCopies)->Unit(benchmark::kMillisecond);

/// From the first tap of a run on the boss list to its picture, templates and skill roll included.
void BossList400(benchmark::State& state) {
    ScreenGame game;
    for (auto _ : state) {
        state.PauseTiming();
        game.StartFromSave([] { MakeLateGame({.round = LateRound}); });
        game.ui->Host().Render();
        state.ResumeTiming();

        game.ui->Tap("UI/Layout/Boss/ButtonArea/Left/ChooseBoss");
        game.ui->Host().Render();
    }
}
BENCHMARK(BossList400)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
