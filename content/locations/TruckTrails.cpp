/*
 * Feeds one particle emitter per truck, made the first time the truck is seen. Each late update
 * adds the missing emitters, moves those of active trucks into place and then sets their emission
 * rate from the truck's speed, ground contact and nitro. The source setting decides between wheels
 * and exhaust in all three steps: the rate, the position and whether particles stay in world
 * space.
 */
#include "content/locations/TruckTrails.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/VehicleSettings.h"

namespace mt::content {

// The exhaust ignores speed and ground contact and reads perMetre as a rate per second, starting
// just above a nitro input of 1. For the wheels, km/h over 3.6 gives metres per second: 72 km/h
// with 0.5 per metre makes 20 * 0.5 = 10 particles per second.
float TruckTrails::RateFor(float speedKmh, bool grounded, float nitro) const {
  if (source == Source::Exhaust) return nitro > 1.0f ? perMetre : 0.0f;
  if (!grounded || speedKmh < minSpeedKmh) return 0.0f;
  if (followsWheelSwitch && !engine::VehicleSettings::Get().wheelParticles) return 0.0f;
  return perMetre * speedKmh / 3.6f;
}

void TruckTrails::AddTrailsForNewTrucks() {
  for (engine::CarController* truck : scene().FindObjectsOfType<engine::CarController>()) {
    const bool known = std::any_of(trails_.begin(), trails_.end(), [&](const Trail& t) { return t.truck.get() == truck; });
    if (known) continue;
    engine::GameObject& obj = scene().CreateObject(gameObject().name() + "_" + truck->gameObject().name(), &transform());
    auto& ps = obj.AddComponent<engine::ParticleSystem>();
    // The look is copied once, here. Changing colour, size, lifetime or speed later affects the
    // emitters of trucks found afterwards, not those already made.
    ps.kind = kind;
    ps.color = colour;
    ps.startSize = size;
    ps.lifetime = lifetime;
    ps.startSpeed = speed;
    // Nothing is emitted until LateUpdate has placed the emitter and worked out a rate.
    ps.emissionRate = 0.0f;
    // Wheel plumes stay where they were thrown; exhaust smoke streams off the truck with it, or
    // at speed the chase view would drive into a wall of it.
    ps.worldSpace = source == Source::RearWheels;
    trails_.push_back({truck, &ps});
  }
}

void TruckTrails::Place(const engine::CarController& truck, engine::ParticleSystem& emitter) const {
  const engine::Transform& body = truck.transform();
  const float halfLength = truck.tuning.chassisSize.z * 0.5f;
  glm::vec3 at;
  glm::vec3 out;  // the way the particles are thrown
  if (source == Source::Exhaust) {
    at = body.position() + body.up() * 1.6f - body.forward() * (halfLength + 0.3f);
    out = -body.forward() + body.up() * 0.6f;
  } else {
    const auto& wheels = truck.wheels();
    // Wheels 2 and 3 are taken as the rear pair, so the order of the wheel list matters; with
    // fewer than four wheels the plume starts from the body's position.
    const glm::vec3 rear = wheels.size() >= 4 ? 0.5f * (wheels[2].position + wheels[3].position) : body.position();
    at = rear - body.up() * (truck.tuning.wheelRadius * 0.6f) - body.forward() * truck.tuning.wheelRadius;
    out = -body.forward() * 0.6f + body.up();
  }
  engine::Transform& t = emitter.transform();
  t.setPosition(at);
  // LookAt turns the emitter along out, so the length of out does not matter, just its direction:
  // mostly backwards for the exhaust, mostly upwards for the wheels.
  t.LookAt(at + out);
}

void TruckTrails::LateUpdate() {
  AddTrailsForNewTrucks();
  for (const Trail& trail : trails_) {
    engine::CarController* truck = trail.truck.get();
    engine::ParticleSystem* emitter = trail.emitter.get();
    if (!emitter) continue;
    if (!truck || !truck->gameObject().activeInHierarchy()) {
      emitter->emissionRate = 0.0f;  // a truck gone leaves its last plume to settle
      continue;
    }
    // Placing happens even when the rate turns out to be 0, so the first particles of a new plume
    // start at the truck and not where it last threw some.
    Place(*truck, *emitter);
    emitter->emissionRate = RateFor(truck->speed(), truck->grounded(), truck->nitroInput);
  }
}

}  // namespace mt::content
