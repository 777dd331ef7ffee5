// GManger: the trucks of a combat event: the enemy trucks wired to the event, the player's
// combat truck with the saved loadout, and the survival respawn that brings a destroyed enemy
// back on its own spawn point.
#include "combat/EnemyManager.h"
#include "combat/HealthBar.h"
#include "combat/PlayerManager.h"
#include "gameplay/GManger.h"
#include "gameplay/GMangerShared.h"
#include "gameplay/LevelData.h"
#include "gameplay/LevelTypes.h"
#include "platform/core/Log.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Renderers.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/Widgets.h"
#include "platform/vehicle/Vehicle.h"
#include "startup/HudWidgets.h"
#include "startup/SaveKeys.h"

namespace mt {
namespace {

constexpr float kRespawnDelaySeconds = 1.0f;

/// A weapon of the loadout is fitted only when its saved choice is exactly 1.
bool Fitted(const GManger& gm, std::string_view key) { return gm.store().GetInt(key) == 1; }

void FitLoadout(GManger& gm, PlayerManager& truck) {
  truck.AutomaticGun = Fitted(gm, keys::kAutoGun);
  truck.ManualGun = Fitted(gm, keys::kManualGun);
  truck.barrelgun = Fitted(gm, keys::kBarrelGun);
  truck.launcherbool = Fitted(gm, keys::kLauncher);
  truck.guidedMissile = Fitted(gm, keys::kGuidedLauncher);
  truck.carShield = Fitted(gm, keys::kShield);
}

}  // namespace

bool GManger::SpawnCombatOpponent(std::size_t slot) {
  const LevelData* level = CurrentLevelData();
  engine::GameObject* car = level ? SpawnOpponentCar(*this, *level, slot, EnemiesList) : nullptr;
  if (!car) return false;
  enemySlots_.emplace_back(car, static_cast<int>(slot));
  // The first enemy of a target level is the target.
  if (slot == 0 && IsLevelType(level->levelindex, LevelType::CombatTarget)) TempCurrentEnemies1 = car;
  auto* manager = car->GetComponent<EnemyManager>();
  if (!manager) {
    engine::log::Warn("GManger: combat opponent template ", slot, " has no EnemyManager");
    return true;
  }
  enemymanager = manager;
  manager->Rc_Controller = car->GetComponent<engine::CarController>();
  manager->Rb = car->GetComponent<engine::Rigidbody>();
  manager->gm = this;
  manager->enemyposSystem = level->enemypos[slot].enemypossytem;
  return true;
}

void GManger::SpawnCombatPlayer(const LevelData& level) {
  engine::GameObject* car = SpawnPlayerCar(*this, level, combatCars, keys::kSelectedCombatCar);
  if (!car) return;
  playermanager = car->GetComponent<PlayerManager>();
  if (!playermanager) {
    engine::log::Warn("GManger: the combat truck template has no PlayerManager");
    return;
  }
  racemanager = playermanager.get();  // what every event asks of the player's truck
  playermanager->gm = this;
  playermanager->PathGroup = level.Player_ResetSpawnPoint;
  FitLoadout(*this, *playermanager);
  if (loadingImage && loadingimg.size() > 1) loadingImage->sprite = loadingimg[1];
  ShowLaps(playermanager->lap, level.laps);
  DriveWithPlayersHands(*this, *car, level);
}

void GManger::SetdestroycarNumber(int car) {
  carNumber = car;
  Invoke("RespawnMethod", kRespawnDelaySeconds);
}

void GManger::RespawnMethod() { SpownEnemySurvialCar(carNumber); }

void GManger::SpownEnemySurvialCar(int slot) {
  if (slot < 0 || !SpawnCombatOpponent(static_cast<std::size_t>(slot))) return;
  engine::GameObject& car = *Totalenemy.back();
  if (auto* controller = car.GetComponent<engine::CarController>()) controller->canControl = true;
  auto* manager = car.GetComponent<EnemyManager>();
  if (!manager) return;
  if (manager->EnemyHealth) manager->EnemyHealth->gameObject().SetActive(true);
  if (manager->enemyUIname) manager->enemyUIname->gameObject().SetActive(true);
  ShowObject(manager->enemy_Healthpnl, true, "enemy_Healthpnl");
  ShowObject(manager->Weapons, true, "Weapons");
}

}  // namespace mt
