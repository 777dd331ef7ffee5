// Stunt_gManager: the ways out of a course: restart, main menu and the next course. Each hides
// the banners, asks for a full-screen advert on devices above 512 MB and loads a scene.
#include <string>

#include "platform/core/Engine.h"
#include "platform/store/SaveStore.h"
#include "startup/DeviceTier.h"
#include "startup/RunWide.h"
#include "startup/SaveKeys.h"
#include "stunt/StuntAnalytics.h"
#include "startup/HudWidgets.h"
#include "stunt/Stunt_gManager.h"

namespace mt {
namespace {

void AskLevelAdvert(Stunt_gManager& gm) {
  if (gm.engine().systemMemoryMb() > kAdvertFlagMemoryMb) gm.store().SetInt(keys::kLvlCompleteAdCall, 1);
}

/// The lap clock is run-wide: a restart starts it from zero.
void ZeroLapClock() {
  RunWideValues& run = RunWide();
  run.MinuteCount = 0;
  run.SecondCount = 0;
  run.MilliCount = 0.0f;
  run.rawTime = 0.0f;
}

}  // namespace

void Stunt_gManager::LoadLevel(const std::string& SceneName) {
  HideBanner();
  AskLevelAdvert(*this);
  ZeroLapClock();
  stunt_analytics::Send(*this, "restart_stuntlevel " + std::to_string(currentlevel));
  engine().LoadScene(SceneName);
}

void Stunt_gManager::MainMenu(const std::string& SceneName) {
  ShowObject(Splashscreen, true, "Splashscreen");
  HideBanner();
  AskLevelAdvert(*this);
  engine().LoadScene(SceneName);
}

void Stunt_gManager::nextLevel() {
  ShowObject(Splashscreen, true, "Splashscreen");
  AskLevelAdvert(*this);
  HideBanner();
  stunt_analytics::Send(*this, "next_stuntlevel " + std::to_string(currentlevel));
  store().SetInt(keys::kCurrentLevel, currentlevel + 1);
  engine().ReloadScene();
}

}  // namespace mt
