// A combat event with its armed trucks: the spawn with the saved loadout, the weapon set-up at
// the green light, enemies falling (the kill count, the survival respawn, the target level's
// win), a combat lap won with no enemy left, and the survival stage's end.
#include <gtest/gtest.h>

#include <string>

#include "combat/EnemyManager.h"
#include "combat/HealthBar.h"
#include "combat/PlayerManager.h"
#include "gameplay/GManger.h"
#include "gameplay/LevelData.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Renderers.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/Widgets.h"
#include "platform/vehicle/Vehicle.h"
#include "race/LapTimeManager.h"
#include "startup/RunWide.h"
#include "startup/SaveKeys.h"
#include "tests/gameplay/event_scene.h"

namespace {

using mt::test::EventScene;
namespace keys = mt::keys;

// The fixture's combat levels: 36 target, 39 combat laps (3 laps), 40 survival (90 s), 41 sprint.
void StartCombat(EventScene& event, int level, int opponents = 2) {
  // The stored controller choice keeps the controller prompt away, so the event runs on by itself.
  event.store().SetInt(keys::kAutoController, 1);
  // The hook stays in the event's options after this function returns, so it copies the count
  // instead of referring to the parameter. It has to be set before Start, which is when the
  // enemies are spawned.
  event.game.options.level = [=](mt::LevelData& l) { l.TotalEnemies = opponents; };
  event.Start(keys::kModeCombat, level);
}

// The index is the present slot in Totalenemy, not a fixed truck: after a kill the list shrinks,
// and the same number can mean another enemy or none. A slot past the end gives null, which most
// callers don't check, so ask for slots known to be filled.
mt::EnemyManager* Enemy(EventScene& event, std::size_t i) {
  return i < event.gm().Totalenemy.size() ? event.gm().Totalenemy[i]->GetComponent<mt::EnemyManager>() : nullptr;
}

glm::vec4 Tint(const engine::Ref<engine::Button>& button) {
  return button->gameObject().GetComponent<engine::Image>()->color;
}
// A range of reds passes, so the exact shade may change; alpha is not looked at.
bool Red(const engine::Ref<engine::Button>& button) {
  const glm::vec4 c = Tint(button);
  return c.r > 0.7f && c.g < 0.4f && c.b < 0.4f;
}
// An exact match on all four channels, so a half-transparent white fails too.
bool White(const engine::Ref<engine::Button>& button) { return Tint(button) == glm::vec4(1.0f); }

TEST(CombatEvent, EnemiesTakeTheirSlotsInOrderAndThePlayerDrivesTheCombatTruck) {
  EventScene event;
  StartCombat(event, 41, 3);
  mt::GManger& gm = event.gm();
  ASSERT_EQ(gm.Totalenemy.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    mt::EnemyManager* enemy = Enemy(event, i);
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(enemy->gm.get(), &gm);
    // Slot i must stand on spawn point i. The survival respawn and the choice of the target enemy
    // both depend on this order.
    EXPECT_NEAR(glm::distance(gm.Totalenemy[i]->transform().position(),
                              event.game.level()->EnemySpawnpoint[i]->transform().position()),
                0.0f, 1e-2f);
    EXPECT_EQ(enemy->Rc_Controller.get(), gm.Totalenemy[i]->GetComponent<engine::CarController>());
  }
  EXPECT_EQ(gm.enemymanager.get(), Enemy(event, 2)) << "the one spawned last";
  ASSERT_TRUE(gm.playermanager);
  EXPECT_EQ(gm.currentvehicle->name(), "playercar");
  // The combat truck's manager is one object reached through two fields, so whatever is written
  // through racemanager shows in playermanager as well.
  EXPECT_EQ(gm.racemanager.get(), gm.playermanager.get());
  EXPECT_EQ(gm.playermanager->gm.get(), &gm);
}

// The weapon flags are set while the truck is spawned, so the keys are written before StartCombat
// and the flags can be read without running to the green light.
TEST(CombatEvent, OnlyASavedOneFitsAWeapon) {
  EventScene event;
  event.store().SetInt(keys::kAutoGun, 1);
  event.store().SetInt(keys::kManualGun, 0);
  event.store().SetInt(keys::kBarrelGun, 1);
  event.store().SetInt(keys::kLauncher, 2);  // only 1 fits
  event.store().SetInt(keys::kGuidedLauncher, 1);
  event.store().SetInt(keys::kShield, 1);
  StartCombat(event, 41);
  const mt::PlayerManager& truck = *event.gm().playermanager;
  EXPECT_TRUE(truck.AutomaticGun);
  EXPECT_FALSE(truck.ManualGun);
  EXPECT_TRUE(truck.barrelgun);
  EXPECT_FALSE(truck.launcherbool);
  EXPECT_TRUE(truck.guidedMissile);
  EXPECT_TRUE(truck.carShield);
}

TEST(CombatEvent, TheGreenLightShowsTheFittedWeaponsWithTheirCountsAndTheEnemiesArmed) {
  EventScene event;
  event.store().SetInt(keys::kAutoGun, 1);
  event.store().SetInt(keys::kAutoGunBullets, 0);  // fitted but empty: its button is red
  event.store().SetInt(keys::kLauncher, 1);
  event.store().SetInt(keys::kMissiles, 7);
  StartCombat(event, 41);
  mt::GManger& gm = event.gm();
  // The gun is fitted already, yet its button is hidden: the buttons come with the green light,
  // not with the spawn.
  EXPECT_FALSE(EventScene::Shown(gm.autogun));
  event.game.RunToGreen();
  EXPECT_TRUE(EventScene::Shown(gm.autogun));
  EXPECT_TRUE(Red(gm.autogun));
  EXPECT_EQ(gm.autoGunBullets->text, "0");
  EXPECT_TRUE(EventScene::Shown(gm.missile));
  EXPECT_EQ(gm._missile->text, "7");
  // Neither weapon is in the save, so the green light leaves their buttons hidden.
  EXPECT_FALSE(EventScene::Shown(gm.manualgun));
  EXPECT_FALSE(EventScene::Shown(gm.Sheild));
  EXPECT_TRUE(EventScene::Shown(event.game.level()->levelBullets));
  EXPECT_TRUE(EventScene::Shown(event.game.level()->levelaunchers));
  for (std::size_t i = 0; i < gm.Totalenemy.size(); ++i) {
    EXPECT_TRUE(EventScene::Shown(Enemy(event, i)->Weapons)) << i;
    EXPECT_TRUE(EventScene::Shown(Enemy(event, i)->enemy_Healthpnl)) << i;
  }
}

TEST(CombatEvent, TheAutomaticGunButtonSwitchesFireAndGoesRedWhenOff) {
  EventScene event;
  event.store().SetInt(keys::kAutoGun, 1);
  event.store().SetInt(keys::kAutoGunBullets, 30);
  StartCombat(event, 41);
  event.game.RunToGreen();
  mt::GManger& gm = event.gm();
  // The same method switches both ways: the first call starts the fire and whitens the button, the
  // second stops it and turns the button red. With 30 bullets in stock, red here means off, not
  // empty.
  gm.AutoFireOn();
  EXPECT_TRUE(gm.playermanager->autoFireOn);
  EXPECT_TRUE(White(gm.autogun));
  gm.AutoFireOn();
  EXPECT_FALSE(gm.playermanager->autoFireOn);
  EXPECT_TRUE(Red(gm.autogun));
}

TEST(CombatEvent, ADestroyedEnemyLeavesTheListAndCountsAsAKill) {
  EventScene event;
  StartCombat(event, 41);
  event.game.RunToGreen();
  mt::GManger& gm = event.gm();
  // Kept to compare with the list after the kill and to hand to RemoveEnemy, when the list no
  // longer leads to this truck.
  engine::GameObject* first = gm.Totalenemy[0].get();
  // A single hit of 100 destroys an enemy, and it leaves the list within this call, before another
  // frame runs.
  Enemy(event, 0)->Damage(100.0f);
  ASSERT_EQ(gm.Totalenemy.size(), 1u);
  EXPECT_NE(gm.Totalenemy[0].get(), first);
  gm.RemoveEnemy(*first);  // a hit on the wreck removes nothing more
  EXPECT_EQ(gm.Totalenemy.size(), 1u);
  event.game.fx.RunFor(10.0);  // the wreck burns out
  // One kill, although RemoveEnemy was called once more for the same truck.
  EXPECT_EQ(mt::RunWide().enemyDown, 1);
  EXPECT_EQ(gm.enemykilled->text, "Kills 1");
}

TEST(CombatEvent, AWreckKeepsItsPlaceInTheFieldThePlayerIsCountedIn) {
  // A destroyed enemy still ranks (behind the living level with it), so the field the HUD
  // counts keeps it too: never "4/3" after a kill.
  EventScene event;
  StartCombat(event, 53);
  event.game.RunToGreen();
  mt::GManger& gm = event.gm();
  Enemy(event, 0)->Damage(100.0f);
  // The HUD text is rewritten as frames run, so the kill shows in it only after this.
  event.game.fx.RunFrames(2);
  const std::string shown = gm.playerUi_Value->text;
  // The text reads place, slash, field. In "2/3" the slash is at index 1, so the part from index 2
  // is the field, 3, and the part before the slash is the place, 2.
  const auto slash = shown.find('/');
  ASSERT_NE(slash, std::string::npos) << shown;
  const std::size_t field = gm.CarPositioningScript.size();
  // One enemy is left, so the living trucks make 1 + 1 = 2; a field above 2 must hold the wreck
  // too.
  ASSERT_GT(field, gm.Totalenemy.size() + 1) << "the wreck is still in the field";
  EXPECT_EQ(shown.substr(slash + 1), std::to_string(field)) << shown;
  EXPECT_LE(std::stoul(shown.substr(0, slash)), field) << shown;
}

TEST(CombatEvent, ASurvivalStageBringsADestroyedEnemyBackASecondLater) {
  EventScene event;
  StartCombat(event, 40);
  event.game.RunToGreen();
  mt::GManger& gm = event.gm();
  Enemy(event, 1)->Damage(100.0f);
  ASSERT_EQ(gm.Totalenemy.size(), 1u);
  // 0.9 s stops just short of the respawn and 0.9 + 0.2 = 1.1 s is just past it, so the two waits
  // hold the delay to about a second.
  event.game.fx.RunFor(0.9);
  EXPECT_EQ(gm.Totalenemy.size(), 1u);
  event.game.fx.RunFor(0.2);
  ASSERT_EQ(gm.Totalenemy.size(), 2u);
  // Enemy 1 was destroyed and one enemy stayed in the list, so the newcomer is appended at index
  // 1. That is why one number serves for both its spawn point and its list entry.
  const auto& spawn = event.game.level()->EnemySpawnpoint[1]->transform();
  EXPECT_LT(glm::distance(gm.Totalenemy[1]->transform().position(), spawn.position()), 1.0f) << "on its own slot";
  EXPECT_TRUE(gm.Totalenemy[1]->GetComponent<engine::CarController>()->canControl) << "and driving at once";
  const mt::EnemyManager* back = Enemy(event, 1);
  EXPECT_TRUE(back->enemyUIname && back->enemyUIname->gameObject().activeSelf()) << "with its name over it";
  EXPECT_TRUE(back->EnemyHealth && back->EnemyHealth->gameObject().activeSelf()) << "and its health bar";
}

TEST(CombatEvent, OutsideSurvivalADestroyedEnemyStaysDown) {
  EventScene event;
  StartCombat(event, 41);
  event.game.RunToGreen();
  Enemy(event, 1)->Damage(100.0f);
  // Twice the survival delay, so a respawn would have shown by now.
  event.game.fx.RunFor(2.0);
  EXPECT_EQ(event.gm().Totalenemy.size(), 1u);
}

TEST(CombatEvent, ASurvivalStageOutlastedStopsEveryTruckAndIsWonInFirstPlace) {
  EventScene event;
  // Starting from nothing, the saved cash at the end is the payout alone.
  event.store().SetInt(keys::kCash, 0);
  StartCombat(event, 40);
  event.game.RunToGreen();
  mt::GManger& gm = event.gm();
  // Shortened after the green light, by which time the level's own 90 seconds are set; an earlier
  // value would be replaced.
  event.game.clocks->checkstarttime = 0.2f;
  event.game.fx.RunFor(0.3);
  EXPECT_FALSE(gm.currentvehicle->GetComponent<engine::CarController>()->canControl);
  for (std::size_t i = 0; i < gm.Totalenemy.size(); ++i)
    EXPECT_FALSE(gm.Totalenemy[i]->GetComponent<engine::CarController>()->canControl) << i;
  event.game.fx.RunFor(2.1);
  EXPECT_TRUE(EventScene::Shown(gm.raceFinishscreen));
  EXPECT_FALSE(EventScene::Shown(gm._missionlose));
  EXPECT_EQ(event.store().GetInt(keys::kCash), 1100) << "prize 1000 and 100 for a win";
}

TEST(CombatEvent, ATargetLevelIsWonSixSecondsAfterItsTargetIsDown) {
  EventScene event;
  StartCombat(event, 36);
  event.game.RunToGreen();
  mt::GManger& gm = event.gm();
  ASSERT_TRUE(gm.TempCurrentEnemies1);
  EXPECT_EQ(gm.TempCurrentEnemies1.get(), gm.Totalenemy[0].get()) << "the first enemy is the target";
  EXPECT_EQ(gm.playermanager->closetEnemy.get(), gm.TempCurrentEnemies1.get()) << "the guns are on it";
  Enemy(event, 1)->Damage(100.0f);  // another enemy down decides nothing
  // Longer than the six seconds a win takes, so a finish wrongly started by this kill would be
  // caught.
  event.game.fx.RunFor(7.0);
  EXPECT_FALSE(gm.playermanager->RaceFinish);
  // Slot 0 is still the target, because the enemy removed before it stood behind it in the list.
  Enemy(event, 0)->Damage(100.0f);
  // 5.9 s is just before the win and 5.9 + 0.2 = 6.1 s just after it.
  event.game.fx.RunFor(5.9);
  EXPECT_FALSE(gm.playermanager->RaceFinish);
  event.game.fx.RunFor(0.2);
  EXPECT_TRUE(gm.playermanager->RaceFinish);
  EXPECT_EQ(gm.playermanager->playerpos, 1);
  event.game.fx.RunFor(2.1);
  EXPECT_TRUE(EventScene::Shown(gm.raceFinishscreen));
  EXPECT_EQ(event.store().GetInt(keys::kCombatLevels), 2);
}

TEST(CombatEvent, ACombatLapWithNoEnemyLeftWinsTheRaceOnTheLine) {
  EventScene event;
  StartCombat(event, 39);
  event.game.RunToGreen();
  mt::GManger& gm = event.gm();
  // Back to front: with slot 0 destroyed first, the list would hold one truck and Enemy(event, 1)
  // would be null.
  Enemy(event, 1)->Damage(100.0f);
  Enemy(event, 0)->Damage(100.0f);
  ASSERT_TRUE(gm.Totalenemy.empty());
  // The place is set by hand, and no frame runs before the gates are passed, so the ranking can't
  // replace it.
  gm.playermanager->carPos->position = 1;
  // Nobody drives the lap: the trigger handler is given the gates directly, Lapcheck last, and the
  // race is finished as soon as that call returns.
  for (const char* gate : {"lapbooltwo", "lapbool", "Lapcheck"})
    gm.playermanager->OnTriggerEnter(event.game.GateCollider(gate));
  EXPECT_TRUE(gm.playermanager->RaceFinish) << "the first lap of three ends it";
  event.game.fx.RunFor(2.1);
  EXPECT_TRUE(EventScene::Shown(gm.raceFinishscreen));
  EXPECT_EQ(gm.playerPositionTxt->text, "1ST");
  EXPECT_EQ(gm.missionEndDetails->text, "Enemy Down        " + std::to_string(mt::RunWide().enemyDown));
}

TEST(CombatEvent, AFinishedPlayerFreezesTheEnemies) {
  EventScene event;
  StartCombat(event, 41);
  event.game.RunToGreen();
  mt::GManger& gm = event.gm();
  // Called directly, without a finish. Where the end of a survival stage takes away canControl,
  // this disables the whole controller and holds the body's position.
  gm.FreezeEnemyPosEnemyMode();
  for (std::size_t i = 0; i < gm.Totalenemy.size(); ++i) {
    EXPECT_FALSE(gm.Totalenemy[i]->GetComponent<engine::CarController>()->enabled()) << i;
    EXPECT_EQ(gm.Totalenemy[i]->GetComponent<engine::Rigidbody>()->constraints(), engine::kFreezePosition) << i;
  }
}

}  // namespace
