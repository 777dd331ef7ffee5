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
    // A lap race: its markers and the gate that reloads them; the lap gates lie far from the
    // markers driven through here.
    g.options.level = [](mt::LevelData& l) { l.TotalEnemies = 1; };
    g.fx.store().SetString(mt::keys::kRace, mt::keys::kModeRace);
    g.fx.store().SetInt(mt::keys::kCurrentLevel, 20);
    g.Build();
  }
  mt::CarPositioning& tracker(engine::GameObject& truck) { return *truck.GetComponent<mt::CarPositioning>(); }
  engine::GameObject& player() { return g.player()->gameObject(); }
  engine::GameObject& opponent() { return g.opponent(0)->gameObject(); }
  const engine::GameObject& marker(std::size_t k) { return *g.level()->playerposSystem.at(k); }
};

TEST_F(Positioning, DrivingPastTheMarkersCountsEachOnceAndKeepsThePlayersLabelHidden) {
  for (std::size_t k = 0; k < 3; ++k) g.DriveThrough(player(), marker(k), 20.0f);
  EXPECT_EQ(tracker(player()).CarPos, 3);
  g.DriveThrough(player(), marker(1), 20.0f);
  EXPECT_EQ(tracker(player()).CarPos, 3) << "a passed marker counts once";
  EXPECT_TRUE(tracker(player()).hidepositiontext);
  EXPECT_FALSE(tracker(player()).postionText->gameObject().activeSelf()) << "the player's own label stays hidden";
  for (std::size_t k = 0; k < 3; ++k) EXPECT_FALSE(marker(k).activeSelf());
  EXPECT_TRUE(marker(3).activeSelf());
}

TEST_F(Positioning, NoPlaceLabelShowsOnTheGridOrOverThePlayersTruck) {
  g.RunToGreen();
  g.fx.RunFor(1.0);
  EXPECT_FALSE(tracker(player()).postionText->gameObject().activeInHierarchy()) << "over the start lights";
  EXPECT_FALSE(tracker(opponent()).postionText->gameObject().activeInHierarchy()) << "every truck level reads last";
  g.DriveThrough(opponent(), *g.level()->enemypos[0].enemypossytem[0], 20.0f);
  EXPECT_TRUE(tracker(opponent()).postionText->gameObject().activeInHierarchy());
}

TEST_F(Positioning, AnOpponentsLabelShowsOnceItPassesAMarker) {
  mt::CarPositioning& them = tracker(opponent());
  them.postionText->gameObject().SetActive(false);  // as a scene may keep it until then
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

// Every truck has markers of its own, on a layer only that truck touches: a passed one counts
// again only once its truck has reloaded it.
TEST_F(Positioning, APassedMarkerCountsForNobodyUntilItsTruckReloadsIt) {
  g.DriveThrough(player(), marker(0), 10.0f);
  ASSERT_EQ(tracker(player()).CarPos, 1);
  g.DriveThrough(player(), marker(0), 10.0f, /*backwards=*/true);
  g.DriveThrough(player(), marker(0), 10.0f);
  EXPECT_EQ(tracker(player()).CarPos, 1) << "the marker is off";

  engine::GameObject& theirs = *g.level()->enemypos[0].enemypossytem[0];
  g.DriveThrough(opponent(), theirs, 10.0f);
  EXPECT_EQ(tracker(opponent()).CarPos, 1) << "the opponent's own marker at the same place";

  g.player()->OnTriggerEnter(g.GateCollider("ReloadPosSystem"));
  g.DriveThrough(player(), marker(0), 10.0f);
  EXPECT_EQ(tracker(player()).CarPos, 2);
}

}  // namespace
