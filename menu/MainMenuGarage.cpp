// MainMenuManager: the garage: stepping through the trucks, their details, buying and choosing.
#include "menu/MainMenuManager.h"
#include "menu/MenuWidgets.h"
#include "platform/store/SaveStore.h"
#include "startup/SaveKeys.h"

namespace mt {
namespace {

/// The cash alert hides itself this long after a purchase fell short.
constexpr float kCashAlertSeconds = 2.0f;

// A template because the race and combat lists hold different truck types; both have a
// playerObject.
template <class Truck>
void ShowModel(const std::vector<Truck>& trucks, int index, bool visible) {
  if (auto t = menu::SavedIndex(index, trucks.size(), "shown truck")) menu::Show(trucks[*t].playerObject, visible, "playerObject");
}

}  // namespace

// The old model is hidden while raceCar still points at it; after the step, ShowModel and
// RaceCarDetails work from the new index. Changing the index first would leave the old model
// standing on the ramp.
void MainMenuManager::SelectNextCar() {
  // The size is cast before subtracting, so an empty list gives -1 and the step is refused, where
  // an unsigned size would wrap to a huge number. With 5 trucks, index 4 is the last stop.
  if (raceCar >= int(playerDetails.size()) - 1) return;  // the list does not wrap
  ShowModel(playerDetails, raceCar, false);
  ++raceCar;
  lockerStatusCheck();
  Set_Selected_RaceCarColor();
  Set_Selected_RaceDecal();
  ShowModel(playerDetails, raceCar, true);
  RaceCarDetails();
}

// Mirror of SelectNextCar, stopping at truck 0. Only the shown index moves; the saved choice stays
// until CarSelected.
void MainMenuManager::SelectBackCar() {
  if (raceCar < 1) return;
  ShowModel(playerDetails, raceCar, false);
  --raceCar;
  lockerStatusCheck();
  Set_Selected_RaceDecal();
  Set_Selected_RaceCarColor();
  ShowModel(playerDetails, raceCar, true);
  RaceCarDetails();
}

// Same order as the race garage, with one more step at the end: the equipped weapon has to be
// fitted again for the truck now shown.
void MainMenuManager::NextCombatCar() {
  if (combatCar >= int(combatPlayerPro.size()) - 1) return;
  ShowModel(combatPlayerPro, combatCar, false);
  ++combatCar;
  locker_CombatTyrCheck();
  Set_Selected_combatColor();
  Set_Selected_combatDecal();
  ShowModel(combatPlayerPro, combatCar, true);
  CombatCarDetails();
  RefitEquippedWeapon();
}

void MainMenuManager::BackComabatCar() {
  if (combatCar < 1) return;
  ShowModel(combatPlayerPro, combatCar, false);
  --combatCar;
  locker_CombatTyrCheck();
  Set_Selected_combatColor();
  Set_Selected_combatDecal();
  ShowModel(combatPlayerPro, combatCar, true);
  CombatCarDetails();
  RefitEquippedWeapon();
}

// Sends each weapon marked active through WeaponBtn, the same routine init uses to fit the saved
// weapon at the start.
void MainMenuManager::RefitEquippedWeapon() {
  for (std::size_t w = 0; w < weaponspecification.size(); ++w)
    if (weaponspecification[w].active) WeaponBtn(int(w));
}

// Fills the bars from PlayerValue in the fixed order top speed, acceleration, handling, braking,
// then switches the buttons by ownership. The bars, price label and price image are shared with
// CombatCarDetails, so whichever ran last decides what they show.
void MainMenuManager::RaceCarDetails() {
  auto t = menu::SavedIndex(raceCar, playerDetails.size(), "shown race truck");
  if (!t) return;
  const PlayerPro& truck = playerDetails[*t];
  menu::SetFill(topSpeed, truck.PlayerValue[0], "topSpeed");
  menu::SetFill(Acc, truck.PlayerValue[1], "Acc");
  menu::SetFill(Handle, truck.PlayerValue[2], "Handle");
  menu::SetFill(Braking, truck.PlayerValue[3], "Braking");
  // Trucks are marked owned with kWordUnlock, unlike tyres, colours and decals, which use
  // kWordTrue.
  const bool owned = store().GetString(keys::RaceCarOwned(raceCar)) == keys::kWordUnlock;
  menu::Show(raceplayBtn, owned, "raceplayBtn");
  menu::Show(raceBuyBtn, !owned, "raceBuyBtn");
  menu::Show(raceCarPriceimg, !owned, "raceCarPriceimg");
  menu::SetLabel(pricetxt, owned ? "" : std::to_string(truck.price), "pricetxt");
  menu::Show(TyreUpgrade_Btn, owned, "TyreUpgrade_Btn");
  // Entry 0 is shown for an owned truck and entry 1 for a locked one, never both.
  menu::ShowEntry(raceRaceSelect_unlockBtn, 0, owned, "raceRaceSelect_unlockBtn");
  menu::ShowEntry(raceRaceSelect_unlockBtn, 1, !owned, "raceRaceSelect_unlockBtn");
}

void MainMenuManager::CombatCarDetails() {
  auto t = menu::SavedIndex(combatCar, combatPlayerPro.size(), "shown combat truck");
  if (!t) return;
  const CombatPlayerPro& truck = combatPlayerPro[*t];
  menu::SetFill(topSpeed, truck.PlayerValue[0], "topSpeed");
  menu::SetFill(Acc, truck.PlayerValue[1], "Acc");
  menu::SetFill(Handle, truck.PlayerValue[2], "Handle");
  menu::SetFill(Braking, truck.PlayerValue[3], "Braking");
  const bool owned = store().GetString(keys::CombatCarOwned(combatCar)) == keys::kWordUnlock;
  menu::Show(combatplayBtn, owned, "combatplayBtn");
  menu::Show(combatcarBuyBtn, !owned, "combatcarBuyBtn");
  menu::Show(raceCarPriceimg, !owned, "raceCarPriceimg");
  menu::SetLabel(pricetxt, owned ? "" : std::to_string(truck.price), "pricetxt");
  menu::Show(weapon, owned, "weapon");
  menu::ShowEntry(combatCarSelect_unlockBtn, 0, owned, "combatCarSelect_unlockBtn");
  menu::ShowEntry(combatCarSelect_unlockBtn, 1, !owned, "combatCarSelect_unlockBtn");
  // Hidden only for an owned truck; for a locked one both are left as they were.
  if (owned) {
    menu::Show(lockimg, false, "lockimg");
    menu::Show(cashAlert, false, "cashAlert");
  }
}

// Refreshes the ownership part of RaceCarDetails without touching the bars. It can hide the tyre
// upgrade button but does not bring it back; RaceCarDetails does that.
void MainMenuManager::checkRaceCarLock() {
  auto t = menu::SavedIndex(raceCar, playerDetails.size(), "shown race truck");
  if (!t) return;
  const bool owned = store().GetString(keys::RaceCarOwned(raceCar)) == keys::kWordUnlock;
  menu::Show(raceplayBtn, owned, "raceplayBtn");
  menu::Show(raceBuyBtn, !owned, "raceBuyBtn");
  menu::Show(raceCarPriceimg, !owned, "raceCarPriceimg");
  menu::SetLabel(pricetxt, owned ? "" : std::to_string(playerDetails[*t].price), "pricetxt");
  if (!owned) menu::Show(TyreUpgrade_Btn, false, "TyreUpgrade_Btn");
}

void MainMenuManager::RaceBuybtnClick() {
  auto t = menu::SavedIndex(raceCar, playerDetails.size(), "shown race truck");
  if (!t) return;
  // Declared before PayCash so that its scope covers both the cash deduction and the ownership
  // mark.
  const engine::SaveBatch purchase(store());
  // Ownership is written only after the payment went through; on a shortfall the truck stays
  // locked.
  if (!PayCash(playerDetails[*t].price)) return;
  store().SetString(keys::RaceCarOwned(raceCar), keys::kWordUnlock);
  // Reads the key just written, so the buy button gives way to the play button at once.
  RaceCarDetails();
}

void MainMenuManager::CombatBuybtnClick() {
  auto t = menu::SavedIndex(combatCar, combatPlayerPro.size(), "shown combat truck");
  if (!t) return;
  const engine::SaveBatch purchase(store());
  if (!PayCash(combatPlayerPro[*t].price)) return;
  store().SetString(keys::CombatCarOwned(combatCar), keys::kWordUnlock);
  CombatCarDetails();
}

// Takes the price from the saved cash, or shows the alert and changes nothing. Having exactly the
// price is enough: 500 cash buys a 500 truck and leaves 0, while a price of 501 is refused.
bool MainMenuManager::PayCash(int price) {
  if (store().GetInt(keys::kCash) < price) {
    menu::Show(cashAlert, true, "cashAlert");
    // The method is given by name as text, so renaming HideCashalert means changing this string
    // too.
    Invoke("HideCashalert", kCashAlertSeconds);
    return false;
  }
  store().SetInt(keys::kCash, store().GetInt(keys::kCash) - price);
  ShowCash();
  return true;
}

void MainMenuManager::HideCashalert() { menu::Show(cashAlert, false, "cashAlert"); }

// Stepping through the garage changes only raceCar; this stores it, and Set_RaceModeTrucks reads
// it back when the menu next starts.
void MainMenuManager::CarSelected() { store().SetInt(keys::kSelectedRaceCar, raceCar); }

void MainMenuManager::CombatCarSelected() { store().SetInt(keys::kSelectedCombatCar, combatCar); }

// isShowing holds the state before the press, so the panel gets the opposite and the flag then
// follows.
void MainMenuManager::CarUpgrade() {
  menu::Show(upGrade, !isShowing, "upGrade");
  isShowing = !isShowing;
}

}  // namespace mt
