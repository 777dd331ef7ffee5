// The player's combat truck on the track: ammunition, missile and shield pickups, mines, and the
// combat lap line and checkpoints. The lap gates, finish line, nitro and markers are the race
// truck's.
#include <string>

#include "combat/CombatEvents.h"
#include "combat/CombatHud.h"
#include "combat/Damageable.h"
#include "combat/PlayerManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Physics.h"
#include "race/RaceHud.h"

namespace mt {

void PlayerManager::OnTriggerEnter(engine::Collider& other) {
  ArmedEvents* events = armed();
  if (!events) return;
  engine::GameObject& object = other.gameObject();
  const std::string& tag = object.tag();
  if (tag == "Weapon") PickUpAmmunition(object);
  else if (tag == "missile") PickUpMissiles(object);
  else if (tag == "Shield") PickUpShield(object);
  else if (tag == "Mines") BlowUpMine(*this, events, object);
  // Once the run is decided (a finish, or the truck is down) no line or checkpoint counts.
  else if (tag == "Lapcheck") {
    if (!RunDecided() && lapcom && lapcountercheck) CountCombatLap(object);
  } else if (tag == "CombatCheckPoint") {
    if (!RunDecided()) PassCheckpoint(object);
  } else if (tag == "FinishLine") {
    if (!die) PlayerRace_Manager::OnTriggerEnter(other);
  } else if (tag != "RaceCheckPoints") {
    PlayerRace_Manager::OnTriggerEnter(other);  // lap gates, markers, nitro
  }
}

void PlayerManager::PickUpAmmunition(engine::GameObject& pickup) {
  ArmedEvents& events = *armed();
  CombatHud& hud = events.combatHud();
  if (!barrelgun && !AutomaticGun && !ManualGun) return;  // nothing to load: the box stays
  pickup.SetActive(false);
  StartSequence(events.unHide_weapon(&pickup));
  hud.ShowAlert("");
  if (barrelgun) {
    ammo.Refill(Ammo::BarrelGun, kPickupBullets, store());
    hud.ShowBarrelGunBullets(ammo[Ammo::BarrelGun].count);
  }
  if (AutomaticGun) {
    if (autoFireOn) hud.ShowAutogunReady();
    ammo.Refill(Ammo::AutoGun, kPickupBullets, store());
    hud.ShowAutoGunBullets(ammo[Ammo::AutoGun].count);
  }
  if (ManualGun) {
    ammo.Refill(Ammo::ManualGun, kPickupBullets, store());
    hud.ShowManualGunBullets(ammo[Ammo::ManualGun].count);
  }
}

void PlayerManager::PickUpMissiles(engine::GameObject& pickup) {
  ArmedEvents& events = *armed();
  CombatHud& hud = events.combatHud();
  hud.ShowAlert("");
  if (launcherbool) {
    ammo.Refill(Ammo::Missiles, kPickupMissiles, store());
  } else if (guidedMissile) {
    ammo.Refill(Ammo::GuidedMissiles, kPickupMissiles, store());
    hud.ShowGuidedMissileReady();
  }
  hud.ShowMissiles(ammo[guidedMissile ? Ammo::GuidedMissiles : Ammo::Missiles].count);
  pickup.SetActive(false);
  StartSequence(events.unHide_weapon(&pickup));
}

void PlayerManager::PickUpShield(engine::GameObject& pickup) {
  if (!carSheild) {
    // Without the bubble nothing would ever end the shield: the pickup stays for a truck that has one.
    engine::log::Warn("PlayerManager: no shield bubble 'carSheild'; the shield pickup is left");
    return;
  }
  ArmedEvents& events = *armed();
  pickup.SetActive(false);
  // The bubble's own clock ends the shield; a bubble already up keeps its count.
  carSheild->SetActive(true);
  shield = true;
  events.combatHud().ShowShieldSlider(true);
  StartSequence(events.unHide_weapon(&pickup));
}

void PlayerManager::CountCombatLap(engine::GameObject& lapLine) {
  const auto level = LevelRecord();
  if (!level) return;
  ArmedEvents& events = *armed();
  ++lap;
  events.hud().ShowLaps(lap, level->laps);
  events.BestTime(1);
  if (lap <= level->laps) {
    if (events.LivingEnemies().empty()) WinOnTheLap(lapLine);
    ReloadPositionMarkers();
  }
  if (lap == level->laps) {
    events.finalLapcheck();
  } else if (lap > level->laps) {
    lap = level->laps;
    events.hud().ShowLaps(lap, level->laps);
    WinOnTheLap(lapLine);
  }
  lapcountercheck = false;
}

void PlayerManager::WinOnTheLap(engine::GameObject& lapLine) {
  // With every enemy down, or the laps run, the race ends on this line; any enemy left stops.
  playerpos = Place();
  lapcompleted = true;
  SetControl(false);
  HandOverFinish(lapLine);
}

}  // namespace mt
