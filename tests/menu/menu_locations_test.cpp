// Where the event is held and how it is loaded: the locations, the scene per mode, auto-play,
// and the ways back and out of the menu.
#include <gtest/gtest.h>

#include "audio/AudioManager.h"
#include "startup/SaveKeys.h"
#include "tests/menu/menu_scene.h"

namespace {

using mt::test::MenuScene;
namespace keys = mt::keys;

// The mode is stored before the panel is opened because the scene to load is chosen from it; a
// press with no mode stored would have nothing to go by.
TEST(MenuLocations, AnOpenLocationSetsThePlaceAndLoadsAtOnce) {
  MenuScene m;
  m.Open();
  m.store().SetString(keys::kRace, keys::kModeRace);
  m.screens->OpenScreen("LocationPanel");
  ASSERT_TRUE(m.Press("Location3"));
  EXPECT_EQ(mt::RunWide().env, 3);
  EXPECT_TRUE(m.Shown("Loadimg"));
  // Kept last because it runs the frame that applies the load and then sets menu and screens to
  // null; the loading picture has to be looked up while the menu scene still stands.
  EXPECT_EQ(m.SceneAfterAFrame(), mt::kSceneGameplay);
}

TEST(MenuLocations, ABoughtLocationIsPaidForAndLoadsOneSecondLater) {
  MenuScene m;
  m.Open();
  m.store().SetString(keys::kRace, keys::kModeRace);
  m.menu->locationprice.push_back(700);  // a seventh location, beyond the six always open
  // Both lists grow together so that index 6 exists in each; the new entry repeats entry 0.
  m.menu->locationsLock.push_back(m.menu->locationsLock[0]);
  m.store().SetInt(keys::kCash, 700);
  m.menu->Unlock_Location(6);
  EXPECT_EQ(m.store().GetInt(keys::kCash), 0);
  EXPECT_EQ(m.store().GetString(keys::LocationOpen(6)), "true");
  EXPECT_EQ(mt::RunWide().env, 6);
  // 0.9 s falls short of the delay and another 0.2 s takes the total to 1.1 s, so the check
  // brackets the one-second mark without depending on the exact frame that reaches it.
  m.fx.RunFor(0.9);
  EXPECT_EQ(m.fx.engine().activeSceneIndex(), mt::kSceneMainMenu);
  m.fx.RunFor(0.2);
  EXPECT_EQ(m.fx.engine().activeSceneIndex(), mt::kSceneGameplay);
}

TEST(MenuLocations, ALocationTheCashCannotPayForOnlyShowsTheAlert) {
  MenuScene m;
  m.Open();
  m.store().SetString(keys::kRace, keys::kModeRace);
  m.menu->locationprice.push_back(700);
  m.store().SetInt(keys::kCash, 699);
  m.menu->Unlock_Location(6);
  EXPECT_TRUE(m.Shown("cashAlert"));
  EXPECT_EQ(m.store().GetInt(keys::kCash), 699);
  EXPECT_FALSE(m.store().HasKey(keys::LocationOpen(6)));
  // Well past the one second after which a bought location loads, so a load started by a refused
  // purchase would show here.
  m.fx.RunFor(1.5);
  EXPECT_EQ(m.fx.engine().activeSceneIndex(), mt::kSceneMainMenu);
}

// One stored mode and what LoadScene must do with it. The picture is an index into loadscreen and
// is read only when scene is not negative, so the 0 in the last row carries no meaning.
struct LoadCase {
  const char* mode;
  int scene;  // -1: stays in the menu
  std::size_t picture;
};

class MenuLocationsLoad : public testing::TestWithParam<LoadCase> {};

TEST_P(MenuLocationsLoad, EachModeLoadsItsSceneBehindItsLoadingPicture) {
  MenuScene m;
  m.Open();
  m.store().SetString(keys::kRace, GetParam().mode);
  m.menu->LoadScene();
  const bool loads = GetParam().scene >= 0;
  EXPECT_EQ(m.Shown("Loadimg"), loads);
  if (loads) {
    EXPECT_EQ(m.menu->Loadimg->sprite, m.menu->loadscreen[GetParam().picture]);
  }
  // Outside the branch on purpose: the menu music must be silent after LoadScene even for the
  // unknown mode, which stays in the menu.
  EXPECT_FALSE(m.menu->AManager->BG_mainmenu->isPlaying());
  EXPECT_EQ(m.SceneAfterAFrame(), loads ? GetParam().scene : mt::kSceneMainMenu);
}

// Mode strings and scene numbers are written out instead of taken from the constants, so a changed
// constant fails here. Combat, race and xtreme share scene 2; only the picture sets combat apart.
INSTANTIATE_TEST_SUITE_P(Modes, MenuLocationsLoad,
                         testing::Values(LoadCase{"stuntlevel", 3, 1}, LoadCase{"combatlevel", 2, 1},
                                         LoadCase{"racelevel", 2, 0}, LoadCase{"xtremelevel", 2, 0},
                                         LoadCase{"somethingelse", -1, 0}));

struct AutoplayCase {
  int counter;
  int level;  // what "currentlevel" holds afterwards
};

class MenuLocationsAutoplay : public testing::TestWithParam<AutoplayCase> {};

TEST_P(MenuLocationsAutoplay, AutoPlayStartsAGroupsFirstLevelInTheSuburbInTheModeChosenBefore) {
  MenuScene m;
  m.Open();
  m.store().SetString(keys::kRace, keys::kModeXtreme);
  m.store().SetInt(keys::kCurrentLevel, 7);
  // Place 4 and level 7 are seeded so that a write can be told from none: the place must go from 4
  // to 0, and a counter without a group must leave the 7 alone.
  mt::RunWide().env = 4;
  m.menu->autocounter(GetParam().counter);
  m.menu->Autoplay();
  EXPECT_EQ(m.store().GetInt(keys::kCurrentLevel), GetParam().level);
  EXPECT_EQ(mt::RunWide().env, 0);
  EXPECT_EQ(m.store().GetString(keys::kRace), "xtremelevel");
  EXPECT_EQ(m.SceneAfterAFrame(), mt::kSceneGameplay);
}

// Counters 0, 1 and 2 replace the stored 7 with 1, 19 and 29. Counter 5 has no group, so 7 stays,
// yet the event still loads.
INSTANTIATE_TEST_SUITE_P(Groups, MenuLocationsAutoplay,
                         testing::Values(AutoplayCase{0, 1}, AutoplayCase{1, 19}, AutoplayCase{2, 29}, AutoplayCase{5, 7}));

TEST(MenuLocations, AModeWhoseSceneThisBuildLacksStaysInTheMenuWithoutALoadingPicture) {
  // Only the gameplay scene is registered, which leaves the stunt mode without one. The first two
  // arguments repeat the defaults just to reach the third.
  MenuScene m(mt::test::EngineFixture::DefaultConfig(), true, {mt::kSceneGameplay});
  m.Open();
  m.store().SetString(keys::kRace, keys::kModeStunt);
  m.menu->LoadScene();
  EXPECT_FALSE(m.Shown("Loadimg"));
  EXPECT_EQ(m.SceneAfterAFrame(), mt::kSceneMainMenu);
}

TEST(MenuLocations, CancellingAutoPlayStopsItsTimer) {
  MenuScene m;
  m.Open();
  m.store().SetString(keys::kRace, keys::kModeRace);
  m.menu->Invoke("Autoplay", 1.0f);
  m.menu->CancelAutoPlay();
  m.fx.RunFor(1.5);
  EXPECT_EQ(m.fx.engine().activeSceneIndex(), mt::kSceneMainMenu);
}

TEST(MenuLocations, TheLocationButtonsSetOnlyThePlace) {
  MenuScene m;
  m.Open();
  const std::pair<void (mt::MainMenuManager::*)(), int> buttons[] = {
      {&mt::MainMenuManager::suburb, 0}, {&mt::MainMenuManager::Desert, 2}, {&mt::MainMenuManager::autumn, 3},
      {&mt::MainMenuManager::Rain, 4},   {&mt::MainMenuManager::Night, 5}};
  for (const auto& [button, env] : buttons) {
    (m.menu->*button)();
    EXPECT_EQ(mt::RunWide().env, env);
  }
  // Snow takes an int, so it does not fit the table's member pointer type and is called by itself.
  m.menu->Snow(1);
  EXPECT_EQ(mt::RunWide().env, 1);
  EXPECT_FALSE(m.fx.engine().hasPendingLoad());
}

TEST(MenuLocations, BackPressesTheWayBackShownAndOnTheOpeningScreenAsksToQuit) {
  MenuScene m;
  m.Open();
  m.Press("PlayButton");
  EXPECT_TRUE(m.Shown("ModePanel"));
  m.screens->Back();
  EXPECT_TRUE(m.Shown("OpeningPanel"));
  EXPECT_FALSE(m.Shown("ModePanel"));
  m.screens->Back();
  EXPECT_TRUE(m.Shown("QuitPanel"));
  m.screens->Back();  // Esc again answers no
  EXPECT_FALSE(m.Shown("QuitPanel"));
  EXPECT_FALSE(m.fx.engine().quitRequested());
  m.Press("QuitButton");
  m.Press("QuitYes");
  EXPECT_TRUE(m.fx.engine().quitRequested());
}

TEST(MenuLocations, BackFromTheGarageReturnsToTheLevelsOfTheModeBeingPlayed) {
  MenuScene m;
  // Saved before Open, since the start-up runs in there; 15 finished stunt levels make the race
  // button pressable.
  m.store().SetInt(keys::kStuntLevel, 15);
  m.Open();
  m.Press("PlayButton");
  m.Press("RaceBtn");
  m.Press("raceModeBtn[0]");
  m.Press("SprintLevel1");
  EXPECT_TRUE(m.Shown("Garage"));
  m.Press("raceplayBtn");
  EXPECT_TRUE(m.Shown("LocationPanel"));
  m.screens->Back();
  EXPECT_TRUE(m.Shown("Garage"));
  m.screens->Back();
  EXPECT_TRUE(m.Shown("RaceGroupPanel"));
  m.screens->Back();
  EXPECT_TRUE(m.Shown("ModePanel"));
}

}  // namespace
