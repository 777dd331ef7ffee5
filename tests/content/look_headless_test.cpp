// What only draws is built only for a run that draws: a headless run gets the switches the game
// logic flips (the dust object, the roadside group that carries the tier check) and nothing else.
#include <gtest/gtest.h>

#include "content/locations/SkidMarks.h"
#include "content/locations/TruckTrails.h"
#include "content/locations/WetReflections.h"
#include "platform/core/Scene.h"
#include "platform/scene/Renderers.h"
#include "platform/store/SaveStore.h"
#include "platform/vehicle/CarController.h"
#include "gameplay/GManger.h"
#include "startup/RunWide.h"
#include "startup/SaveKeys.h"
#include "tests/support/FreshRun.h"
#include "tests/support/GameplayFixture.h"
#include "tests/support/StuntFixture.h"

namespace mt::content {
namespace {

// Builds each scene twice, headless and then drawing, and looks at which objects exist after a few
// frames. Every pass begins with a fresh run, and the race tests set the location and the mode
// before Build, because the scene is built from them. Checks that must hold in both passes stand
// beside counts that must be zero in the headless one, so a scene that was never built cannot pass
// for a headless one.
engine::EngineConfig Config(bool headless) {
  auto config = test::EngineFixture::DefaultConfig();
  config.headless = headless;
  return config;
}

// Gives 0 for a missing group as well as for one without meshes, so both callers first assert that
// the group exists.
std::size_t RoadsideMeshes(engine::Scene& scene) {
  engine::GameObject* roadside = scene.Find("Roadside");
  if (!roadside) return 0;
  return roadside->GetComponentsInChildren<engine::MeshRenderer>(true).size();
}

TEST(LookOfTheRace, IsBuiltOnlyWhenTheRunDraws) {
  for (bool headless : {true, false}) {
    SCOPED_TRACE(headless ? "headless" : "drawing");
    test::FreshRun run;
    RunWide().env = 2;  // the desert: dust plumes as well
    test::GameplayFixture g(Config(headless));
    g.fx.store().SetString(keys::kRace, keys::kModeRace);
    g.Build();
    g.fx.RunFrames(3);
    engine::Scene& scene = g.fx.scene();
    ASSERT_NE(scene.Find("Roadside"), nullptr) << "the group carrying the tier check is always there";
    // Fatal, because the lines below reach through Dust: a null has to end the test here rather
    // than crash the test program.
    ASSERT_TRUE(g.gm->Dust);
    EXPECT_TRUE(g.gm->Dust->activeSelf()) << "the desert shows its dust either way";
    // Both sides are yes or no: headless, 0 meshes make the left side false and !headless is false
    // too, while drawing passes with one mesh or a thousand.
    EXPECT_EQ(RoadsideMeshes(scene) > 0, !headless);
    EXPECT_EQ(scene.FindObjectsOfType<TruckTrails>(true).size(), headless ? 0u : 3u) << "dust, spray, smoke";
    EXPECT_EQ(scene.FindObjectsOfType<SkidMarks>(true).size(), headless ? 0u : 1u);
    // The plumes follow each truck once it is on the grid.
    const std::size_t plumes = g.gm->Dust->GetComponentsInChildren<engine::ParticleSystem>(true).size();
    // The expected number is read from the scene, so the check holds for whatever number of trucks
    // the race has.
    EXPECT_EQ(plumes, headless ? 0u : scene.FindObjectsOfType<engine::CarController>().size());
  }
}

TEST(LookOfTheRace, TheRainsMirrorsAndSplashesAreBuiltOnlyWhenTheRunDraws) {
  for (bool headless : {true, false}) {
    SCOPED_TRACE(headless ? "headless" : "drawing");
    test::FreshRun run;
    RunWide().env = 4;
    test::GameplayFixture g(Config(headless));
    g.fx.store().SetString(keys::kRace, keys::kModeRace);
    g.Build();
    g.fx.RunFrames(3);
    engine::Scene& scene = g.fx.scene();
    ASSERT_TRUE(g.gm->Rainobj);
    EXPECT_TRUE(g.gm->Rainobj->activeSelf()) << "the rain's switch is on either way";
    EXPECT_EQ(scene.FindObjectsOfType<WetReflections>(true).size(), headless ? 0u : 1u);
    EXPECT_EQ(scene.Find("RainSplashes", true) != nullptr, !headless);
  }
}

TEST(LookOfTheStuntCourse, ItsRoadsideIsBuiltOnlyWhenTheRunDraws) {
  for (bool headless : {true, false}) {
    SCOPED_TRACE(headless ? "headless" : "drawing");
    test::FreshRun run;
    test::StuntFixture s(Config(headless));
    s.Build();
    s.fx.RunFrames(2);
    ASSERT_NE(s.fx.scene().Find("Roadside"), nullptr) << "the group carrying the tier check is always there";
    EXPECT_EQ(RoadsideMeshes(s.fx.scene()) > 0, !headless);
  }
}

}  // namespace
}  // namespace mt::content
