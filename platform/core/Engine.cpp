#include "platform/core/Engine.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/SceneRunner.h"
#include "platform/services/AddressBook.h"
#include "platform/services/PlayerNotices.h"
#include "platform/store/SaveStore.h"

namespace engine {

Engine::Engine(std::unique_ptr<SaveStore> store, const EngineConfig& config)
    : config_(config),
      store_(std::move(store)),
      addresses_(std::make_unique<AddressBook>()),
      notices_(std::make_unique<PlayerNotices>()),
      random_(config.seed ? Random(*config.seed) : Random::FromEntropy()),
      systemMemoryMb_(config.memoryMbOverride ? *config.memoryMbOverride : ReadSystemMemoryMb()) {}

Engine::~Engine() {
  // Scene components may still write to the store while they are destroyed.
  active_.reset();
}

void Engine::RegisterScene(int buildIndex, std::string name, SceneBuilder builder) {
  scenes_.push_back({buildIndex, std::move(name), std::move(builder)});
}

const Engine::SceneEntry* Engine::FindScene(int buildIndex) const {
  for (const auto& entry : scenes_)
    if (entry.buildIndex == buildIndex) return &entry;
  return nullptr;
}

bool Engine::LoadScene(int buildIndex) {
  if (!FindScene(buildIndex)) {
    log::Warn("no scene with build index ", buildIndex, "; staying in the current scene");
    return false;
  }
  pendingLoad_ = buildIndex;
  return true;
}

bool Engine::LoadScene(std::string_view name) {
  for (const auto& entry : scenes_)
    if (entry.name == name) return LoadScene(entry.buildIndex);
  log::Warn("no scene named '", name, "'; staying in the current scene");
  return false;
}

void Engine::ReloadScene() {
  if (active_) pendingLoad_ = active_->buildIndex();
}

// A component or a scene builder that ran a frame or a load from inside one would pull the
// scene it runs in away from under the engine.
class Engine::BusyScope {
 public:
  explicit BusyScope(Engine& engine) : engine_(engine) { engine_.busy_ = true; }
  ~BusyScope() { engine_.busy_ = false; }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

 private:
  Engine& engine_;
};

bool Engine::RefusedWhileBusy(const char* call) const {
  if (busy_) log::Error("Engine::", call, " was called from inside a frame or a scene load; ignored");
  return busy_;
}

void Engine::ApplyPendingLoad() {
  if (RefusedWhileBusy("ApplyPendingLoad")) return;
  BusyScope busy(*this);
  LoadPending();
}

void Engine::LoadPending() {
  if (!pendingLoad_) return;
  const SceneEntry* entry = FindScene(*pendingLoad_);
  pendingLoad_.reset();
  if (!entry) return;
  active_.reset();  // tears the old scene down: OnDisable / OnDestroy of everything in it
  store_->Checkpoint();  // a scene load is the one place a WAL checkpoint may cost time
  physicsAccumulator_ = 0.0;
  log::Info("loading scene ", entry->buildIndex, " (", entry->name, ")");
  active_ = std::make_unique<Scene>(*this, entry->buildIndex, entry->name);
  try {
    Scene::Construction bracket(*active_);
    entry->builder(*active_);
  } catch (const std::exception& e) {
    // Bad game data: say exactly what, drop the half-built scene and go somewhere that works.
    sceneBuildError_ =
        "scene " + std::to_string(entry->buildIndex) + " (" + entry->name + ") could not be built: " + e.what();
    log::Error(sceneBuildError_);
    active_.reset();
    if (entry->buildIndex != fallbackScene_ && FindScene(fallbackScene_)) {
      log::Error("going to scene ", fallbackScene_, " instead");
      pendingLoad_ = fallbackScene_;
      LoadPending();
    } else {
      log::Error("no scene to fall back to; quitting");
      Quit();
    }
  }
}

// The frame order, in one place:
//  1. input      -- the front end writes the drivers' input structs before anything reads them.
//  2. physics    -- whole fixed steps on scaled time (none while paused). Each step runs the
//                   physics-step hooks, then the world step, then the contacts gathered during
//                   that step, so contact handlers see the world as the step left it.
//  3. per-frame hooks -- game logic reads the settled physics state of this frame.
//  4. timers and step sequences -- after the frame's logic, so a routine scheduled "after 2 s"
//                   runs in the first frame whose game time has reached it.
//  5. late-frame hooks -- cameras and the ranking see every move of this frame.
//  6. render     -- reads the scene, changes nothing.
//  7. destroys   -- the safe point: nothing iterates over objects any more.
//  8. scene load -- last, so no code of the old scene runs after it is gone.
void Engine::RunFrame(double unscaledSeconds, FrameHooks* frontEnd) {
  if (RefusedWhileBusy("RunFrame")) return;
  BusyScope busy(*this);
  if (!active_) LoadPending();
  if (!active_) return;
  SceneRunner runner(*active_);

  const double scaled = unscaledSeconds * time_.timeScale_;
  time_.unscaledDeltaTime_ = static_cast<float>(unscaledSeconds);
  time_.unscaledTime_ += unscaledSeconds;
  time_.deltaTime_ = static_cast<float>(scaled);
  time_.time_ += scaled;
  ++time_.frameCount_;

  if (frontEnd) frontEnd->PollInput(*this);
  runner.RunStarts();

  physicsAccumulator_ += scaled;
  int steps = 0;
  const double step = time_.fixedDeltaTime_;
  while (physicsAccumulator_ + 1e-9 >= step && steps < maxStepsPerFrame_) {
    time_.inFixedStep_ = true;
    runner.RunFixedStep(time_.fixedDeltaTime_);
    time_.inFixedStep_ = false;
    physicsAccumulator_ -= step;
    ++time_.physicsSteps_;
    ++steps;
  }
  if (steps == maxStepsPerFrame_) physicsAccumulator_ = std::min(physicsAccumulator_, step);

  runner.RunUpdate();
  runner.RunTimers();
  runner.RunLateUpdate();
  if (frontEnd) frontEnd->Render(*this);
  runner.ApplyDestroys();
  LoadPending();
}

}  // namespace engine
