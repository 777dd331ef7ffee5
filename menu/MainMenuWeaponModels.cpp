// MainMenuManager: what the weapon shop shows on the garage's combat truck: the previewed
// weapon's model with a flash at its muzzle and its two sounds, the simpler per-weapon previews,
// and the turn of the garage between its race trucks and its combat trucks.
#include "audio/AudioManager.h"
#include "menu/MainMenuManager.h"
#include "menu/MenuWidgets.h"
#include "platform/core/Scene.h"
#include "startup/HudWidgets.h"
#include "startup/RunWide.h"

namespace mt {
namespace {

/// A preview's flash hides itself this long after it showed.
constexpr float kSparkSeconds = 0.6f;
/// The menu's own flash of the simpler previews lasts longer.
constexpr float kMenuSparkSeconds = 2.0f;

/// The model and muzzle object of weapon `w` on a combat truck: the manual gun and the auto gun
/// share one gun.
struct Mount {
  engine::Ref<engine::GameObject> CombatPlayerPro::*model;
  engine::Ref<engine::GameObject> CombatPlayerPro::*muzzle;
};
constexpr Mount kMounts[] = {
    {&CombatPlayerPro::AutomaticGun, &CombatPlayerPro::gunspark},
    {&CombatPlayerPro::barrelGun, &CombatPlayerPro::spark},
    {&CombatPlayerPro::AutomaticGun, &CombatPlayerPro::gunspark},
    {&CombatPlayerPro::launcher, &CombatPlayerPro::launcerSpark},
    {&CombatPlayerPro::GuidedLauncher, &CombatPlayerPro::GuidedSpark},
};
constexpr int kWeapons = int(std::size(kMounts));

void Flash(engine::GameObject& object) {
  object.SetActive(true);
  if (auto* flash = object.GetComponent<engine::ParticleSystem>()) flash->Play();
}

}  // namespace

engine::GameObject* MainMenuManager::ShowWeaponModel(int w) {
  auto t = menu::SavedIndex(combatCar, combatPlayerPro.size(), "shown combat truck");
  if (!t || w < 0 || w >= kWeapons) return nullptr;
  CombatPlayerPro& truck = combatPlayerPro[*t];
  for (const Mount& mount : kMounts) menu::Show(truck.*mount.model, false, "weapon model");
  menu::Show(truck.*kMounts[w].model, true, "weapon model");
  return (truck.*kMounts[w].muzzle).get();
}

void MainMenuManager::PlayWeaponSounds() {
  AudioManager* audio = AManager.get();
  if (!audio || !audio->audioplay || !audio->audioeff ||
      audio->Aclip.size() <= std::size_t(AudioManager::kWeaponPreviewClip2))
    return;
  audio->audioplay->clip = audio->Aclip[AudioManager::kWeaponPreviewClip];
  audio->audioeff->clip = audio->Aclip[AudioManager::kWeaponPreviewClip2];
  audio->audioplay->Play();
  audio->audioeff->Play();
}

void MainMenuManager::StopWeaponSounds() {
  if (AudioManager* audio = AManager.get()) {
    if (audio->audioplay) audio->audioplay->Stop();
    if (audio->audioeff) audio->audioeff->Stop();
  }
}

engine::Sequence MainMenuManager::HideGunSpark(engine::Ref<engine::GameObject> spark) {
  if (spark) Flash(*spark);
  co_await engine::WaitSeconds(kSparkSeconds);
  if (spark) spark->SetActive(false);
}

void MainMenuManager::StopGunspark() { menu::Show(gunspark, false, "gunspark"); }

void MainMenuManager::PreviewWeapon(int w) {
  if (w >= int(weaponspecification.size())) return;
  WeaponSpecification& weapon = weaponspecification[std::size_t(w)];
  ShowWeaponStats(w, false);
  if (engine::GameObject* muzzle = ShowWeaponModel(w); muzzle && gunspark) {
    gunspark->transform().setPosition(muzzle->transform().position());
    Flash(*gunspark);
    Invoke("StopGunspark", kMenuSparkSeconds);
  }
  PlayWeaponSounds();
  const bool equipped = EquippedWeapon() == w;
  if (weapon.Weaponlock) {
    menu::Show(UnLockBtn, true, "UnLockBtn");
    menu::Show(weaponselectbtn, false, "weaponselectbtn");
    menu::Show(ammoUpgradeBTN, false, "ammoUpgradeBTN");
    // These previews write the price one label before the weapon's own.
    if (w >= 1 && std::size_t(w - 1) < weaponprice.size())
      menu::SetLabel(weaponprice[std::size_t(w - 1)], "$" + std::to_string(weapon.Price), "weapon price");
    Highlight(w, false);
  }
  if (equipped) {
    menu::Show(gunspark, false, "gunspark");
    menu::Show(weaponselectbtn, false, "weaponselectbtn");
    menu::Show(ammoUpgradeBTN, true, "ammoUpgradeBTN");
    menu::Show(UnLockBtn, false, "UnLockBtn");
    StopWeaponSounds();
    weapon.bullets = SavedRounds(w);
    TickOnly(w);
    weapon.active = true;
  }
  if (!weapon.active && !weapon.Weaponlock) {
    Highlight(w, true);
    menu::Show(weaponselectbtn, true, "weaponselectbtn");
    menu::Show(UnLockBtn, false, "UnLockBtn");
    menu::Show(ammoUpgradeBTN, false, "ammoUpgradeBTN");
  }
  RunWide().weaponCounter = w;
}

void MainMenuManager::ManualGun_Selection() { PreviewWeapon(0); }
void MainMenuManager::BarrelGun_Selection() { PreviewWeapon(1); }
void MainMenuManager::AutoGunSelection() { PreviewWeapon(2); }
void MainMenuManager::Launcher_Selection() { PreviewWeapon(3); }
void MainMenuManager::GuidedLauncher_Selection() { PreviewWeapon(4); }

void MainMenuManager::ShowCombatGarage() {
  for (const PlayerPro& truck : playerDetails) menu::Show(truck.playerObject, false, "playerObject");
  if (auto t = menu::SavedIndex(combatCar, combatPlayerPro.size(), "shown combat truck")) {
    engine::GameObject* model = combatPlayerPro[*t].playerObject.get();
    if (engine::Transform* stage = model ? model->transform().parent() : nullptr) stage->gameObject().SetActive(true);
    menu::Show(combatPlayerPro[*t].playerObject, true, "playerObject");
  }
  CombatCarDetails();
  // The equipped weapon stands on the truck as the shop opens.
  RefitEquippedWeapon();
}

void MainMenuManager::ShowRaceGarage() {
  for (const CombatPlayerPro& truck : combatPlayerPro)
    if (engine::GameObject* model = truck.playerObject.get())
      if (engine::Transform* stage = model->transform().parent()) stage->gameObject().SetActive(false);
  if (auto t = menu::SavedIndex(raceCar, playerDetails.size(), "shown race truck"))
    menu::Show(playerDetails[*t].playerObject, true, "playerObject");
}

}  // namespace mt
