// GManger: the ways out of an event: next level, skip, restart and main menu. Each resets the
// lap clock, hides the banner, asks for a full-screen advert and loads a scene.
#include <string>

#include "gameplay/GManger.h"
#include "gameplay/GMangerShared.h"
#include "startup/HudWidgets.h"
#include "platform/core/Engine.h"
#include "platform/services/Advertising.h"
#include "platform/store/SaveStore.h"
#include "startup/RunWide.h"
#include "startup/SaveKeys.h"

namespace mt {
namespace {

void HideAdvertBanner(GManger& gm) {
  if (engine::Advertising* ads = AdvertsOf(gm)) ads->HideBanner();
}

/// Races and combat ask for the advert after every level but 0, 1 and 19.
void AskLevelAdvert(GManger& gm) {
  if (LeavingAsksForAdvert(gm.currentlevel)) RaiseLevelCompleteAdvert(gm);
}

/// Restart and main menu: the menu reopens on its xtreme panel after an xtreme event, and the
/// truck's shared tyre material loses its mud.
void PrepareLeaving(GManger& gm) {
  if (ModeOf(gm) == EventMode::Xtreme) RunWide().xtrememode = 1;
  gm.RemoveMudTexture();
  ShowObject(gm.splashScreen, true, "splashScreen");
}

void LeaveToScene(GManger& gm, const std::string& sceneName) {
  RaiseLevelCompleteAdvert(gm);
  gm.engine().LoadScene(sceneName);
}

}  // namespace

void GManger::NextLevel() {
  ShowObject(splashScreen, true, "splashScreen");
  ResetTime();
  AskLevelAdvert(*this);
  HideAdvertBanner(*this);
  SendLeaveEvents(*this, LeaveEvent::Next);
  const engine::SaveBatch nextLevel(store());
  if (ModeOf(*this) == EventMode::Xtreme) {
    // An xtreme level alternates: its qualifying run opens its race, its race the next level.
    RaiseLevelCompleteAdvert(*this);
    const XtremePhase phase = PhaseOf(*this);
    if (phase == XtremePhase::Race) {
      store().SetString(keys::kXtremeMode, keys::kXtremeQualify);
      store().SetInt(keys::kCurrentLevel, Xtremelevel + 1);
    } else if (phase == XtremePhase::Qualify) {
      store().SetString(keys::kXtremeMode, keys::kXtremeRace);
    }
  } else {
    store().SetInt(keys::kCurrentLevel, currentlevel + 1);
  }
  engine().ReloadScene();
}

void GManger::Skip(const std::string& /*SceneName: the next level is always this scene*/) {
  const engine::SaveBatch skip(store());
  if (ModeOf(*this) == EventMode::Race) WriteRaceWinProgress(*this);
  else if (ModeOf(*this) == EventMode::Combat) WriteCombatWinProgress(*this);
  ResetTime();
  HideAdvertBanner(*this);
  AskLevelAdvert(*this);
  store().SetInt(keys::kCurrentLevel, currentlevel + 1);
  engine().ReloadScene();
}

void GManger::LoadLevel(const std::string& SceneName) {
  PrepareLeaving(*this);
  ResetTime();
  SendLeaveEvents(*this, LeaveEvent::Restart);
  RunWide().enemyDown = 0;
  HideAdvertBanner(*this);
  LeaveToScene(*this, SceneName);
}

void GManger::MainMenu(const std::string& SceneName) {
  PrepareLeaving(*this);
  HideAdvertBanner(*this);
  RunWide().enemyDown = 0;
  ResetTime();
  LeaveToScene(*this, SceneName);
}

}  // namespace mt
