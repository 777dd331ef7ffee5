// Cost of the engine's frame loop itself: many ticking components, no physics.
#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/store/SaveStore.h"

namespace {

class Spinner : public engine::Component {
 public:
  // Scaled by frame time to 90 degrees a second: 1.5 degrees in a frame of 1/60 s.
  void Update() override { transform().Rotate({0, 90.0f * time().deltaTime(), 0}); }
};

void BM_EngineFrame(benchmark::State& state) {
  const auto file = std::filesystem::temp_directory_path() / "mt-bench-engine.db";
  std::filesystem::remove(file);
  engine::EngineConfig config;
  config.headless = true;
  config.seed = 1;
  engine::Engine game(engine::SaveStore::Open(file), config);
  const int count = int(state.range(0));
  game.RegisterScene(0, "bench", [count](engine::Scene& s) {
    for (int i = 0; i < count; ++i) s.CreateObject("spinner").AddComponent<Spinner>();
    // Four objects without an added component per spinner: an argument of 1000 gives 5000 objects,
    // of which 1000 tick.
    for (int i = 0; i < count * 4; ++i) s.CreateObject("static prop");
  });
  game.LoadScene(0);
  // The scene is built before the timed loop, so its construction is not measured.
  game.ApplyPendingLoad();
  for (auto _ : state) game.RunFrame(1.0 / 60.0);
  // Items are spinners, so the reported rate is spinner updates per second, leaving out the props.
  state.SetItemsProcessed(state.iterations() * count);
  std::filesystem::remove(file);
}
BENCHMARK(BM_EngineFrame)->Arg(100)->Arg(1000);

}  // namespace
