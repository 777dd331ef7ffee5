/*
 * Each update overwrites the probe's public fields with the latest cast, hit or miss.
 */
#include "menu/SpherecastTest.h"

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"

namespace mt {

void SpherecastTest::Update() {
  origin = transform().position();
  direction = transform().forward();
  const auto hit = scene().System<engine::PhysicsWorld>().SphereCast(origin, sphereRadius, direction, maxDistance, layerMask);
  if (hit) {
    engine::log::Info("hitting");
    CurrentHitObject = hit->gameObject;
    currentHitDistance = hit->distance;
  } else {
    CurrentHitObject = nullptr;
    // A miss reports the full range, so test CurrentHitObject, not this distance, to detect a hit.
    currentHitDistance = maxDistance;
  }
}

}  // namespace mt
