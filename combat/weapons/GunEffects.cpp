/*
 * Holds the effects and damage steps that guns share. A shot spawns an impact turned along the
 * surface normal, plays the sound and starts a timed muzzle flash, while the firing effect is
 * switched separately by the gun.
 */
#include "combat/weapons/GunEffects.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "combat/Damageable.h"
#include "combat/EnemyManager.h"
#include "platform/audio/Audio.h"
#include "platform/core/GameObject.h"
#include "platform/scene/Renderers.h"

namespace mt {
namespace {

const glm::vec4 kOnTarget{1.0f, 0.0f, 0.0f, 1.0f};
const glm::vec4 kOffTarget{0.0f, 1.0f, 0.0f, 1.0f};

/// The rotation that turns an object's forward onto `direction`.
glm::quat Facing(const glm::vec3& direction) {
  const glm::vec3 forward = glm::normalize(direction);
  // Near vertical, the cross product with the Y axis would shrink towards zero and could not be
  // normalised. For flat ground's normal (0, 1, 0) the Z axis is used, giving right (-1, 0, 0).
  const glm::vec3 worldUp = std::abs(forward.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
  const glm::vec3 right = glm::normalize(glm::cross(worldUp, forward));
  return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

}  // namespace

void GunEffects::Shot(engine::Component& gun, const SightHit& hit, float impactSeconds) const {
  SpawnEffect(gun.scene(), gunImpact, hit.point, Facing(hit.normal), impactSeconds);
  if (gunSound) gunSound->Play();
  // Keep the flash shorter than the firing interval, or an earlier sequence hides a later flash.
  gun.StartSequence(ShotEffect(Fireflash, shotDuration));
}

void GunEffects::ShowFiring(bool shown) const {
  if (gunFireeffect) gunFireeffect->SetActive(shown);
}

void SpawnEffect(engine::Scene& scene, const engine::ObjectTemplate& effect, const glm::vec3& at,
                 const glm::quat& rotation, float seconds) {
  if (!effect) return;
  scene.Destroy(scene.Instantiate(effect, at, rotation), seconds);
}

void PaintReticle(const engine::Ref<engine::GameObject>& reticle, float scale, bool onTarget) {
  if (!reticle) return;
  reticle->transform().setLocalScale(glm::vec3(scale));
  if (auto* sprite = reticle->GetComponent<engine::MeshRenderer>())
    if (engine::Material* paint = sprite->material()) paint->setColor(onTarget ? kOnTarget : kOffTarget);
}

void DamageTarget(engine::GameObject& target, float damage) {
  if (auto* enemy = target.GetComponent<EnemyManager>()) enemy->Damage(damage);
  // Not an else: an object with both components takes the damage in each.
  if (auto* prop = target.GetComponent<Damageable>()) prop->Damage(damage);
}

engine::Sequence ShotEffect(engine::Ref<engine::GameObject> object, float seconds) {
  if (object) object->SetActive(true);
  co_await engine::WaitSeconds(seconds);
  // Tested again, as the object may have gone during the wait.
  if (object) object->SetActive(false);
}

}  // namespace mt
