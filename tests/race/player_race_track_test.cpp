// What the track does to the player's race truck: water, mines, hard contacts and the reset
// onto the nearest reset point.
#include <gtest/gtest.h>

#include "combat/Damageable.h"
#include "gameplay/LevelData.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Material.h"
#include "platform/store/SaveStore.h"
#include "platform/vehicle/Vehicle.h"
#include "race/PlayerRace_Manager.h"
#include "startup/SaveKeys.h"
#include "tests/support/GameplayFixture.h"

namespace {

using mt::test::GameplayFixture;

struct PlayerRaceTrack : ::testing::Test {
  GameplayFixture g;
  void Build() {
    g.options.opponentSlots = 0;
    g.options.level = [](mt::LevelData& l) { l.TotalEnemies = 0; };
    g.fx.store().SetString(mt::keys::kRace, mt::keys::kModeRace);
    g.fx.store().SetInt(mt::keys::kCurrentLevel, 5);
    g.Build();
  }
  engine::GameObject& truck() { return g.player()->gameObject(); }
  /// Puts the truck somewhere at once, without passing what lies between.
  void PlaceTruck(float z) {
    truck().transform().setPosition({0.0f, 1.0f, z});
    g.fx.RunFrames(1);
  }
  bool Muddy() const { return g.tireMaterial->GetTexture(engine::kDecalTex) == g.tireMud; }
};

TEST_F(PlayerRaceTrack, WaterSlowsTheTruckAndAFastCrossingSplashesMud) {
  Build();
  const float water = g.options.layout.waterZ;
  PlaceTruck(water - 5.0f);
  g.Drive(truck(), {0, 1, water + 5.0f}, 10.0f);  // 36 km/h
  EXPECT_FLOAT_EQ(g.player()->Rb->drag(), 0.7f);
  EXPECT_FLOAT_EQ(g.player()->Rb->angularDrag(), 0.05f);
  EXPECT_TRUE(g.player()->watersplash->activeSelf());
  EXPECT_TRUE(Muddy());
  g.Drive(truck(), {0, 1, water + g.options.layout.waterLength + 5.0f}, 10.0f);
  EXPECT_FLOAT_EQ(g.player()->Rb->drag(), 0.01f);
  EXPECT_FLOAT_EQ(g.player()->Rb->angularDrag(), 0.5f);
  EXPECT_FALSE(g.player()->watersplash->activeSelf());
  EXPECT_TRUE(Muddy()) << "the mud stays until the scene clears it";
}

TEST_F(PlayerRaceTrack, ASlowCrossingGetsTheDragButNoMud) {
  Build();
  const float water = g.options.layout.waterZ;
  PlaceTruck(water - 2.0f);
  g.Drive(truck(), {0, 1, water + 3.0f}, 2.0f);  // 7.2 km/h
  EXPECT_FLOAT_EQ(g.player()->Rb->drag(), 0.7f);
  EXPECT_FALSE(g.player()->watersplash->activeSelf());
  EXPECT_FALSE(Muddy());
}

TEST_F(PlayerRaceTrack, TheResetPutsTheTruckAboveTheNearestPointAndTheEarlierWinsATie) {
  g.options.layout.resetPoints = {{0, 0, 10}, {0, 0, 90}};
  Build();
  struct Case {
    float z;
    std::size_t point;
  };
  for (const Case& c : {Case{50.0f, 0}, Case{49.0f, 0}, Case{51.0f, 1}, Case{120.0f, 1}}) {
    PlaceTruck(c.z);
    ASSERT_EQ(g.player()->path.size(), 2u);
    EXPECT_EQ(g.player()->bestTarget.get(), g.player()->path[c.point].get()) << "truck at z " << c.z;
    g.player()->CarResetBtn_Click();
    const glm::vec3 expected = g.player()->path[c.point]->transform().position() + glm::vec3(0, 3, 0);
    EXPECT_NEAR(glm::distance(truck().transform().position(), expected), 0.0f, 1e-3f) << "truck at z " << c.z;
    const glm::vec3 angles = truck().transform().eulerAngles();
    EXPECT_NEAR(angles.y, 30.0f, 1e-2f);
    EXPECT_NEAR(angles.x, 0.0f, 1e-2f);
    EXPECT_NEAR(angles.z, 0.0f, 1e-2f);
  }
}

TEST_F(PlayerRaceTrack, WithoutResetPointsTheResetDoesNothing) {
  g.options.layout.resetPoints.clear();
  Build();
  PlaceTruck(30.0f);
  g.player()->CarResetBtn_Click();
  EXPECT_NEAR(truck().transform().position().z, 30.0f, 1e-3f);
}

TEST_F(PlayerRaceTrack, DrivingIntoAMineWrecksItAndRemovesItThreeSecondsLater) {
  Build();
  engine::Ref<engine::GameObject> mine = g.Gate("Mines");
  auto* prop = mine->GetComponent<mt::Damageable>();
  PlaceTruck(g.options.layout.mineZ - 5.0f);
  g.Drive(truck(), {0, 1, g.options.layout.mineZ + 5.0f}, 10.0f);
  EXPECT_FALSE(prop->mainmodel[0]->activeSelf());
  EXPECT_TRUE(prop->destroyed[0]->activeSelf());
  EXPECT_FALSE(prop->bar[0]->activeSelf());
  EXPECT_FLOAT_EQ(prop->value, 100.0f) << "driving into a mine is no hit";
  g.fx.RunFor(2.0);
  EXPECT_TRUE(mine);
  g.fx.RunFor(0.6);
  EXPECT_FALSE(mine);
}

TEST_F(PlayerRaceTrack, AMineSetOffByATruckThatIsRemovedStaysAsAWreck) {
  Build();
  engine::Ref<engine::GameObject> mine = g.Gate("Mines");
  g.player()->OnTriggerEnter(g.GateCollider("Mines"));
  g.fx.scene().Destroy(truck());
  g.fx.RunFor(3.5);
  ASSERT_TRUE(mine) << "the removal ran on the truck's own component";
  EXPECT_TRUE(mine->GetComponent<mt::Damageable>()->destroyed[0]->activeSelf());
}

TEST_F(PlayerRaceTrack, HittingAFenceOrAnEnemyThrowsSparksForHalfASecond) {
  struct Case {
    const char* tag;
    bool sparks;
  };
  for (const Case& c : {Case{"Fence", true}, Case{"Enemy", true}, Case{"Untagged", false}}) {
    GameplayFixture f;
    f.options.opponentSlots = 0;
    f.options.level = [](mt::LevelData& l) { l.TotalEnemies = 0; };
    f.fx.store().SetString(mt::keys::kRace, mt::keys::kModeRace);
    f.fx.store().SetInt(mt::keys::kCurrentLevel, 5);
    f.Build();
    engine::GameObject& block = f.fx.scene().CreateObject("block");
    block.setTag(c.tag);
    block.transform().setPosition({0.0f, 1.0f, 240.0f});
    block.AddComponent<engine::Rigidbody>().setMass(200.0f);
    block.AddComponent<engine::Collider>().size = {3.0f, 2.0f, 1.0f};
    engine::GameObject& car = f.player()->gameObject();
    car.transform().setPosition({0.0f, 1.0f, 230.0f});
    f.fx.RunFrames(1);
    engine::Ref<engine::GameObject> sparks;
    for (int frame = 0; frame < 90 && !sparks; ++frame) {
      car.transform().setPosition(car.transform().position() + glm::vec3(0, 0, 0.1f));
      f.fx.RunFrames(1);
      sparks = f.fx.scene().Find("sparks");
    }
    EXPECT_EQ(bool(sparks), c.sparks) << c.tag;
    if (!sparks) continue;
    const glm::vec3 up = sparks->transform().up();
    EXPECT_LT(up.z, -0.7f) << "the sparks stand on the contact normal, towards the truck";
    f.fx.RunFor(0.6);
    EXPECT_FALSE(sparks) << "sparks last half a second";
  }
}

}  // namespace
