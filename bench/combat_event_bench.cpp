// Speed of a headless combat event: the last combat level (a combat sprint against four enemy
// trucks) from the green light on, with the computer driver on the player's truck and working
// every weapon it carries. The figure
// is game time over wall time ("speedup"); the race runs near 300x, combat should stay above 200x.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "content/scenes/SceneTable.h"
#include "platform/core/Engine.h"
#include "platform/store/SaveStore.h"
#include "startup/RunWide.h"
#include "startup/SaveKeys.h"
#include "startup/SceneIndex.h"
#include "tests/support/FullLoadout.h"

namespace {

constexpr int kFourEnemyLevel = 56;
constexpr double kStep = 1.0 / 60.0;
constexpr int kToGreenFrames = 60 * 15;   // loading, intro turn and lights
constexpr int kRacingFrames = 60 * 30;    // half a minute of fighting and racing

void BM_CombatEventFourEnemies(benchmark::State& state) {
  const auto file = std::filesystem::temp_directory_path() / "mt-bench-combat.db";
  double simulated = 0.0, wall = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove(file);
    mt::RunWide().Reset();
    mt::RunWide().autopilot = true;
    engine::EngineConfig config;
    config.headless = true;
    config.seed = 1;
    engine::Engine game(engine::SaveStore::Open(file), config);
    mt::content::RegisterScenes(game);
    game.store().SetString(mt::keys::kRace, mt::keys::kModeCombat);
    game.store().SetInt(mt::keys::kCurrentLevel, kFourEnemyLevel);
    game.store().SetInt(mt::keys::kAutoController, 1);
    mt::test::FitEveryWeapon(game.store());
    game.LoadScene(mt::kSceneGameplay);
    game.ApplyPendingLoad();
    for (int frame = 0; frame < kToGreenFrames; ++frame) game.RunFrame(kStep);
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < kRacingFrames; ++frame) game.RunFrame(kStep);
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    simulated += kRacingFrames * kStep;
  }
  state.counters["speedup"] = wall > 0.0 ? simulated / wall : 0.0;
  mt::RunWide().Reset();
  std::filesystem::remove(file);
}
BENCHMARK(BM_CombatEventFourEnemies)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
