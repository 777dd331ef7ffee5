/*
 * Copies the air of each location out of the style table at construction, and writes one set into
 * the scene's render settings and sun when the component starts or Apply is called.
 */
#include "content/locations/LocationAtmosphere.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "startup/RunWide.h"

namespace mt::content {

LocationAtmosphere::LocationAtmosphere(const LocationTable& locations) {
  for (int env = 0; env < kLocationCount; ++env) {
    const LocationStyle& s = locations.byEnv[std::size_t(env)];
    const SkyStyle& d = s.skyDetail;
    const engine::SkyDetail sky{d.clouds, glm::vec3(d.cloudColour), d.night, glm::vec3(d.hillColour), d.hillHeight,
                                d.hillJaggedness};
    // Air is filled by position, so this order has to follow its members.
    byEnv[std::size_t(env)] = {s.fogColour, s.fogStart, s.fogEnd, s.ambient, sky, s.sunElevation};
  }
}

void LocationAtmosphere::Start() { Apply(RunWide().env); }

void LocationAtmosphere::Apply(int env) {
  if (env < 0 || env >= kLocationCount) return;
  const Air& air = byEnv[std::size_t(env)];
  engine::RenderSettings& rs = scene().renderSettings();
  rs.fog = true;
  rs.fogColor = air.fogColour;
  rs.fogStart = air.fogStart;
  rs.fogEnd = air.fogEnd;
  rs.ambientLight = air.ambient;
  rs.sky = air.sky;
  // The heading is the same constant for every location; only the elevation differs.
  if (sun) sun->transform().setEulerAngles({air.sunElevation, kSunHeading, 0.0f});
}

}  // namespace mt::content
