// The player's weapons in a combat event: the loadout switching them on at the green light, the
// softer guns of the middle levels, the HUD's weapon buttons, the weapon keys, the missile
// blast's sound, the guns falling silent at a survival stage's end, and the computer driver
// working them.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "combat/EnemyManager.h"
#include "combat/PlayerManager.h"
#include "combat/weapons/WeaponButtons.h"
#include "gameplay/AutoGunner.h"
#include "gameplay/CameraShake.h"
#include "gameplay/GManger.h"
#include "gameplay/GMangerShared.h"
#include "platform/audio/Audio.h"
#include "platform/audio/ClipSynth.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/InputState.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/Widgets.h"
#include "startup/SaveKeys.h"
#include "tests/gameplay/event_scene.h"

namespace {

using mt::test::EventScene;
namespace keys = mt::keys;

// These keys say what is fitted, not how much ammunition there is; the stock comes from Fit.
constexpr std::string_view kEveryWeapon[] = {keys::kManualGun, keys::kBarrelGun, keys::kAutoGun,
                                             keys::kLauncher,  keys::kGuidedLauncher, keys::kShield};

// Fills every ammunition count, whatever is fitted, so 50 bullets or 5 missiles still in the save
// mean that nothing was fired. An empty list stocks up without fitting anything. Call it before
// the event starts, since the truck takes its loadout when it is spawned.
void Fit(EventScene& event, std::initializer_list<std::string_view> weapons) {
  for (const auto key : weapons) event.store().SetInt(key, 1);
  for (const auto key : {keys::kManualGunBullets, keys::kBarrelGunBullets, keys::kAutoGunBullets})
    event.store().SetInt(key, 50);
  event.store().SetInt(keys::kMissiles, 5);
  event.store().SetInt(keys::kGuidedMissiles, 5);
}

// The fixture's combat levels: 36 target, 39 combat laps, 40 survival, 41 sprint.
mt::PlayerManager& StartAtGreen(EventScene& event, int level = 41) {
  event.store().SetInt(keys::kAutoController, 1);
  // With a single enemy there is no doubt which truck the player's weapons pick, and EnemyAhead
  // moves that same one.
  event.game.options.level = [](mt::LevelData& l) { l.TotalEnemies = 1; };
  event.Start(keys::kModeCombat, level);
  event.game.RunToGreen();
  // The truck belongs to the scene, so the reference is good only as long as `event` lives.
  return *event.gm().playermanager;
}

/// The first enemy parked `metres` straight ahead of the player's truck, facing it.
mt::EnemyManager& EnemyAhead(EventScene& event, float metres) {
  mt::GManger& gm = event.gm();
  const engine::Transform& player = gm.currentvehicle->transform();
  // The list must not be empty, so call this while an enemy is alive.
  engine::GameObject& enemy = *gm.Totalenemy.front();
  // Measured from where the player's truck is now. Both trucks can move once frames run, so a test
  // that needs a certain distance later places the enemy again.
  enemy.transform().setPosition(player.position() + player.forward() * metres);
  // Half a turn about the truck's own up axis, which points the enemy back at the player.
  enemy.transform().setRotation(player.rotation() * glm::angleAxis(glm::pi<float>(), glm::vec3(0, 1, 0)));
  return *enemy.GetComponent<mt::EnemyManager>();
}

// Shots are counted by what is left in the save: one missile launched turns 5 into 4.
int Saved(EventScene& event, std::string_view key) { return event.store().GetInt(key); }

TEST(CombatWeapons, TheLoadoutSwitchesOnOnlyTheWeaponsItFits) {
  struct Case {
    std::vector<std::string_view> fitted;
    bool gun, barrel, launcher, gauge;
  };
  // The automatic and manual guns work through one gun part, and both launchers through one
  // launcher part. The gauge is what tells the automatic gun from the manual one, and the shield
  // switches on none of the three parts.
  const Case cases[] = {
      {{}, false, false, false, false},
      {{keys::kAutoGun}, true, false, false, true},
      {{keys::kManualGun}, true, false, false, false},
      {{keys::kBarrelGun}, false, true, false, false},
      {{keys::kLauncher}, false, false, true, false},
      {{keys::kGuidedLauncher}, false, false, true, false},
      {{keys::kShield}, false, false, false, false},
  };
  for (const Case& c : cases) {
    // Calling front() on an empty list is undefined, so the case with no weapon gets a name of its
    // own.
    SCOPED_TRACE(c.fitted.empty() ? "nothing" : c.fitted.front());
    EventScene event;
    for (const auto key : c.fitted) event.store().SetInt(key, 1);
    mt::PlayerManager& truck = StartAtGreen(event);
    const mt::PlayerWeapons weapons = mt::WeaponsOf(truck);
    // A part that isn't fitted is still on the truck but disabled, so the checks below look at
    // enabled() and not at whether the part exists.
    ASSERT_TRUE(weapons.gun && weapons.barrel && weapons.launcher) << "the combat truck carries every weapon part";
    EXPECT_EQ(weapons.gun->enabled(), c.gun);
    EXPECT_EQ(weapons.barrel->enabled(), c.barrel);
    EXPECT_EQ(weapons.launcher->enabled(), c.launcher);
    EXPECT_EQ(EventScene::Shown(event.gm().Aimui), c.gauge) << "the lock-on gauge shows with the automatic gun";
    if (c.gauge) {
      EXPECT_FLOAT_EQ(event.gm().LockOnGauge(), 0.0f) << "it starts empty";
    }
  }
}

TEST(CombatWeapons, TheTurretAndBarrelGunHitSofterOnLevels41To51) {
  struct Case {
    int level;
    bool soft;
  };
  // Both edges of the range from each side: 40 and 52 lie just outside it, 41 and 51 just inside.
  for (const Case c : {Case{40, false}, Case{41, true}, Case{51, true}, Case{52, false}}) {
    SCOPED_TRACE(c.level);
    EventScene event;
    Fit(event, {keys::kAutoGun, keys::kBarrelGun});
    // Each case starts on level 39, outside the soft range, so the damage read next is the normal
    // one. Starting on 41 would give softened values to compare with.
    mt::PlayerManager& truck = StartAtGreen(event, 39);
    const mt::PlayerWeapons weapons = mt::WeaponsOf(truck);
    const float turret = weapons.gun->damage, barrel = weapons.barrel->damage;
    // The weapons are fitted a second time, now for the level under test, on the same truck.
    mt::FitPlayerWeapons(truck, c.level);
    EXPECT_FLOAT_EQ(weapons.gun->damage, c.soft ? 5.0f : turret);
    EXPECT_FLOAT_EQ(weapons.barrel->damage, c.soft ? 6.0f : barrel);
  }
}

TEST(CombatWeapons, AtTheSurvivalEndThePlayersGunsAndLauncherSwitchOff) {
  EventScene event;
  Fit(event, {keys::kAutoGun, keys::kManualGun, keys::kBarrelGun, keys::kLauncher});
  mt::PlayerManager& truck = StartAtGreen(event, 40);
  event.gm().AutoFireOn();
  event.gm().gunFire();
  // The fire has to be on beforehand, or the checks after the finish would pass for guns that had
  // not been firing.
  ASSERT_TRUE(truck.autoFireOn);
  // Ends the stage directly instead of waiting out its 90 seconds.
  event.gm().CombatLevelFinish();
  const mt::PlayerWeapons weapons = mt::WeaponsOf(truck);
  EXPECT_FALSE(truck.autoFireOn);
  EXPECT_FALSE(weapons.gun->enabled());
  EXPECT_FALSE(weapons.gun->fire);
  EXPECT_FALSE(weapons.barrel->enabled());
  EXPECT_FALSE(weapons.launcher->enabled());
}

TEST(CombatWeapons, AClickOnAFireButtonFiresABurstThatLetsGoByItself) {
  EventScene event;
  Fit(event, {keys::kManualGun, keys::kBarrelGun});
  mt::PlayerManager& truck = StartAtGreen(event);
  const mt::PlayerWeapons weapons = mt::WeaponsOf(truck);
  ASSERT_TRUE(event.gm().manualgun->Press());
  ASSERT_TRUE(event.gm().barrelGun->Press());
  // Still firing at 0.1 s and silent at 0.4 s, with no call to release the button: the burst ends
  // somewhere between the two.
  event.game.fx.RunFor(0.1);
  EXPECT_TRUE(weapons.gun->fire);
  event.game.fx.RunFor(0.3);
  EXPECT_FALSE(weapons.gun->fire);
}

TEST(CombatWeapons, TheMissileButtonsLaunchFromTheirOwnStock) {
  EventScene event;
  Fit(event, {keys::kLauncher, keys::kGuidedLauncher});
  StartAtGreen(event);
  EnemyAhead(event, 30.0f);
  event.game.fx.RunFrames(2);  // the truck picks its target, then measures the distance
  ASSERT_TRUE(event.gm().guidedMissile_Button->Press());
  // The stock goes down with the press itself; no frame has run since.
  EXPECT_EQ(Saved(event, keys::kGuidedMissiles), 4) << "the target is within the guided range";
  const mt::Launcher& launcher = *mt::WeaponsOf(*event.gm().playermanager).launcher;
  // Both missile buttons use the same launcher, so the second launch has to wait for the reload
  // after the first.
  event.game.fx.RunFor(launcher.firerate + 0.1);  // the reload
  ASSERT_TRUE(event.gm().missile->Press());
  EXPECT_EQ(Saved(event, keys::kMissiles), 4);
  EXPECT_EQ(event.gm()._missile->text, "4") << "the plain count shows now";
}

TEST(CombatWeapons, TheMissileBlastSoundsNowAndAgainHalfASecondLater) {
  EventScene event;
  StartAtGreen(event);
  mt::GManger& gm = event.gm();
  gm.PlayMissileSound();
  ASSERT_TRUE(gm.playermissileSound->isPlaying());
  EXPECT_EQ(gm.playermissileSound->clip, engine::SharedGameClips().explosion);
  // Stopped by hand, so a sound heard later must be the second blast and not the rest of the
  // first.
  gm.playermissileSound->Stop();
  // 0.4 s is just short of the half second and 0.4 + 0.2 = 0.6 s just past it.
  event.game.fx.RunFor(0.4);
  EXPECT_FALSE(gm.playermissileSound->isPlaying());
  event.game.fx.RunFor(0.2);
  EXPECT_TRUE(gm.playermissileSound->isPlaying());
}

TEST(CombatWeapons, ABlastShakesTheViewBrieflyUnlessTheShakeIsSwitchedOff) {
  for (const bool off : {false, true}) {
    SCOPED_TRACE(off ? "switched off" : "on");
    EventScene event;
    event.store().SetInt(mt::keys::kCameraShakeOff, off ? 1 : 0);
    StartAtGreen(event);
    mt::GManger& gm = event.gm();
    ASSERT_TRUE(gm.cameraShake);
    // Taken before the blast, as the place the view has to come back to.
    const glm::vec3 rest = gm.cameraShake->transform().localPosition();
    gm.playmissileAgain();
    event.game.fx.RunFor(0.1);
    // One check for both cases: with the shake on, the view must have moved by more than 0.01;
    // with it off, it must not have.
    EXPECT_EQ(glm::distance(gm.cameraShake->transform().localPosition(), rest) > 0.01f, !off);
    // A whole shake's length on top of the 0.1 s already run, so the shake is over for certain.
    event.game.fx.RunFor(mt::CameraShake::kSeconds);
    // Compared without tolerance: a shake that only came close to its starting point would leave
    // the view shifted.
    EXPECT_EQ(gm.cameraShake->transform().localPosition(), rest) << "it settles back exactly";
  }
}

class WeaponKeysTest : public ::testing::Test {
 protected:
  // The input state is shared by the whole process, so a key still down in one test would be down
  // in the next. It is reset on both sides, which also covers tests that don't use this fixture.
  void SetUp() override { input.Reset(); }
  void TearDown() override { input.Reset(); }
  /// One frame with `key` down or up.
  void Frame(engine::Key key, bool down) {
    // The order counts: the input frame is opened, the key changes, Resolve works out the actions,
    // and then the game runs a frame that can read them.
    input.BeginFrame();
    input.SetKey(key, down);
    input.Resolve();
    event.game.fx.RunFrames(1);
  }
  engine::InputState& input = engine::InputState::Get();
  EventScene event;
};

TEST_F(WeaponKeysTest, TheFireKeyHoldsTheTurretsGunAndTheOtherKeysPressOnce) {
  // Fit takes a braced list and can't be given an array, so the weapons are fitted here and Fit
  // adds the stock alone.
  for (const auto key : kEveryWeapon) event.store().SetInt(key, 1);
  Fit(event, {});
  mt::PlayerManager& truck = StartAtGreen(event);
  const mt::PlayerWeapons weapons = mt::WeaponsOf(truck);
  Frame(engine::Key::F, true);
  EXPECT_TRUE(weapons.gun->fire);
  Frame(engine::Key::F, true);
  EXPECT_TRUE(weapons.gun->fire) << "held";
  Frame(engine::Key::F, false);
  // Letting go stops the gun in the same frame, unlike a click on the button, which fires a whole
  // burst.
  EXPECT_FALSE(weapons.gun->fire);

  Frame(engine::Key::T, true);
  EXPECT_TRUE(truck.autoFireOn);
  // The automatic fire is a switch, so a held key read as a second press would turn it off again.
  Frame(engine::Key::T, true);
  EXPECT_TRUE(truck.autoFireOn) << "a key held is one press";
  Frame(engine::Key::T, false);

  Frame(engine::Key::H, true);
  EXPECT_TRUE(truck.shield);
  Frame(engine::Key::H, false);

  Frame(engine::Key::C, true);
  EXPECT_EQ(Saved(event, keys::kMissiles), 4);
}

TEST_F(WeaponKeysTest, TheWeaponButtonsNameTheKeysBoundNow) {
  // Bound before the scene starts, so the captions are made with the new key. The cannon is left
  // on its default, G.
  input.BindKey(engine::Action::Missile, engine::Key::M);
  Fit(event, {keys::kLauncher, keys::kBarrelGun});
  StartAtGreen(event);
  const auto caption = [](const engine::Ref<engine::Button>& button) {
    return button->gameObject().GetComponentInChildren<engine::Text>()->text;
  };
  EXPECT_EQ(caption(event.gm().missile), "MISSILE\nM");
  EXPECT_EQ(caption(event.gm().barrelGun), "CANNON\nG");
}

TEST_F(WeaponKeysTest, APausedGameFiresNothing) {
  Fit(event, {keys::kManualGun, keys::kLauncher});
  mt::PlayerManager& truck = StartAtGreen(event);
  event.gm().PauseGame();
  // Frames and key presses still go through while paused; it is the game that must ignore them.
  Frame(engine::Key::F, true);
  Frame(engine::Key::C, true);
  EXPECT_FALSE(mt::WeaponsOf(truck).gun->fire);
  EXPECT_EQ(Saved(event, keys::kMissiles), 5);
}

TEST(AutoGunner, NothingFiresBeforeTheGreenLight) {
  EventScene event;
  for (const auto key : kEveryWeapon) event.store().SetInt(key, 1);
  Fit(event, {});
  // The steps of StartAtGreen without the run to the green light, which is the moment this test
  // must stay ahead of.
  event.store().SetInt(keys::kAutoController, 1);
  event.game.options.level = [](mt::LevelData& l) { l.TotalEnemies = 1; };
  event.Start(keys::kModeCombat, 41);
  event.gm().playermanager->gameObject().AddComponent<mt::AutoGunner>();
  // A target at a range where the computer does shoot after the green light, so only the light can
  // be holding its fire.
  EnemyAhead(event, 30.0f);
  event.game.fx.RunFor(1.5);
  for (const auto key : {keys::kManualGunBullets, keys::kBarrelGunBullets, keys::kAutoGunBullets})
    EXPECT_EQ(Saved(event, key), 50) << key;
  EXPECT_EQ(Saved(event, keys::kGuidedMissiles), 5);
  EXPECT_FALSE(event.gm().playermanager->autoFireOn);
}

TEST(AutoGunner, TheComputerShootsWhatIsInItsSights) {
  EventScene event;
  Fit(event, {keys::kManualGun, keys::kBarrelGun});
  mt::PlayerManager& truck = StartAtGreen(event);
  truck.gameObject().AddComponent<mt::AutoGunner>();
  // The enemy is still at its own spawn point, so this second shows that the computer doesn't
  // shoot at nothing.
  event.game.fx.RunFor(1.0);
  EXPECT_EQ(Saved(event, keys::kManualGunBullets), 50) << "nothing in the sights, no shot";
  mt::EnemyManager& enemy = EnemyAhead(event, 30.0f);
  event.game.fx.RunFor(1.0);
  EXPECT_LT(Saved(event, keys::kManualGunBullets), 50);
  EXPECT_LT(Saved(event, keys::kBarrelGunBullets), 50);
  // The stock shows that shots were fired, the enemy's health that they hit.
  EXPECT_LT(enemy.health.points, 100.0f);
}

TEST(AutoGunner, GuidedMissilesWaitForTheTargetInRangeAndTheShieldForABadHurt) {
  EventScene event;
  Fit(event, {keys::kGuidedLauncher, keys::kShield});
  mt::PlayerManager& truck = StartAtGreen(event);
  truck.gameObject().AddComponent<mt::AutoGunner>();
  EnemyAhead(event, 80.0f);
  event.game.fx.RunFor(0.5);
  EXPECT_EQ(Saved(event, keys::kGuidedMissiles), 5) << "out of the guided range";
  EXPECT_TRUE(event.gm().alertText->text.empty()) << "the computer does not press into the alert";
  EnemyAhead(event, 30.0f);
  // The computer could try again within this half second; 4 left means that exactly one missile
  // went.
  event.game.fx.RunFor(0.5);
  EXPECT_EQ(Saved(event, keys::kGuidedMissiles), 4);
  EXPECT_TRUE(event.gm().alertText->text.empty()) << "nor during the reload";

  EXPECT_FALSE(truck.shield);
  // The health is set by hand instead of by hits. The shield stays down at 0.6 and comes up at
  // 0.4, so its threshold lies between the two.
  truck.health.fraction = 0.6f;
  event.game.fx.RunFor(0.1);
  EXPECT_FALSE(truck.shield);
  truck.health.fraction = 0.4f;
  event.game.fx.RunFor(0.1);
  EXPECT_TRUE(truck.shield);
}

}  // namespace
