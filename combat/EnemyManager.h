#pragma once
// A computer-driven enemy truck in combat events: its health and the bar over it, its
// destruction (burnt body, bang, removal and the kill count), its weapons and its engine by
// level. It races like the race opponent (laps, the stop at the end, position markers, water)
// and shares that code; its weapons fall silent when it stops, and its mines put out their fire.
#include <memory>
#include <optional>

#include "combat/TruckHealth.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "race/EnemyRace_Manager.h"

namespace engine {
class AudioSource;
class TextLabel3D;
class Texture;
struct AudioClip;
}  // namespace engine

namespace mt {

class ArmedEvents;
class HealthBar;

class EnemyManager : public EnemyRace_Manager {
 public:
  int Carnumber = 0;                               // tells the enemies apart; distinct per template
  engine::Ref<engine::TextLabel3D> enemyUIname;   // its name over it, shown by the spawner
  engine::Ref<engine::GameObject> Launcherobj, barrelGun, barrelGun2;  // its weapons
  engine::Ref<HealthBar> EnemyHealth;              // the bar over the truck
  engine::Ref<engine::GameObject> enemy_Healthpnl;  // the bar's panel, shown by the event set-up
  engine::Ref<engine::GameObject> Enemytargetimage;  // shown while the player's guns are on it
  engine::Ref<engine::GameObject> Weapons;         // switched on at the green light
  engine::Ref<engine::GameObject> explosion;
  TruckHealth health;                              // Health and deshealth
  bool Enemydie = false;
  engine::Ref<engine::AudioSource> destroySound;
  std::shared_ptr<engine::AudioClip> launcherblast;
  std::shared_ptr<engine::Texture> enemytex;       // the body's own paint
  engine::ObjectTemplate hitSparks;                // thrown off the body by each hit

  EnemyManager();

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  /// A hit from the player's guns or missiles. The killing hit and every later one replay the
  /// destruction: burnt body, bang, upward push, weapons hidden.
  void Damage(float amount);
  /// Shows the enemy-destroyed panel (a scene control calls it).
  void enemyhide();
  /// The launcher's bang on the explosion sound (a scene control calls it).
  void launcherdestroysound();
  /// The wreck is removed: one more kill on the count and the enemy-destroyed panel.
  void Destroybody();
  /// The scene manager for armed events; nullptr when the spawner gave it none.
  ArmedEvents* armed() const;

 protected:
  /// By combat level; below the combat levels the template's own engine.
  std::optional<EngineChoice> EngineForEvent() const override;
  /// As the race opponent, and its weapons fall silent.
  void StopRacing(float freezeAfter) override;

 private:
  void Destruction();
  void SetWeaponsOn(bool on);

  bool removalScheduled_ = false;  // the wreck goes once, however often it is hit
};

}  // namespace mt
