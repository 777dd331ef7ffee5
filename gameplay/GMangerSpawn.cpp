// Spawning the trucks of an event (the combat trucks' own wiring is in GMangerCombatSpawn.cpp),
// freezing the opponents at the finish, the enemy-destroyed banner and the delayed object
// routines that trucks and props start.
#include "gameplay/GManger.h"
#include "gameplay/GMangerShared.h"
#include "startup/HudWidgets.h"
#include "gameplay/LevelData.h"
#include "platform/core/Log.h"
#include "platform/physics/Physics.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/Widgets.h"
#include "platform/vehicle/Vehicle.h"
#include "race/EnemyRace_Manager.h"
#include "race/PlayerRace_Manager.h"
#include "startup/SaveKeys.h"

namespace mt {
namespace {

// Called only for a truck SpawnOpponentCar has already made. On the early return the truck stays
// in the scene and in Totalenemy, but without its links to the manager and the controller.
void WireOpponent(GManger& gm, const LevelData& level, std::size_t slot, engine::GameObject& car) {
  auto* manager = car.GetComponent<EnemyRace_Manager>();
  if (!manager) {
    engine::log::Warn("GManger: opponent template ", slot, " has no EnemyRace_Manager");
    return;
  }
  // Each opponent overwrites this, so after the spawn loop it holds the last one wired.
  gm.enemyracemanager = manager;
  manager->Rc_Controller = car.GetComponent<engine::CarController>();
  manager->Rb = car.GetComponent<engine::Rigidbody>();
  manager->gm = &gm;
  // The index is in range because SpawnOpponentCar returns a truck only after checking the slot
  // against the size of enemypos.
  manager->enemyposSystem = level.enemypos[slot].enemypossytem;
}

void WritePlayerTexts(GManger& gm, const LevelData& level) {
  const PlayerRace_Manager& truck = *gm.racemanager;
  gm.ShowLaps(truck.lap, level.laps);
  gm.ShowStartCheckpoints(truck.checkpoint, level.checkpoints);
}

void SpawnPlayer(GManger& gm, const LevelData& level) {
  engine::GameObject* car = SpawnPlayerCar(gm, level, gm.raceCars, keys::kSelectedRaceCar);
  if (!car) return;
  // Stays null when the component is missing; CameraPivot and SetTrucksControl test for that.
  gm.racemanager = car->GetComponent<PlayerRace_Manager>();
  if (!gm.racemanager) {
    engine::log::Warn("GManger: the race truck template has no PlayerRace_Manager");
    return;
  }
  gm.racemanager->gm = &gm;
  gm.racemanager->PathGroup = level.Player_ResetSpawnPoint;
  if (gm.loadingImage && !gm.loadingimg.empty()) gm.loadingImage->sprite = gm.loadingimg[0];
  // Xtreme events come through here too, but get no lap or checkpoint texts.
  if (ModeOf(gm) == EventMode::Race) WritePlayerTexts(gm, level);
  DriveWithPlayersHands(gm, *car, level);
}

}  // namespace

void GManger::SpawnTrucks() {
  // Must come first: the level is built as it is selected, and the spawn points, routes and
  // markers used below belong to it.
  SelectLevel();
  const EventMode mode = ModeOf(*this);
  if (mode == EventMode::Other) {
    engine::log::Warn("GManger: trucks are spawned for race, combat and xtreme events; \"Race\" is '",
                      store().GetString(keys::kRace), "'");
    return;
  }
  const LevelData* level = CurrentLevelData();
  if (!level) return;
  // The opponents first, so the player's truck is the last truck made.
  if (mode == EventMode::Combat) {
    for (int slot = 0; slot < enemies; ++slot)
      if (!SpawnCombatOpponent(static_cast<std::size_t>(slot))) break;
    SpawnCombatPlayer(*level);
  } else {
    // Stops at the first slot that cannot be filled: with 3 enemies and slot 1 incomplete, slot 0
    // is spawned and slot 2 is not tried. With 0 enemies the player still gets a truck.
    for (int slot = 0; slot < enemies; ++slot) {
      engine::GameObject* car = SpawnOpponentCar(*this, *level, static_cast<std::size_t>(slot), enemyRaceCars);
      if (!car) break;
      WireOpponent(*this, *level, static_cast<std::size_t>(slot), *car);
    }
    SpawnPlayer(*this, *level);
  }
  // Comes after the spawning because SpawnPlayerCar is what sets currentvehicle.
  if (Rcam) Rcam->playerCar = currentvehicle;
  else engine::log::Warn("GManger: no driving camera 'Rcam' to follow the player's truck");
}

// Works through the links WireOpponent stored on each manager, so an opponent without an
// EnemyRace_Manager is passed over. Switching off the controller stops the driving, and pinning
// the body's position stops a truck that is still rolling.
void GManger::FreezeEnemyPosRaceMode() {
  for (const auto& enemy : Totalenemy) {
    auto* manager = enemy ? enemy->GetComponent<EnemyRace_Manager>() : nullptr;
    if (!manager) continue;
    if (manager->Rc_Controller) manager->Rc_Controller->setEnabled(false);
    if (manager->Rb) manager->Rb->setConstraints(engine::kFreezePosition);
  }
}

void GManger::Enemydestroy() {
  ShowObject(enemydestroyedpannel, true, "enemydestroyedpannel");
  // The hiding routine is reached by its name, so this string has to change together with the
  // routine's.
  Invoke("enemyDestroypannel", 2.0f);
}

void GManger::enemyDestroypannel() { ShowObject(enemydestroyedpannel, false, "enemydestroyedpannel"); }

// The delayed object routines run on the component of whoever starts them, so they end with
// that truck or prop; after their wait they touch only their own argument.

engine::Sequence GManger::UnhideObject(engine::Ref<engine::GameObject> Obj) {
  co_await engine::WaitSeconds(5.0);
  // The object may have been destroyed during the wait, so the reference is tested only now.
  if (Obj) Obj->SetActive(true);
}

engine::Sequence GManger::unHide_weapon(engine::Ref<engine::GameObject> weaPon) {
  co_await engine::WaitSeconds(20.0);
  if (weaPon) weaPon->SetActive(true);
}

engine::Sequence GManger::destroybarrel(engine::Ref<engine::GameObject> weaPon) {
  co_await engine::WaitSeconds(3.0);
  if (weaPon) weaPon->scene().Destroy(*weaPon);
}

}  // namespace mt
