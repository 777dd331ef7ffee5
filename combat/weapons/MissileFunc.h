#pragma once
// The player's missile in flight: a physics body pushed along its own nose. While the truck has
// guided missiles chosen it turns onto the truck's target each physics step (and coasts without
// one); otherwise it flies straight and hits harder or softer by the level. It sets off mines it
// passes through and explodes on enemy trucks, the ground and fences.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"

namespace engine {
class Rigidbody;
}

namespace mt {

class ArmedEvents;
class PlayerManager;

/// What a straight-flying missile does to an enemy truck on combat level `level` (zero-based).
int UnguidedMissileDamage(int level);

class MissileFunc : public engine::Component {
 public:
  static constexpr float kThrust = 200.0f;      // newtons along the nose, every physics step
  static constexpr int kMineDamage = 110;       // more than any mine holds
  static constexpr float kReleaseSeconds = 0.01f;  // the body leaves the launcher frozen

  engine::ObjectTemplate explosion;
  int damage = 30;                          // guided flight keeps this; straight flight sets it by level
  engine::Ref<ArmedEvents> gm;              // found when it is switched on
  engine::Ref<PlayerManager> pm;            // found when it is switched on
  engine::Ref<engine::Rigidbody> MissileRigid;
  engine::Ref<engine::GameObject> TargetEnemy;

  MissileFunc();
  void OnEnable() override;
  void FixedUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnCollisionEnter(const engine::Collision& collision) override;

  /// Lets the body move and turn freely.
  void DelayFlsss();

 private:
  bool exploded_ = false;  // one blast, however many things it touches in that step
};

}  // namespace mt
