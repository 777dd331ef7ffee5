// The enemy trucks' guns, launcher and missiles on a real range: hits on the player every
// firerate, the shield, props, a missile into the ground, and ammunition that never ends.
#include "combat/weapons/EnemyBarrelGun.h"
#include "combat/weapons/Enemylauncher.h"
#include "tests/combat/weapons/WeaponRange.h"

namespace mt {
namespace {

struct EnemyWeaponsTest : test::WeaponRange {
  EnemyBarrelGun* gun = nullptr;
  Enemylauncher* launcher = nullptr;

  /// An enemy gun post 20 m ahead of the player's truck, its muzzle turned back at the truck.
  void BuildGun(const std::function<void(engine::Scene&)>& more = {}) {
    Build([&](engine::Scene& s) {
      engine::GameObject& post = s.CreateObject("GunPost");
      post.transform().setPosition({0.0f, 0.0f, 20.0f});
      post.transform().setEulerAngles({0.0f, 180.0f, 0.0f});
      gun = &post.AddComponent<EnemyBarrelGun>();
      gun->fireOrigin = &Muzzle(s, post, {0.0f, 0.0f, 0.0f});
      gun->layerMask = test::kEnemySight;
      gun->firerate = 0.5f;
      gun->effects.Fireflash = &test::Part(s, post, "Flash", false);
      gun->effects.gunFireeffect = &test::Part(s, post, "FireEffect", false);
      if (more) more(s);
    });
  }
};

TEST_F(EnemyWeaponsTest, AnEnemyGunHitsThePlayerEveryFirerateForTwoUnlessTheShieldIsUp) {
  struct Case {
    bool shield;
    float health;
  };
  for (const Case& c : {Case{false, 92.0f}, Case{true, 100.0f}}) {
    fx = std::make_unique<test::EngineFixture>();
    BuildGun([&](engine::Scene&) { pm->shield = c.shield; });
    // 0.2 s frames: shots at 0, 0.6, 1.2 and 1.8 seconds.
    for (int i = 0; i < 10; ++i) fx->engine().RunFrame(0.2);
    EXPECT_FLOAT_EQ(pm->health.points, c.health) << "shield " << c.shield;
    EXPECT_EQ(gun->plytarget.get(), pm) << "shield " << c.shield;
    EXPECT_TRUE(gun->effects.gunFireeffect->activeSelf());
  }
}

TEST_F(EnemyWeaponsTest, AnEnemyGunShootsABarrelForFifteenAShot) {
  Damageable* barrel = nullptr;
  BuildGun([&](engine::Scene& s) { barrel = &Prop(s, {0.0f, 0.0f, 10.0f}); });
  fx->engine().RunFrame(0.2);
  EXPECT_FLOAT_EQ(barrel->value, 85.0f);
  EXPECT_TRUE(barrel->flame->activeSelf());
  for (int i = 0; i < 3; ++i) fx->engine().RunFrame(0.2);
  EXPECT_FLOAT_EQ(barrel->value, 70.0f);
  EXPECT_FLOAT_EQ(pm->health.points, 100.0f);  // the barrel takes the bullets
}

TEST_F(EnemyWeaponsTest, EnemyMissilesExplodeOnTheirFirstTouchHurtingOnlyThePlayer) {
  struct Case {
    glm::vec3 dropAt;
    float health;
  };
  const Case cases[] = {
      {{30.0f, 0.0f, 0.0f}, 100.0f},  // onto the open ground
      {{0.0f, 4.0f, 0.0f}, 88.0f},    // onto the player's roof
  };
  for (const Case& c : cases) {
    fx = std::make_unique<test::EngineFixture>();
    Build({});
    scene().Instantiate(test::EnemyMissile, c.dropAt, glm::quat(1, 0, 0, 0));
    fx->RunFor(2.0);
    EXPECT_FLOAT_EQ(pm->health.points, c.health) << c.dropAt.x;
    EXPECT_EQ(CountObjects("EnemyMissile"), 0) << c.dropAt.x;
    EXPECT_EQ(CountObjects("Explosion"), 1) << c.dropAt.x;
    EXPECT_EQ(gm->Count("playmissileAgain"), 1) << c.dropAt.x;
  }
}

TEST_F(EnemyWeaponsTest, AnEnemyLauncherFiresAtThePlayerAlongItsBarrel) {
  Build([&](engine::Scene& s) {
    engine::GameObject& roof = s.CreateObject("Launcher");
    roof.transform().setPosition({0.0f, 0.0f, 30.0f});
    roof.transform().setEulerAngles({-90.0f, 0.0f, 0.0f});  // the barrel's up axis points at the truck
    launcher = &roof.AddComponent<Enemylauncher>();
    launcher->barrelEnd = &roof;
    launcher->missile = test::EnemyMissile;
    launcher->layerMask = test::kEnemySight;
    launcher->speed = 6000.0f;  // fast enough to reach the truck before it falls
    launcher->firerate = 1.0f;
  });
  fx->RunFor(0.5);
  EXPECT_EQ(launcher->Missiles, Enemylauncher::kStartingMissiles - 1);
  fx->RunFor(2.0);
  EXPECT_EQ(launcher->Missiles, Enemylauncher::kStartingMissiles - 3);
  EXPECT_LT(pm->health.points, 100.0f);  // the pushed missiles reach the truck
}

TEST_F(EnemyWeaponsTest, EnemyAmmunitionNeverRunsOut) {
  Build([&](engine::Scene& s) {
    engine::GameObject& post = s.CreateObject("GunPost");
    post.transform().setPosition({0.0f, 0.0f, 20.0f});
    post.transform().setEulerAngles({0.0f, 180.0f, 0.0f});
    gun = &post.AddComponent<EnemyBarrelGun>();
    gun->fireOrigin = &post;
    gun->layerMask = test::kEnemySight;
    gun->firerate = 0.1f;
    engine::GameObject& roof = s.CreateObject("Launcher");
    roof.transform().setPosition({0.0f, 0.0f, 30.0f});
    roof.transform().setEulerAngles({-90.0f, 0.0f, 0.0f});
    launcher = &roof.AddComponent<Enemylauncher>();
    launcher->barrelEnd = &roof;
    launcher->missile = test::EnemyMissile;
    launcher->layerMask = test::kEnemySight;
    launcher->firerate = 0.1f;
  });
  EXPECT_EQ(gun->bullets, EnemyBarrelGun::kStartingBullets - 1);
  gun->bullets = 1;
  launcher->Missiles = 0;
  fx->engine().RunFrame(0.2);
  EXPECT_EQ(gun->bullets, EnemyBarrelGun::kRefillBullets);
  EXPECT_EQ(launcher->Missiles, Enemylauncher::kRefillMissiles);
  fx->engine().RunFrame(0.2);
  EXPECT_EQ(gun->bullets, EnemyBarrelGun::kRefillBullets - 1);
  EXPECT_EQ(launcher->Missiles, Enemylauncher::kRefillMissiles - 1);
}

}  // namespace
}  // namespace mt
