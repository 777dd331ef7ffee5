#pragma once
// The missile launcher on the player's combat truck, for plain and guided missiles with stocks of
// their own (both saved at each launch). Plain missiles fly straight from the launcher; a guided
// one leaves only with a target nearer than 50 metres, otherwise the HUD says it is out of range.
// Launches share one reload time. The reticle shows whether the launcher points at a target.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "platform/physics/Physics.h"

namespace engine {
class AudioSource;
}

namespace mt {

class CombatHud;
class PlayerManager;

class Launcher : public engine::Component {
 public:
  /// A guided missile needs its target strictly nearer than this.
  static constexpr float kGuidedRange = 50.0f;
  static constexpr const char* kOutOfRange = "Enemy Not In Missile Range";

  engine::Ref<PlayerManager> plyManager;      // the truck; found above the launcher when unset
  engine::ObjectTemplate missile;             // the missile body of both launchers, with its MissileFunc
  engine::Ref<engine::Rigidbody> missile_instance;  // the last one launched
  engine::Ref<engine::GameObject> MissileSpawnpoint, GuidedMissileSpawnpoint;
  engine::Ref<engine::AudioSource> missilesound;
  float firerate = 1.0f;  // seconds between launches, either kind
  double nextfire = 0.0;
  engine::Ref<engine::GameObject> fireOrigin;  // where the aiming cast starts
  float sphereRadius = 0.5f, range = 200.0f;
  engine::LayerMask layerMask = engine::kAllLayers;
  engine::Ref<engine::GameObject> LauncherAim;  // the reticle
  float value = 0.0f, targetvalue = 0.0f;       // the roll of LauncherActivated, now and at its end
  float speed = 500.0f;                          // that roll, degrees per second
  bool Activated = false;                        // the roll is over
  std::string outOfRangeText = kOutOfRange;      // the alert, in the player's language

  Launcher();
  void Start() override;
  void Update() override;

  /// The missile button: one plain missile, unless empty or reloading.
  void missilelaunch();
  /// The guided-missile button: one guided missile at the target, or the out-of-range alert.
  void GuidedMissieLaunch();
  /// Paints the reticle by what the launcher points at (every frame while a launcher is fitted).
  void CheckAim();
  /// One frame of the launcher's roll about its forward axis (for scene wiring).
  void LauncherActivated();
  void HideAlertMsg();
  /// Shows the count of the launcher in use on the HUD: guided missiles while they are chosen.
  void Missilestatus() const;

 private:
  CombatHud* Hud() const;
  void Launch(const engine::Ref<engine::GameObject>& spawnpoint);
};

}  // namespace mt
