// The shield bubble: up from a pickup, counted 9..1 on the HUD's slider, then down with the
// body's own paint back; a second pickup while it is up does not lengthen it.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/combat/ArmedScene.h"
#include "tests/support/EngineFixture.h"

namespace mt {
namespace {

struct SheildTest : ::testing::Test {
  test::EngineFixture fx;
  test::ArmedEventsLog* gm = nullptr;
  PlayerManager* pm = nullptr;

  void SetUp() override {
    fx.Load([&](engine::Scene& s) {
      gm = &test::AddManager(s);
      pm = &test::AddPlayer(s, *gm);
    });
    fx.RunFrames(1);
    pm->carBody->setMaterial(engine::Material::Make("shielded"));
  }
  void PickUp(const std::string& name) { pm->OnTriggerEnter(test::Trigger(fx.scene(), "Shield", name)); }
  /// The distinct slider readings, in order.
  std::vector<int> Readings() const {
    std::vector<int> shown = gm->sliderReadings;
    shown.erase(std::unique(shown.begin(), shown.end()), shown.end());
    return shown;
  }
};

TEST_F(SheildTest, ThePickupRaisesTheBubbleForNineCountedSeconds) {
  PickUp("Bubble");
  EXPECT_TRUE(pm->carSheild->activeSelf());
  EXPECT_TRUE(pm->shield);
  EXPECT_TRUE(gm->Saw("ShieldSlider on"));
  EXPECT_FLOAT_EQ(gm->sliderMax, 10.0f);
  pm->Damage(50);
  EXPECT_FLOAT_EQ(pm->health.points, 100) << "no damage under the shield";

  fx.RunFor(8.9);
  EXPECT_TRUE(pm->shield);
  fx.RunFor(0.2);
  EXPECT_FALSE(pm->carSheild->activeSelf());
  EXPECT_FALSE(pm->shield);
  EXPECT_TRUE(gm->Saw("ShieldSlider off"));
  EXPECT_EQ(pm->carBody->materials.front(), pm->maintex) << "the body's own paint is back";
  EXPECT_EQ(Readings(), (std::vector<int>{9, 8, 7, 6, 5, 4, 3, 2, 1}));
  pm->Damage(50);
  EXPECT_FLOAT_EQ(pm->health.points, 50);
}

TEST_F(SheildTest, APickupWhileTheBubbleIsUpKeepsItsCountAndOneAfterStartsANewOne) {
  PickUp("First");
  fx.RunFor(5.0);
  PickUp("Second");
  fx.RunFor(4.1);
  EXPECT_FALSE(pm->shield) << "still down at 9 seconds from the first pickup";
  PickUp("Third");
  EXPECT_TRUE(pm->shield);
  fx.RunFor(8.9);
  EXPECT_TRUE(pm->shield) << "a fresh count after the bubble dropped";
}

}  // namespace
}  // namespace mt
