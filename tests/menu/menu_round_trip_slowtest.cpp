// The whole way round with the shipped scenes: splash, menu, mode, group, level, truck and
// location pressed as a player would, the event driven by the autopilot, and back to the menu
// with the payout and the progress the event wrote. (The autopilot wins the first lap races but
// places third in the first sprint, so the won journey is a lap race.)
#include <gtest/gtest.h>

#include <string>

#include "content/scenes/SceneTable.h"
#include "content/trucks/TruckMaterials.h"
#include "gameplay/GManger.h"
#include "race/PlayerRace_Manager.h"
#include "menu/MainMenuManager.h"
#include "platform/core/Engine.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/Widgets.h"
#include "startup/RunWide.h"
#include "startup/SaveKeys.h"
#include "startup/SceneIndex.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/FreshRun.h"

namespace {

namespace keys = mt::keys;

// Drives one journey through the registered scenes. It holds no pointer into a scene, because each
// load replaces the objects; every helper looks its widget up again by name.
class RoundTrip {
 public:
  // Both members are built before this body runs, so the engine is ready to take the scenes. The
  // truck materials are shared between tests and are reset so that paint from an earlier one does
  // not carry over.
  RoundTrip() {
    mt::content::ResetTruckMaterials();
    mt::content::RegisterScenes(fx.engine());
  }
  // Declared before the fixture, and so destroyed after it.
  mt::test::FreshRun run;
  mt::test::EngineFixture fx;

