#pragma once
// An enemy missile: a plain physics body with no thrust or steering of its own. It explodes on
// the first thing it touches, hurting the player's truck if that is what it hit.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"

namespace mt {

class ArmedEvents;

class EnemyMissileFunc : public engine::Component {
 public:
  engine::ObjectTemplate explosion;
  int damage = 10;             // to the player's truck
  engine::Ref<ArmedEvents> gm;  // found when it is switched on

  void OnEnable() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

 private:
  bool exploded_ = false;
};

}  // namespace mt
