// The stunt truck's impacts in the real stunt scene: course fences, ordinary fences and the
// catch fence below, hit at the speeds of the impact table.
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Renderers.h"
#include "platform/ui/Widgets.h"
#include "platform/vehicle/Vehicle.h"
#include "stunt/StuntLevelData.h"
#include "stunt/StuntPlayer.h"
#include "stunt/Stunt_gManager.h"
#include "tests/support/FreshRun.h"
#include "tests/support/StuntFixture.h"

namespace mt::test {
namespace {

constexpr float kBesideFenceZ = 12.0f;  // along the start deck, short of its stunt objects

/// Drives the truck square into the start deck's left fence at `kmh`.
void HitStartFence(StuntFixture& s, const engine::GameObject& leftFence, float kmh) {
  const glm::vec3 fence = leftFence.transform().position();
  const float floor = fence.y - 0.6f;
  s.Place({fence.x + 4.5f, floor, kBesideFenceZ});
  s.Drive({fence.x + 1.0f, floor, kBesideFenceZ}, kmh / 3.6f);
}

struct Impact {
  float kmh;
  std::optional<int> damage;
};

class ImpactTable : public ::testing::TestWithParam<Impact> {};

// Every bound is strict: 20, 30 and 40..45 cost nothing.
TEST_P(ImpactTable, DamageBySpeed) { EXPECT_EQ(ImpactDamage(GetParam().kmh), GetParam().damage) << GetParam().kmh; }

INSTANTIATE_TEST_SUITE_P(Bounds, ImpactTable,
                         ::testing::Values(Impact{0, {}}, Impact{20, {}}, Impact{20.01f, 90}, Impact{25, 90},
                                           Impact{29.99f, 90}, Impact{30, {}}, Impact{30.01f, 130}, Impact{35, 130},
                                           Impact{39.99f, 130}, Impact{40, {}}, Impact{42, {}}, Impact{45, {}},
                                           Impact{45.01f, 180}, Impact{50, 180}, Impact{150, 180}));

class StuntFenceImpact : public ::testing::TestWithParam<Impact> {};

TEST_P(StuntFenceImpact, CostsTheDamageOfItsSpeedAndShowsIt) {
  FreshRun run;
  StuntFixture s;
  s.Build();
  s.RunToControls();
  HitStartFence(s, s.Tagged(stunt_tags::kCourseFence, 0), GetParam().kmh);
  const int damage = GetParam().damage.value_or(0);
  EXPECT_EQ(s.gm->damage, damage) << "at " << GetParam().kmh << " km/h";
  EXPECT_EQ(s.gm->Damage->activeSelf(), damage > 0) << "the pop-up shows an impact that cost";
  if (damage > 0) {
    EXPECT_EQ(s.gm->damagevalue->text, std::to_string(damage));
  }
  EXPECT_EQ(s.gm->hit, 2) << "a fence is no stunt object";
}

INSTANTIATE_TEST_SUITE_P(Speeds, StuntFenceImpact,
                         ::testing::Values(Impact{25, 90}, Impact{35, 130}, Impact{42, {}}, Impact{50, 180},
                                           Impact{15, {}}));

TEST(StuntImpact, AnOrdinaryFenceThrowsSparksAndCosts) {
  FreshRun run;
  StuntFixture s;
  s.Build();
  s.RunToControls();
  engine::GameObject& fence = s.Tagged(stunt_tags::kCourseFence, 0);
  fence.setTag(stunt_tags::kFence);
  HitStartFence(s, fence, 35.0f);
  EXPECT_EQ(s.gm->damage, 130);
  engine::Ref<engine::GameObject> sparks = s.fx.scene().Find("Sparks");
  ASSERT_TRUE(sparks) << "sparks at the contact";
  s.fx.RunFor(0.6);
  EXPECT_FALSE(sparks) << "sparks last half a second";
}

TEST(StuntImpact, QuickImpactsShowTheLatestAndHideTwoSecondsAfterTheFirst) {
  FreshRun run;
  StuntFixture s;
  s.Build();
  s.RunToControls();
  s.gm->Damage_Set(90);
  s.fx.RunFor(1.0);
  s.gm->Damage_Set(130);
  EXPECT_EQ(s.gm->damagevalue->text, "130");
  s.fx.RunFor(0.9);
  EXPECT_TRUE(s.gm->Damage->activeSelf());
  s.fx.RunFor(0.2);
  EXPECT_FALSE(s.gm->Damage->activeSelf()) << "hidden 2 s after the first impact";
  EXPECT_EQ(s.gm->damage, 220);
}

class CatchFenceDrop : public ::testing::TestWithParam<Impact> {};

// A fall onto the catch fence costs what its speed costs, and always puts the truck back.
TEST_P(CatchFenceDrop, ResetsTheTruckToTheStart) {
  FreshRun run;
  StuntFixture s;
  s.Build();
  s.RunToControls();
  const engine::GameObject& net = s.Tagged(stunt_tags::kCatchFence);
  const float top = net.transform().position().y + 0.5f;
  // Onto the net at a slant, as a truck falls off the deck: the speed reading counts the part
  // along the truck's floor. Its origin is under its wheels: it goes below the net's top until
  // the body meets it.
  s.Place({-32.0f, top + 0.6f, 60.0f});
  s.Drive({-24.0f, top - 1.2f, 60.0f}, GetParam().kmh / 3.6f);
  EXPECT_EQ(s.gm->damage, GetParam().damage.value_or(0));
  // Half a second after the truck met the net the reset puts it back (the drive ends there).
  auto* car = s.truck().GetComponent<engine::CarController>();
  const glm::vec3 start = s.level().playerspawnPoint->transform().position();
  auto atStart = [&] { return glm::length(s.truck().transform().position() - start) < 0.01f; };
  for (int frame = 0; frame < 60 && !atStart(); ++frame) s.fx.RunFrames(1);
  EXPECT_TRUE(atStart()) << "back on the start";
  EXPECT_FALSE(car->canControl) << "without its controls";
  s.fx.RunFor(0.45);
  EXPECT_FALSE(car->canControl);
  s.fx.RunFor(0.1);
  EXPECT_TRUE(car->canControl) << "the controls come back 0.5 s after the reset";
}

INSTANTIATE_TEST_SUITE_P(Speeds, CatchFenceDrop, ::testing::Values(Impact{10, {}}, Impact{25, 90}));

}  // namespace
}  // namespace mt::test
