// What each location puts on its roadside after dark and in the wet, through the game's own
// scene builder: lit windows only where it is dark, the lights mirrored only on a wet road,
// and as many rain splashes as the device's tier affords.
#include <gtest/gtest.h>

#include <set>

#include "content/locations/WetReflections.h"
#include "content/scenes/GameplayCameras.h"
#include "content/track/RoadsidePieces.h"
#include "gameplay/GManger.h"
#include "platform/core/Scene.h"
#include "platform/scene/Renderers.h"
#include "platform/store/SaveStore.h"
#include "startup/RunWide.h"
#include "startup/SaveKeys.h"
#include "tests/support/FreshRun.h"
#include "tests/support/GameplayFixture.h"

namespace mt::content {
namespace {

/// A lap race at location `env` on device tier `tier`, built and started.
struct Race {
  test::FreshRun run;
  std::unique_ptr<test::GameplayFixture> g;
  Race(int env, int tier = 4) {
    RunWide().env = env;
    auto drawing = test::EngineFixture::DefaultConfig();
    drawing.headless = false;  // the look is built only for a run that draws
    g = std::make_unique<test::GameplayFixture>(drawing);
    g->fx.store().SetString(keys::kRace, keys::kModeRace);
    g->fx.store().SetInt(keys::kLowerDvc, tier);
    g->Build();
    g->fx.RunFrames(2);
  }
  engine::Scene& scene() { return g->fx.scene(); }
  /// The names of the materials the roadside draws with.
  std::set<std::string> RoadsideMaterials() {
    std::set<std::string> names;
    if (engine::GameObject* roadside = scene().Find("Roadside"))
      for (auto* r : roadside->GetComponentsInChildren<engine::MeshRenderer>(true))
        for (const auto& m : r->materials)
          if (m) names.insert(m->name());
    return names;
  }
};

TEST(RoadsideLook, WindowsAreLitOnlyWhereItIsDark) {
  struct Case {
    int env;
    const char* where;
    bool lit;
  };
  for (const Case& c : {Case{0, "suburb by day", false}, Case{2, "desert by day", false}, Case{5, "night", true}}) {
    SCOPED_TRACE(c.where);
    Race race(c.env);
    const auto materials = race.RoadsideMaterials();
    ASSERT_TRUE(materials.count("glass")) << "houses with windows stand there";
    EXPECT_EQ(materials.count("lit_window") > 0, c.lit);
  }
}

TEST(RoadsideLook, AShareOfTheWindowsIsLitTheSameWayEveryRun) {
  int lit = 0, again = 0;
  for (int i = 0; i < 1000; ++i) {
    const glm::vec3 window(float(i % 40) * 13.1f, 3.2f, float(i / 40) * 17.3f);
    lit += WindowLit(window, 0.7f);
    again += WindowLit(window, 0.7f) == WindowLit(window, 0.7f);
    EXPECT_FALSE(WindowLit(window, 0.0f));
    EXPECT_TRUE(WindowLit(window, 1.0f));
  }
  EXPECT_NEAR(lit, 700, 60);
  EXPECT_EQ(again, 1000);
}

TEST(RoadsideLook, OnlyAWetRoadMirrorsTheLights) {
  for (int env : {0, 4, 5}) {
    SCOPED_TRACE("location " + std::to_string(env));
    Race race(env);
    const auto mirrors = race.scene().FindObjectsOfType<WetReflections>(true);
    ASSERT_EQ(mirrors.size(), env == 4 ? 1u : 0u);
    if (env != 4) continue;
    EXPECT_GT(mirrors.front()->lamps.size(), 4u) << "every street lamp";
    EXPECT_GT(mirrors.front()->shown(), 0u) << "the lamps and the trucks in view";
    EXPECT_GT(race.g->gm->RainGround_RainRoad[1]->specular(), 0.0f) << "and the wet road shines";
    EXPECT_EQ(race.g->gm->forestGround_ForestRoad[1]->specular(), 0.0f) << "a dry one does not";
  }
}

float SplashRate(int tier) {
  Race race(4, tier);
  engine::GameObject* splashes = race.scene().Find("RainSplashes", true);
  return splashes ? splashes->GetComponent<engine::ParticleSystem>()->emissionRate : -1.0f;
}

TEST(RoadsideLook, RainSplashesThinOutOnWeakerDevices) {
  const float full = SplashRate(4);
  ASSERT_GT(full, 0.0f);
  for (int tier : {3, 1}) {
    SCOPED_TRACE("tier " + std::to_string(tier));
    EXPECT_FLOAT_EQ(SplashRate(tier), full * RainSplashShareForTier(tier));
  }
  EXPECT_LT(RainSplashShareForTier(1), RainSplashShareForTier(3));
  EXPECT_LT(RainSplashShareForTier(3), 1.0f);
  EXPECT_GT(RainSplashShareForTier(1), 0.0f) << "a weak device still sees the rain land";
}

}  // namespace
}  // namespace mt::content