  bool Press(const std::string& name) {
    engine::GameObject* widget = fx.scene().Find(name);
    auto* button = widget ? widget->GetComponent<engine::Button>() : nullptr;
    EXPECT_NE(button, nullptr) << "no button " << name << " shown in scene " << fx.engine().activeSceneIndex();
    // False both when the button is missing and when it refuses the press, so callers assert on
    // the result and stop the journey at the first step that fails.
    return button && button->Press();
  }
  /// Runs frames until the scene of that index is active (at most `seconds`).
  bool RunUntilScene(int index, double seconds) {
    // The scene is checked before each 0.1 s step, so no time passes if it is already active; the
    // comparison after the loop also counts a scene reached in the last step.
    for (double t = 0; t < seconds && fx.engine().activeSceneIndex() != index; t += 0.1) fx.RunFor(0.1);
    return fx.engine().activeSceneIndex() == index;
  }
  /// Runs frames until the widget is shown (at most `seconds`).
  bool RunUntilShown(const std::string& name, double seconds) {
    for (double t = 0; t < seconds; t += 0.1) {
      // Passing true also finds hidden widgets, so being found is not enough and the whole chain
      // of parents is checked for being active.
      if (engine::GameObject* w = fx.scene().Find(name, true); w && w->activeInHierarchy()) return true;
      fx.RunFor(0.1);
    }
    return false;
  }
};

TEST(MenuRoundTrip, ALapRaceWonThroughTheMenuPaysAndOpensTheNextLapRace) {
  RoundTrip g;
  g.fx.store().SetInt(keys::kStuntLevel, 15);  // race is open
  g.fx.store().SetInt(keys::kAutoController, 1);
  g.fx.engine().LoadScene(mt::kSceneSplash);
  // LoadScene only asks for the scene; this makes it active without running a frame.
  g.fx.engine().ApplyPendingLoad();
  ASSERT_TRUE(g.RunUntilScene(mt::kSceneMainMenu, 5));
  // The menu's start-up runs in its first frame, so the cash is read after it.
  g.fx.RunFrames(1);
  const int cash = g.fx.store().GetInt(keys::kCash);
  for (const char* button : {"PlayButton", "RaceBtn", "raceModeBtn[1]", "LapLevel1", "raceplayBtn", "Location1"})
    ASSERT_TRUE(g.Press(button)) << button;
  EXPECT_EQ(mt::RunWide().env, 1);
  mt::RunWide().autopilot = true;
  ASSERT_TRUE(g.RunUntilScene(mt::kSceneGameplay, 2));
  ASSERT_TRUE(g.RunUntilShown("FinishMenu", 600)) << "the lap race did not end";
  auto* gm = g.fx.scene().FindObjectOfType<mt::GManger>();
  ASSERT_TRUE(gm && gm->racemanager);
  // Lap races count from 19: LapLevel1 is level 19, and LapLevel5 in the last test is level 23.
  EXPECT_EQ(gm->currentlevel, 19);
  // Everything below supposes a win, so a lost race stops here with its own message instead of
  // failing on cash and locks.
  ASSERT_EQ(gm->racemanager->playerpos, 1) << "the autopilot did not win the first lap race";
  ASSERT_TRUE(g.Press("FinishMenu"));
  ASSERT_TRUE(g.RunUntilScene(mt::kSceneMainMenu, 2));
  g.fx.RunFrames(1);
  auto* menu = g.fx.scene().FindObjectOfType<mt::MainMenuManager>();
  ASSERT_NE(menu, nullptr);
  EXPECT_GT(g.fx.store().GetInt(keys::kCash), cash);
  EXPECT_EQ(menu->storeCash->text, std::to_string(g.fx.store().GetInt(keys::kCash)));
  // Entry 1 is the race just won: entry 2 must now be open and entry 3 still shut, as one win
  // opens one level.
  EXPECT_TRUE(menu->racemodeLaps[2].levelbutton->interactable);
  EXPECT_FALSE(menu->racemodeLaps[3].levelbutton->interactable);
  EXPECT_EQ(menu->racelaplevelcomplete->text, "2/10");
}

TEST(MenuRoundTrip, ANewPlayersFirstStuntCourseThroughTheMenuPaysAndOpensTheSecond) {
  RoundTrip g;
  g.fx.engine().LoadScene(mt::kSceneSplash);
  g.fx.engine().ApplyPendingLoad();
  ASSERT_TRUE(g.RunUntilScene(mt::kSceneMainMenu, 5));
  g.fx.RunFrames(1);
  const int cash = g.fx.store().GetInt(keys::kCash);
  // The cash a new player holds after the start-up, with nothing saved beforehand.
  EXPECT_EQ(cash, 500);
  for (const char* button : {"PlayButton", "stuntlvlBtn", "StuntCourse0", "raceplayBtn", "Location0"})
    ASSERT_TRUE(g.Press(button)) << button;
  EXPECT_EQ(g.fx.store().GetString(keys::kRace), "stuntlevel");
  mt::RunWide().autopilot = true;
  ASSERT_TRUE(g.RunUntilScene(mt::kSceneStunt, 2));
  ASSERT_TRUE(g.RunUntilShown("FinishMenu", 600)) << "the stunt course did not end";
  ASSERT_EQ(g.fx.store().GetInt(keys::kStuntLevel), 1) << "the first course was not finished";
  ASSERT_TRUE(g.Press("FinishMenu"));
  ASSERT_TRUE(g.RunUntilScene(mt::kSceneMainMenu, 2));
  g.fx.RunFrames(1);
  auto* menu = g.fx.scene().FindObjectOfType<mt::MainMenuManager>();
  ASSERT_NE(menu, nullptr);
  EXPECT_NE(g.fx.store().GetInt(keys::kCash), cash);
  EXPECT_EQ(menu->storeCash->text, std::to_string(g.fx.store().GetInt(keys::kCash)));
  // Stunt courses count from 0, unlike the lap races: finishing course 0 opens entry 1 and leaves
  // entry 2 locked.
  EXPECT_TRUE(menu->stuntmodes[1].levelbutton->interactable);
  EXPECT_FALSE(menu->stuntmodes[2].levelbutton->interactable);
}

TEST(MenuRoundTrip, ATruckBoughtInTheGarageIsTheTruckOfTheEvent) {
  RoundTrip g;
  g.fx.store().SetInt(keys::kStuntLevel, 15);
  g.fx.store().SetInt(keys::kAutoController, 1);
  g.fx.engine().LoadScene(mt::kSceneMainMenu);
  g.fx.engine().ApplyPendingLoad();
  g.fx.RunFrames(1);
  auto* menu = g.fx.scene().FindObjectOfType<mt::MainMenuManager>();
  // Copied by value, because the menu and its truck list are gone once the event loads, and the
  // tyre material is still needed for the comparison there.
  const mt::PlayerPro bought = menu->playerDetails[1];
  // Exactly the price, so the purchase must leave 0. NextTruck below moves from truck 0 to truck
  // 1, the one copied here.
  g.fx.store().SetInt(keys::kCash, bought.price);
  for (const char* button : {"PlayButton", "RaceBtn", "raceModeBtn[0]", "SprintLevel1", "NextTruck", "raceBuyBtn",
                             "raceplayBtn", "Location2"})
    ASSERT_TRUE(g.Press(button)) << button;
  EXPECT_EQ(g.fx.store().GetInt(keys::kCash), 0);
  ASSERT_TRUE(g.RunUntilScene(mt::kSceneGameplay, 2));
  g.fx.RunFrames(1);
  auto* gm = g.fx.scene().FindObjectOfType<mt::GManger>();
  ASSERT_TRUE(gm && gm->racemanager);
  // Compares the material itself: the event must use the very tyre material of the bought truck,
  // not just one that looks alike.
  EXPECT_EQ(gm->racemanager->TireMat, bought.tyre);
  EXPECT_EQ(g.fx.store().GetInt(keys::kSelectedRaceCar), 1);
}

TEST(MenuRoundTrip, ALapRaceLostIsRetriedFromTheResultScreen) {
  RoundTrip g;
  g.fx.store().SetInt(keys::kStuntLevel, 15);
  // Progress of 5 makes the fifth lap race selectable, and it is also the value that must be
  // unchanged after the loss.
  g.fx.store().SetInt(keys::kRaceLapsMode, 5);
  g.fx.store().SetInt(keys::kAutoController, 1);
  g.fx.engine().LoadScene(mt::kSceneMainMenu);
  g.fx.engine().ApplyPendingLoad();
  g.fx.RunFrames(1);
  // The autopilot places second in the fifth lap race.
  for (const char* button : {"PlayButton", "RaceBtn", "raceModeBtn[1]", "LapLevel5", "raceplayBtn", "Location0"})
    ASSERT_TRUE(g.Press(button)) << button;
  mt::RunWide().autopilot = true;
  ASSERT_TRUE(g.RunUntilScene(mt::kSceneGameplay, 2));
  ASSERT_TRUE(g.RunUntilShown("FinishRestart", 900)) << "the lap race did not end";
  auto* event = g.fx.scene().FindObjectOfType<mt::GManger>();
  ASSERT_TRUE(event && event->racemanager);
  // Guards the premise: a win would move the progress on, and the retry checked here would no
  // longer be one after a loss.
  ASSERT_GT(event->racemanager->playerpos, 1) << "the autopilot won: this journey wants a loss";
  EXPECT_EQ(g.fx.store().GetInt(keys::kRaceLapsMode), 5);
  ASSERT_TRUE(g.Press("FinishRestart"));
  // The press only asks for the load; the frames apply it and let the new event start.
  g.fx.RunFrames(2);
  EXPECT_EQ(g.fx.engine().activeSceneIndex(), mt::kSceneGameplay);
  // Looked up again because the earlier pointer belongs to the event that the restart replaced and
  // must not be used any more.
  auto* gm = g.fx.scene().FindObjectOfType<mt::GManger>();
  ASSERT_NE(gm, nullptr);
  // The same level as before, 19 + 4 = 23, and its result screen must be hidden again.
  EXPECT_EQ(gm->currentlevel, 23);
  EXPECT_FALSE(gm->raceFinishscreen->activeInHierarchy());
}

}  // namespace
