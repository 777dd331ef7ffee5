#pragma once
// The engine: clocks, services, the scene table and the frame loop. Front ends (desktop,
// headless) own an Engine and call RunFrame once per frame.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/services/Random.h"
#include "platform/services/ScreenSettings.h"
#include "platform/services/SystemInfo.h"

namespace engine {

class SaveStore;
class AddressBook;
class PlayerNotices;

/// What a front end does inside the frame: read input first, draw after the late-frame hooks.
class FrameHooks {
 public:
  virtual ~FrameHooks() = default;
  virtual void PollInput(Engine& /*engine*/) {}
  virtual void Render(Engine& /*engine*/) {}
};

/// Fills a freshly made, empty scene with its objects (the content code registers one per scene).
using SceneBuilder = std::function<void(Scene&)>;

struct EngineConfig {
  std::optional<int> memoryMbOverride;  // --memory-mb
  std::optional<std::uint64_t> seed;    // --seed
  bool headless = false;
};

class Engine {
 public:
  Engine(std::unique_ptr<SaveStore> store, const EngineConfig& config);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// The clocks: time scale, game time, frame times, the fixed step.
  Time& time() { return time_; }
  const Time& time() const { return time_; }
  /// The saved-state store.
  SaveStore& store() { return *store_; }
  /// Uniform random integers, seeded by --seed when given.
  Random& random() { return random_; }
  /// Running with no window and no sound card.
  bool headless() const { return config_.headless; }

  /// System memory in MB as the OS reports it, or the --memory-mb override (<= 0 means unknown).
  int systemMemoryMb() const { return systemMemoryMb_; }
  /// What the game runs on.
  Platform platform() const { return Platform::LinuxDesktop; }
  /// The quality preset the renderer applies (0 lowest); the menu sets it from memory.
  int qualityLevel() const { return qualityLevel_; }
  /// Sets the preset; below 0 counts as 0.
  void setQualityLevel(int level) { qualityLevel_ = level < 0 ? 0 : level; }
  /// The device tier the game measured at its start (1 the lowest, for the least memory; 0
  /// before): on the lowest a front end keeps lighter copies of what it draws.
  int deviceTier() const { return deviceTier_; }
  void setDeviceTier(int tier) { deviceTier_ = tier; }
  /// The player's screen settings (window, vsync, frame cap, UI scale and the graphics quality
  /// the renderer draws at); the settings panel edits them, a front end applies them.
  ScreenChoices& screen() { return screen_; }
  const ScreenChoices& screen() const { return screen_; }

  /// Addresses the game may open (store page, privacy policy...), from the game's settings.
  AddressBook& addresses() { return *addresses_; }
  /// Messages for the player that no scene owns; a front end with a screen draws them.
  PlayerNotices& notices() { return *notices_; }

  // Scenes.
  /// Puts a scene in the table under its build index and name (the content code does this).
  void RegisterScene(int buildIndex, std::string name, SceneBuilder builder);
  /// Asks for a scene; it is loaded after the current frame (or by the next RunFrame). False,
  /// with a warning, when there is no such scene.
  bool LoadScene(int buildIndex);
  bool LoadScene(std::string_view name);
  /// Asks for the active scene afresh, after the current frame.
  /// There is a scene under that build index.
  bool HasScene(int buildIndex) const { return FindScene(buildIndex) != nullptr; }
  void ReloadScene();
  /// The scene being played, or nullptr before the first load.
  Scene* activeScene() { return active_.get(); }
  /// Its build index, or -1.
  int activeSceneIndex() const { return active_ ? active_->buildIndex() : -1; }
  /// A load was asked for and has not happened yet.
  bool hasPendingLoad() const { return pendingLoad_.has_value(); }
  /// Where the game goes when a scene's builder fails on bad data (the main menu); an index with
  /// no scene (-1) makes such a failure quit the game instead.
  void setFallbackScene(int buildIndex) { fallbackScene_ = buildIndex; }
  /// Why the last scene that failed to build failed (its log line); empty while none has.
  const std::string& sceneBuildError() const { return sceneBuildError_; }
  // For front ends (and the test fixture); refused, with an error, from inside a frame.
  /// Loads the asked-for scene now; front ends call it once before the first frame.
  void ApplyPendingLoad();
  /// One frame of `unscaledSeconds` real time, in the order documented at its definition
  /// (Engine.cpp).
  void RunFrame(double unscaledSeconds, FrameHooks* frontEnd = nullptr);
  /// Most physics steps one frame may take, so a slow frame cannot snowball.
  void setMaxPhysicsStepsPerFrame(int steps) { maxStepsPerFrame_ = steps < 1 ? 1 : steps; }

  /// Asks the front end to end the game after this frame.
  void Quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

 private:
  struct SceneEntry {
    int buildIndex;
    std::string name;
    SceneBuilder builder;
  };
  const SceneEntry* FindScene(int buildIndex) const;
  class BusyScope;
  bool RefusedWhileBusy(const char* call) const;
  void LoadPending();

  EngineConfig config_;
  std::unique_ptr<SaveStore> store_;
  std::unique_ptr<AddressBook> addresses_;
  std::unique_ptr<PlayerNotices> notices_;
  Time time_;
  Random random_;
  int systemMemoryMb_;
  int qualityLevel_ = 0;
  int deviceTier_ = 0;
  ScreenChoices screen_;
  std::vector<SceneEntry> scenes_;
  std::unique_ptr<Scene> active_;
  std::optional<int> pendingLoad_;
  double physicsAccumulator_ = 0.0;
  int maxStepsPerFrame_ = 8;
  int fallbackScene_ = 1;
  bool busy_ = false;  // inside RunFrame or a scene load
  std::string sceneBuildError_;
  bool quitRequested_ = false;
};

}  // namespace engine
