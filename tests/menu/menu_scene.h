#pragma once
// The menu scene built by the game's own builder from the shipped data, on a real store in a
// temporary folder, for the tests of the start-up, the garage, the levels and the locations.
// The event scenes it loads are stand-ins that only record that they were loaded.
//
// Usage: set saved keys on store() first, then Open(); the first frame runs the start-up.
// Buttons are pressed by widget name, as a click would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/scenes/MenuScene.h"
#include "content/trucks/TruckMaterials.h"
#include "menu/MainMenuManager.h"
#include "menu/MenuScreens.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/Widgets.h"
#include "platform/vehicle/VehicleSettings.h"
#include "startup/RunWide.h"
#include "startup/SceneIndex.h"
#include "tests/support/EngineFixture.h"

namespace mt::test {

class MenuScene {
 public:
  /// `events`: the event scenes this build has.
  explicit MenuScene(engine::EngineConfig config = EngineFixture::DefaultConfig(), bool freshRun = true,
                     std::vector<int> events = {kSceneGameplay, kSceneStunt})
      : fresh_(freshRun), fx(config) {
    if (fresh_) StartOfRun();
    for (int index : events)
      fx.engine().RegisterScene(index, "event" + std::to_string(index), [](engine::Scene& s) { s.CreateObject("Event"); });
  }
  ~MenuScene() {
    if (fresh_) StartOfRun();
  }
  MenuScene(const MenuScene&) = delete;
  MenuScene& operator=(const MenuScene&) = delete;

  /// What a start of the program puts back: the run-wide values and the trucks' own look.
  static void StartOfRun() {
    RunWide().Reset();
    content::ResetTruckMaterials();
    engine::VehicleSettings::Get() = engine::VehicleSettings{};
  }

 private:
  bool fresh_;

 public:
  EngineFixture fx;
  MainMenuManager* menu = nullptr;
  MenuScreens* screens = nullptr;

  engine::SaveStore& store() { return fx.store(); }

  /// Builds the menu scene and runs its first frame (the start-up).
  void Open() {
    fx.Load([](engine::Scene& s) { content::BuildMenuScene(s); }, kSceneMainMenu);
    fx.RunFrames(1);
    menu = fx.scene().FindObjectOfType<MainMenuManager>();
    screens = fx.scene().FindObjectOfType<MenuScreens>();
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(screens, nullptr);
  }

  engine::GameObject& Widget(const std::string& name) {
    engine::GameObject* found = fx.scene().Find(name, true);
    EXPECT_NE(found, nullptr) << "no widget " << name;
    return *found;
  }
  bool Shown(const std::string& name) { return Widget(name).activeInHierarchy(); }
  /// Clicks the button as the player would; false when it is hidden or greyed out.
  bool Press(const std::string& name) {
    engine::Button* button = Widget(name).GetComponent<engine::Button>();
    EXPECT_NE(button, nullptr) << name << " is no button";
    return button && button->Press();
  }
  /// The build index the menu asked for, after the frame that applies it.
  int SceneAfterAFrame() {
    fx.RunFrames(1);
    menu = nullptr;
    screens = nullptr;
    return fx.engine().activeSceneIndex();
  }
};

}  // namespace mt::test
