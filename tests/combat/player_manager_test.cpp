// The player's combat truck: hits and death, pickups, mines, combat laps and the guns' target.
#include <gtest/gtest.h>

#include "combat/Damageable.h"
#include "platform/store/SaveStore.h"
#include "startup/SaveKeys.h"
#include "tests/combat/ArmedScene.h"
#include "tests/support/EngineFixture.h"

namespace mt {
namespace {

using test::ArmedEventsLog;

// Drives a live PlayerManager through trigger entries, direct hits and timed frames, then checks
// its own fields, the save and the calls logged by the ArmedEventsLog manager. Build loads the
// scene and fills gm, pm and truck, so it has to come before Trigger, Enter or any use of those
// pointers. Tests that need a fresh save per case replace fx and call Build again, because the old
// pointers belong to the scene that went with the old fixture.
struct PlayerManagerTest : ::testing::Test {
  std::unique_ptr<test::EngineFixture> fx = std::make_unique<test::EngineFixture>();
  ArmedEventsLog* gm = nullptr;
  PlayerManager* pm = nullptr;
  engine::Ref<engine::GameObject> truck;

  // The callback runs after the manager and player are made but before the first frame, so it can
  // use gm and pm and set state that the truck must start with.
  void Build(const std::function<void(engine::Scene&)>& more = {}) {
    fx->Load([&](engine::Scene& s) {
      gm = &test::AddManager(s);
      pm = &test::AddPlayer(s, *gm);
      truck = &pm->gameObject();
      if (more) more(s);
    });
    fx->RunFrames(1);
  }
  engine::Collider& Trigger(const std::string& tag, const std::string& name = {}) {
    return test::Trigger(fx->scene(), tag, name);
  }
  // Calls the handler directly, so where a volume stands does not matter and its effects can be
  // checked with no frame in between.
  void Enter(engine::Collider& volume) { pm->OnTriggerEnter(volume); }
};

TEST_F(PlayerManagerTest, HitsShowOnTheHealthBarAndAShieldKeepsTheHealth) {
  struct Case {
    std::vector<float> hits;
    bool shielded;
    float points;
    HealthColour colour;
  };
  // Colour depends on the path as well as the total: 50 then 25 turns yellow at 0.5 and keeps it
  // at 0.25, while a single 75 reaches 0.25 straight from green.
  const Case cases[] = {
      {{70}, false, 30, HealthColour::Yellow},
      {{70}, true, 100, HealthColour::Green},      // the bar is written, the health kept
      {{50, 25}, false, 25, HealthColour::Yellow},  // exactly a quarter keeps yellow
      {{75}, false, 25, HealthColour::Green},       // ... and green, coming from green
      {{80}, false, 20, HealthColour::Red},
  };
  Build();
  for (const Case& c : cases) {
    // One scene serves all the cases, so health goes back to full and green here; otherwise the
    // damage and the colour would carry over into the next case.
    pm->health = TruckHealth{};
    pm->shield = c.shielded;
    gm->healthFill = -1;  // a shielded hit writes the bar too
    for (float hit : c.hits) pm->Damage(hit);
    EXPECT_FLOAT_EQ(pm->health.points, c.points) << c.hits.size() << " hits, first " << c.hits[0];
    // The fill began at -1, so the 1.0 of the shielded case can only come from a write made during
    // Damage.
    EXPECT_FLOAT_EQ(gm->healthFill, c.points / 100.0f) << c.points;
    EXPECT_EQ(gm->healthColour, c.colour) << c.points;
    EXPECT_FALSE(pm->die);
  }
}

TEST_F(PlayerManagerTest, ATruckBuiltWithLessHealthShowsItFromTheStart) {
  // Points and bar fraction are separate fields and must be given in agreement, here 80 of 100 and
  // 0.8. The later hit of 10 leaves 0.7, under the 0.75 edge, so the bar turns yellow.
  Build([&](engine::Scene&) { pm->health = TruckHealth{80.0f, 0.8f}; });
  EXPECT_FLOAT_EQ(gm->healthFill, 0.8f);
  pm->Damage(10);
  EXPECT_FLOAT_EQ(gm->healthFill, 0.7f);
  EXPECT_EQ(gm->healthColour, HealthColour::Yellow);
}

TEST_F(PlayerManagerTest, TheKillingHitBurnsTheTruckFailsTheMissionAndRemovesItFiveSecondsLater) {
  Build();
  pm->carSheild->SetActive(true);
  pm->shield = false;  // the bubble still shows in the frame its shield drops
  // Takes all 100 points in one hit. With the shield flag already off the hit counts, so the death
  // itself has to hide the bubble object.
  pm->Damage(100);
  EXPECT_TRUE(pm->die);
  EXPECT_TRUE(pm->fire->activeSelf());
  EXPECT_FALSE(pm->Rc_Controller->canControl);
  EXPECT_FALSE(pm->carSheild->activeSelf());
  EXPECT_TRUE(pm->carblastSound->isPlaying());
  EXPECT_TRUE(gm->Saw("ShieldSlider off"));
  EXPECT_EQ(gm->Count("missionLose"), 1);
  pm->Damage(5);  // the wreck is hit again: the end plays again
  EXPECT_EQ(gm->Count("missionLose"), 2);
  EXPECT_FLOAT_EQ(pm->health.points, 0);
  // No time has passed since the two hits, so this stops 0.1 s short of the five seconds and the
  // next run ends 0.1 s past them.
  fx->RunFor(4.9);
  EXPECT_TRUE(truck);
  fx->RunFor(0.2);
  // The Ref can still be tested once the object is gone, whereas pm points into the removed truck
  // and must not be read from here on.
  EXPECT_FALSE(truck);
}

TEST_F(PlayerManagerTest, AWeaponPickupLoadsEveryFittedGunAndSavesEachCount) {
  struct Case {
    bool barrel, autoGun, manual;
    int barrelSaved, autoSaved, manualSaved;
  };
  // A pickup adds 20 to each fitted gun: 5 becomes 25, 7 becomes 27 and 9 becomes 29. A gun that
  // is not fitted keeps its saved count.
  const Case cases[] = {
      {true, true, false, 25, 27, 9},  // one pickup feeds both guns
      {false, false, true, 5, 7, 29},
      {false, false, false, 5, 7, 9},  // nothing fitted: the box stays where it is
  };
  for (const Case& c : cases) {
    fx = std::make_unique<test::EngineFixture>();  // a fresh save for each case
    // The counts go in before Build because the truck loads its ammunition from the save. Three
    // different values show up a count written under the wrong key.
    fx->store().SetInt(keys::kBarrelGunBullets, 5);
    fx->store().SetInt(keys::kAutoGunBullets, 7);
    fx->store().SetInt(keys::kManualGunBullets, 9);
    Build();
    pm->barrelgun = c.barrel;
    pm->AutomaticGun = c.autoGun;
    pm->ManualGun = c.manual;
    engine::Collider& box = Trigger("Weapon", "AmmoBox");
    Enter(box);
    const std::string label = std::to_string(c.barrel) + std::to_string(c.autoGun) + std::to_string(c.manual);
    EXPECT_EQ(fx->store().GetInt(keys::kBarrelGunBullets), c.barrelSaved) << label;
    EXPECT_EQ(fx->store().GetInt(keys::kAutoGunBullets), c.autoSaved) << label;
    EXPECT_EQ(fx->store().GetInt(keys::kManualGunBullets), c.manualSaved) << label;
    const bool taken = c.barrel || c.autoGun || c.manual;
    EXPECT_EQ(box.gameObject().activeSelf(), !taken) << label;
    EXPECT_EQ(gm->Count("unHide_weapon AmmoBox"), taken ? 1 : 0) << label;
    // These lines carry the totals after the pickup, so a line showing a starting count cannot
    // match. Each must appear for a fitted gun and be absent otherwise.
    EXPECT_EQ(gm->Saw("BarrelGunBullets 25"), c.barrel) << label;
    EXPECT_EQ(gm->Saw("AutoGunBullets 27"), c.autoGun) << label;
    EXPECT_EQ(gm->Saw("ManualGunBullets 29"), c.manual) << label;
  }
}

TEST_F(PlayerManagerTest, AMissilePickupLoadsTheFittedLauncherOrOnlyClearsTheAlert) {
  struct Case {
    bool launcher, guided;
    int missilesSaved, guidedSaved;
    std::string shown;
  };
  // The fresh save holds no missiles and a box gives 4. With both launchers fitted, the plain
  // count goes from 0 to 4 while the guided count, the one displayed, stays at 0.
  const Case cases[] = {
      {false, false, 0, 0, "Missiles 0"},  // no launcher: alert cleared, count refreshed, box hidden
      {true, false, 4, 0, "Missiles 4"},
      {false, true, 0, 4, "Missiles 4"},
      {true, true, 4, 0, "Missiles 0"},  // the plain launcher takes them; the guided count shows
  };
  for (const Case& c : cases) {
    fx = std::make_unique<test::EngineFixture>();  // a fresh save for each case
    Build();
    pm->launcherbool = c.launcher;
    pm->guidedMissile = c.guided;
    engine::Collider& box = Trigger("missile", "MissileBox");
    Enter(box);
    const std::string label = std::to_string(c.launcher) + std::to_string(c.guided);
    EXPECT_EQ(fx->store().GetInt(keys::kMissiles), c.missilesSaved) << label;
    EXPECT_EQ(fx->store().GetInt(keys::kGuidedMissiles), c.guidedSaved) << label;
    EXPECT_TRUE(gm->Saw("Alert ''")) << label;
    EXPECT_TRUE(gm->Saw(c.shown)) << label;
    // Being fitted is not enough: the guided launcher is announced only when it receives the
    // missiles, which the plain launcher prevents by taking them first.
    EXPECT_EQ(gm->Saw("GuidedMissileReady"), c.guided && !c.launcher) << label;
    EXPECT_FALSE(box.gameObject().activeSelf()) << label;
    EXPECT_TRUE(gm->Saw("unHide_weapon MissileBox")) << label;
  }
}

TEST_F(PlayerManagerTest, DrivingIntoAMineBlowsItUpAndLeavesTheTruckWhole) {
  engine::Ref<Damageable> mine;
  Build([&](engine::Scene& s) {
    // The mine starts with its flame and model on and its wreck off, so each of the three checks
    // below sees a real change.
    engine::GameObject& object = test::Trigger(s, "Mines", "Mine").gameObject();
    mine = &object.AddComponent<Damageable>();
    mine->flame = &test::Part(s, object, "Flame");
    mine->mainmodel = {&test::Part(s, object, "Model")};
    mine->destroyed = {&test::Part(s, object, "Wreck", false)};
  });
  Enter(*mine->gameObject().GetComponent<engine::Collider>());
  EXPECT_FALSE(mine->flame->activeSelf());
  EXPECT_FALSE(mine->mainmodel[0]->activeSelf());
  EXPECT_TRUE(mine->destroyed[0]->activeSelf());
  EXPECT_TRUE(gm->Saw("destroybarrel Mine"));
  EXPECT_FLOAT_EQ(pm->health.points, 100);
  EXPECT_FLOAT_EQ(gm->healthFill, 1) << "no hit reached the health bar";
}

// The expected list is compared with the whole call log, so an extra or reordered call fails the
// test just as a missing one does.
struct CombatLapCase {
  int enemies;
  std::vector<std::string> expected;  // in order, after the lap line
  bool finished;
};

TEST_F(PlayerManagerTest, TheLapLineEndsTheRaceAtOnceWhenNoEnemyIsLeft) {
  const CombatLapCase cases[] = {
      {0, {"Laps 2/3", "BestTime 1", "FinishSign", "FinishRace 0", "FreezeEnemyPosEnemyMode"}, true},
      {2, {"Laps 2/3", "BestTime 1"}, false},
  };
  for (const CombatLapCase& c : cases) {
    fx = std::make_unique<test::EngineFixture>();  // a fresh save for each case
    Build([&](engine::Scene& s) {
      for (int i = 0; i < c.enemies; ++i) test::AddEnemy(s, *gm, i + 1, {10.0f * (i + 1), 0, 0});
    });
    // Drops what was logged while the scene was built and ran its first frame, leaving only the
    // calls made by this lap.
    gm->calls.clear();
    engine::Collider& line = Trigger("Lapcheck", "LapLine");
    Enter(Trigger("lapbool"));
    // Either way the count reads lap 2 of 3, so the race is not over by laps. With no enemies the
    // finish follows within this same call; with two, only the lap and the best time are reported.
    Enter(line);
    EXPECT_EQ(gm->calls, c.expected) << c.enemies << " enemies";
    EXPECT_EQ(pm->RaceFinish, c.finished);
    EXPECT_EQ(pm->lapcompleted, c.finished);
    EXPECT_EQ(pm->Rc_Controller->canControl, !c.finished);
    EXPECT_EQ(line.gameObject().activeSelf(), !c.finished);
  }
}

TEST_F(PlayerManagerTest, RunningTheLastLapFinishesAndFreezesTheEnemies) {
  // One living enemy is needed, because with none left the first crossing of the line would
  // already end the race.
  Build([&](engine::Scene& s) { test::AddEnemy(s, *gm, 1, {10, 0, 0}); });
  for (int lap = 0; lap < 3; ++lap) {
    // New volumes are made for every lap, so one that was switched off on an earlier lap cannot
    // affect the next.
    Enter(Trigger("lapbooltwo"));
    Enter(Trigger("lapbool"));
    Enter(Trigger("Lapcheck"));
  }
  EXPECT_EQ(gm->Count("finalLapcheck"), 1);
  EXPECT_EQ(gm->Count("FinishRace 0"), 1);
  EXPECT_TRUE(gm->Saw("FreezeEnemyPosEnemyMode"));
  EXPECT_EQ(pm->lap, 3);
  EXPECT_TRUE(pm->RaceFinish);
}

TEST_F(PlayerManagerTest, TheLastCombatCheckpointWinsAndFreezesTheEnemies) {
  Build();
  // Enters Check0 to Check3; the fourth entry brings the count to 4/4 and finishes the run with
  // the player in first place.
  for (int i = 0; i < 4; ++i) Enter(Trigger("CombatCheckPoint", "Check" + std::to_string(i)));
  EXPECT_TRUE(gm->Saw("Checkpoints 4/4"));
  EXPECT_TRUE(gm->Saw("UnhideObject Check3"));
  EXPECT_EQ(gm->Count("FinishRace 0"), 1);
  EXPECT_EQ(pm->playerpos, 1);
  EXPECT_TRUE(gm->Saw("FreezeEnemyPosEnemyMode"));
  EXPECT_FALSE(gm->Saw("FreezeEnemyPosRaceMode"));
  Enter(Trigger("CombatCheckPoint", "Late"));
  EXPECT_FALSE(gm->Saw("UnhideObject Late")) << "the run is decided";
}

TEST_F(PlayerManagerTest, TheGunsTakeTheNearestEnemyAndTheEarlierOneOnATie) {
  EnemyManager *a = nullptr, *b = nullptr, *c = nullptr;
  Build([&](engine::Scene& s) {
    a = &test::AddEnemy(s, *gm, 1, {0, 0, 20});
    b = &test::AddEnemy(s, *gm, 2, {20, 0, 0});  // as near as the first
    c = &test::AddEnemy(s, *gm, 3, {0, 0, 40});
  });
  // The automatic gun needs bullets as well as the switch below, or no enemy is chosen and the
  // turret stays forward.
  pm->ammo.Refill(Ammo::AutoGun, 20, fx->store());
  pm->autoFireOn = true;
  fx->RunFrames(2);  // the distance is measured at the start of the frame after the choice
  EXPECT_EQ(pm->closetEnemy.get(), &a->gameObject()) << "a tie keeps the earlier enemy";
  EXPECT_TRUE(a->Enemytargetimage->activeSelf());
  EXPECT_FALSE(b->Enemytargetimage->activeSelf());
  EXPECT_FLOAT_EQ(pm->closetEnemyDist, 20);

  // At 5 m it is nearer than the 20 m of the current target, and one frame is enough to move the
  // marker and swing the gun. The stored distance is not checked here, since it follows a frame
  // later.
  c->transform().setPosition({0, 0, -5});  // it drives up behind the truck
  fx->RunFrames(1);
  EXPECT_EQ(pm->closetEnemy.get(), &c->gameObject());
  EXPECT_TRUE(c->Enemytargetimage->activeSelf());
  EXPECT_FALSE(a->Enemytargetimage->activeSelf());
  const glm::vec3 aim = pm->_ActivatedGun->transform().forward();
  // Straight back would be -1; the limit of -0.95 leaves about 18 degrees for the tilt towards the
  // body.
  EXPECT_LT(aim.z, -0.95f) << "the turret swings round to it (aimed at its body, a little above the road)";

  pm->autoFireOn = false;
  fx->RunFrames(1);
  EXPECT_NEAR(pm->_ActivatedGun->transform().forward().z, 1.0f, 1e-4) << "off: the gun faces forward";
  EXPECT_NEAR(pm->Gun_Yaxes->transform().forward().z, 1.0f, 1e-4);
}

TEST_F(PlayerManagerTest, WithTheAutomaticGunEmptyTheTurretStaysForward) {
  // The enemy stands behind the truck, so a turret that did follow it would face -Z and fail the
  // check for forward.
  Build([&](engine::Scene& s) { test::AddEnemy(s, *gm, 1, {0, 0, -20}); });
  pm->autoFireOn = true;  // no bullets saved
  fx->RunFrames(1);
  EXPECT_FALSE(pm->closetEnemy);
  EXPECT_NEAR(pm->_ActivatedGun->transform().forward().z, 1.0f, 1e-4);
}

TEST_F(PlayerManagerTest, ANitroBurnSoundsOnTheTrucksOwnSource) {
  Build();
  pm->nossound = engine::SharedGameClips().nitroBurst;
  // No frame runs before the checks, so they cover what the nitro sequence does as soon as it is
  // started.
  pm->StartSequence(pm->CheckNitro());
  EXPECT_EQ(pm->carblastSound->clip, pm->nossound);
  EXPECT_TRUE(pm->carblastSound->isPlaying());
  EXPECT_TRUE(gm->Saw("NitroBurnStarts")) << "the manager eases the camera out, without a sound of its own";
  EXPECT_EQ(pm->nos, 2);
}

}  // namespace
}  // namespace mt
