#pragma once
// The player's truck in combat events: its health and death, the enemy its guns are on, the
// ammunition, missile, shield and mine pickups, and combat laps and checkpoints. It races like
// the race truck (lap gates, finish line, nitro, water, reset, sparks) and shares that code.
#include <memory>

#include "combat/AmmoStock.h"
#include "combat/TruckHealth.h"
#include "platform/core/Ref.h"
#include "race/PlayerRace_Manager.h"

namespace engine {
class AudioSource;
class Material;
class MeshRenderer;
}  // namespace engine

namespace mt {

class ArmedEvents;

class PlayerManager : public PlayerRace_Manager {
 public:
  /// Rounds a "Weapon" pickup gives each fitted gun, and missiles a "missile" pickup gives.
  static constexpr int kPickupBullets = 20;
  static constexpr int kPickupMissiles = 4;

  TruckHealth health;                         // playerHealth and deshealth; starts from the template
  engine::Ref<engine::GameObject> closetEnemy;  // the enemy truck the guns are on
  float closetEnemyDist = 0.0f;
  // The loadout, set by the spawner from the saved weapon choices.
  bool guidedMissile = false, launcherbool = false, AutomaticGun = false, ManualGun = false,
       barrelgun = false, carShield = false;
  bool autoFireOn = false;  // switched by the HUD's automatic-fire button
  bool shield = false;      // the shield is up: hits do no damage
  bool die = false;
  AmmoStock ammo;           // loaded from the save when the scene starts

  engine::Ref<engine::GameObject> fire;           // shown when the truck is destroyed
  engine::Ref<engine::GameObject> _ActivatedGun;  // the gun turret, turned about its yaw
  engine::Ref<engine::GameObject> Gun_Yaxes;      // the turret's vertical pivot
  engine::Ref<engine::GameObject> carSheild;      // the shield bubble, with its Sheild
  engine::Ref<engine::MeshRenderer> carBody;
  std::shared_ptr<engine::Material> maintex;      // the body's own material, back after the shield
  engine::Ref<engine::AudioSource> carblastSound; // the explosion, and the nitro burn's sound

  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;

  /// A hit from an enemy gun or missile; none while the shield is up (the bar still recolours).
  void Damage(float amount);
  /// Puts the guns on the nearest living enemy, showing its target marker only; on equal
  /// distances the earlier enemy in the manager's list stays.
  void FindClosetEnemy();
  /// Turns the turret onto the target, or straight ahead without one.
  void checkgunPos();
  /// The scene manager for armed events; nullptr (logged at start) when the scene lacks one.
  ArmedEvents* armed() const;

 protected:
  void FreezeOpponents() override;

 private:
  void Die();
  void GunFacesForward();
  void CountCombatLap(engine::GameObject& lapLine);
  void WinOnTheLap(engine::GameObject& lapLine);
  void PickUpAmmunition(engine::GameObject& pickup);
  void PickUpMissiles(engine::GameObject& pickup);
  void PickUpShield(engine::GameObject& pickup);
  bool RunDecided() const { return RaceFinish || die; }
};

}  // namespace mt
