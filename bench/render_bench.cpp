// Drawing speed of the desktop renderer: a race of four trucks at 1280x720 offscreen at the top
// device tier and the lowest (the goal is 120 frames per second or more on Mesa's llvmpipe at
// the default settings), and the clip
// synthesis the game does at start (budget: 200 ms).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "platform/audio/ClipSynth.h"
#include "platform/core/Engine.h"
#include "platform/desktop/OffscreenRenderer.h"
#include "platform/desktop/render/SceneRenderer.h"
#include "platform/store/SaveStore.h"
#include "tests/desktop/DemoScene.h"

namespace {

void BM_RaceFourTrucks720p(benchmark::State& state) {
  std::string error;
  auto renderer = engine::desktop::OffscreenRenderer::Create(1280, 720, error);
  if (!renderer) {
    state.SkipWithError(("no OpenGL 3.3 context: " + error).c_str());
    return;
  }
  const auto save = std::filesystem::temp_directory_path() / ("mt-render-bench-" + std::to_string(getpid()) + ".db");
  {
    engine::EngineConfig config;
    config.seed = 1;
    config.headless = true;  // no window of its own: the offscreen renderer draws
    engine::Engine game(engine::SaveStore::Open(save), config);
    game.RegisterScene(2, "race", [](engine::Scene& s) { mt::test::BuildDemoScene(s, {.trucks = 4, .driving = true}); });
    game.setDeviceTier(int(state.range(0)));
    game.LoadScene(2);
    game.ApplyPendingLoad();
    const double step = game.time().fixedDeltaTime();
    for (int i = 0; i < 90; ++i) game.RunFrame(step, renderer.get());  // static geometry settles into batches
    renderer->ResetStats();
    for (auto _ : state) game.RunFrame(step, renderer.get());
    const engine::desktop::FrameStats stats = renderer->stats();
    state.counters["fps"] = stats.framesPerSecond;
    state.counters["median_frame_ms"] = stats.medianFrameMs;
    state.counters["median_draw_ms"] = stats.medianRenderMs;
    state.counters["draw_calls"] = renderer->renderStats().drawCalls;
    state.counters["batched_objects"] = double(renderer->renderStats().batchedObjects);
    state.counters["particles"] = double(renderer->renderStats().particles);
    state.counters["shadow_casters"] = renderer->renderStats().shadowCasters;
    state.counters["blob_shadows"] = renderer->renderStats().blobShadows;
  }
  std::error_code ec;
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(save.string() + suffix, ec);
}
BENCHMARK(BM_RaceFourTrucks720p)->ArgName("tier")->Arg(4)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// Every clip the game synthesises at start.
void BM_SynthesiseGameClips(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(engine::SynthesiseGameClips());
}
BENCHMARK(BM_SynthesiseGameClips)->Unit(benchmark::kMillisecond);

}  // namespace
