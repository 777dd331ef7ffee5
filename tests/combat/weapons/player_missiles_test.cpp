// The player's launcher and missiles on a real range: the guided launch's range, the reload,
// the last missile, damage by level, and a mine passed through on the way to an enemy.
#include "combat/weapons/Launcher.h"
#include "tests/combat/weapons/WeaponRange.h"

namespace mt {
namespace {

// Fires the player's launcher on a test range and checks the stock in memory, the saved stock, the
// calls logged by gm and the enemy's health. A test calls Stock first, then BuildLauncher, which
// builds the range and fills launcher and enemy, then launches directly and lets time run through
// fx. Tests that loop over cases put a new fx in place for each one, so BuildLauncher must fill
// launcher and enemy again before they are used.
struct PlayerMissilesTest : test::WeaponRange {
  Launcher* launcher = nullptr;
  EnemyManager* enemy = nullptr;

  /// The launcher on the roof, its spawn points ahead of the nose, an enemy `distance` ahead.
  void BuildLauncher(float distance, const std::function<void(engine::Scene&)>& more = {}) {
    Build([&](engine::Scene& s) {
      engine::GameObject& mount = test::Part(s, pm->gameObject(), "Launcher");
      launcher = &mount.AddComponent<Launcher>();
      launcher->missile = test::PlayerMissile;
      launcher->MissileSpawnpoint = &Muzzle(s, mount, {0.0f, 0.0f, 2.6f});
      launcher->GuidedMissileSpawnpoint = &Muzzle(s, mount, {0.0f, 0.0f, 2.6f});
      launcher->fireOrigin = launcher->MissileSpawnpoint;
      launcher->layerMask = test::kPlayerSight;
      // The reload test depends on this value: 0.5 s after a launch a press is still refused, 1.1
      // s after it one goes through.
      launcher->firerate = 1.0f;
      enemy = &Enemy(s, 1, {0.0f, 0.0f, distance});
      if (more) more(s);
    });
  }
  int Saved(std::string_view key) { return fx->store().GetInt(key); }
};

TEST_F(PlayerMissilesTest, AGuidedMissileLeavesOnlyForATargetNearerThanFifty) {
  struct Case {
    float distance;
    bool launches;
  };
  // The two distances straddle the limit: 49.9 launches, while 50 itself is already out of range.
  for (const Case& c : {Case{49.9f, true}, Case{50.0f, false}}) {
    fx = std::make_unique<test::EngineFixture>();
    Stock(keys::kGuidedMissiles, 3);
    BuildLauncher(c.distance);
    pm->guidedMissile = true;
    fx->RunFrames(2);  // the truck picks its target, then measures it
    ASSERT_FLOAT_EQ(pm->closetEnemyDist, c.distance);
    launcher->GuidedMissieLaunch();
    EXPECT_EQ(static_cast<bool>(launcher->missile_instance), c.launches) << c.distance;
    EXPECT_EQ(pm->ammo[Ammo::GuidedMissiles].count, c.launches ? 2 : 3) << c.distance;
    EXPECT_EQ(Saved(keys::kGuidedMissiles), c.launches ? 2 : 3) << c.distance;
    EXPECT_EQ(gm->Saw("Missiles 2"), c.launches) << c.distance;
    EXPECT_EQ(gm->Saw("Alert 'Enemy Not In Missile Range'"), !c.launches) << c.distance;
    // 0.9 s after the press the alert must still stand; the next check comes at 1.1 s, when a
    // refused launch has had its alert cleared to an empty text and a successful one has nothing
    // to clear.
    fx->RunFor(0.9);
    EXPECT_FALSE(gm->Saw("Alert ''")) << c.distance;
    fx->RunFor(0.2);
    EXPECT_EQ(gm->Saw("Alert ''"), !c.launches) << c.distance;  // the alert is up for a second
  }
}

TEST_F(PlayerMissilesTest, PressingDuringTheReloadLaunchesNothing) {
  Stock(keys::kGuidedMissiles, 3);
  // Both kinds are in stock and the enemy at 30 is within range, so only the reload can refuse the
  // next presses.
  Stock(keys::kMissiles, 3);
  BuildLauncher(30.0f);
  pm->guidedMissile = true;
  fx->RunFrames(2);
  launcher->GuidedMissieLaunch();
  ASSERT_EQ(pm->ammo[Ammo::GuidedMissiles].count, 2);
  fx->RunFor(0.5);
  launcher->GuidedMissieLaunch();
  // The plain launch has to wait for the guided one's reload too, so its stock stays at 3.
  launcher->missilelaunch();
  EXPECT_EQ(pm->ammo[Ammo::GuidedMissiles].count, 2);
  EXPECT_EQ(pm->ammo[Ammo::Missiles].count, 3);
  EXPECT_TRUE(gm->Saw("Alert 'Enemy Not In Missile Range'"));
  fx->RunFor(0.6);  // the reload is over
  launcher->missilelaunch();
  EXPECT_EQ(pm->ammo[Ammo::Missiles].count, 2);
}

TEST_F(PlayerMissilesTest, TheLastMissileLeavesTheStockAtZeroAndLaterPressesDoNothing) {
  Stock(keys::kMissiles, 1);
  BuildLauncher(300.0f);
  launcher->missilelaunch();
  EXPECT_EQ(pm->ammo[Ammo::Missiles].count, 0);
  EXPECT_TRUE(pm->ammo[Ammo::Missiles].empty);
  EXPECT_EQ(Saved(keys::kMissiles), 0);
  EXPECT_TRUE(gm->Saw("Missiles 0"));
  // Longer than the reload, so the next press is refused for the empty stock and not for the wait.
  fx->RunFor(1.5);
  // The first missile may still be flying toward the enemy at 300, so the test compares counts
  // instead of expecting none.
  const int missiles = CountObjects("Missile");
  launcher->missilelaunch();
  EXPECT_EQ(CountObjects("Missile"), missiles);
  EXPECT_EQ(pm->ammo[Ammo::Missiles].count, 0);
  EXPECT_EQ(gm->Count("Missiles 0"), 1);
}

TEST_F(PlayerMissilesTest, AStraightMissileHitsHarderOrSofterByLevel) {
  struct Case {
    int level;
    float health;
  };
  // Health starts at 100: a hit takes 30 up to level 40 and from 57 on, leaving 70, and 18 from 41
  // to 56, leaving 82. Both edges are tested from each side.
  const Case cases[] = {{40, 70.0f}, {41, 82.0f}, {45, 82.0f}, {56, 82.0f}, {57, 70.0f}, {60, 70.0f}};
  for (const Case& c : cases) {
    fx = std::make_unique<test::EngineFixture>();
    Stock(keys::kMissiles, 5);
    BuildLauncher(15.0f);
    gm->level = c.level;
    launcher->missilelaunch();
    fx->RunFor(3.0);
    EXPECT_FLOAT_EQ(enemy->health.points, c.health) << "level " << c.level;
    EXPECT_EQ(CountObjects("Missile"), 0) << "level " << c.level;
    EXPECT_EQ(gm->Count("PlayMissileSound"), 1) << "level " << c.level;
  }
}

TEST_F(PlayerMissilesTest, AMissileSetsOffAMineOnItsWayAndFliesOnToTheEnemy) {
  Damageable* mine = nullptr;
  Stock(keys::kMissiles, 5);
  // The lambda fills mine during the build, before the test reads it. The mine at 10 and the enemy
  // at 25 lie on one line, so the missile meets the mine first.
  BuildLauncher(25.0f, [&](engine::Scene& s) { mine = &Prop(s, {0.0f, 0.0f, 10.0f}, true); });
  gm->level = 45;
  launcher->missilelaunch();
  fx->RunFor(4.0);
  EXPECT_LE(mine->value, 100.0f - MissileFunc::kMineDamage);
  EXPECT_TRUE(gm->Saw("destroybarrel Mine"));
  EXPECT_FLOAT_EQ(enemy->health.points, 82.0f);  // still a straight missile's hit on level 45
}

TEST_F(PlayerMissilesTest, AMissileExplodesOnTheGroundAndFencesOnly) {
  struct Case {
    const char* tag;
    bool explodes;
  };
  for (const Case& c : {Case{"Ground", true}, Case{"Fence", true}, Case{"Untagged", false}}) {
    fx = std::make_unique<test::EngineFixture>();
    Stock(keys::kMissiles, 5);
    BuildLauncher(300.0f, [&](engine::Scene& s) {
      engine::GameObject& wall = s.CreateObject("Wall");
      wall.setTag(c.tag);
      wall.transform().setPosition({0.0f, 0.0f, 12.0f});
      test::Hull(wall, {10.0f, 10.0f, 1.0f});
    });
    launcher->missilelaunch();
    fx->RunFor(0.6);  // it reaches the wall after about a third of a second
    EXPECT_EQ(CountObjects("Missile"), c.explodes ? 0 : 1) << c.tag;
    EXPECT_EQ(gm->Count("PlayMissileSound"), c.explodes ? 1 : 0) << c.tag;
    EXPECT_FLOAT_EQ(enemy->health.points, 100.0f) << c.tag;
  }
}

TEST_F(PlayerMissilesTest, AGuidedMissileTurnsOntoTheTarget) {
  Stock(keys::kGuidedMissiles, 3);
  BuildLauncher(30.0f);
  // Moved before the frames run, so the truck measures the new place: sqrt(12² + 30²) is about
  // 32.3, still under 50.
  enemy->transform().setPosition({12.0f, 0.0f, 30.0f});  // well off the launcher's line
  pm->guidedMissile = true;
  fx->RunFrames(2);
  launcher->GuidedMissieLaunch();
  fx->RunFor(6.0);
  EXPECT_LT(enemy->health.points, 100.0f);
  EXPECT_EQ(gm->Count("PlayMissileSound"), 1);
}

TEST(UnguidedMissileDamageTest, ByLevelBand) {
  for (auto [level, damage] : {std::pair{0, 30}, {40, 30}, {41, 18}, {56, 18}, {57, 30}, {99, 30}})
    EXPECT_EQ(UnguidedMissileDamage(level), damage) << level;
}

}  // namespace
}  // namespace mt
