// The ammunition the player's truck carries: read from the save, refilled and saved at once.
#include <gtest/gtest.h>

#include "combat/AmmoStock.h"
#include "platform/store/SaveStore.h"
#include "startup/SaveKeys.h"
#include "tests/support/EngineFixture.h"

namespace mt {
namespace {

TEST(AmmoStock, SavedCountsLoadAndAPickupAddsToThemAndSavesAtOnce) {
  struct Case {
    int saved;
    int loaded;
    bool empty;
    int afterPickup;
  };
  const Case cases[] = {
      {35, 35, false, 55},
      {0, 0, true, 20},
      {-40, 0, true, 20},  // a hand-edited save: an empty gun, not a debt of bullets
  };
  for (const Case& c : cases) {
    test::EngineFixture fx;
    fx.store().SetInt(keys::kGuidedMissiles, c.saved);
    AmmoStock ammo;
    ammo.LoadSaved(fx.store());
    EXPECT_EQ(ammo[Ammo::GuidedMissiles].count, c.loaded) << c.saved;
    EXPECT_EQ(ammo[Ammo::GuidedMissiles].empty, c.empty) << c.saved;
    ammo.Refill(Ammo::GuidedMissiles, 20, fx.store());
    EXPECT_EQ(fx.store().GetInt(keys::kGuidedMissiles), c.afterPickup) << c.saved;
    EXPECT_FALSE(ammo[Ammo::GuidedMissiles].empty) << c.saved;
    EXPECT_EQ(fx.store().GetInt(keys::kMissiles), 0) << "the other stocks are left alone";
  }
}

}  // namespace
}  // namespace mt
