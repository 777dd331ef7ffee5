// The race opponents: engine by level, laps with the lock, the stop at the end, markers,
// mines and water.
#include <gtest/gtest.h>

#include "combat/Damageable.h"
#include "gameplay/GManger.h"
#include "gameplay/LevelData.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Material.h"
#include "platform/scene/Renderers.h"
#include "platform/store/SaveStore.h"
#include "platform/vehicle/Vehicle.h"
#include "race/CarPositioning.h"
#include "race/EnemyRace_Manager.h"
#include "startup/SaveKeys.h"
#include "tests/support/GameplayFixture.h"

namespace {

using mt::test::GameplayFixture;

// The fixture's opponent templates list torques 1100..1500 and top speeds 101..103; the truck's
// own engine is 2000 and 140.
TEST(EnemyRaceSpeed, OpponentsGetStrongerAlongEachRaceGroup) {
  struct Case {
    int level;
    float torque, topSpeed;
  };
  const Case cases[] = {
      {0, 1100, 101},  {4, 1100, 101},  {5, 1200, 101},  {8, 1200, 101},  {9, 1300, 102},  {12, 1300, 102},
      {13, 1400, 102}, {18, 1400, 102}, {19, 1100, 101}, {21, 1100, 101}, {22, 1200, 101}, {23, 1200, 101},
      {24, 1200, 102}, {25, 1200, 102}, {26, 1400, 103}, {28, 1400, 103}, {29, 1100, 101}, {31, 1100, 101},
      {32, 1200, 102}, {33, 1300, 103}, {34, 1400, 103}, {35, 1400, 103}, {36, 2000, 140}, {56, 2000, 140},
  };
  GameplayFixture g;
  g.options.level = [](mt::LevelData& l) { l.TotalEnemies = 1; };
  g.fx.store().SetString(mt::keys::kRace, mt::keys::kModeRace);
  g.fx.store().SetInt(mt::keys::kCurrentLevel, 5);
  g.Build();
  mt::EnemyRace_Manager& opponent = *g.opponent(0);
  EXPECT_FLOAT_EQ(opponent.Rc_Controller->engineTorque(), 1200.0f) << "applied when the scene starts";
  for (const Case& c : cases) {
    opponent.Rc_Controller->setEngineTorque(2000.0f);
    opponent.Rc_Controller->setMaxSpeed(140.0f);
    g.gm->currentlevel = c.level;
    opponent.SetSpeed();
    EXPECT_FLOAT_EQ(opponent.Rc_Controller->engineTorque(), c.torque) << "level " << c.level;
    EXPECT_FLOAT_EQ(opponent.Rc_Controller->maxSpeed(), c.topSpeed) << "level " << c.level;
  }
}

TEST(EnemyRaceSpeed, XtremeOpponentsRunTheStrongestEngineWhateverTheLevel) {
  GameplayFixture g;
  g.options.level = [](mt::LevelData& l) { l.TotalEnemies = 1; };
  g.fx.store().SetString(mt::keys::kRace, mt::keys::kModeXtreme);
  g.fx.store().SetString(mt::keys::kXtremeMode, mt::keys::kXtremeRace);
  g.fx.store().SetInt(mt::keys::kCurrentLevel, 0);
  g.Build();
  EXPECT_FLOAT_EQ(g.opponent(0)->Rc_Controller->engineTorque(), 1500.0f);
  EXPECT_FLOAT_EQ(g.opponent(0)->Rc_Controller->maxSpeed(), 103.0f);
}

struct EnemyRace : ::testing::Test {
  GameplayFixture g;
  void Build(int laps) {
    g.options.level = [=](mt::LevelData& l) {
      l.TotalEnemies = 1;
      l.laps = laps;
    };
    g.fx.store().SetString(mt::keys::kRace, mt::keys::kModeRace);
    g.fx.store().SetInt(mt::keys::kCurrentLevel, 5);
    g.Build();
  }
  mt::EnemyRace_Manager& them() { return *g.opponent(0); }
  void Cross(const std::string& tag) { them().OnTriggerEnter(g.GateCollider(tag)); }
  engine::GameObject& label() { return them().carPos->postionText->gameObject(); }
  bool Frozen() { return them().Rb->constraints() == engine::kFreezePosition; }
};

TEST_F(EnemyRace, ALapLineCrossingLocksTheLineForFiveSeconds) {
  Build(5);
  EXPECT_EQ(them().lap, 1);
  Cross("Lapcheck");
  Cross("Lapcheck");
  EXPECT_EQ(them().lap, 2);
  g.fx.RunFor(4.9);
  Cross("Lapcheck");
  EXPECT_EQ(them().lap, 2);
  g.fx.RunFor(0.2);
  Cross("Lapcheck");
  EXPECT_EQ(them().lap, 3);
}

TEST_F(EnemyRace, ACountedLapReloadsTheOpponentsMarkers) {
  Build(5);
  for (const auto& marker : them().enemyposSystem) marker->SetActive(false);
  Cross("Lapcheck");
  for (const auto& marker : them().enemyposSystem) EXPECT_TRUE(marker->activeSelf());
  for (const auto& marker : them().enemyposSystem) marker->SetActive(false);
  Cross("ReloadPosSystem");
  for (const auto& marker : them().enemyposSystem) EXPECT_TRUE(marker->activeSelf());
}

TEST_F(EnemyRace, AfterItsLastLapAnOpponentStopsAndFreezes) {
  Build(2);
  label().SetActive(true);
  Cross("Lapcheck");
  EXPECT_EQ(them().lap, 2);
  EXPECT_TRUE(them().Rc_Controller->canControl);
  g.fx.RunFor(5.1);
  Cross("Lapcheck");
  EXPECT_EQ(them().lap, 2) << "the lap stays at the level's laps";
  EXPECT_FALSE(them().Rc_Controller->canControl);
  EXPECT_FALSE(label().activeSelf());
  g.fx.RunFor(1.9);
  EXPECT_FALSE(Frozen());
  g.fx.RunFor(0.2);
  EXPECT_TRUE(Frozen());
}

TEST_F(EnemyRace, TheFinishLineSwitchesTheTruckOffAndFreezesItFourSecondsLater) {
  Build(3);
  label().SetActive(true);
  Cross("FinishLine");
  EXPECT_FALSE(them().Rc_Controller->enabled());
  EXPECT_FALSE(label().activeSelf());
  g.fx.RunFor(3.9);
  EXPECT_FALSE(Frozen());
  g.fx.RunFor(0.2);
  EXPECT_TRUE(Frozen());
}

TEST_F(EnemyRace, AnOpponentSetsOffAMineLikeThePlayer) {
  Build(3);
  engine::Ref<engine::GameObject> mine = g.Gate("Mines");
  Cross("Mines");
  EXPECT_TRUE(mine->GetComponent<mt::Damageable>()->destroyed[0]->activeSelf());
  EXPECT_FALSE(mine->GetComponent<mt::Damageable>()->mainmodel[0]->activeSelf());
  g.fx.RunFor(3.1);
  EXPECT_FALSE(mine);
}

TEST_F(EnemyRace, WaterMudsTheBodyAndTheTyresOfAFastOpponent) {
  Build(3);
  engine::GameObject& truck = *g.gm->Totalenemy[0];
  const float water = g.options.layout.waterZ;
  truck.transform().setPosition({0.0f, 1.0f, water - 5.0f});  // into the water lane
  g.fx.RunFrames(1);
  g.Drive(truck, {0, 1, water + 5.0f}, 10.0f);
  EXPECT_FLOAT_EQ(them().Rb->drag(), 0.7f);
  EXPECT_TRUE(them().watersplash->activeSelf());
  EXPECT_EQ(them().carMat->GetTexture(engine::kDecalTex), g.carMud);
  EXPECT_EQ(them().TireMat->GetTexture(engine::kDecalTex), g.tireMud);
  g.Drive(truck, {0, 1, water + g.options.layout.waterLength + 5.0f}, 10.0f);
  EXPECT_FLOAT_EQ(them().Rb->drag(), 0.01f);
  EXPECT_FLOAT_EQ(them().Rb->angularDrag(), 0.5f);
  EXPECT_FALSE(them().watersplash->activeSelf());
}

}  // namespace
