#pragma once
// What every truck leaves behind it: a plume from its rear wheels (desert dust, or the wheel
// spray of the location: mud, snow, dust) or smoke from its exhaust while its nitro burns. One
// emitter per truck under this component's object, moved to the truck each frame; the wheels'
// is fed in proportion to the speed and its particles stay where they were thrown.
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/scene/Renderers.h"

namespace engine {
class CarController;
}

namespace mt::content {

class TruckTrails : public engine::Component {
 public:
  enum class Source {
    RearWheels,  // thrown up behind the rear wheels while they roll on the ground
    Exhaust,     // out of the exhaust while the nitro burns
  };
  Source source = Source::RearWheels;
  engine::ParticleKind kind = engine::ParticleKind::Dust;
  glm::vec4 colour{1.0f};
  float size = 1.0f, lifetime = 1.2f, speed = 1.5f;
  float perMetre = 0.5f;     // particles per metre driven (per second while burning for the exhaust)
  float minSpeedKmh = 8.0f;  // slower wheels throw nothing up
  /// Obeys the vehicle package's wheel-particle switch (the device tier turns it off).
  bool followsWheelSwitch = true;

  /// The particles per second a truck at `speedKmh` feeds its trail with.
  float RateFor(float speedKmh, bool grounded, float nitro) const;

  void LateUpdate() override;

 private:
  struct Trail {
    engine::Ref<engine::CarController> truck;
    engine::Ref<engine::ParticleSystem> emitter;
  };
  void AddTrailsForNewTrucks();
  void Place(const engine::CarController& truck, engine::ParticleSystem& emitter) const;

  std::vector<Trail> trails_;
};

}  // namespace mt::content
