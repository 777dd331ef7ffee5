// The nitro burn of the player's race truck and the nitro pickups.
#include <gtest/gtest.h>

#include "gameplay/GManger.h"
#include "gameplay/LevelData.h"
#include "platform/audio/Audio.h"
#include "platform/physics/Physics.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/Widgets.h"
#include "platform/vehicle/Vehicle.h"
#include "race/PlayerRace_Manager.h"
#include "startup/SaveKeys.h"
#include "tests/support/GameplayFixture.h"

namespace {

using mt::test::GameplayFixture;

// The default test configuration with the device's memory replaced, so that a test can choose
// which side of a memory limit it runs on.
engine::EngineConfig WithMemory(int mb) {
  auto config = mt::test::EngineFixture::DefaultConfig();
  config.memoryMbOverride = mb;
  return config;
}

// Builds a race without opponents, so nothing but the player's truck acts on the track. The level
// option set here replaces any that the fixture had.
void BuildRace(GameplayFixture& f, int level = 5) {
  f.options.level = [](mt::LevelData& l) { l.TotalEnemies = 0; };
  f.fx.store().SetString(mt::keys::kRace, mt::keys::kModeRace);
  f.fx.store().SetInt(mt::keys::kCurrentLevel, level);
  f.Build();
}

/// What the nitro button does in a race: the burn runs on the truck's own component.
void PressNitro(GameplayFixture& f) { f.player()->StartSequence(f.player()->CheckNitro()); }

// Every test starts from a freshly built race on the default level. Tests that need another level
// or memory size build their own GameplayFixture instead.
struct PlayerRaceNitro : ::testing::Test {
  GameplayFixture g;
  void SetUp() override { BuildRace(g); }
  mt::PlayerRace_Manager& truck() { return *g.player(); }
  // The bar is measured in charges, so it reads 3 when full and falls by 1 over a burn.
  float slider() const { return g.gm->carNos->value(); }
};

TEST_F(PlayerRaceNitro, TheTruckStartsWithThreeCharges) {
  EXPECT_EQ(truck().nos, 3);
  EXPECT_FLOAT_EQ(slider(), 3.0f);
  EXPECT_TRUE(g.gm->Nos->interactable);
}

TEST_F(PlayerRaceNitro, OneChargeBurnsForAboutThreeSecondsWithMorePower) {
  // Charge, power and sound are checked before any frame runs, so the burn has to apply them the
  // moment it is started.
  PressNitro(g);
  EXPECT_EQ(truck().nos, 2);
  EXPECT_FLOAT_EQ(truck().Rc_Controller->engineTorque(), 3000.0f);
  EXPECT_FLOAT_EQ(truck().Rc_Controller->maxSpeed(), 200.0f);
  EXPECT_TRUE(g.gm->Noson);
  EXPECT_EQ(g.gm->playermissileSound->clip, truck().nossound);
  EXPECT_TRUE(g.gm->playermissileSound->isPlaying());
  // The button, the effects and the falling bar are checked only after a few frames of the burn.
  g.fx.RunFor(0.1);
  EXPECT_FALSE(g.gm->Nos->interactable);
  EXPECT_TRUE(g.gm->nosEffect->activeSelf());
  EXPECT_TRUE(g.gm->SpeedEffect->activeSelf());
  EXPECT_TRUE(truck().nitro->activeSelf());
  EXPECT_LT(slider(), 3.0f);
  g.fx.RunFor(2.8);  // 100 steps of 0.03 s take two frames each at 60 frames a second
  EXPECT_TRUE(g.gm->Noson);
  EXPECT_GT(slider(), 2.0f);
  // 200 frames make a burn of about 3.33 seconds. The check before this one falls at 2.9 seconds,
  // still burning, and the next at 3.6, when it is over.
  g.fx.RunFor(0.7);
  EXPECT_FALSE(g.gm->Noson);
  // One charge spread over 100 steps is 0.01 a step, so the tolerance allows the bar to be a
  // single step off.
  EXPECT_NEAR(slider(), 2.0f, 0.011f);
  // Torque and top speed go back from 3000 and 200 to 2000 and 140, so a burn leaves no lasting
  // gain.
  EXPECT_FLOAT_EQ(truck().Rc_Controller->engineTorque(), 2000.0f);
  EXPECT_FLOAT_EQ(truck().Rc_Controller->maxSpeed(), 140.0f);
  EXPECT_FALSE(g.gm->playermissileSound->isPlaying());
  EXPECT_FALSE(g.gm->nosEffect->activeSelf());
  EXPECT_FALSE(g.gm->SpeedEffect->activeSelf());
  EXPECT_FALSE(truck().nitro->activeSelf());
  EXPECT_TRUE(g.gm->Nos->interactable);
}

TEST_F(PlayerRaceNitro, AfterTheThirdBurnTheButtonStaysOffAndItsSignsHide) {
  // The hand is switched on by hand, so that finding it hidden at the end is the work of the
  // burns.
  g.gm->nosHand->SetActive(true);
  for (int burn = 0; burn < 3; ++burn) {
    PressNitro(g);
    // 3.6 seconds outlast a burn. A shorter wait would put the next press inside the running burn,
    // where it uses no charge, and fewer than three would be spent.
    g.fx.RunFor(3.6);
  }
  EXPECT_EQ(truck().nos, 0);
  EXPECT_FALSE(g.gm->Nos->interactable);
  EXPECT_FALSE(g.gm->Nostexttag->activeSelf());
  EXPECT_FALSE(g.gm->nosHand->activeSelf());
  EXPECT_LT(slider(), 0.011f);
}

TEST_F(PlayerRaceNitro, APickupDuringABurnEndsItWithThreeChargesLeft) {
  PressNitro(g);
  g.fx.RunFor(1.0);
  truck().OnTriggerEnter(g.GateCollider("Nitro"));
  // Two charges were left when the pickup came, and the count is now 3 and not 5: a pickup fills
  // up to three and does not add three.
  EXPECT_EQ(truck().nos, 3);
  EXPECT_FLOAT_EQ(slider(), 3.0f);
  EXPECT_FALSE(g.Gate("Nitro")->activeSelf());
  g.fx.RunFor(0.1);
  EXPECT_FALSE(g.gm->Noson) << "the burn ends at its next step";
  EXPECT_EQ(truck().nos, 3);
  EXPECT_TRUE(g.gm->Nos->interactable);
  EXPECT_FLOAT_EQ(truck().Rc_Controller->engineTorque(), 2000.0f);
  g.fx.RunFor(19.8);  // 19.9 s after the pickup
  EXPECT_FALSE(g.Gate("Nitro")->activeSelf());
  g.fx.RunFor(0.2);
  EXPECT_TRUE(g.Gate("Nitro")->activeSelf()) << "the pickup comes back 20 seconds later";
}

TEST_F(PlayerRaceNitro, ASecondPressWhileBurningAddsNothing) {
  PressNitro(g);
  // The second press comes before any frame has passed. It must neither take another charge nor
  // raise the torque a second time.
  PressNitro(g);
  EXPECT_EQ(truck().nos, 2);
  EXPECT_FLOAT_EQ(truck().Rc_Controller->engineTorque(), 3000.0f);
  g.fx.RunFor(3.6);
  EXPECT_FLOAT_EQ(truck().Rc_Controller->engineTorque(), 2000.0f);
  EXPECT_NEAR(slider(), 2.0f, 0.011f);
}

TEST(PlayerRaceNitroEffects, OnlyDevicesAboveOneGigabyteShowTheFlameAndSpeedLines) {
  // The two sizes sit on either side of the limit: 1024 MB still counts as low and 1025 does not.
  // The nosEffect object is shown on both.
  for (int memory : {1024, 1025}) {
    GameplayFixture f(WithMemory(memory));
    BuildRace(f);
    PressNitro(f);
    f.fx.RunFor(0.1);
    EXPECT_EQ(f.gm->SpeedEffect->activeSelf(), memory > 1024) << memory << " MB";
    EXPECT_EQ(f.player()->nitro->activeSelf(), memory > 1024) << memory << " MB";
    EXPECT_TRUE(f.gm->nosEffect->activeSelf()) << memory << " MB";
  }
}

TEST(PlayerRaceNitroPickup, TheHintHandComesWithAPickupOnlyOnTheFirstRaceLevels) {
  struct Case {
    std::string_view mode;
    int level;
    bool handBefore, handAfter;
  };
  // On race levels 0 and 3 the pickup brings the hand up, on level 4 it does not. The fourth row
  // shows that level 4 leaves a visible hand alone, while the Xtreme row has it hidden.
  const Case cases[] = {{mt::keys::kModeRace, 0, false, true},   {mt::keys::kModeRace, 3, false, true},
                        {mt::keys::kModeRace, 4, false, false},  {mt::keys::kModeRace, 4, true, true},
                        {mt::keys::kModeXtreme, 0, true, false}};
  for (const Case& c : cases) {
    GameplayFixture f;
    f.fx.store().SetString(mt::keys::kXtremeMode, mt::keys::kXtremeRace);
    f.options.level = [](mt::LevelData& l) { l.TotalEnemies = 0; };
    f.fx.store().SetString(mt::keys::kRace, c.mode);
    f.fx.store().SetInt(mt::keys::kCurrentLevel, c.level);
    f.fx.store().SetInt(mt::keys::kController, 3);  // the hand points at the on-screen button
    f.Build();
    // Hand, tag and charges are set after Build(), so what is read below comes from the pickup
    // alone. Starting at 0 charges also shows the refill from empty.
    f.gm->nosHand->SetActive(c.handBefore);
    f.gm->Nostexttag->SetActive(false);
    f.player()->nos = 0;
    f.player()->OnTriggerEnter(f.GateCollider("Nitro"));
    EXPECT_EQ(f.gm->nosHand->activeSelf(), c.handAfter) << c.mode << " level " << c.level;
    EXPECT_TRUE(f.gm->Nostexttag->activeSelf());
    EXPECT_EQ(f.player()->nos, 3);
  }
}

}  // namespace
