#pragma once
// One race or xtreme event in the gameplay fixture, for the HUD, clock, ranking and finish
// tests: the saved choices the menu would write, the run-wide values of a fresh run, and the
// analytics log in a scratch folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <string_view>

#include "gameplay/GManger.h"
#include "gameplay/LevelData.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/services/Analytics.h"
#include "platform/store/SaveStore.h"
#include "platform/vehicle/Vehicle.h"
#include "race/PlayerRace_Manager.h"
#include "startup/RunWide.h"
#include "startup/SaveKeys.h"
#include "tests/support/GameplayFixture.h"

namespace mt::test {

inline engine::EngineConfig WithMemory(int memoryMb) {
  engine::EngineConfig config = EngineFixture::DefaultConfig();
  config.memoryMbOverride = memoryMb;
  return config;
}

class EventScene {
 public:
  /// A later event of the same run keeps the run-wide values the earlier ones left.
  enum class Run { Fresh, Continued };
  explicit EventScene(int memoryMb = 4096, Run run = Run::Fresh) : fresh_(run == Run::Fresh), game(WithMemory(memoryMb)) {
    if (fresh_) StartOfRun();
  }
  /// A fresh event leaves no run-wide values behind for the next test.
  ~EventScene() {
    if (fresh_) RunWide().Reset();
  }
  EventScene(const EventScene&) = delete;
  EventScene& operator=(const EventScene&) = delete;

  /// The values a fresh run of the program starts with (they outlive scenes, so tests reset them).
  static void StartOfRun() {
    RunWide().Reset();
    engine::VehicleSettings::Get() = engine::VehicleSettings{};
  }

  /// Writes the menu's choices and starts the scene.
  void Start(std::string_view mode, int level, std::string_view phase = {}) {
    store().SetString(keys::kRace, mode);
    store().SetInt(keys::kCurrentLevel, level);
    if (!phase.empty()) store().SetString(keys::kXtremeMode, phase);
    game.Build();
  }
  void StartRace(int level) { Start(keys::kModeRace, level); }

  /// The player's truck ends its race in `place`; the result screen shows 2 seconds later.
  void Finish(int place, const std::string& finalTime = "01:23") {
    PlayerRace_Manager* truck = game.player();
    truck->playerpos = place;
    gm().StartSequence(gm().FinishRace(place, truck->playerName, &truck->gameObject(), finalTime));
    game.fx.RunFor(2.0 + 1.0 / 60.0);
  }

  GManger& gm() { return *game.gm; }
  engine::SaveStore& store() { return game.fx.store(); }
  const std::deque<std::string>& events() { return game.fx.scene().System<engine::Analytics>().recent(); }

  /// The object is switched on; a reference the fixture left unset fails the test.
  static bool Shown(const engine::Ref<engine::GameObject>& object) {
    if (!object) ADD_FAILURE() << "the fixture has no such object";
    return object && object->activeSelf();
  }
  template <class Widget>
  static bool Shown(const engine::Ref<Widget>& widget) {
    if (!widget) ADD_FAILURE() << "the fixture has no such widget";
    return widget && widget->gameObject().activeSelf();
  }
  int StarsShown() {
    return static_cast<int>(std::count_if(gm().Racestar.begin(), gm().Racestar.end(),
                                          [](const auto& star) { return Shown(star); }));
  }

 private:
  bool fresh_;

 public:
  GameplayFixture game;
};

}  // namespace mt::test
