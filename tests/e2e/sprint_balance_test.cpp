// How hard the sprints are, from the shipped data. The computer driver stands in for a decent
// player who takes no nitro: with the truck a new player starts with it wins the first sprint
// (the group opens straight after the stunt courses) but not the last one, and with the best
// truck it wins the last one too, so the group can be finished at all.
#include <gtest/gtest.h>

#include <string>

#include "content/scenes/SceneTable.h"
#include "gameplay/GManger.h"
#include "platform/core/Engine.h"
#include "platform/store/SaveStore.h"
#include "race/PlayerRace_Manager.h"
#include "startup/RunWide.h"
#include "startup/SaveKeys.h"
#include "startup/SceneIndex.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/FreshRun.h"

namespace {

constexpr int kStartingTruck = 0;  // the race truck a fresh save owns
constexpr int kBestTruck = 3;
constexpr int kFirstSprint = 1, kLastSprint = 18;

struct SprintCase {
  std::string name;
  int level, truck;
  bool won;
};

void PrintTo(const SprintCase& c, std::ostream* out) { *out << c.name; }

/// The place the autopilot drives the player's truck to, or 0 when no result came up.
int PlaceOfTheAutopilot(int level, int truck) {
  mt::test::FreshRun run;
  mt::test::EngineFixture fx;
  mt::content::RegisterScenes(fx.engine());
  fx.store().SetString(mt::keys::kRace, mt::keys::kModeRace);
  fx.store().SetInt(mt::keys::kCurrentLevel, level);
  fx.store().SetInt(mt::keys::kSelectedRaceCar, truck);
  fx.store().SetInt(mt::keys::kAutoController, 1);  // no controller prompt
  mt::RunWide().autopilot = true;
  fx.engine().LoadScene(mt::kSceneGameplay);
  fx.engine().ApplyPendingLoad();
  auto* gm = fx.scene().FindObjectOfType<mt::GManger>();
  if (!gm) return 0;
  for (int frame = 0; frame < 60 * 300; ++frame) {
    fx.RunFrames(1);
    if (gm->raceFinishscreen && gm->raceFinishscreen->activeInHierarchy())
      return gm->racemanager ? gm->racemanager->playerpos : 0;
  }
  return 0;
}

class SprintBalance : public ::testing::TestWithParam<SprintCase> {};

TEST_P(SprintBalance, TheComputerDriverPlaces) {
  const SprintCase& c = GetParam();
  const int place = PlaceOfTheAutopilot(c.level, c.truck);
  ASSERT_GE(place, 1) << "sprint " << c.level << " ended with no place";
  if (c.won) EXPECT_EQ(place, 1) << "sprint " << c.level << " with truck " << c.truck << " is not won";
  else EXPECT_GT(place, 1) << "sprint " << c.level << " with truck " << c.truck << " is won: the group got too easy";
}

INSTANTIATE_TEST_SUITE_P(
    ShippedSprints, SprintBalance,
    ::testing::Values(SprintCase{"FirstWithTheStartingTruckIsWon", kFirstSprint, kStartingTruck, true},
                      SprintCase{"LastWithTheStartingTruckIsLost", kLastSprint, kStartingTruck, false},
                      SprintCase{"LastWithTheBestTruckIsWon", kLastSprint, kBestTruck, true}),
    [](const auto& info) { return info.param.name; });

}  // namespace
