// The lights mirrored in a wet road: a streak under each lamp and under each truck light that
// shines towards the view, running from under the light towards the viewer, never past them,
// and none for what is too far, in the air or not a light of the dark.
#include <gtest/gtest.h>

#include "content/locations/WetReflections.h"
#include "platform/core/Scene.h"
#include "platform/scene/Renderers.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/physics_test_objects.h"

namespace mt::content {
namespace {

// Builds small scenes of flat ground, a view and some lights, then reads the streaks back from the
// mesh that WetReflections fills: how many show, where their corners lie and what colour they
// have. Lights reach it in two ways, as entries in its `lamps` list or as Light components in the
// scene. Build comes first in each test, since it sets `wet`, and after a later change a frame
// must run before the mesh is read again.
const glm::vec3 kView{0, 5, -10};

// `wet` points into the loaded scene. It is null until Build runs and is set anew by each Build,
// so one test can go through several scenes.
struct Wet : ::testing::Test {
  test::EngineFixture fixture;
  WetReflections* wet = nullptr;

  /// A flat ground, the view at kView looking down +z, and `dress` adding lights to the scene.
  void Build(const std::function<void(engine::Scene&, WetReflections&)>& dress) {
    fixture.Load([&](engine::Scene& s) {
      test::AddFlatGround(s, 800.0f);
      engine::GameObject& view = s.CreateObject("View");
      view.transform().setPosition(kView);
      view.AddComponent<engine::Camera>();
      wet = &s.CreateObject("WetReflections").AddComponent<WetReflections>();
      wet->material = MakeWetStreakMaterial();
      // Runs last, when the component already exists, so a test can fill its lamps as well as add
      // lights to the scene.
      dress(s, *wet);
    });
    fixture.RunFrames(2);
  }
  /// The corners of streak `i`: far left, far right, near left, near right.
  glm::vec3 Corner(std::size_t i, int k) const { return wet->mesh().positions[i * 4 + std::size_t(k)]; }
};

engine::Light& TruckLight(engine::Scene& s, engine::LightType type, const glm::vec3& at, float yaw) {
  engine::GameObject& obj = s.CreateObject("TruckLight");
  obj.transform().setPosition(at);
  obj.transform().setEulerAngles({0, yaw, 0});
  auto& light = obj.AddComponent<engine::Light>();
  light.type = type;
  light.color = {1.0f, 0.2f, 0.1f};
  light.onlyWhenDim = true;
  // Handed back so that a case can still change the light before the first frame runs.
  return light;
}

TEST_F(Wet, ALampsStreakRunsFromUnderItTowardsTheViewerAndStopsShortOfThem) {
  Build([](engine::Scene&, WetReflections& w) { w.lamps.push_back({{0, 7.7f, 30}, 0.05f, {1, 0.8f, 0.5f}}); });
  ASSERT_EQ(wet->shown(), 1u);
  // Averaging the two corners of an end gives its middle, so the width of the streak drops out of
  // the checks.
  const glm::vec3 farEnd = 0.5f * (Corner(0, 0) + Corner(0, 1)), nearEnd = 0.5f * (Corner(0, 2) + Corner(0, 3));
  EXPECT_NEAR(farEnd.z, 30.0f, 4.0f) << "starts at the foot of the lamp";
  EXPECT_LT(nearEnd.z, farEnd.z - 10.0f) << "a tall lamp smears far towards the view";
  EXPECT_GT(nearEnd.z, kView.z) << "never past the viewer";
  EXPECT_NEAR(farEnd.y, 0.05f, 0.1f) << "lying on the ground";
  EXPECT_GT(wet->mesh().colors[0].a, 0.0f);
  EXPECT_EQ(wet->mesh().indices.size(), 6u) << "only the streak showing is drawn";
  // Streak 0 owns vertices 0 to 3, so the spare ones begin at 4.
  for (std::size_t v = 4; v < wet->mesh().positions.size(); ++v)
    EXPECT_EQ(wet->mesh().positions[v], Corner(0, 0)) << "the unused quads keep the bounds to the streak";
}

TEST_F(Wet, AStreakGoneIsNoLongerDrawnAndAnEmptyRoadIsNotUploadedAgain) {
  Build([](engine::Scene&, WetReflections& w) { w.lamps.push_back({{0, 7.7f, 30}, 0.05f, {1, 1, 1}}); });
  ASSERT_EQ(wet->shown(), 1u);
  wet->lamps.clear();
  fixture.RunFrames(1);
  EXPECT_EQ(wet->shown(), 0u);
  EXPECT_TRUE(wet->mesh().indices.empty());
  // Read after the frame that emptied the mesh, so that last change is not mistaken for a needless
  // one.
  const auto version = wet->mesh().version;
  fixture.RunFrames(3);
  EXPECT_EQ(wet->mesh().version, version) << "nothing changed, nothing to send to the GPU";
}

TEST_F(Wet, OnlyTheLightsOfTheDarkThatReachTheViewMirror) {
  struct Case {
    const char* what;
    engine::LightType type;
    glm::vec3 at;
    float yaw;
    bool forTheDark;
    std::size_t streaks;
  };
  // Yaw 0 faces +z, away from the view at z = -10, and 180 turns a spot back towards it. The tail
  // light is a point light, so it mirrors even at yaw 0.
  const Case cases[] = {
      {"a tail light", engine::LightType::Point, {3, 1.2f, 15}, 0.0f, true, 1},
      {"a headlight facing the view", engine::LightType::Spot, {3, 1.2f, 15}, 180.0f, true, 1},
      {"a headlight facing away", engine::LightType::Spot, {3, 1.2f, 15}, 0.0f, true, 0},
      {"a light that also shines by day", engine::LightType::Point, {3, 1.2f, 15}, 0.0f, false, 0},
      {"a truck high in the air", engine::LightType::Point, {3, 12.0f, 15}, 0.0f, true, 0},
      {"too far from the view", engine::LightType::Point, {3, 1.2f, 300}, 0.0f, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Build([&](engine::Scene& s, WetReflections&) { TruckLight(s, c.type, c.at, c.yaw).onlyWhenDim = c.forTheDark; });
    EXPECT_EQ(wet->shown(), c.streaks);
    if (c.streaks == 0) continue;
    const glm::vec4 tint = wet->mesh().colors[0];
    // The light has five times as much red as green, 1.0 to 0.2. Asking for more than three leaves
    // some room, while a white streak would fail.
    EXPECT_GT(tint.r, 3.0f * tint.g) << "mirrored in the light's own colour";
  }
}

TEST_F(Wet, AStreakFollowsTheViewAsItMoves) {
  Build([](engine::Scene&, WetReflections& w) { w.lamps.push_back({{0, 7.7f, 30}, 0.05f, {1, 1, 1}}); });
  const glm::vec3 before = Corner(0, 2);
  // The view moves level with the lamp at z = 30 and 40 to its side, so the streak has to swing
  // from the z axis to the x axis.
  fixture.scene().Find("View")->transform().setPosition({40, 5, 30});
  fixture.RunFrames(1);
  ASSERT_EQ(wet->shown(), 1u);
  const glm::vec3 after = 0.5f * (Corner(0, 2) + Corner(0, 3));
  EXPECT_GT(after.x, 10.0f) << "now smeared sideways, towards the view";
  EXPECT_NE(before, Corner(0, 2));
}

}  // namespace
}  // namespace mt::content
