// The player's turret and barrel gun on a real range: the fire-rate gate, shots that find
// nothing, the last automatic bullet, props hit through their Damageable and the lock-on gauge.
#include "combat/weapons/BarrelGun.h"
#include "combat/weapons/GunScript.h"
#include "tests/combat/weapons/WeaponRange.h"

namespace mt {
namespace {

struct PlayerGunsTest : test::WeaponRange {
  GunScript* gun = nullptr;
  EnemyManager* enemy = nullptr;

  /// The turret with its muzzle ahead of the truck's nose, and an enemy 20 m ahead.
  void BuildTurret(glm::vec3 muzzleEuler = {}) {
    Build([&](engine::Scene& s) {
      gun = &pm->_ActivatedGun->AddComponent<GunScript>();
      gun->fireOrigin = &Muzzle(s, *pm->_ActivatedGun, {0.0f, 0.0f, 2.5f}, muzzleEuler);
      gun->layerMask = test::kPlayerSight;
      gun->damage = 5.0f;
      gun->effects.gunFireeffect = &test::Part(s, *pm->_ActivatedGun, "FireEffect", false);
      gun->effects.Fireflash = &test::Part(s, *pm->_ActivatedGun, "Flash", false);
      enemy = &Enemy(s, 1, {0.0f, 0.0f, 20.0f});
    });
  }
  int Saved(std::string_view key) { return fx->store().GetInt(key); }
};

TEST_F(PlayerGunsTest, TheManualGunFiresOncePerFirerateAndNeverTwiceInOneFrame) {
  struct Case {
    double frameSeconds;
    int frames;
    int shots;
  };
  const Case cases[] = {
      {0.03, 40, 10},  // 0.12 s between shots: the first frame at or past the reload
      {0.5, 4, 4},     // a long frame still fires only once
  };
  for (const Case& c : cases) {
    fx = std::make_unique<test::EngineFixture>();
    Stock(keys::kManualGunBullets, 50);
    BuildTurret();
    pm->ManualGun = true;
    gun->firerate = 0.1f;
    gun->manualShot();
    for (int i = 0; i < c.frames; ++i) fx->engine().RunFrame(c.frameSeconds);
    EXPECT_EQ(pm->ammo[Ammo::ManualGun].count, 50 - c.shots) << c.frameSeconds;
    EXPECT_EQ(Saved(keys::kManualGunBullets), 50 - c.shots) << c.frameSeconds;
    EXPECT_FLOAT_EQ(enemy->health.points, 100.0f - 5.0f * c.shots) << c.frameSeconds;
    EXPECT_TRUE(gm->Saw("ManualGunBullets " + std::to_string(50 - c.shots))) << c.frameSeconds;
  }
}

TEST_F(PlayerGunsTest, HoldingFireAtTheOpenSkyFiresNothing) {
  Stock(keys::kManualGunBullets, 50);
  BuildTurret({-60.0f, 0.0f, 0.0f});  // pitched up, over the enemy
  gun->manualShot();
  fx->RunFor(1.0);
  EXPECT_EQ(pm->ammo[Ammo::ManualGun].count, 50);
  EXPECT_EQ(Saved(keys::kManualGunBullets), 50);
  EXPECT_FLOAT_EQ(enemy->health.points, 100.0f);
  EXPECT_FALSE(gm->Saw("ManualGunBullets 49"));
}

TEST_F(PlayerGunsTest, ShotsPassThroughTriggerVolumesButAMineStopsThem) {
  struct Case {
    const char* volume;
    bool enemyHit;
  };
  for (const Case& c : {Case{"Lapcheck", true}, Case{"Weapon", true}, Case{"Mines", false}}) {
    fx = std::make_unique<test::EngineFixture>();
    Stock(keys::kManualGunBullets, 50);
    Damageable* volume = nullptr;
    Build([&](engine::Scene& s) {
      gun = &pm->_ActivatedGun->AddComponent<GunScript>();
      gun->fireOrigin = &Muzzle(s, *pm->_ActivatedGun, {0.0f, 0.0f, 2.5f});
      gun->layerMask = test::kPlayerSight;
      enemy = &Enemy(s, 1, {0.0f, 0.0f, 20.0f});
      volume = &Prop(s, {0.0f, 0.0f, 10.0f}, true);
      volume->gameObject().setTag(c.volume);
    });
    gun->manualShot();
    fx->RunFrames(1);
    EXPECT_EQ(enemy->health.points < 100.0f, c.enemyHit) << c.volume;
    EXPECT_EQ(volume->value < 100.0f, !c.enemyHit) << c.volume;
  }
}

TEST_F(PlayerGunsTest, TheLastAutomaticBulletSwitchesAutomaticFireOffAtZero) {
  Stock(keys::kAutoGunBullets, 2);
  BuildTurret();
  pm->AutomaticGun = true;
  pm->autoFireOn = true;
  gm->lockOn = 1.0f;  // already locked: the gun fires as soon as it has a target
  gun->firerate = 0.1f;
  fx->RunFor(1.0);
  EXPECT_EQ(pm->ammo[Ammo::AutoGun].count, 0);
  EXPECT_TRUE(pm->ammo[Ammo::AutoGun].empty);
  EXPECT_EQ(Saved(keys::kAutoGunBullets), 0);
  EXPECT_FALSE(pm->autoFireOn);
  EXPECT_EQ(gm->lockOnText, "enemy locked");
  EXPECT_TRUE(gm->Saw("AutoGunBullets 0"));
  EXPECT_FALSE(gun->effects.gunFireeffect->activeSelf());
  EXPECT_FLOAT_EQ(enemy->health.points, 90.0f);  // two hits and no more
}

TEST_F(PlayerGunsTest, ShotsWearDownAPropThatHasNoEnemyManager) {
  BarrelGun* barrel = nullptr;
  Damageable* prop = nullptr;
  Stock(keys::kBarrelGunBullets, 30);
  Build([&](engine::Scene& s) {
    engine::GameObject& mount = test::Part(s, pm->gameObject(), "BarrelGun");
    barrel = &mount.AddComponent<BarrelGun>();
    barrel->fireOrigin = &Muzzle(s, mount, {1.0f, 0.0f, 2.5f});
    barrel->barrelRoll = &test::Part(s, mount, "Barrels");
    barrel->layerMask = test::kPlayerSight;
    barrel->firerate = 0.2f;
    prop = &Prop(s, {1.0f, 0.0f, 15.0f});
  });
  barrel->manualShot();
  fx->engine().RunFrame(0.05);
  EXPECT_FLOAT_EQ(prop->value, 80.0f);
  EXPECT_TRUE(prop->flame->activeSelf());  // a damaged prop burns
  EXPECT_NEAR(barrel->barrelRoll->transform().localEulerAngles().z, 14.0f, 1e-3f);
  for (int i = 0; i < 4; ++i) fx->engine().RunFrame(0.25);
  EXPECT_LE(prop->value, 0.0f);
  EXPECT_TRUE(gm->Saw("destroybarrel Mine"));
  EXPECT_EQ(pm->ammo[Ammo::BarrelGun].count, 25);
  EXPECT_EQ(Saved(keys::kBarrelGunBullets), 25);
  EXPECT_TRUE(gm->Saw("BarrelGunBullets 25"));
  barrel->manualShotstop();
  EXPECT_FALSE(barrel->fire);
}

TEST_F(PlayerGunsTest, TheLockOnGaugeStaysFullFromOneEnemyToTheNextAndEmptiesOnTheGround) {
  EnemyManager* second = nullptr;
  Stock(keys::kAutoGunBullets, 500);
  Build([&](engine::Scene& s) {
    gun = &pm->_ActivatedGun->AddComponent<GunScript>();
    gun->fireOrigin = &Muzzle(s, *pm->_ActivatedGun, {0.0f, 0.0f, 2.5f});
    gun->layerMask = test::kPlayerSight;
    gun->damage = 0.01f;  // the enemies outlive the test
    enemy = &Enemy(s, 1, {-4.0f, 0.0f, 20.0f});
    second = &Enemy(s, 2, {6.0f, 0.0f, 30.0f});
  });
  pm->AutomaticGun = true;
  pm->autoFireOn = true;
  fx->RunFor(1.0);
  EXPECT_NEAR(gm->lockOn, 0.5f, 0.02f);  // half full after a second on target
  EXPECT_EQ(gm->lockOnText, "");
  fx->RunFor(1.1);
  EXPECT_FLOAT_EQ(gm->lockOn, 1.0f);
  EXPECT_EQ(gm->lockOnText, "enemy locked");
  // A glance at the open sky between targets keeps the lock.
  gun->fireOrigin->transform().setLocalEulerAngles({-60.0f, 0.0f, 0.0f});
  fx->RunFrames(3);
  gun->fireOrigin->transform().setLocalEulerAngles({0.0f, 0.0f, 0.0f});
  EXPECT_FLOAT_EQ(gm->lockOn, 1.0f);
  // The first enemy drives off: the turret swings onto the second, the lock holds.
  enemy->transform().setPosition({-4.0f, 0.0f, 300.0f});
  fx->RunFrames(2);
  EXPECT_EQ(pm->closetEnemy.get(), &second->gameObject());
  EXPECT_FLOAT_EQ(gm->lockOn, 1.0f);
  const float worn = second->health.points;
  fx->RunFor(0.5);
  EXPECT_LT(second->health.points, worn);  // the locked gun fires on the new target
  // Looking down at the ground loses the lock.
  pm->autoFireOn = false;
  gun->fireOrigin->transform().setLocalEulerAngles({60.0f, 0.0f, 0.0f});
  fx->RunFrames(2);
  EXPECT_FLOAT_EQ(gm->lockOn, 0.0f);
  EXPECT_EQ(gm->lockOnText, "");
}

TEST_F(PlayerGunsTest, ReticlesAreLargeAndRedOnATargetSmallAndGreenOnTheGround) {
  struct Case {
    float pitch;  // 0: the enemy ahead; 60: the ground below
    float scale;
    glm::vec4 colour;
  };
  const Case cases[] = {{0.0f, 2.5f, {1, 0, 0, 1}}, {60.0f, 1.5f, {0, 1, 0, 1}}};
  for (const Case& c : cases) {
    fx = std::make_unique<test::EngineFixture>();
    BuildTurret({c.pitch, 0.0f, 0.0f});
    engine::GameObject& reticle = test::Part(scene(), *pm->_ActivatedGun, "Aim");
    reticle.AddComponent<engine::MeshRenderer>().setMaterial(engine::Material::Make("aim"));
    gun->gunAim = &reticle;
    fx->RunFrames(1);
    EXPECT_FLOAT_EQ(reticle.transform().localScale().x, c.scale) << c.pitch;
    EXPECT_EQ(reticle.GetComponent<engine::MeshRenderer>()->material()->color(), c.colour) << c.pitch;
  }
}

TEST_F(PlayerGunsTest, AnAutomaticTurretSpinsOnceAsItIsSwitchedOn) {
  BuildTurret();
  gun->autoGun = true;
  fx->RunFor(0.36);
  EXPECT_FALSE(gun->activated);
  EXPECT_NEAR(gun->value - (gun->targetvalue - 360.0f), 180.0f, 10.0f);  // half a turn
  fx->RunFor(0.4);
  EXPECT_TRUE(gun->activated);
  EXPECT_FLOAT_EQ(gun->value, gun->targetvalue);
}

}  // namespace
}  // namespace mt
