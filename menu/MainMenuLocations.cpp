// MainMenuManager: the location of the event, the load of its scene and auto-play.
#include "audio/AudioManager.h"
#include "menu/MainMenuManager.h"
#include "menu/MenuWidgets.h"
#include "platform/core/Engine.h"
#include "platform/store/SaveStore.h"
#include "startup/RunWide.h"
#include "startup/SaveKeys.h"
#include "startup/SceneIndex.h"

namespace mt {
namespace {

/// A bought location loads its event this long after the purchase.
constexpr float kBoughtLocationLoadSeconds = 1.0f;
// The loading pictures.
constexpr std::size_t kRaceLoading = 0, kCombatLoading = 1;
// Locations by `env`.
constexpr int kSuburb = 0, kDesert = 2, kAutumn = 3, kRain = 4, kNight = 5;

}  // namespace

void MainMenuManager::suburb() { RunWide().env = kSuburb; }
void MainMenuManager::Snow(int location) { RunWide().env = location; }
void MainMenuManager::Desert() { RunWide().env = kDesert; }
void MainMenuManager::autumn() { RunWide().env = kAutumn; }
void MainMenuManager::Rain() { RunWide().env = kRain; }
void MainMenuManager::Night() { RunWide().env = kNight; }

void MainMenuManager::Unlock_Location(int location) {
  if (store().GetString(keys::LocationOpen(location)) == keys::kWordTrue) {
    RunWide().env = location;
    LoadScene();
    return;
  }
  auto i = menu::SavedIndex(location, locationprice.size(), "location");
  if (!i) return;
  if (store().GetInt(keys::kCash) < locationprice[*i]) {
    menu::Show(cashAlert, true, "cashAlert");  // stays until the scene hides it
    return;
  }
  const engine::SaveBatch purchase(store());
  store().SetInt(keys::kCash, store().GetInt(keys::kCash) - locationprice[*i]);
  ShowCash();
  store().SetString(keys::LocationOpen(location), keys::kWordTrue);
  menu::ShowEntry(locationsLock, *i, false, "locationsLock");
  RunWide().env = location;
  Invoke("LoadScene", kBoughtLocationLoadSeconds);
}

void MainMenuManager::LoadScene() {
  if (AudioManager* audio = AManager.get(); audio && audio->BG_mainmenu) audio->BG_mainmenu->Stop();
  const std::string mode = store().GetString(keys::kRace);
  const bool stunt = mode == keys::kModeStunt, combat = mode == keys::kModeCombat;
  const bool race = mode == keys::kModeRace || mode == keys::kModeXtreme;
  if (!stunt && !combat && !race) return;
  // A scene this build lacks is not loaded (the log says so): then no loading picture either.
  if (!engine().LoadScene(stunt ? kSceneStunt : kSceneGameplay)) return;
  if (engine::Image* picture = Loadimg.get()) {
    const std::size_t which = race ? kRaceLoading : kCombatLoading;
    if (which < loadscreen.size()) picture->sprite = loadscreen[which];
    picture->gameObject().SetActive(true);
  }
}

void MainMenuManager::autocounter(int group) { autoplaycounter = group; }

void MainMenuManager::Autoplay() {
  constexpr int kFirstLevels[] = {1, 19, 29};  // the first sprint, lap and checkpoint races
  if (autoplaycounter >= 0 && autoplaycounter < 3) store().SetInt(keys::kCurrentLevel, kFirstLevels[autoplaycounter]);
  RunWide().env = kSuburb;
  LoadScene();
}

void MainMenuManager::CancelAutoPlay() { CancelInvoke("Autoplay"); }

void MainMenuManager::StartFinishPoint() { PlayClick(false); }

}  // namespace mt
