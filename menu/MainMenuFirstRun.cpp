// MainMenuManager: init, the first-run defaults and their markers, and which trucks stand on
// the ramp at start.
#include "menu/MainMenuManager.h"
#include "menu/MenuWidgets.h"
#include "platform/store/SaveStore.h"
#include "startup/RunWide.h"
#include "startup/SaveKeys.h"

namespace mt {
namespace {

/// Tyres, colours and decals 0..2 come free with every truck.
constexpr int kFreeItems = 3;
/// Locations 1..5 are opened at every start; location 0 on the first run.
constexpr int kLocationsOpenedAtStart = 5;
/// What a new player starts with, on top of anything already stored.
constexpr int kFirstRunCash = 500;

bool IsOn(engine::SaveStore& store, std::string_view key) { return store.GetInt(key) == 1; }

/// Shows the model of truck `shown` and hides the others.
template <class Truck>
void ShowOnly(const std::vector<Truck>& trucks, std::size_t shown) {
  for (std::size_t t = 0; t < trucks.size(); ++t)
    if (engine::GameObject* model = trucks[t].playerObject.get()) model->SetActive(t == shown);
}

}  // namespace

void MainMenuManager::init() {
  const engine::SaveBatch start(store());
  for (int i = 1; i <= kLocationsOpenedAtStart; ++i) {
    store().SetString(keys::LocationOpen(i), keys::kWordTrue);
    menu::ShowEntry(locationsLock, std::size_t(i), false, "locationsLock");
  }
  firstTyreUnLock();
  firstTyreUnLockCombatCars();
  const std::string name = store().GetString(keys::kPlayerName);
  menu::SetLabel(playernameui, name, "playernameui");
  if (engine::InputField* field = namePlayer.get()) field->SetText(name);
  store().SetInt(keys::kCash, store().GetInt(keys::kCash));  // so the key exists
  ShowCash();
  if (!store().HasKey(keys::kFirstTimeGamePlay)) {
    store().SetString(keys::kFirstTimeGamePlay, keys::kWordFirstRunDone);
    store().SetString(keys::LocationOpen(0), keys::kWordTrue);
    store().SetString(keys::RaceCarOwned(0), keys::kWordUnlock);
    store().SetString(keys::CombatCarOwned(0), keys::kWordUnlock);
    // The default weapon and its starting ammunition come with the weapon shop.
    store().SetInt(keys::kCash, store().GetInt(keys::kCash) + kFirstRunCash);
    ShowCash();
    store().SetInt(keys::kSelectedRaceCar, 0);
    raceCar = 0;
    ShowOnly(playerDetails, 0);
    store().SetInt(keys::kSelectedCombatCar, 0);
    combatCar = 0;
    ShowOnly(combatPlayerPro, 0);
  }
  Set_RaceModeTrucks();
  Set_combatModeTrucks();
  lockerStatusCheck();
  locker_CombatTyrCheck();
  Racemode_color_Decal_checkongameplay();
  combatmode_color_Decal_checkongameplay();
  ManualGun = IsOn(store(), keys::kManualGun);
  barrelselect = IsOn(store(), keys::kBarrelGun);
  AutoGun = IsOn(store(), keys::kAutoGun);
  Launcherbool = IsOn(store(), keys::kLauncher);
  GUIDEDLauncher = IsOn(store(), keys::kGuidedLauncher);
  CheckRaceLevels_Vehicles();
  CheckCombatlvllock();
  SetUIPanels();
}

void MainMenuManager::firstTyreUnLock() {
  if (store().HasKey(keys::kFirstTimeRaceTyre)) return;
  store().SetInt(keys::kFirstTimeRaceTyre, 1);
  for (int t = 0; t < int(playerDetails.size()); ++t)
    for (int k = 0; k < kFreeItems; ++k) store().SetString(keys::RaceTyreOwned(t, k), keys::kWordTrue);
  store().SetInt(keys::RaceLastTyre(raceCar), 0);
  for (int k = 0; k < kFreeItems; ++k) menu::ShowEntry(TyreLock, std::size_t(k), false, "TyreLock");
}

void MainMenuManager::firstTyreUnLockCombatCars() {
  if (store().HasKey(keys::kFirstTimeCombatTyre)) return;
  store().SetInt(keys::kFirstTimeCombatTyre, 1);
  for (int t = 0; t < int(combatPlayerPro.size()); ++t)
    for (int k = 0; k < kFreeItems; ++k) store().SetString(keys::CombatTyreOwned(t, k), keys::kWordTrue);
  store().SetInt(keys::CombatLastTyre(combatCar), 0);
  for (int k = 0; k < kFreeItems; ++k) menu::ShowEntry(combat_TyreLock, std::size_t(k), false, "combat_TyreLock");
}

void MainMenuManager::Racemode_color_Decal_checkongameplay() {
  if (store().HasKey(keys::kFirstTimeRaceColor)) {
    // Every later start: the shown truck wears its saved colour and decal again.
    ApplyRaceColour();
    Set_Selected_RaceDecal();
    return;
  }
  store().SetInt(keys::kFirstTimeRaceColor, 1);
  if (auto t = menu::SavedIndex(raceCar, playerDetails.size(), "race truck"); t && playerDetails[*t].Truck)
    playerDetails[*t].Truck->setColor(playerDetails[*t].defaultcolor);
  for (int t = 0; t < int(playerDetails.size()); ++t) {
    store().SetInt(keys::RaceLastColor(t), 0);
    for (int k = 0; k < kFreeItems; ++k) {
      store().SetString(keys::RaceColorOwned(t, k), keys::kWordTrue);
      store().SetString(keys::RaceDecalOwned(t, k), keys::kWordTrue);
    }
    store().SetInt(keys::RaceLastDecal(t), 0);
    if (playerDetails[std::size_t(t)].TruckstickerMat && !samplecolor.empty())
      playerDetails[std::size_t(t)].TruckstickerMat->setColor(samplecolor[0]);
  }
}

void MainMenuManager::combatmode_color_Decal_checkongameplay() {
  if (store().HasKey(keys::kFirstTimeCombatColor)) {
    ApplyCombatColour();
    Set_Selected_combatDecal();
    return;
  }
  store().SetInt(keys::kFirstTimeCombatColor, 1);
  if (auto t = menu::SavedIndex(combatCar, combatPlayerPro.size(), "combat truck"); t && combatPlayerPro[*t].truckmat)
    combatPlayerPro[*t].truckmat->setColor(combatPlayerPro[*t].defaultcolor);
  for (int t = 0; t < int(combatPlayerPro.size()); ++t) {
    store().SetInt(keys::CombatLastColor(t), 0);
    for (int k = 0; k < kFreeItems; ++k) {
      store().SetString(keys::CombatColorOwned(t, k), keys::kWordTrue);
      store().SetString(keys::CombatDecalOwned(t, k), keys::kWordTrue);
    }
    store().SetInt(keys::CombatLastDecal(t), 0);
    if (combatPlayerPro[std::size_t(t)].TruckstickerMat && !samplecolor.empty())
      combatPlayerPro[std::size_t(t)].TruckstickerMat->setColor(samplecolor[0]);
  }
}

void MainMenuManager::Set_RaceModeTrucks() {
  raceCar = store().GetInt(keys::kSelectedRaceCar);
  if (!menu::SavedIndex(raceCar, playerDetails.size(), "saved \"selectedRaceCar\"")) raceCar = 0;
  ShowOnly(playerDetails, std::size_t(raceCar));
}

void MainMenuManager::Set_combatModeTrucks() {
  combatCar = store().GetInt(keys::kSelectedCombatCar);
  if (!menu::SavedIndex(combatCar, combatPlayerPro.size(), "saved \"selectedCombatCar\"")) combatCar = 0;
  ShowOnly(combatPlayerPro, std::size_t(combatCar));
}

void MainMenuManager::SetUIPanels() {
  if (RunWide().xtrememode != 1) return;
  menu::ShowEntry(UI_panels, 0, false, "UI_panels");
  menu::ShowEntry(UI_panels, 1, true, "UI_panels");
  menu::ShowEntry(UI_panels, 2, false, "UI_panels");
}

}  // namespace mt
