// Every combat level, built from the shipped data and played to its end in the headless game
// with the computer driver on the player's combat truck: sprints, laps and checkpoint runs end
// at their line, survival stages with their countdown, target levels with the target down.
//
// The truck carries every weapon with a fair stock of ammunition, and the computer driver works
// them as it drives: target levels are won by shooting the target down.
#include <gtest/gtest.h>

#include <string>

#include "combat/EnemyManager.h"
#include "combat/PlayerManager.h"
#include "content/levels/LevelFiles.h"
#include "content/scenes/SceneTable.h"
#include "gameplay/GManger.h"
#include "gameplay/LevelTypes.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Paths.h"
#include "platform/store/SaveStore.h"
#include "startup/RunWide.h"
#include "startup/SaveKeys.h"
#include "startup/SceneIndex.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/FreshRun.h"
#include "tests/support/FullLoadout.h"

namespace {

struct CombatLevel {
  int level;
  int type;  // levelindex
  bool survival;
};

std::vector<CombatLevel> EveryCombatLevel() {
  const auto table = mt::content::LoadLevelTable(engine::DataDir() / "levels");
  std::vector<CombatLevel> levels;
  for (const auto& record : table.levels)
    if (record.settings.combatmode)
      levels.push_back({record.level, record.settings.levelindex, record.settings.survivalMode});
  return levels;
}

void PrintTo(const CombatLevel& l, std::ostream* out) { *out << "combat " << l.level << " type " << l.type; }

constexpr int kFramesPerSecond = 60;

class DriveEveryCombatLevel : public ::testing::TestWithParam<CombatLevel> {};

TEST_P(DriveEveryCombatLevel, TheAutopilotPlaysItToItsEnd) {
  const CombatLevel& played = GetParam();
  mt::test::FreshRun run;
  mt::test::EngineFixture fx;
  mt::content::RegisterScenes(fx.engine());
  fx.store().SetString(mt::keys::kRace, mt::keys::kModeCombat);
  fx.store().SetInt(mt::keys::kCurrentLevel, played.level);
  fx.store().SetInt(mt::keys::kAutoController, 1);  // no controller prompt
  mt::test::FitEveryWeapon(fx.store());
  mt::RunWide().env = played.level % 6;  // every location gets a combat level
  mt::RunWide().autopilot = true;
  fx.engine().LoadScene(mt::kSceneGameplay);
  fx.engine().ApplyPendingLoad();

  auto* gm = fx.scene().FindObjectOfType<mt::GManger>();
  ASSERT_NE(gm, nullptr);
  const int cashBefore = fx.store().GetInt(mt::keys::kCash);
  const bool target = mt::IsLevelType(played.type, mt::LevelType::CombatTarget);
  // Ten minutes of game time is far more than any level needs.
  for (int frame = 0; frame < kFramesPerSecond * 600; ++frame) {
    fx.RunFrames(1);
    if (gm->raceFinishscreen && gm->raceFinishscreen->activeInHierarchy()) break;
  }
  ASSERT_TRUE(gm->playermanager) << "the player's combat truck is gone";
  ASSERT_TRUE(gm->raceFinishscreen && gm->raceFinishscreen->activeInHierarchy()) << "no result after 10 minutes";
  EXPECT_FALSE(gm->_missionlose && gm->_missionlose->activeInHierarchy()) << "the mission was lost";
  EXPECT_GE(gm->playermanager->playerpos, 1) << "the result has a place";
  EXPECT_NE(fx.store().GetInt(mt::keys::kCash), cashBefore) << "the result paid out";
  // Surviving the stage, or downing the target, is a first place.
  if (played.survival || target) {
    EXPECT_EQ(gm->playermanager->playerpos, 1);
  }
  if (target) {
    const auto* down = gm->TempCurrentEnemies1 ? gm->TempCurrentEnemies1->GetComponent<mt::EnemyManager>() : nullptr;
    EXPECT_TRUE(!down || down->Enemydie) << "a target level is won by downing its target";
  }
}

std::string LevelName(const ::testing::TestParamInfo<CombatLevel>& info) {
  return "combat" + std::to_string(info.param.level);
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, DriveEveryCombatLevel, ::testing::ValuesIn(EveryCombatLevel()), LevelName);

}  // namespace
