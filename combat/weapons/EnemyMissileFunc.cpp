/*
 * Ends a missile's flight at its first collision, telling the scene manager before dealing any
 * damage.
 */
#include "combat/weapons/EnemyMissileFunc.h"

#include "combat/CombatEvents.h"
#include "combat/PlayerManager.h"
#include "combat/weapons/MissileBlast.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Physics.h"

namespace mt {

void EnemyMissileFunc::OnEnable() { gm = scene().FindObjectOfType<ArmedEvents>(); }

void EnemyMissileFunc::OnCollisionEnter(const engine::Collision& collision) {
  // The flag goes up before anything else, so a second contact can neither hurt the truck again
  // nor repeat the explosion.
  if (exploded_) return;
  exploded_ = true;
  if (gm) gm->playmissileAgain();
  engine::GameObject* hit = collision.gameObject;
  if (hit && hit->CompareTag("Player"))
    if (auto* player = hit->GetComponent<PlayerManager>()) player->Damage(static_cast<float>(damage));
  BlowUp(*this, explosion);
}

}  // namespace mt
