// Every race level and both halves of every xtreme level, built from the shipped data and
// driven to the end by the computer driver in the headless game.
#include <gtest/gtest.h>

#include <string>

#include "content/levels/LevelFiles.h"
#include "content/scenes/SceneTable.h"
#include "gameplay/GManger.h"
#include "platform/core/Engine.h"
#include "platform/core/Paths.h"
#include "platform/store/SaveStore.h"
#include "race/PlayerRace_Manager.h"
#include "startup/RunWide.h"
#include "startup/SaveKeys.h"
#include "startup/SceneIndex.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/FreshRun.h"

namespace {

struct Event {
  std::string mode;   // "racelevel" or "xtremelevel"
  int level;
  std::string phase;  // xtreme only
};

std::vector<Event> EveryEvent() {
  const auto table = mt::content::LoadLevelTable(engine::DataDir() / "levels");
  std::vector<Event> events;
  for (const auto& record : table.levels)
    if (!record.settings.combatmode && record.level >= 1)
      events.push_back({std::string(mt::keys::kModeRace), record.level, ""});
  for (const auto& record : table.xtreme)
    for (auto phase : {mt::keys::kXtremeQualify, mt::keys::kXtremeRace})
      events.push_back({std::string(mt::keys::kModeXtreme), record.level, std::string(phase)});
  return events;
}

void PrintTo(const Event& e, std::ostream* out) { *out << e.mode << " " << e.level << " " << e.phase; }

class DriveEveryLevel : public ::testing::TestWithParam<Event> {};

TEST_P(DriveEveryLevel, TheAutopilotReachesTheEnd) {
  const Event& event = GetParam();
  mt::test::FreshRun run;
  mt::test::EngineFixture fx;
  mt::content::RegisterScenes(fx.engine());
  fx.store().SetString(mt::keys::kRace, event.mode);
  fx.store().SetInt(mt::keys::kCurrentLevel, event.level);
  if (!event.phase.empty()) fx.store().SetString(mt::keys::kXtremeMode, event.phase);
  fx.store().SetInt(mt::keys::kAutoController, 1);  // no controller prompt
  mt::RunWide().env = event.level % 6;  // every location gets driven
  mt::RunWide().autopilot = true;
  fx.engine().LoadScene(mt::kSceneGameplay);
  fx.engine().ApplyPendingLoad();

  auto* gm = fx.scene().FindObjectOfType<mt::GManger>();
  ASSERT_NE(gm, nullptr);
  const int cashBefore = fx.store().GetInt(mt::keys::kCash);
  // Ten minutes of game time is far more than any level needs.
  for (int frame = 0; frame < 60 * 600; ++frame) {
    fx.RunFrames(1);
    if (gm->raceFinishscreen && gm->raceFinishscreen->activeInHierarchy()) break;
  }
  ASSERT_TRUE(gm->racemanager);
  ASSERT_TRUE(gm->raceFinishscreen && gm->raceFinishscreen->activeInHierarchy())
      << "no result screen after 10 minutes";
  EXPECT_FALSE(gm->_missionlose && gm->_missionlose->activeInHierarchy()) << "the countdown ran out first";
  // Every shipped event ends with a place and pays (a loss pays less, but pays).
  EXPECT_GE(gm->racemanager->playerpos, 1) << "the result has a place";
  EXPECT_NE(fx.store().GetInt(mt::keys::kCash), cashBefore) << "the result paid out";
}

std::string EventName(const ::testing::TestParamInfo<Event>& info) {
  const Event& e = info.param;
  return (e.mode == mt::keys::kModeRace ? "race" : "xtreme") + std::to_string(e.level) + e.phase;
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, DriveEveryLevel, ::testing::ValuesIn(EveryEvent()), EventName);

}  // namespace
