// Each location's sky: clouds, night stars, far hills and the sun's height reach the scene's
// render settings and its sun when the location applies, and the six skies differ.
#include <cmath>

#include <gtest/gtest.h>

#include "content/locations/LocationAtmosphere.h"
#include "content/locations/LocationStyle.h"
#include "platform/core/Paths.h"
#include "tests/support/EngineFixture.h"

namespace mt::content {
namespace {

const LocationTable& Shipped() {
  static const LocationTable table = LoadLocations(engine::DataDir() / "locations.json");
  return table;
}

float Elevation(const engine::Transform& sun) {
  const glm::vec3 along = sun.forward();  // the way the light shines
  return glm::degrees(std::asin(-along.y));
}

TEST(LocationSky, EachLocationPutsItsSkyAndSunOnTheScene) {
  test::EngineFixture fixture;
  LocationAtmosphere* air = nullptr;
  engine::Light* light = nullptr;
  fixture.Load([&](engine::Scene& s) {
    light = &s.CreateObject("Sun").AddComponent<engine::Light>();
    air = &s.CreateObject("Air").AddComponent<LocationAtmosphere>(Shipped());
    air->sun = light;
  });
  for (int env = 0; env < kLocationCount; ++env) {
    SCOPED_TRACE(Shipped().byEnv[std::size_t(env)].name);
    air->Apply(env);
    const engine::SkyDetail& sky = fixture.scene().renderSettings().sky;
    const LocationStyle& style = Shipped().byEnv[std::size_t(env)];
    EXPECT_FLOAT_EQ(sky.cloudCover, style.skyDetail.clouds);
    EXPECT_EQ(sky.night, env == 5) << "only the night has stars and the moon";
    EXPECT_GT(sky.hillHeight, 0.0f) << "hills on every horizon";
    EXPECT_NEAR(Elevation(light->transform()), style.sunElevation, 0.5f);
  }
  // What sets the skies apart: rain overcast, the desert nearly clear, snow with the tallest peaks.
  const auto& by = Shipped().byEnv;
  EXPECT_GT(by[4].skyDetail.clouds, 0.8f);
  EXPECT_LT(by[2].skyDetail.clouds, 0.15f);
  for (int env : {0, 2, 3, 4, 5}) EXPECT_GT(by[1].skyDetail.hillHeight, by[std::size_t(env)].skyDetail.hillHeight);
}

TEST(LocationSky, AnUnknownLocationLeavesTheSkyAsItIs) {
  test::EngineFixture fixture;
  LocationAtmosphere* air = nullptr;
  fixture.Load([&](engine::Scene& s) { air = &s.CreateObject("Air").AddComponent<LocationAtmosphere>(Shipped()); });
  air->Apply(4);
  air->Apply(9);
  EXPECT_FLOAT_EQ(fixture.scene().renderSettings().sky.cloudCover, Shipped().byEnv[4].skyDetail.clouds);
}

}  // namespace
}  // namespace mt::content
