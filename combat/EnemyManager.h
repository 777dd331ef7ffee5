#pragma once
// A computer-driven enemy truck in combat events: its health and the bar over it, its
// destruction (burnt body, bang, removal and the kill count), its engine by level, laps and the
// stop at the end, position markers, mines and water.
#include <memory>
#include <vector>

#include "combat/TruckHealth.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"

namespace engine {
class AudioSource;
class CarController;
class Material;
class Rigidbody;
class TextLabel3D;
class Texture;
struct AudioClip;
}  // namespace engine

namespace mt {

class ArmedEvents;
class CarPositioning;
class HealthBar;

class EnemyManager : public engine::Component {
 public:
  bool lapcountercheck = true;
  int Carnumber = 0;                               // tells the enemies apart; distinct per template
  engine::Ref<engine::Rigidbody> Rb;               // set by the spawner
  engine::Ref<engine::CarController> Rc_Controller;  // set by the spawner
  engine::Ref<ArmedEvents> gm;                     // the scene manager, set by the spawner
  engine::Ref<CarPositioning> carPos;
  engine::Ref<engine::TextLabel3D> enemyUIname;   // its name over it, shown by the spawner
  engine::Ref<engine::GameObject> Launcherobj, barrelGun, barrelGun2;  // its weapons
  engine::Ref<HealthBar> EnemyHealth;              // the bar over the truck
  engine::Ref<engine::GameObject> enemy_Healthpnl;  // the bar's panel, shown by the event set-up
  engine::Ref<engine::GameObject> Enemytargetimage;  // shown while the player's guns are on it
  engine::Ref<engine::GameObject> Weapons;         // switched on at the green light
  engine::Ref<engine::GameObject> explosion;
  TruckHealth health;                              // Health and deshealth
  std::vector<float> torqueSpeed;                  // engine torque by step, 0..3
  std::vector<float> _topspeed;                    // top speed by step, 0..1
  int lap = 1;
  bool Enemydie = false;
  engine::Ref<engine::AudioSource> destroySound;
  std::shared_ptr<engine::AudioClip> launcherblast;
  std::shared_ptr<engine::Material> bodyTex, TireMat;
  std::shared_ptr<engine::Texture> enemytex;       // the body's own paint
  std::vector<engine::Ref<engine::GameObject>> enemyposSystem;  // set by the spawner
  engine::Ref<engine::GameObject> watersplash;
  engine::ObjectTemplate hitSparks;                // thrown off the body by each hit

  EnemyManager();

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  /// A hit from the player's guns or missiles. The killing hit and every later one replay the
  /// destruction: burnt body, bang, upward push, weapons hidden.
  void Damage(float amount);
  /// Engine torque and top speed for the level; below the combat levels the template's own.
  void SetSpeed();
  /// Shows the enemy-destroyed panel (a scene control calls it).
  void enemyhide();
  /// The launcher's bang on the explosion sound (a scene control calls it).
  void launcherdestroysound();
  void FreezeEnemypos();
  void lapboolcheck();
  /// The wreck is removed: one more kill on the count and the enemy-destroyed panel.
  void Destroybody();

 private:
  void Destruction();
  void CountLap();
  void StopRacing(float freezeAfter);
  void SetWeaponsOn(bool on);
  void HidePlaceLabel();
  void ReloadPosSys();

  bool removalScheduled_ = false;  // the wreck goes once, however often it is hit
};

}  // namespace mt
