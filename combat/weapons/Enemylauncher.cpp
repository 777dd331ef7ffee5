/*
 * Launches a missile when the player's truck is met along the barrel's up axis and the cooldown
 * has run out.
 */
#include "combat/weapons/Enemylauncher.h"

#include "combat/weapons/WeaponSight.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace mt {

void Enemylauncher::Start() { Missiles = kStartingMissiles; }

void Enemylauncher::Update() {
  const auto hit = LookAlong(barrelEnd, sphereRadius, maxDistance, layerMask, MuzzleAxis::Up);
  if (!hit || !hit->object->CompareTag("Player") || time().time() < nextfire) return;
  // Set before the launch, so a missing template is logged once per interval, not every frame.
  nextfire = time().time() + firerate;
  Launch();
}

void Enemylauncher::Launch() {
  if (!missile) {
    engine::log::Warn("Enemylauncher '", gameObject().name(), "': no missile template");
    return;
  }
  const engine::Transform& at = barrelEnd->transform();
  engine::GameObject& made = scene().Instantiate(missile, at.position(), at.rotation());
  // The count may rest at 0; the next launch takes it to -1 and sets 200.
  if (--Missiles < 0) Missiles = kRefillMissiles;
  // One push: a force applied for a single physics step, then the missile only falls.
  if (auto* body = made.GetComponent<engine::Rigidbody>()) body->AddForce(at.up() * speed);
}

}  // namespace mt
