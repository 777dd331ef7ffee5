// The position trackers: markers passed, the place label, and markers that count once.
#include <gtest/gtest.h>

#include "gameplay/LevelData.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Renderers.h"
#include "platform/store/SaveStore.h"
#include "race/CarPositioning.h"
#include "race/EnemyRace_Manager.h"
#include "race/PlayerRace_Manager.h"
#include "startup/SaveKeys.h"
#include "tests/support/GameplayFixture.h"

namespace {

using mt::test::GameplayFixture;

struct Positioning : ::testing::Test {
  GameplayFixture g;
  void SetUp() override {
    g.options.level = [](mt::LevelData& l) { l.TotalEnemies = 1; };
    // The lap gates lie beyond the markers: a counted lap would reload them.
    g.options.layout.lapbooltwoZ = 250.0f;
    g.options.layout.lapboolZ = 260.0f;
    g.options.layout.lapcheckZ = 270.0f;
    g.fx.store().SetString(mt::keys::kRace, mt::keys::kModeRace);
    g.fx.store().SetInt(mt::keys::kCurrentLevel, 5);
    g.Build();
  }
  mt::CarPositioning& tracker(engine::GameObject& truck) { return *truck.GetComponent<mt::CarPositioning>(); }
  engine::GameObject& player() { return g.player()->gameObject(); }
  engine::GameObject& opponent() { return g.opponent(0)->gameObject(); }
  void Place(engine::GameObject& truck, float x, float z) {
    truck.transform().setPosition({x, 1.0f, z});
    g.fx.RunFrames(1);
  }
};

TEST_F(Positioning, DrivingPastTheMarkersCountsEachOnceAndKeepsThePlayersLabelHidden) {
  g.Drive(player(), {0, 1, g.options.layout.markerZ.back() + 5.0f}, 20.0f);
  EXPECT_EQ(tracker(player()).CarPos, 3);
  EXPECT_TRUE(tracker(player()).hidepositiontext);
  EXPECT_FALSE(tracker(player()).postionText->gameObject().activeSelf()) << "the player's own label stays hidden";
  for (const auto& marker : g.level()->playerposSystem) EXPECT_FALSE(marker->activeSelf());
}

TEST_F(Positioning, AnOpponentsLabelShowsOnceItPassesAMarker) {
  mt::CarPositioning& them = tracker(opponent());
  EXPECT_FALSE(them.postionText->gameObject().activeSelf());
  engine::GameObject& marker = *g.level()->enemypos[0].enemypossytem[0];
  them.OnTriggerEnter(*marker.GetComponent<engine::Collider>());
  g.fx.RunFrames(2);
  EXPECT_EQ(them.CarPos, 1);
  EXPECT_TRUE(them.postionText->gameObject().activeSelf());
  EXPECT_FALSE(marker.activeSelf());
}

TEST_F(Positioning, OnlyPositionMarkersCount) {
  tracker(player()).OnTriggerEnter(g.GateCollider("Lapcheck"));
  tracker(player()).OnTriggerEnter(g.GateCollider("Nitro"));
  EXPECT_EQ(tracker(player()).CarPos, 0);
  EXPECT_FALSE(tracker(player()).hidepositiontext);
}

TEST_F(Positioning, APassedMarkerCountsForNobodyUntilItsTruckReloadsIt) {
  const float beyond = g.options.layout.markerZ.front() + 5.0f;
  Place(player(), 0.0f, beyond - 10.0f);
  g.Drive(player(), {0, 1, beyond}, 10.0f);
  ASSERT_EQ(tracker(player()).CarPos, 1);
  Place(player(), 0.0f, 300.0f);  // out of the way

  Place(opponent(), 0.0f, beyond - 10.0f);
  g.Drive(opponent(), {0, 1, beyond}, 10.0f);
  EXPECT_EQ(tracker(opponent()).CarPos, 0) << "the marker is off";

  g.player()->OnTriggerEnter(g.GateCollider("ReloadPosSystem"));
  Place(opponent(), 0.0f, beyond - 10.0f);
  g.Drive(opponent(), {0, 1, beyond}, 10.0f);
  EXPECT_EQ(tracker(opponent()).CarPos, 1);
}

}  // namespace
