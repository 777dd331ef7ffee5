// GManger: the armed side of an event: the weapon set-up at the green light, the weapon
// buttons, the enemies as they fall, freezing them at the finish, the target level's win and
// the end of a survival stage.
#include <algorithm>
#include <string>

#include "combat/EnemyManager.h"
#include "combat/HealthBar.h"
#include "combat/PlayerManager.h"
#include "gameplay/CameraShake.h"
#include "gameplay/GManger.h"
#include "gameplay/GMangerShared.h"
#include "gameplay/LevelData.h"
#include "gameplay/LevelTypes.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Physics.h"
#include "platform/ui/Widgets.h"
#include "platform/vehicle/Vehicle.h"
#include "race/LapTimeManager.h"
#include "startup/HudWidgets.h"
#include "startup/RunWide.h"

namespace mt {
namespace {

constexpr int kFirstFireHintLevel = 36, kLastFireHintLevel = 37;  // the fire hint teaches the first two
constexpr float kTargetWinDelaySeconds = 6.0f;  // the target burns a while before the result

engine::CarController* ControllerOf(const engine::Ref<engine::GameObject>& truck) {
  return truck ? truck->GetComponent<engine::CarController>() : nullptr;
}

EnemyManager* EnemyOf(const engine::Ref<engine::GameObject>& truck) {
  return truck ? truck->GetComponent<EnemyManager>() : nullptr;
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

/// A weapon's button and count text; the button goes red when the weapon is out of ammunition.
void SetUpWeapon(const engine::Ref<engine::Button>& button, const char* buttonName,
                 const engine::Ref<engine::Text>& count, const char* countName, const Magazine& magazine,
                 bool redWhenEmpty) {
  ShowWidget(button, true, buttonName);
  ShowWidget(count, true, countName);
  SetLabel(count, std::to_string(magazine.count), countName);
  if (redWhenEmpty && magazine.empty) TintButton(button, kEmptyTint, buttonName);
}

bool CarriesWeapons(const PlayerManager& truck) {
  return truck.AutomaticGun || truck.ManualGun || truck.barrelgun || truck.launcherbool || truck.guidedMissile ||
         truck.carShield;
}

void ShowLevelPickups(const engine::Ref<engine::GameObject>& pickups) { Show(pickups, true); }

/// The player's fitted weapons, their buttons and counts, and the level's pickups for them.
void SetUpPlayerWeapons(GManger& gm, PlayerManager& truck, const LevelData* level) {
  const AmmoStock& ammo = truck.ammo;
  const bool guns = truck.AutomaticGun || truck.ManualGun || truck.barrelgun;
  if (guns) Show(truck._ActivatedGun, true);
  if (guns && level) ShowLevelPickups(level->levelBullets);
  if ((truck.launcherbool || truck.guidedMissile) && level) ShowLevelPickups(level->levelaunchers);
  if (truck.AutomaticGun) {
    gm.SetLockOnGauge(0.0f);
    ShowWidget(gm.Aimui, true, "Aimui");
    SetUpWeapon(gm.autogun, "autogun", gm.autoGunBullets, "autoGunBullets", ammo[Ammo::AutoGun], true);
  }
  if (truck.ManualGun)
    SetUpWeapon(gm.manualgun, "manualgun", gm.manualgunbullets, "manualgunbullets", ammo[Ammo::ManualGun], false);
  if (truck.barrelgun)
    SetUpWeapon(gm.barrelGun, "barrelGun", gm.barrelBullets, "barrelBullets", ammo[Ammo::BarrelGun], false);
  // Both launchers share the missile count; it shows the count of the one set up last.
  if (truck.launcherbool) SetUpWeapon(gm.missile, "missile", gm._missile, "_missile", ammo[Ammo::Missiles], false);
  if (truck.guidedMissile)
    SetUpWeapon(gm.guidedMissile_Button, "guidedMissile_Button", gm._missile, "_missile",
                ammo[Ammo::GuidedMissiles], true);
  if (truck.carShield) ShowWidget(gm.Sheild, true, "Sheild");
  FitPlayerWeapons(truck, gm.currentlevel);
  LabelPlayerWeapons(truck, gm);
}

/// The stage is the player's: the survival countdown ran out with the truck still running, or
/// the target of a target level is down. The result follows as a first place.
void WinTheStage(GManger& gm) {
  PlayerManager* truck = gm.playermanager.get();
  if (!truck || truck->RaceFinish || truck->die) return;
  truck->RaceFinish = true;
  truck->playerpos = 1;
  if (auto* controller = ControllerOf(gm.currentvehicle)) controller->canControl = false;
  LapTimeManager* clocks = gm.lapTime_manager.get();
  if (clocks) clocks->StopClocks();
  gm.ShowFinishSign();
  gm.FreezeEnemyPosEnemyMode();
  gm.StartSequence(gm.FinishRace(1, truck->playerName, gm.currentvehicle, clocks ? clocks->rawfinal : ""));
}

}  // namespace

void GManger::CheckEnemyAndPlayer() {
  // The weapons caption and the hint point at the weapon buttons: with none fitted they would
  // point at nothing.
  if (playermanager && CarriesWeapons(*playermanager)) {
    ShowObject(Firetag, true, "Firetag");
    if (currentlevel >= kFirstFireHintLevel && currentlevel <= kLastFireHintLevel) ShowObject(gunhand, true, "gunhand");
  }
  for (const auto& enemy : Totalenemy)
    if (EnemyManager* manager = EnemyOf(enemy)) Show(manager->enemy_Healthpnl, true);
  if (playermanager) SetUpPlayerWeapons(*this, *playermanager, CurrentLevelData());
  else engine::log::Warn("GManger: no combat truck to fit the weapons on");
}

void GManger::ShowEnemyHealthBars() {
  for (const auto& enemy : Totalenemy)
    if (EnemyManager* manager = EnemyOf(enemy); manager && manager->EnemyHealth)
      manager->EnemyHealth->gameObject().SetActive(true);
}

void GManger::EnemyWeaponsOn() {
  if (ModeOf(*this) != EventMode::Combat) return;
  for (const auto& enemy : Totalenemy)
    if (EnemyManager* manager = EnemyOf(enemy)) Show(manager->Weapons, true);
}

void GManger::AimAtTarget() {
  if (!playermanager || !TempCurrentEnemies1) {
    engine::log::Warn("GManger: a target level needs the combat truck and its target 'TempCurrentEnemies1'");
    return;
  }
  playermanager->closetEnemy = TempCurrentEnemies1;
  EnemyManager* target = EnemyOf(TempCurrentEnemies1);
  if (target && target->EnemyHealth) target->EnemyHealth->gameObject().SetActive(true);
  if (target && target->Enemydie) {
    // Downed before the lights: the guns point ahead again and the win follows.
    if (playermanager->_ActivatedGun) playermanager->_ActivatedGun->transform().setLocalRotation(glm::quat(1, 0, 0, 0));
    Invoke("MissionComplete", kTargetWinDelaySeconds);
  }
}

void GManger::MissionComplete() { WinTheStage(*this); }

void GManger::StopPlayerAutoFire() {
  if (playermanager) SilencePlayerWeapons(*playermanager);
}

void GManger::FreezeEnemyPosEnemyMode() {
  for (const auto& enemy : Totalenemy) {
    if (auto* controller = ControllerOf(enemy)) controller->setEnabled(false);
    if (auto* body = enemy ? enemy->GetComponent<engine::Rigidbody>() : nullptr)
      body->setConstraints(engine::kFreezePosition);
  }
}

void GManger::RemoveEnemy(const engine::GameObject& enemy) {
  const auto before = Totalenemy.size();
  std::erase_if(Totalenemy, [&enemy](const auto& ref) { return ref.get() == &enemy; });
  if (Totalenemy.size() == before) return;  // already gone: a hit on the wreck
  if (cameraShake) cameraShake->Shake();
  if (&enemy == TempCurrentEnemies1.get() && IsLevelType(CurrentLevelData() ? CurrentLevelData()->levelindex : -1,
                                                         LevelType::CombatTarget))
    Invoke("MissionComplete", kTargetWinDelaySeconds);
  if (!survival) return;
  // A survival stage keeps its enemies coming: the same slot is back a second later.
  for (const auto& [car, slot] : enemySlots_)
    if (car.get() == &enemy) SetdestroycarNumber(slot);
}

int GManger::CountEnemyDown() { return ++RunWide().enemyDown; }

void GManger::CombatLevelFinish() {
  if (!currentvehicle) return;
  if (auto* controller = ControllerOf(currentvehicle)) controller->canControl = false;
  if (playermanager) SilencePlayerWeapons(*playermanager);
  for (const auto& enemy : Totalenemy) {
    if (auto* controller = ControllerOf(enemy)) controller->canControl = false;
    if (EnemyManager* manager = EnemyOf(enemy)) {
      Show(manager->Launcherobj, false);
      Show(manager->barrelGun, false);
      Show(manager->barrelGun2, false);
    }
  }
  // The player lasted the stage: that is the survival win.
  WinTheStage(*this);
}

}  // namespace mt
