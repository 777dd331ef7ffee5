#include "content/locations/LocationAtmosphere.h"

#include "platform/core/Scene.h"
#include "startup/RunWide.h"

namespace mt::content {

LocationAtmosphere::LocationAtmosphere(const LocationTable& locations) {
  for (int env = 0; env < kLocationCount; ++env) {
    const LocationStyle& s = locations.byEnv[std::size_t(env)];
    byEnv[std::size_t(env)] = {s.fogColour, s.fogStart, s.fogEnd, s.ambient};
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
}

}  // namespace mt::content
