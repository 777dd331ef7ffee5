#pragma once
// The missile launcher on an enemy truck's roof. Whenever the player's truck lies straight along
// the barrel it launches a missile every `firerate` seconds, pushed out once and left to fall.
// It never runs out.
#include "combat/EnemyWeapon.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "platform/physics/Physics.h"

namespace mt {

class Enemylauncher : public EnemyWeapon {
 public:
  static constexpr int kStartingMissiles = 100, kRefillMissiles = 200;

  int Missiles = kStartingMissiles;
  float speed = 1600.0f;  // the launch push, newtons for one physics step
  engine::ObjectTemplate missile;  // the enemy missile body, with its EnemyMissileFunc
  engine::Ref<engine::GameObject> barrelEnd;  // the launch point; it aims along its up axis
  float sphereRadius = 0.5f, maxDistance = 80.0f;
  engine::LayerMask layerMask = engine::kAllLayers;
  float firerate = 3.0f;
  double nextfire = 0.0;

  void Start() override;
  void Update() override;

 private:
  void Launch();
};

}  // namespace mt
