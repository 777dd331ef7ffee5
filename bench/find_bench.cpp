// Finding components and objects in a scene the size of a built track (3,000 objects of three
// components each), the way managers look each other up when a scene starts or a truck spawns.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/store/SaveStore.h"

namespace {

class Prop : public engine::Component {};
class Marker : public engine::Component {};
class Spin : public engine::Component {
 public:
  void Update() override {}
};
/// One in a hundred objects has one, as pickups along a track.
class Wanted : public engine::Component {};
/// Only the last object has one, as a manager built after the track.
class Manager : public engine::Component {};

constexpr int kEvery = 100;

class FindScene {
 public:
  explicit FindScene(int count)
      : save_(std::filesystem::temp_directory_path() / ("mt-find-bench-" + std::to_string(getpid()) + ".db")) {
    std::filesystem::remove(save_);
    engine::EngineConfig config;
    config.headless = true;
    config.seed = 1;
    game_ = std::make_unique<engine::Engine>(engine::SaveStore::Open(save_), config);
    game_->RegisterScene(0, "find", [count](engine::Scene& s) {
      for (int i = 0; i < count; ++i) {
        engine::GameObject& o = s.CreateObject("prop " + std::to_string(i));
        o.AddComponent<Prop>();
        o.AddComponent<Marker>();
        o.AddComponent<Spin>();
        if (i % kEvery == kEvery - 1) {
          o.AddComponent<Wanted>();
          o.setTag("Pickup");
        }
      }
      s.CreateObject("manager").AddComponent<Manager>();
    });
    game_->LoadScene(0);
    game_->ApplyPendingLoad();
    game_->RunFrame(1.0 / 60.0);
  }
  ~FindScene() {
    game_.reset();
    std::filesystem::remove(save_);
  }
  engine::Scene& scene() { return *game_->activeScene(); }

 private:
  std::filesystem::path save_;
  std::unique_ptr<engine::Engine> game_;
};

void BM_FindObjectOfType(benchmark::State& state) {
  FindScene fixture(int(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(fixture.scene().FindObjectOfType<Manager>());
}
BENCHMARK(BM_FindObjectOfType)->Arg(3000)->Unit(benchmark::kMicrosecond);

void BM_FindObjectsOfType(benchmark::State& state) {
  FindScene fixture(int(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(fixture.scene().FindObjectsOfType<Wanted>());
}
BENCHMARK(BM_FindObjectsOfType)->Arg(3000)->Unit(benchmark::kMicrosecond);

void BM_FindWithTag(benchmark::State& state) {
  FindScene fixture(int(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(fixture.scene().FindWithTag("Pickup"));
}
BENCHMARK(BM_FindWithTag)->Arg(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
