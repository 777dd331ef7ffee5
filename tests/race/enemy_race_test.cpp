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

// Each opponent template lists five torques and three top speeds, rising; a level picks one of
// each (a combat level leaves the truck's own engine).
TEST(EnemyRaceSpeed, OpponentsGetStrongerAlongEachRaceGroup) {
  // Marks levels at which SetSpeed must leave the controller's values alone; it is never used as
  // an index.
  constexpr int kOwn = -1;
  struct Case {
    int level, torque, topSpeed;  // indices into the template's lists
  };
  // The rows are the first and last levels of each band, where an off-by-one in a comparison would
  // show. Levels 5 to 8, for example, share torque 1 and top speed 0, while 4 and 9 belong to the
  // neighbouring bands. Numbering starts again from 0 at levels 19 and 29, and from 36 on nothing
  // is picked.
  const Case cases[] = {
      {0, 0, 0},  {4, 0, 0},  {5, 1, 0},  {8, 1, 0},  {9, 2, 1},  {12, 2, 1},       {13, 3, 1},      {18, 3, 1},
      {19, 0, 0}, {21, 0, 0}, {22, 1, 0}, {23, 1, 0}, {24, 1, 1}, {25, 1, 1},       {26, 3, 2},      {28, 3, 2},
      {29, 0, 0}, {31, 0, 0}, {32, 1, 1}, {33, 2, 2}, {34, 3, 2}, {35, 3, 2},       {36, kOwn, kOwn}, {56, kOwn, kOwn},
  };
  GameplayFixture g;
  g.options.level = [](mt::LevelData& l) { l.TotalEnemies = 1; };
  g.fx.store().SetString(mt::keys::kRace, mt::keys::kModeRace);
  // Level 5 uses torque index 1, so the check after the build cannot pass on a plain first entry.
  g.fx.store().SetInt(mt::keys::kCurrentLevel, 5);
  g.Build();
  mt::EnemyRace_Manager& opponent = *g.opponent(0);
  ASSERT_EQ(opponent.torqueSpeed.size(), 5u);
  ASSERT_EQ(opponent.TopSpeed.size(), 3u);
  EXPECT_FLOAT_EQ(opponent.Rc_Controller->engineTorque(), opponent.torqueSpeed[1]) << "applied when the scene starts";
  // Written before each case, these show whether SetSpeed changed anything, and they keep a value
  // left by the case before from passing for a new one.
  const float ownTorque = 99999.0f, ownTop = 999.0f;  // no template lists these
  for (const Case& c : cases) {
    opponent.Rc_Controller->setEngineTorque(ownTorque);
    opponent.Rc_Controller->setMaxSpeed(ownTop);
    g.gm->currentlevel = c.level;
    opponent.SetSpeed();
    const float torque = c.torque == kOwn ? ownTorque : opponent.torqueSpeed[std::size_t(c.torque)];
    const float top = c.topSpeed == kOwn ? ownTop : opponent.TopSpeed[std::size_t(c.topSpeed)];
    EXPECT_FLOAT_EQ(opponent.Rc_Controller->engineTorque(), torque) << "level " << c.level;
    EXPECT_FLOAT_EQ(opponent.Rc_Controller->maxSpeed(), top) << "level " << c.level;
  }
}

TEST(EnemyRaceSpeed, XtremeOpponentsRunTheStrongestEngineWhateverTheLevel) {
  GameplayFixture g;
  g.options.level = [](mt::LevelData& l) { l.TotalEnemies = 1; };
  g.fx.store().SetString(mt::keys::kRace, mt::keys::kModeXtreme);
  g.fx.store().SetString(mt::keys::kXtremeMode, mt::keys::kXtremeRace);
  // Level 0 would give the weakest engine in an ordinary race, so finding the last entries shows
  // that the level was not used. The race levels in the table above go no further than torque
  // index 3 of 0 to 4.
  g.fx.store().SetInt(mt::keys::kCurrentLevel, 0);
  g.Build();
  EXPECT_FLOAT_EQ(g.opponent(0)->Rc_Controller->engineTorque(), g.opponent(0)->torqueSpeed.back());
  EXPECT_FLOAT_EQ(g.opponent(0)->Rc_Controller->maxSpeed(), g.opponent(0)->TopSpeed.back());
}

struct EnemyRace : ::testing::Test {
  GameplayFixture g;
  /// A lap race (level 20) of `laps` laps with one opponent.
  void Build(int laps, int level = 20) {
    g.options.level = [=](mt::LevelData& l) {
      l.TotalEnemies = 1;
      l.laps = laps;
    };
    g.fx.store().SetString(mt::keys::kRace, mt::keys::kModeRace);
    g.fx.store().SetInt(mt::keys::kCurrentLevel, level);
    g.Build();
  }
  mt::EnemyRace_Manager& them() { return *g.opponent(0); }
  // Hands the gate's collider straight to the trigger handler, so a test chooses the moment of a
  // crossing and does not depend on the truck driving there.
  void Cross(const std::string& tag) { them().OnTriggerEnter(g.GateCollider(tag)); }
  engine::GameObject& label() { return them().carPos->postionText->gameObject(); }
  // An exact comparison: position frozen and nothing else, so a body with its rotation locked too
  // would not count.
  bool Frozen() { return them().Rb->constraints() == engine::kFreezePosition; }
};

