// MainMenuManager: the weapon shop: the default loadout of a new player, which weapons are
// owned, previewing and equipping, buying weapons and ammunition packs, the shield, and the hint
// line in the player's language. Exactly one weapon is equipped at any time; its saved keys are
// what a combat event arms the truck with.
#include "menu/MainMenuManager.h"
#include "menu/MenuWidgets.h"
#include "platform/core/Log.h"
#include "platform/store/SaveStore.h"
#include "startup/HudWidgets.h"
#include "startup/RunWide.h"
#include "startup/SaveKeys.h"

namespace mt {
namespace {

constexpr glm::vec4 kOwnedTint{0.3f, 0.9f, 0.35f, 1.0f};
constexpr glm::vec4 kLockedTint{0.95f, 0.25f, 0.2f, 1.0f};
/// The weapons that are bought; weapon 0 comes with every truck.
constexpr int kFirstBought = 1, kLastWeapon = 4;
/// Written once every weapon is owned; later starts then treat all as owned.
constexpr std::string_view kAllOwned = "allLocked";

// Stops at the first weapon from 1 to 4 whose saved key isn't the true word. Weapon 0 is not
// asked, because UnLock_Weapon refuses it and so never writes an owned key for it.
bool EveryWeaponOwned(engine::SaveStore& store) {
  for (int w = kFirstBought; w <= kLastWeapon; ++w)
    if (store.GetString(keys::WeaponOwned(w)) != keys::kWordTrue) return false;
  return true;
}

}  // namespace

// Gives the index of the first flag that is set, so the array must keep the order SetEquippedFlags
// uses. With no flag set the result is -1, which must be tested before it is used as an index.
int MainMenuManager::EquippedWeapon() const {
  const bool flags[] = {ManualGun, barrelselect, AutoGun, Launcherbool, GUIDEDLauncher};
  for (int w = 0; w <= kLastWeapon; ++w)
    if (flags[w]) return w;
  return -1;
}

// Setting all five flags from one index keeps them exclusive: 3 sets Launcherbool and clears the
// other four. A value outside 0..4 clears them all, and EquippedWeapon then returns -1. Only
// memory changes here; WeaponActive writes the saved keys.
void MainMenuManager::SetEquippedFlags(int w) {
  ManualGun = w == 0;
  barrelselect = w == 1;
  AutoGun = w == 2;
  Launcherbool = w == 3;
  GUIDEDLauncher = w == 4;
}

void MainMenuManager::SetLocalized(const engine::Ref<engine::Text>& label, const std::vector<std::string>& texts,
                                   std::string_view what) {
  SetLocalizedLabel(label, texts, store().GetInt(keys::kLanguage), what);
}

// Reads the store, not the record's bullets field, which is a copy that callers refresh from here.
// The index is not checked, so w must already be valid.
int MainMenuManager::SavedRounds(int w) { return store().GetInt(weaponspecification[std::size_t(w)].ammoKey); }

void MainMenuManager::ShowRounds(int w) {
  const WeaponSpecification& weapon = weaponspecification[std::size_t(w)];
  if (!WeaponStats.empty())
    menu::SetLabel(WeaponStats[0], std::to_string(SavedRounds(w)) + "/" + std::to_string(weapon.AmmoLimit), "rounds");
}

void MainMenuManager::ShowWeaponStats(int w, bool localizedName) {
  const WeaponSpecification& weapon = weaponspecification[std::size_t(w)];
  // Slot 4 is the highest one written, so a shorter list skips the whole panel instead of leaving
  // it half filled.
  if (WeaponStats.size() < 5) {
    engine::log::Warn("menu: WeaponStats needs five labels, the scene set ", WeaponStats.size());
    return;
  }
  ShowRounds(w);
  menu::SetLabel(WeaponStats[1], menu::ShortNumber(weapon.FireRate) + "S", "fire rate");
  menu::SetLabel(WeaponStats[2], menu::ShortNumber(weapon.Firelength) + "m", "range");
  menu::SetLabel(WeaponStats[3], std::to_string(weapon.Damage) + "%", "damage");
  if (localizedName) SetLocalized(WeaponStats[4], weapon.Name_localization, "weapon name");
  else SetLabel(WeaponStats[4], weapon.Name, "weapon name");
}

// Clears every weapon's icon first, so that at most the one for w is left showing, tinted by
// whether it is owned.
void MainMenuManager::Highlight(int w, bool owned) {
  for (WeaponSpecification& weapon : weaponspecification) ShowWidget(weapon.selectedicon, false, "selectedicon");
  WeaponSpecification& weapon = weaponspecification[std::size_t(w)];
  if (engine::Image* icon = weapon.selectedicon.get()) icon->color = owned ? kOwnedTint : kLockedTint;
  ShowWidget(weapon.selectedicon, true, "selectedicon");
}

// Hides the coloured icons as well as the ticks, since the equipped weapon is marked by its tick
// alone. The active flags are left to the caller.
void MainMenuManager::TickOnly(int w) {
  for (WeaponSpecification& weapon : weaponspecification) {
    ShowWidget(weapon.selectedicon, false, "selectedicon");
    menu::Show(weapon.selectedTick, false, "selectedTick");
  }
  menu::Show(weaponspecification[std::size_t(w)].selectedTick, true, "selectedTick");
}

// Changes widgets and the record in memory, not the store: Checkweapon calls it for what is
// already saved, and UnLock_Weapon saves the key itself. Clearing Weaponlock is what lets
// WeaponBtn go on to equip the weapon.
void MainMenuManager::MarkOwned(int w) {
  WeaponSpecification& weapon = weaponspecification[std::size_t(w)];
  menu::Show(UnLockBtn, false, "UnLockBtn");
  menu::Show(weapon._lock, false, "weapon lock");
  if (engine::Image* icon = weapon.selectedicon.get()) icon->color = kOwnedTint;
  weapon.Weaponlock = false;
}

void MainMenuManager::DefualtWeapon() {
  if (weaponspecification.empty()) return;
  SetLocalized(weapon_Alert, weapon_Alert_Localization_extraAmmo, "weapon_Alert");
  if (WeaponStats.size() > 4) SetLocalized(WeaponStats[4], weaponspecification[0].Name_localization, "weapon name");
  store().SetInt(keys::kManualGun, 1);
  // Seeds every weapon's saved count from bullets, locked weapons included. This relies on bullets
  // still holding the starting rounds; run later, it would replace the saved counts with the
  // menu's copies.
  for (const WeaponSpecification& weapon : weaponspecification) store().SetInt(weapon.ammoKey, weapon.bullets);
  WeaponSpecification& first = weaponspecification[0];
  if (engine::Image* icon = first.selectedicon.get()) icon->color = kOwnedTint;
  ShowWidget(first.Info, true, "weapon info");
  first.active = true;
  // Has to follow the loop that saves the rounds, because the rounds label is read back from the
  // store.
  ShowWeaponStats(0, true);
  menu::Show(weaponselectbtn, false, "weaponselectbtn");
  SetEquippedFlags(0);
  RunWide().weaponCounter = 0;
}

// Brings locks and price labels in line with the saved purchases. It only ever unlocks: a weapon
// that is not owned keeps the Weaponlock value its record already has.
void MainMenuManager::Checkweapon() {
  const bool allOwned = store().GetString(keys::kWeaponCheck) == kAllOwned;
  for (int w = kFirstBought; w <= kLastWeapon && w < int(weaponspecification.size()); ++w) {
    // The word written by Weaponcheck stands in for all the single keys, so with it present no
    // weapon's own key matters.
    const bool owned = allOwned || store().GetString(keys::WeaponOwned(w)) == keys::kWordTrue;
    if (owned) MarkOwned(w);
    if (std::size_t(w) < weaponprice.size())
      menu::SetLabel(weaponprice[std::size_t(w)], owned ? "" : std::to_string(weaponspecification[std::size_t(w)].Price),
                     "weapon price");
  }
}

// Shows the weapon, then takes one of three ways: a locked one offers its price, the equipped one
// offers ammunition, and an owned but idle one is equipped at once.
void MainMenuManager::WeaponBtn(int w) {
  if (w < 0 || w > kLastWeapon || w >= int(weaponspecification.size())) return;
  WeaponSpecification& weapon = weaponspecification[std::size_t(w)];
  ShowWeaponStats(w, true);
  // A null muzzle, as when the saved truck index is out of range, skips the flash but not the rest
  // of the preview.
  if (engine::GameObject* muzzle = ShowWeaponModel(w)) StartSequence(HideGunSpark(muzzle));
  PlayWeaponSounds();
  // Must be set before WeaponActive runs below, which takes its weapon from this counter and not
  // from an argument. UnLock_Weapon later buys whatever it names.
  RunWide().weaponCounter = w;
  if (weapon.Weaponlock) {
    SetLocalized(weapon_Alert, weapon_Alert_Localization_unlock, "weapon_Alert");
    menu::Show(UnLockBtn, true, "UnLockBtn");
    menu::Show(weaponselectbtn, false, "weaponselectbtn");
    menu::Show(ammoUpgradeBTN, false, "ammoUpgradeBTN");
    if (std::size_t(w) < weaponprice.size()) menu::SetLabel(weaponprice[std::size_t(w)], std::to_string(weapon.Price), "weapon price");
    Highlight(w, false);
  }
  if (EquippedWeapon() == w) {
    menu::Show(gunspark, false, "gunspark");
    // The preview sounds were started above for every weapon; for the equipped one they are cut
    // off again.
    StopWeaponSounds();
    menu::SetLabel(Ammo_PriceTxt, std::to_string(Ammo_Price), "Ammo_PriceTxt");
    menu::Show(ammoUpgradeBTN, true, "ammoUpgradeBTN");
    menu::Show(weaponselectbtn, false, "weaponselectbtn");
    menu::Show(UnLockBtn, false, "UnLockBtn");
    ShowWidget(weapon.Info, true, "weapon info");
    weapon.bullets = SavedRounds(w);
    TickOnly(w);
    // Also keeps the last test of this method from equipping the weapon a second time.
    weapon.active = true;
    if (w == 0) SetLocalized(weapon_Alert, weapon_Alert_Localization_extraAmmo, "weapon_Alert");
  }
  // Touching an owned weapon equips it; a locked one is only looked at.
  if (!weapon.active && !weapon.Weaponlock) WeaponActive();
}

// Equips the weapon named by weaponCounter, in the store, the flags and the widgets together.
// Ownership is not tested here: WeaponBtn checks the lock first, and UnLock_Weapon clears it
// first.
void MainMenuManager::WeaponActive() {
  SetLocalized(weapon_Alert, weapon_Alert_Localization_extraAmmo, "weapon_Alert");
  const int c = RunWide().weaponCounter;
  if (c < 0 || c > kLastWeapon || c >= int(weaponspecification.size())) return;
  const engine::SaveBatch equip(store());
  // Rewrites every equip key, so the previous weapon's 1 cannot remain: choosing 2 of five saves
  // 0, 0, 1, 0, 0.
  for (int w = 0; w < int(weaponspecification.size()); ++w) store().SetInt(weaponspecification[std::size_t(w)].equipKey, w == c ? 1 : 0);
  SetEquippedFlags(c);
  for (WeaponSpecification& weapon : weaponspecification) {
    ShowWidget(weapon.Info, false, "weapon info");
    ShowWidget(weapon.selectedicon, false, "selectedicon");
    menu::Show(weapon.selectedTick, false, "selectedTick");
    weapon.active = false;
  }
  WeaponSpecification& chosen = weaponspecification[std::size_t(c)];
  menu::Show(chosen.selectedTick, true, "selectedTick");
  ShowWidget(chosen.Info, true, "weapon info");
  menu::Show(weaponselectbtn, false, "weaponselectbtn");
  menu::Show(UnLockBtn, false, "UnLockBtn");
  menu::Show(ammoUpgradeBTN, true, "ammoUpgradeBTN");
  ShowRounds(c);
  chosen.active = true;
}

void MainMenuManager::UnLock_Weapon() {
  const int c = RunWide().weaponCounter;
  if (c < kFirstBought || c > kLastWeapon || c >= int(weaponspecification.size())) return;
  WeaponSpecification& weapon = weaponspecification[std::size_t(c)];
  // Stays open to the end of the method, so WeaponActive opens its own batch inside this one.
  const engine::SaveBatch purchase(store());
  // Payment comes before any change to the weapon, so a refusal leaves it locked and unsaved.
  if (!PayCashKeepingAlert(weapon.Price)) return;
  MarkOwned(c);
  if (std::size_t(c) < weaponprice.size()) menu::SetLabel(weaponprice[std::size_t(c)], "", "weapon price");
  store().SetString(keys::WeaponOwned(c), keys::kWordTrue);
  // The counter still names the bought weapon, so buying also equips it.
  WeaponActive();
  // Must come after the owned key is saved, since it reads all four keys back.
  Weaponcheck();
}

void MainMenuManager::AmmoAdd() {
  const int e = EquippedWeapon();
  if (e < 0 || e >= int(weaponspecification.size())) return;
  WeaponSpecification& weapon = weaponspecification[std::size_t(e)];
  // Cash is tested before capacity, so a player short of cash gets the alert even when the weapon
  // is full.
  if (store().GetInt(keys::kCash) < Ammo_Price) {
    menu::Show(cashAlert, true, "cashAlert");
    return;
  }
  // A full weapon takes no pack; one near the limit is filled to it at the full price.
  if (weapon.bullets >= weapon.AmmoLimit) return;
  const engine::SaveBatch purchase(store());
  PayCashKeepingAlert(Ammo_Price);
  store().SetInt(weapon.ammoKey, SavedRounds(e) + weapon.AmmoPack);
  weapon.bullets = SavedRounds(e);
  // With a limit of 100, a pack of 30 and 90 rounds, the sum of 120 is saved first and then cut to
  // 100, in the store and in the copy alike.
  if (weapon.bullets > weapon.AmmoLimit) {
    store().SetInt(weapon.ammoKey, weapon.AmmoLimit);
    weapon.bullets = weapon.AmmoLimit;
  }
  ShowRounds(e);
}

void MainMenuManager::CarShield() {
  if (auto t = menu::SavedIndex(combatCar, combatPlayerPro.size(), "shown combat truck"))
    menu::Show(combatPlayerPro[*t].shield, true, "shield");
  // Saved even when no truck could be shown with its shield.
  store().SetInt(keys::kShield, 1);
}

// Writes the word only once weapons 1 to 4 are all owned, and never takes it back.
void MainMenuManager::Weaponcheck() {
  if (EveryWeaponOwned(store())) store().SetString(keys::kWeaponCheck, kAllOwned);
}

void MainMenuManager::reFresh_Localization_weapon() {
  // With nothing equipped the hint keeps its present text.
  if (EquippedWeapon() >= 0) SetLocalized(weapon_Alert, weapon_Alert_Localization_extraAmmo, "weapon_Alert");
}

}  // namespace mt
