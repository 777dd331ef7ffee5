// The HUD's weapon buttons on the player's truck: the missile button's choice of plain missiles,
// the automatic-fire switch and its button colour, the fire buttons, and a truck without weapons.
#include "combat/weapons/WeaponButtons.h"
#include "tests/combat/weapons/WeaponRange.h"

namespace mt {
namespace {

// Presses the weapon buttons by calling their functions with the player's truck and checks its
// ammunition, the guns' fire flags and effects, and the calls logged by gm. BuildArmed adds the
// gun, barrel gun and launcher and then looks them up into weapons, so a test that needs
// ammunition stocks it first and uses weapons only afterwards. The last test builds a truck with
// none of them and expects its buttons to do nothing.
struct WeaponButtonsTest : test::WeaponRange {
  PlayerWeapons weapons;

  void BuildArmed() {
    Build([&](engine::Scene& s) {
      pm->_ActivatedGun->AddComponent<GunScript>().layerMask = test::kPlayerSight;
      engine::GameObject& barrel = test::Part(s, pm->gameObject(), "BarrelGun");
      barrel.AddComponent<BarrelGun>().effects.gunFireeffect = &test::Part(s, barrel, "FireEffect");
      engine::GameObject& launcher = test::Part(s, pm->gameObject(), "Launcher");
      launcher.AddComponent<Launcher>().missile = test::PlayerMissile;
      launcher.GetComponent<Launcher>()->MissileSpawnpoint = &Muzzle(s, launcher, {0.0f, 0.0f, 2.6f});
    });
    // The lookup has to follow the build that adds the components, and is repeated after each
    // rebuild because the old pointers belong to the old scene.
    weapons = WeaponsOf(*pm);
  }
  std::string LastMissileCount() const {
    // Searches from the newest call back, so an earlier count cannot stand in for the latest;
    // without one the result is empty.
    for (auto call = gm->calls.rbegin(); call != gm->calls.rend(); ++call)
      if (call->starts_with("Missiles ")) return *call;
    return {};
  }
};

TEST_F(WeaponButtonsTest, TheMissileButtonChoosesPlainMissilesAndShowsTheirCount) {
  Stock(keys::kMissiles, 3);
  Stock(keys::kGuidedMissiles, 5);
  BuildArmed();
  pm->launcherbool = true;
  pm->guidedMissile = true;
  missileFire(*pm);
  EXPECT_FALSE(pm->guidedMissile);
  EXPECT_EQ(pm->ammo[Ammo::Missiles].count, 2);
  EXPECT_EQ(pm->ammo[Ammo::GuidedMissiles].count, 5);
  EXPECT_EQ(LastMissileCount(), "Missiles 2");
}

TEST_F(WeaponButtonsTest, TheAutomaticFireButtonSwitchesAndShowsWhetherTheGunCanFire) {
  struct Case {
    int bullets;
    bool on;          // before the press
    const char* shows;  // the button's colour report, if any
  };
  const Case cases[] = {
      {10, false, "AutogunReady"},
      {0, false, nullptr},  // on without bullets: the button stays red
      {10, true, "AutogunStopped"},
  };
  for (const Case& c : cases) {
    fx = std::make_unique<test::EngineFixture>();
    Stock(keys::kAutoGunBullets, c.bullets);
    BuildArmed();
    pm->autoFireOn = c.on;
    // BuildArmed gives a fire effect to the barrel gun only; the check of the gun's effect below
    // needs this one.
    weapons.gun->effects.gunFireeffect = &test::Part(scene(), pm->gameObject(), "FireEffect");
    AutoFireOn(*pm);
    EXPECT_EQ(pm->autoFireOn, !c.on) << c.bullets << " " << c.on;
    // A null shows means neither colour is reported; testing it first keeps std::string from being
    // built from null, which is undefined.
    EXPECT_EQ(gm->Saw("AutogunReady"), c.shows && std::string(c.shows) == "AutogunReady");
    EXPECT_EQ(gm->Saw("AutogunStopped"), c.shows && std::string(c.shows) == "AutogunStopped");
    EXPECT_EQ(weapons.gun->effects.gunFireeffect->activeSelf(), !c.on) << "switched off, it stops firing";
  }
}

TEST_F(WeaponButtonsTest, FireButtonsHoldAndReleaseTheGuns) {
  BuildArmed();
  gunFire(*pm);
  BarrelFire(*pm);
  EXPECT_TRUE(weapons.gun->fire);
  EXPECT_TRUE(weapons.barrel->fire);
  Barrelstop(*pm);
  EXPECT_FALSE(weapons.barrel->fire);
  EXPECT_FALSE(weapons.barrel->effects.gunFireeffect->activeSelf());
  stopfire(*pm);
  EXPECT_FALSE(weapons.gun->fire);
  SheildOn(*pm);
  EXPECT_TRUE(pm->carSheild->activeSelf());
  EXPECT_TRUE(gm->Saw("ShieldSlider on"));
}

TEST_F(WeaponButtonsTest, ATruckWithoutWeaponsIgnoresTheirButtons) {
  Build({});
  const PlayerWeapons none = WeaponsOf(*pm);
  EXPECT_EQ(none.gun, nullptr);
  EXPECT_EQ(none.launcher, nullptr);
  // With no gun or launcher to find, each press must return without using one.
  missileFire(*pm);
  GuidedMissile(*pm);
  gunFire(*pm);
  BarrelFire(*pm);
  Barrelstop(*pm);
  stopfire(*pm);
  EXPECT_FALSE(gm->Saw("Missiles 0"));
}

}  // namespace
}  // namespace mt
