#include "combat/HitSparks.h"

#include "platform/core/GameObject.h"

namespace mt {
namespace {

constexpr float kSparkSeconds = 0.5f;
constexpr float kAboveTheBody = 1.6f;  // metres over the truck's origin, on the ground

}  // namespace

void ThrowHitSparks(engine::Component& self, const engine::ObjectTemplate& sparks) {
  if (!sparks) return;
  const engine::Transform& truck = self.transform();
  engine::Scene& scene = self.scene();
  engine::GameObject& burst = scene.Instantiate(sparks, truck.position() + truck.up() * kAboveTheBody, truck.rotation());
  scene.Destroy(burst, kSparkSeconds);
}

}  // namespace mt
