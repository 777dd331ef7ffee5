// MainMenuManager: init, the first-run defaults and their markers, and which trucks stand on
// the ramp at start.
#include "menu/MainMenuManager.h"
#include "menu/MenuWidgets.h"
#include "platform/core/Scene.h"
#include "platform/services/Advertising.h"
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

/// True the first time: the marker was missing and is written now.
bool FirstTime(engine::SaveStore& store, std::string_view marker) {
  if (store.HasKey(marker)) return false;
  store.SetInt(marker, 1);
  return true;
}

/// The saved keys of one garage: the race and the combat trucks keep theirs apart.
struct GarageKeys {
  std::string (*tyreOwned)(int t, int k);
  std::string (*colorOwned)(int t, int k);
  std::string (*decalOwned)(int t, int k);
  std::string (*lastTyre)(int t);
  std::string (*lastColor)(int t);
  std::string (*lastDecal)(int t);
};
const GarageKeys kRaceKeys{keys::RaceTyreOwned, keys::RaceColorOwned, keys::RaceDecalOwned,
                           keys::RaceLastTyre,  keys::RaceLastColor,  keys::RaceLastDecal};
const GarageKeys kCombatKeys{keys::CombatTyreOwned, keys::CombatColorOwned, keys::CombatDecalOwned,
                             keys::CombatLastTyre,  keys::CombatLastColor,  keys::CombatLastDecal};

/// Tyres 0..2 owned on every truck, tyre 0 chosen for the shown one, their locks off.
void FreeTyres(engine::SaveStore& store, const GarageKeys& k, int trucks, int shown,
               const std::vector<engine::Ref<engine::GameObject>>& locks) {
  for (int t = 0; t < trucks; ++t)
    for (int item = 0; item < kFreeItems; ++item) store.SetString(k.tyreOwned(t, item), keys::kWordTrue);
  store.SetInt(k.lastTyre(shown), 0);
  for (int item = 0; item < kFreeItems; ++item) menu::ShowEntry(locks, std::size_t(item), false, "tyre lock");
}

/// Colours and decals 0..2 owned on every truck, colour 0 and decal 0 chosen.
void FreeLooks(engine::SaveStore& store, const GarageKeys& k, int trucks) {
  for (int t = 0; t < trucks; ++t) {
    store.SetInt(k.lastColor(t), 0);
    for (int item = 0; item < kFreeItems; ++item) {
      store.SetString(k.colorOwned(t, item), keys::kWordTrue);
      store.SetString(k.decalOwned(t, item), keys::kWordTrue);
    }
    store.SetInt(k.lastDecal(t), 0);
  }
}

void TintPlainDecal(const std::shared_ptr<engine::Material>& decal, const std::vector<glm::vec4>& samplecolor) {
  if (decal && !samplecolor.empty()) decal->setColor(samplecolor[0]);
}

/// Shows the model of truck `shown` and hides the others.
template <class Truck>
void ShowOnly(const std::vector<Truck>& trucks, std::size_t shown) {
  for (std::size_t t = 0; t < trucks.size(); ++t)
    if (engine::GameObject* model = trucks[t].playerObject.get()) model->SetActive(t == shown);
}

}  // namespace

void MainMenuManager::init() {
  const engine::SaveBatch start(store());
  if (auto* adverts = scene().FindObjectOfType<engine::Advertising>()) adverts->setBackReference(this);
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
    DefualtWeapon();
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
  Checkweapon();
  CheckRaceLevels_Vehicles();
  CheckCombatlvllock();
  SetUIPanels();
  // The equipped weapon onto the garage's combat truck, with its tick.
  const bool equipped[] = {ManualGun, barrelselect, AutoGun, Launcherbool, GUIDEDLauncher};
  for (int w = 0; w < int(std::size(equipped)); ++w)
    if (equipped[w]) WeaponBtn(w);
}

void MainMenuManager::firstTyreUnLock() {
  if (FirstTime(store(), keys::kFirstTimeRaceTyre))
    FreeTyres(store(), kRaceKeys, int(playerDetails.size()), raceCar, TyreLock);
}

void MainMenuManager::firstTyreUnLockCombatCars() {
  if (FirstTime(store(), keys::kFirstTimeCombatTyre))
    FreeTyres(store(), kCombatKeys, int(combatPlayerPro.size()), combatCar, combat_TyreLock);
}

void MainMenuManager::Racemode_color_Decal_checkongameplay() {
  if (!FirstTime(store(), keys::kFirstTimeRaceColor)) {
    // Every later start: the shown truck wears its saved colour and decal again.
    ApplyRaceColour();
    Set_Selected_RaceDecal();
    return;
  }
  if (auto t = menu::SavedIndex(raceCar, playerDetails.size(), "race truck"); t && playerDetails[*t].Truck)
    playerDetails[*t].Truck->setColor(playerDetails[*t].defaultcolor);
  FreeLooks(store(), kRaceKeys, int(playerDetails.size()));
  for (const PlayerPro& truck : playerDetails) TintPlainDecal(truck.TruckstickerMat, samplecolor);
}

void MainMenuManager::combatmode_color_Decal_checkongameplay() {
  if (!FirstTime(store(), keys::kFirstTimeCombatColor)) {
    ApplyCombatColour();
    Set_Selected_combatDecal();
    return;
  }
  if (auto t = menu::SavedIndex(combatCar, combatPlayerPro.size(), "combat truck"); t && combatPlayerPro[*t].truckmat)
    combatPlayerPro[*t].truckmat->setColor(combatPlayerPro[*t].defaultcolor);
  FreeLooks(store(), kCombatKeys, int(combatPlayerPro.size()));
  for (const CombatPlayerPro& truck : combatPlayerPro) TintPlainDecal(truck.TruckstickerMat, samplecolor);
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
