// Destructible props: hits wear them down, a destroyed one shows its wreck and goes.
#include <gtest/gtest.h>

#include "combat/Damageable.h"
#include "gameplay/GManger.h"
#include "gameplay/LevelData.h"
#include "platform/store/SaveStore.h"
#include "startup/SaveKeys.h"
#include "tests/support/GameplayFixture.h"

namespace {

using mt::test::GameplayFixture;

TEST(Damageable, HitsBurnThenBreakAPropAndTheWreckGoesThreeSecondsLater) {
  struct Case {
    std::vector<float> hits;
    float value;
    bool burning, wrecked;
  };
  const Case cases[] = {
      {{5}, 95, false, false},                  // above 90: nothing shows
      {{10}, 90, true, false},                  // 90 burns
      {{20}, 80, true, false},                  // a barrel-gun shot
      {{20, 20, 20, 20}, 20, true, false},
      {{20, 20, 20, 20, 20}, 0, false, true},   // the fifth shot breaks it
      {{110}, -10, false, true},                // a missile on a mine, from full
      {{110, 15}, -25, false, true},            // a hit on the wreck repeats the break only
  };
  for (const Case& c : cases) {
    GameplayFixture g;
    g.options.level = [](mt::LevelData& l) { l.TotalEnemies = 0; };
    g.fx.store().SetString(mt::keys::kRace, mt::keys::kModeRace);
    g.fx.store().SetInt(mt::keys::kCurrentLevel, 5);
    g.Build();
    engine::Ref<engine::GameObject> mine = g.Gate("Mines");
    auto& prop = *mine->GetComponent<mt::Damageable>();
    EXPECT_EQ(prop.gm.get(), g.gm) << "found in the scene when it starts";
    std::string label;
    for (float hit : c.hits) {
      prop.Damage(hit);
      label += std::to_string(static_cast<int>(hit)) + " ";
    }
    EXPECT_FLOAT_EQ(prop.value, c.value) << label;
    EXPECT_EQ(prop.flame->activeSelf(), c.burning) << label;
    EXPECT_EQ(prop.destroyed[0]->activeSelf(), c.wrecked) << label;
    EXPECT_EQ(prop.mainmodel[0]->activeSelf(), !c.wrecked) << label;
    EXPECT_EQ(prop.bar[0]->activeSelf(), !c.wrecked) << label;
    g.fx.RunFor(2.9);
    EXPECT_TRUE(mine) << label;
    g.fx.RunFor(0.2);
    EXPECT_EQ(!mine, c.wrecked) << label;
  }
}

}  // namespace