TEST_F(EnemyRace, ALapLineCrossingLocksTheLineForFiveSeconds) {
  Build(5);
  EXPECT_EQ(them().lap, 1);
  Cross("Lapcheck");
  // Follows the first crossing at once, like a second collider of the same truck touching the
  // line, and must not count.
  Cross("Lapcheck");
  EXPECT_EQ(them().lap, 2);
  g.fx.RunFor(4.9);
  Cross("Lapcheck");
  EXPECT_EQ(them().lap, 2);
  // Now 5.1 s after the counted crossing, so the lock has run out. The checks at 4.9 and 5.1 s pin
  // it to about five seconds.
  g.fx.RunFor(0.2);
  Cross("Lapcheck");
  EXPECT_EQ(them().lap, 3);
}

TEST_F(EnemyRace, ACountedLapReloadsTheOpponentsMarkers) {
  Build(5);
  for (const auto& marker : them().enemyposSystem) marker->SetActive(false);
  Cross("Lapcheck");
  for (const auto& marker : them().enemyposSystem) EXPECT_TRUE(marker->activeSelf());
  // Switched off once more, so that the second gate has to bring the markers back by itself.
  for (const auto& marker : them().enemyposSystem) marker->SetActive(false);
  Cross("ReloadPosSystem");
  for (const auto& marker : them().enemyposSystem) EXPECT_TRUE(marker->activeSelf());
}

TEST_F(EnemyRace, AfterItsLastLapAnOpponentStopsAndFreezes) {
  Build(2);
  g.RunToGreen();  // racing, with control
  // Shown by hand first, so that finding it hidden later proves that the finish hid it.
  label().SetActive(true);
  Cross("Lapcheck");
  EXPECT_EQ(them().lap, 2);
  EXPECT_TRUE(them().Rc_Controller->canControl);
  // Waits out the five-second lock; without this the second crossing would be ignored and the race
  // would not end. The opponent starts on lap 1, so with two laps the first crossing makes it 2
  // and the second is the finish.
  g.fx.RunFor(5.1);
  Cross("Lapcheck");
  EXPECT_EQ(them().lap, 2) << "the lap stays at the level's laps";
  EXPECT_FALSE(them().Rc_Controller->canControl);
  EXPECT_FALSE(label().activeSelf());
  g.fx.RunFor(1.9);
  EXPECT_FALSE(Frozen());
  g.fx.RunFor(0.2);
  // Frozen between 1.9 and 2.1 s after the finish, so the truck has about two seconds to roll out
  // before it is held in place.
  EXPECT_TRUE(Frozen());
}

TEST_F(EnemyRace, TheFinishLineSwitchesTheTruckOffAndFreezesItFourSecondsLater) {
  Build(0, /*a sprint*/ 5);
  label().SetActive(true);
  Cross("FinishLine");
  // The sprint finish disables the whole controller, unlike the end of a lap race, which takes
  // away control. The freeze also comes later, between 3.9 and 4.1 s.
  EXPECT_FALSE(them().Rc_Controller->enabled());
  EXPECT_FALSE(label().activeSelf());
  g.fx.RunFor(3.9);
  EXPECT_FALSE(Frozen());
  g.fx.RunFor(0.2);
  EXPECT_TRUE(Frozen());
}

TEST_F(EnemyRace, AnOpponentSetsOffAMineLikeThePlayer) {
  Build(3);
  // Held by a Ref, which tests false once the object is destroyed; the last check of the test
  // relies on that.
  engine::Ref<engine::GameObject> mine = g.Gate("Mines");
  Cross("Mines");
  // The mine swaps its models at once, but the object itself stays for a while and must be gone
  // 3.1 s after the crossing.
  EXPECT_TRUE(mine->GetComponent<mt::Damageable>()->destroyed[0]->activeSelf());
  EXPECT_FALSE(mine->GetComponent<mt::Damageable>()->mainmodel[0]->activeSelf());
  g.fx.RunFor(3.1);
  EXPECT_FALSE(mine);
}

TEST_F(EnemyRace, WaterMudsTheBodyAndTheTyresOfAFastOpponent) {
  Build(3);
  engine::GameObject& truck = *g.gm->Totalenemy[0];
  const engine::GameObject& water = *g.Gate("Water");
  // Distances to Ahead count from the middle of the water, so minus half is the near edge and plus
  // half the far one. With a half depth of 8 the truck starts at -13, is checked at -3 and ends at
  // 23.
  const float half = GameplayFixture::HalfDepth(water);
  g.Place(truck, GameplayFixture::Ahead(water, -half - 5.0f));
  // The truck is moved through the edge, not set down inside, because the effects depend on its
  // speed as well as on the contact.
  g.Drive(truck, GameplayFixture::Ahead(water, -half + 5.0f), 10.0f);
  EXPECT_FLOAT_EQ(them().Rb->drag(), 0.7f);
  EXPECT_TRUE(them().watersplash->activeSelf());
  EXPECT_EQ(them().carMat->GetTexture(engine::kDecalTex), g.gm->carMud);
  EXPECT_EQ(them().TireMat->GetTexture(engine::kDecalTex), g.gm->tireMud);
  // Well past it: a trigger contact lasts while the bounding boxes still overlap, and a patch
  // on a bend lies at an angle to the world's axes.
  g.Drive(truck, GameplayFixture::Ahead(water, half + 15.0f), 10.0f);
  // Leaving the water must undo the drag and the splash. The mud textures are checked just while
  // the truck is in it.
  EXPECT_FLOAT_EQ(them().Rb->drag(), 0.01f);
  EXPECT_FLOAT_EQ(them().Rb->angularDrag(), 0.5f);
  EXPECT_FALSE(them().watersplash->activeSelf());
}

}  // namespace
