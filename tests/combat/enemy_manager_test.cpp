// Enemy trucks: hits and the bar over them, destruction on big and small devices, the engine by
// level, laps and the stop, water's global drift, and the stand-in enemy.
#include <gtest/gtest.h>

#include "combat/Damageable.h"
#include "combat/EnemyDummyManager.h"
#include "combat/EnemyWeapon.h"
#include "platform/vehicle/TruckTuning.h"
#include "platform/vehicle/VehicleSettings.h"
#include "tests/combat/ArmedScene.h"
#include "tests/support/EngineFixture.h"

namespace mt {
namespace {

using test::ArmedEventsLog;

/// A weapon that only shows whether the truck left it switched on.
class TestGun : public EnemyWeapon {};

// Sets up one enemy truck beside a logging manager; tests then call Damage or the trigger handlers
// directly, with no real collision, and read the truck or the log. The memory size goes into the
// config before the engine is made, and the level into the log before the first frame, because the
// truck picks its engine at start. That frame also gives it Rb and Rc_Controller. Once a wreck may
// have been removed, ask truck, which turns false, and not the plain pointer em.
struct EnemyScene {
  explicit EnemyScene(int memoryMb = 4096, int level = 40) {
    engine::EngineConfig config = test::EngineFixture::DefaultConfig();
    config.memoryMbOverride = memoryMb;
    fx = std::make_unique<test::EngineFixture>(config);
    fx->Load([&](engine::Scene& s) {
      gm = &test::AddManager(s);
      gm->level = level;
      em = &test::AddEnemy(s, *gm, 1);
      gun = &em->barrelGun->AddComponent<TestGun>();
      truck = &em->gameObject();
    });
    fx->RunFrames(1);
  }
  std::unique_ptr<test::EngineFixture> fx;
  ArmedEventsLog* gm = nullptr;
  EnemyManager* em = nullptr;
  TestGun* gun = nullptr;
  engine::Ref<engine::GameObject> truck;
};

TEST(EnemyManager, ThirtyLeavesAYellowBarAndSeventyMoreDestroysIt) {
  EnemyScene e;
  // 100 - 30 leaves 70, a fraction of 0.7, which falls in the yellow band.
  e.em->Damage(30);
  EXPECT_FLOAT_EQ(e.em->health.points, 70);
  EXPECT_FLOAT_EQ(e.em->EnemyHealth->fraction(), 0.7f);
  EXPECT_EQ(e.em->EnemyHealth->colour(), HealthColour::Yellow);
  EXPECT_FALSE(e.em->Enemydie);
  EXPECT_EQ(e.gm->enemies.size(), 1u);

  // Takes exactly what is left: 70 - 70 = 0, and zero already counts as destroyed.
  e.em->Damage(70);
  EXPECT_TRUE(e.em->Enemydie);
  EXPECT_FLOAT_EQ(e.em->EnemyHealth->fraction(), 0.0f);
  EXPECT_EQ(e.em->EnemyHealth->colour(), HealthColour::Red);
  EXPECT_EQ(e.em->carMat->mainTexture(), e.gm->burnt) << "the body burns";
  EXPECT_TRUE(e.gm->enemies.empty()) << "it leaves the living enemies at once";
  EXPECT_TRUE(e.em->destroySound->isPlaying());
  EXPECT_FALSE(e.em->Rc_Controller->canControl);
  EXPECT_FALSE(e.em->barrelGun->activeSelf());
  EXPECT_FALSE(e.em->barrelGun2->activeSelf());
  EXPECT_FALSE(e.em->Launcherobj->activeSelf());
}

/// Marks a spark burst, so a test can count them.
class Burst : public engine::Component {};

// A template is a function that builds a new object on each call, so every hit adds a Burst of its
// own to count.
engine::ObjectTemplate TestSparks() {
  return [](engine::Scene& s) -> engine::GameObject& {
    engine::GameObject& sparks = s.CreateObject("Sparks");
    sparks.AddComponent<Burst>();
    return sparks;
  };
}

TEST(EnemyManager, EveryHitThrowsSparksThatGoHalfASecondLater) {
  EnemyScene e;
  e.em->hitSparks = TestSparks();
  e.em->Damage(30);
  // More than the 70 points left, so the truck is a wreck from here on and the next hit lands on
  // it.
  e.em->Damage(100);
  e.em->Damage(5);  // the wreck too
  EXPECT_EQ(e.fx->scene().FindObjectsOfType<Burst>().size(), 3u);
  e.fx->RunFor(0.6);
  EXPECT_TRUE(e.fx->scene().FindObjectsOfType<Burst>().empty());
}

TEST(EnemyManager, HitsOnTheWreckReplayTheBangAndThePushButCountItOnce) {
  EnemyScene e;
  // The truck may already be moving after the first frame, so each push is measured as a gain of 2
  // over the speed just before it.
  const float resting = e.em->Rb->velocity().y;
  e.em->Damage(100);
  // isPlaying would stay true through a restart; the generation grows with each new play and so
  // shows the second bang.
  const auto firstBang = e.em->destroySound->playGeneration();
  const float firstLift = e.em->Rb->velocity().y;
  EXPECT_NEAR(firstLift, resting + 2.0f, 1e-3f);
  e.em->Damage(10);
  EXPECT_GT(e.em->destroySound->playGeneration(), firstBang);
  EXPECT_NEAR(e.em->Rb->velocity().y, firstLift + 2.0f, 1e-3f);
  // Health stops at zero and does not go down to -10.
  EXPECT_FLOAT_EQ(e.em->health.points, 0);
  // Both hits fall before any time passes, so this covers the two-second removal for each, and a
  // second count would show as "Kills 2".
  e.fx->RunFor(2.5);
  EXPECT_FALSE(e.truck);
  EXPECT_EQ(e.gm->Count("Kills 1"), 1);
  EXPECT_FALSE(e.gm->Saw("Kills 2"));
  EXPECT_EQ(e.gm->Count("Enemydestroy"), 1);
}

TEST(EnemyManager, OnlyDevicesAboveTwoGigabytesBlowUpRemoveAndCountTheWreck) {
  struct Case {
    int memoryMb;
    bool blast;
  };
  // The two sizes sit on either side of the limit: 2048 MB is still a small device, 2049 is not.
  for (const Case c : {Case{2048, false}, Case{2049, true}}) {
    EnemyScene e(c.memoryMb);
    e.em->Damage(100);
    // Leaving the living enemies does not depend on memory; on a small device the wreck stays in
    // the scene all the same.
    EXPECT_TRUE(e.gm->enemies.empty()) << c.memoryMb;
    EXPECT_EQ(e.em->explosion->activeSelf(), c.blast) << c.memoryMb;
    e.fx->RunFor(1.9);
    EXPECT_TRUE(e.truck) << c.memoryMb;
    e.fx->RunFor(0.2);
    EXPECT_EQ(!e.truck, c.blast) << c.memoryMb;
    EXPECT_EQ(e.gm->Saw("Kills 1"), c.blast) << c.memoryMb;
    EXPECT_EQ(e.gm->Saw("Enemydestroy"), c.blast) << c.memoryMb;
  }
}

TEST(EnemyManager, TheEngineFollowsTheCombatLevelAndBelowItTheTemplateStays) {
  struct Case {
    int level;
    float torque, topSpeed;
  };
  // AddEnemy loads no tuning into the controller, so below the combat levels it should still show
  // these defaults.
  const engine::TruckTuning own;  // the template's engine
  // Torque and top speed change at different levels: 42 has the second torque but still the first
  // speed, and 43 moves to the third torque and the second speed. Level 56 has the last of both.
  const Case cases[] = {{35, own.engineTorque, own.maxSpeed}, {36, 100, 50}, {42, 200, 50}, {43, 300, 60},
                        {56, 400, 60}};
  for (const Case& c : cases) {
    EnemyScene e(4096, c.level);
    EXPECT_FLOAT_EQ(e.em->Rc_Controller->engineTorque(), c.torque) << c.level;
    EXPECT_FLOAT_EQ(e.em->Rc_Controller->maxSpeed(), c.topSpeed) << c.level;
  }
}

TEST(EnemyManager, PastTheLastLapItStopsShootingAndIsFrozenFiveSecondsLater) {
  EnemyScene e;
  engine::Collider& line = test::Trigger(e.fx->scene(), "Lapcheck");
  engine::GameObject& marker = e.fx->scene().CreateObject("Marker");
  e.em->enemyposSystem = {&marker};
  for (int lap = 0; lap < 3; ++lap) {
    // Hidden before each crossing, so finding it active afterwards means this crossing brought it
    // back.
    marker.SetActive(false);
    e.em->OnTriggerEnter(line);
    e.em->OnTriggerEnter(line);  // the same crossing again: locked
    // The crossings give lap 2, then 3, and the third, which would make 4, is held at 3. A double
    // count of the same crossing would already show 3 on the first round.
    EXPECT_EQ(e.em->lap, lap + 2 > 3 ? 3 : lap + 2);
    EXPECT_EQ(marker.activeSelf(), lap < 2) << "the markers come back for each lap still to drive";
    EXPECT_TRUE(e.gun->enabled() == (lap < 2));
    // Waits out the lock so that the next crossing counts. After the last one no time may pass
    // here, because the five seconds to the freeze are measured below.
    if (lap < 2) e.fx->RunFor(5.1);
  }
  EXPECT_FALSE(e.em->Rc_Controller->canControl);
  EXPECT_FALSE(e.gun->enabled());
  e.fx->RunFor(4.9);
  EXPECT_NE(e.em->Rb->constraints(), engine::kFreezePosition) << "a race opponent stands after 2 s, an armed one rolls on";
  e.fx->RunFor(0.2);
  EXPECT_EQ(e.em->Rb->constraints(), engine::kFreezePosition);
}

TEST(EnemyManager, TheFinishLineStopsItsControllerAndItsGuns) {
  EnemyScene e;
  e.em->OnTriggerEnter(test::Trigger(e.fx->scene(), "FinishLine"));
  // Here the controller component itself is switched off, whereas running out of laps only clears
  // canControl.
  EXPECT_FALSE(e.em->Rc_Controller->enabled());
  EXPECT_FALSE(e.gun->enabled());
  e.fx->RunFor(4.9);
  EXPECT_NE(e.em->Rb->constraints(), engine::kFreezePosition);
  e.fx->RunFor(0.2);
  EXPECT_EQ(e.em->Rb->constraints(), engine::kFreezePosition);
}

TEST(EnemyManager, DrivingIntoAMineBlowsItUpAndLeavesTheTruckWhole) {
  EnemyScene e;
  engine::Scene& s = e.fx->scene();
  engine::Collider& volume = test::Trigger(s, "Mines", "Mine");
  auto& mine = volume.gameObject().AddComponent<Damageable>();
  // Both parts start shown, so finding them hidden below proves that the mine reacted.
  mine.flame = &test::Part(s, volume.gameObject(), "Flame");
  mine.mainmodel = {&test::Part(s, volume.gameObject(), "Model")};
  e.em->OnTriggerEnter(volume);
  EXPECT_FALSE(mine.flame->activeSelf());
  EXPECT_FALSE(mine.mainmodel[0]->activeSelf());
  // The manager is asked to deal with the mine, and the log only writes that down, so the mine is
  // still there to inspect.
  EXPECT_TRUE(e.gm->Saw("destroybarrel Mine"));
  EXPECT_FLOAT_EQ(e.em->health.points, 100);
}

TEST(EnemyManager, WaterTurnsEveryTrucksHandlingToDriftUntilItLeaves) {
  EnemyScene e;
  // These settings are shared by all trucks, so one truck in the water changes the handling of the
  // others as well.
  auto& settings = engine::VehicleSettings::Get();
  engine::Collider& water = test::Trigger(e.fx->scene(), "Water");
  // Staying in the water is enough by itself; no enter call comes first.
  e.em->OnTriggerStay(water);
  EXPECT_EQ(settings.handling, engine::HandlingPreset::Drift);
  EXPECT_FLOAT_EQ(e.em->Rb->drag(), 0.7f);
  e.em->OnTriggerExit(water);
  EXPECT_EQ(settings.handling, engine::HandlingPreset::SemiArcade);
  EXPECT_FLOAT_EQ(e.em->Rb->drag(), 0.01f);
}

TEST(EnemyDummyManager, AStandInGoesSixSecondsAfterItIsAskedTo) {
  test::EngineFixture fx;
  engine::Ref<engine::GameObject> dummy;
  fx.Load([&](engine::Scene& s) { dummy = &s.CreateObject("Dummy"); });
  dummy->AddComponent<EnemyDummyManager>().DestroyDummy();
  // 5.9 and then 0.2 more bracket the six seconds, counted from the call to DestroyDummy.
  fx.RunFor(5.9);
  EXPECT_TRUE(dummy);
  fx.RunFor(0.2);
  EXPECT_FALSE(dummy);
}

}  // namespace
}  // namespace mt
