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
#include "race/RaceEvents.h"
#include "startup/SaveKeys.h"
#include "tests/support/GameplayFixture.h"

namespace {

using mt::test::GameplayFixture;

/// Far enough past a water patch to be out: a trigger contact lasts while the bounding boxes
/// still overlap, and a patch on a bend lies at an angle to the world's axes.
constexpr float kClear = 15.0f;

// Drives the truck without opponents on the sprint level. Build() is called by each test and not
// from SetUp, because one test builds a fresh fixture for every case instead.
struct PlayerRaceTrack : ::testing::Test {
  GameplayFixture g;
  void Build() {
    g.options.level = [](mt::LevelData& l) { l.TotalEnemies = 0; };
    g.fx.store().SetString(mt::keys::kRace, mt::keys::kModeRace);
    g.fx.store().SetInt(mt::keys::kCurrentLevel, 5);
    g.Build();
  }
  engine::GameObject& truck() { return g.player()->gameObject(); }
  // The mud is a texture in the tyre material's decal slot, so the truck is muddy when that slot
  // holds the scene manager's mud texture.
  bool Muddy() { return g.tireMaterial()->GetTexture(engine::kDecalTex) == g.player()->gm->TireMud(); }
  /// A point `metres` along the water patch from where it begins.
  glm::vec3 IntoWater(float metres) const {
    // Ahead() measures from the patch's centre, so half the depth is taken off to count from the
    // near edge. With a half depth of 6, 5 metres in becomes 1 metre before the centre; negative
    // metres lie in front of the water.
    const engine::GameObject& water = *g.Gate("Water");
    return GameplayFixture::Ahead(water, metres - GameplayFixture::HalfDepth(water));
  }
};

TEST_F(PlayerRaceTrack, WaterSlowsTheTruckAndAFastCrossingSplashesMud) {
  Build();
  const float length = 2.0f * GameplayFixture::HalfDepth(*g.Gate("Water"));
  // The truck starts 5 metres before the water and stops 5 metres inside it, so the first checks
  // are made while it is still in contact.
  g.Place(truck(), IntoWater(-5.0f));
  g.Drive(truck(), IntoWater(5.0f), 10.0f);  // 36 km/h
  EXPECT_FLOAT_EQ(g.player()->Rb->drag(), 0.7f);
  EXPECT_FLOAT_EQ(g.player()->Rb->angularDrag(), 0.05f);
  EXPECT_TRUE(g.player()->watersplash->activeSelf());
  EXPECT_TRUE(Muddy());
  g.Drive(truck(), IntoWater(length + kClear), 10.0f);
  // Leaving the water lowers the drag from 0.7 to 0.01 and raises the angular drag from 0.05 to
  // 0.5. Both have to change back, or the truck would go on handling as if it were wet.
  EXPECT_FLOAT_EQ(g.player()->Rb->drag(), 0.01f);
  EXPECT_FLOAT_EQ(g.player()->Rb->angularDrag(), 0.5f);
  EXPECT_FALSE(g.player()->watersplash->activeSelf());
  EXPECT_TRUE(Muddy()) << "the mud stays until the scene clears it";
}

TEST_F(PlayerRaceTrack, ASlowCrossingGetsTheDragButNoMud) {
  Build();
  g.Place(truck(), IntoWater(-2.0f));
  // The splash depends on speed, the drag does not: 7.2 km/h gives no mud where 36 km/h did, so
  // the limit lies somewhere between the two.
  g.Drive(truck(), IntoWater(3.0f), 2.0f);  // 7.2 km/h
  EXPECT_FLOAT_EQ(g.player()->Rb->drag(), 0.7f);
  EXPECT_FALSE(g.player()->watersplash->activeSelf());
  EXPECT_FALSE(Muddy());
}

TEST_F(PlayerRaceTrack, TheResetPutsTheTruckAboveTheNearestPointAndTheEarlierWinsATie) {
  Build();
  const auto& path = g.player()->path;
  ASSERT_GT(path.size(), 5u) << "the level's reset points, in hierarchy order";
  // These are copies of the positions, so they stay valid for the later checks when point 4 is
  // moved.
  const glm::vec3 a = path[3]->transform().position(), b = path[4]->transform().position();
  // The midpoint is equally far from both points. One metre along the line to either side is
  // enough to make one of them the nearer.
  const glm::vec3 along = glm::normalize(b - a), mid = 0.5f * (a + b) + glm::vec3(0, 1, 0);
  auto resetAt = [&](const glm::vec3& at, std::size_t expected, const char* where) {
    g.Place(truck(), at);
    // The target is checked before the click, so it must already have been chosen for the truck's
    // new place.
    EXPECT_EQ(g.player()->bestTarget.get(), path[expected].get()) << where;
    g.player()->CarResetBtn_Click();
    const engine::Transform& point = path[expected]->transform();
    // The truck is set down 3 metres above the point, not on it.
    EXPECT_NEAR(glm::distance(truck().transform().position(), point.position() + glm::vec3(0, 3, 0)), 0.0f, 1e-3f)
        << where;
    EXPECT_GT(glm::dot(truck().transform().forward(), point.forward()), 0.9999f) << where << ": facing the point's way";
    EXPECT_GT(truck().transform().up().y, 0.9999f) << where << ": upright";
  };
  resetAt(mid - along, 3, "nearer the earlier point");
  resetAt(mid + along, 4, "nearer the later point");
  resetAt(b + glm::vec3(0, 1, 0), 4, "above a point");
  // With point 4 moved onto point 3 both are equally near from everywhere. The same spot that
  // chose 4 a moment ago must now choose 3, the lower index.
  path[4]->transform().setPosition(a);  // two points in one place
  resetAt(mid + along, 3, "a tie");
}

// No reset and no way round the line leaves a sprint without an end: a reset from beside or past
// the finish puts the truck before the line, and the line catches a truck passing it off the road.
TEST(PlayerRaceFinishReach, EveryWayPastTheFinishEndsTheRace) {
  // Offsets are signed: along is positive past the line and aside is positive to its right. So 3
  // and 40 mean just past the line and far off to the right, while -20 and -25 mean short of it
  // and to the left.
  const struct Case {
    const char* name;
    float along, aside;  // where the truck is put, from the finish line's centre
    bool reset;          // reset there first
  } cases[] = {
      {"reset past the line on the road", 12.0f, 0.0f, true},
      {"reset beside the line, far off the road", 3.0f, 40.0f, true},
      {"reset far past the line", 60.0f, 0.0f, true},
      {"driven past it off the road", -20.0f, 18.0f, false},
      {"driven past it on the other side", -20.0f, -25.0f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameplayFixture g;
    g.options.level = [](mt::LevelData& l) { l.TotalEnemies = 0; };
    g.fx.store().SetString(mt::keys::kRace, mt::keys::kModeRace);
    g.fx.store().SetInt(mt::keys::kCurrentLevel, 5);
    g.Build();
    const engine::GameObject& line = *g.Gate("FinishLine");
    const glm::vec3 ahead = line.transform().forward(), aside = line.transform().right();
    const glm::vec3 centre = GameplayFixture::Ahead(line, 0.0f);
    engine::GameObject& truck = g.player()->gameObject();
    g.Place(truck, centre + ahead * c.along + aside * c.aside);
    if (c.reset) {
      g.player()->CarResetBtn_Click();
      g.fx.RunFrames(1);
      // The projection on the race direction gives the signed distance from the line's centre. It
      // must be below minus the half depth, which puts the truck's position before the line's near
      // face.
      const float along = glm::dot(truck.transform().position() - centre, ahead);
      EXPECT_LT(along, -GameplayFixture::HalfDepth(line)) << "the reset put the truck past the finish";
    }
    // Neither placing the truck nor resetting it may end the race; otherwise the drive that
    // follows would prove nothing.
    ASSERT_FALSE(g.player()->RaceFinish);
    // Then on, the way the race goes, well past the line.
    const glm::vec3 from = truck.transform().position();
    // The drive ends 30 metres past the line from any start: a truck 20 metres short of it gets 50
    // metres to go. Only the forward direction is added, so a truck off the road stays off it
    // while passing.
    const float toGo = 30.0f - glm::dot(from - centre, ahead);
    g.Drive(truck, glm::vec3(from.x, centre.y, from.z) + ahead * toGo, 20.0f);
    EXPECT_TRUE(g.player()->RaceFinish) << "the race has no end";
  }
}

TEST_F(PlayerRaceTrack, WithoutResetPointsTheResetDoesNothing) {
  Build();
  for (engine::Transform* point : g.level()->Player_ResetSpawnPoint->transform().children())
    g.fx.scene().Destroy(point->gameObject());
  // A frame passes before the reset is tried, so that the destroyed points are out of play by
  // then.
  g.fx.RunFrames(1);
  // The truck is put 30 metres from its start, so a reset that moved it anywhere, even back to the
  // grid, would show.
  const glm::vec3 at = truck().transform().position() + glm::vec3(0, 0, 30);
  g.Place(truck(), at);
  g.player()->CarResetBtn_Click();
  EXPECT_NEAR(glm::distance(truck().transform().position(), at), 0.0f, 1e-3f);
}

TEST_F(PlayerRaceTrack, DrivingIntoAMineWrecksItAndRemovesItThreeSecondsLater) {
  Build();
  // The reference tests false once the object has been destroyed, which is how the removal is seen
  // below. The component pointer after it may be used only while the mine still exists.
  engine::Ref<engine::GameObject> mine = g.Gate("Mines");
  auto* prop = mine->GetComponent<mt::Damageable>();
  g.DriveThrough(truck(), *mine, 10.0f);
  EXPECT_FALSE(prop->mainmodel[0]->activeSelf());
  EXPECT_TRUE(prop->destroyed[0]->activeSelf());
  EXPECT_FALSE(prop->bar[0]->activeSelf());
  EXPECT_FLOAT_EQ(prop->value, 100.0f) << "driving into a mine is no hit";
  // These waits start when the drive ends, which is already some time after the contact. That is
  // why 2.0 and 0.6 seconds are enough for a removal three seconds after it.
  g.fx.RunFor(2.0);
  EXPECT_TRUE(mine);
  g.fx.RunFor(0.6);
  EXPECT_FALSE(mine);
}

TEST_F(PlayerRaceTrack, AMineSetOffByATruckThatIsRemovedStaysAsAWreck) {
  Build();
  engine::Ref<engine::GameObject> mine = g.Gate("Mines");
  // The handler is called directly, so the mine is set off without moving the truck, and the truck
  // can be destroyed right after.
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
    // Each tag gets its own scene, so sparks or a block from an earlier row cannot be mistaken for
    // this one's.
    GameplayFixture f;
    f.options.level = [](mt::LevelData& l) { l.TotalEnemies = 0; };
    f.fx.store().SetString(mt::keys::kRace, mt::keys::kModeRace);
    f.fx.store().SetInt(mt::keys::kCurrentLevel, 5);
    f.Build();
    engine::GameObject& car = f.player()->gameObject();
    const glm::vec3 ahead = car.transform().forward();
    engine::GameObject& block = f.fx.scene().CreateObject("block");
    block.setTag(c.tag);
    // The block takes the truck's rotation, so its 1 metre thick side is met head on and the
    // contact normal points back along the way driven.
    block.transform().setPositionAndRotation(car.transform().position() + ahead * 10.0f + glm::vec3(0, 0.5f, 0),
                                             car.transform().rotation());
    block.AddComponent<engine::Rigidbody>().setMass(200.0f);
    block.AddComponent<engine::Collider>().size = {3.0f, 2.0f, 1.0f};
    f.fx.RunFrames(1);
    engine::Ref<engine::GameObject> sparks;
    // At 0.1 metres a frame, 90 frames cover 9 metres, enough to bring the truck against a block
    // 10 metres ahead. The loop stops at the first sparks, since they are short-lived.
    for (int frame = 0; frame < 90 && !sparks; ++frame) {
      car.transform().setPosition(car.transform().position() + ahead * 0.1f);
      f.fx.RunFrames(1);
      sparks = f.fx.scene().Find("Sparks");
    }
    EXPECT_EQ(bool(sparks), c.sparks) << c.tag;
    if (!sparks) continue;
    // The dot product is -1 when the sparks point straight back at the truck; -0.7 allows about 45
    // degrees either way.
    EXPECT_LT(glm::dot(sparks->transform().up(), ahead), -0.7f) << "the sparks stand on the contact normal, towards the truck";
    f.fx.RunFor(0.6);
    EXPECT_FALSE(sparks) << "sparks last half a second";
  }
}

}  // namespace
