// The start of a stunt course in the real stunt scene: the truck on its start, the loading
// banner, the touch counter, the location, the steering choice, the device tier; and the pause
// menu, the sound switches and the ways out.
#include <gtest/gtest.h>

#include <algorithm>

#include "audio/AudioManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Renderers.h"
#include "platform/services/Advertising.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/Widgets.h"
#include "platform/vehicle/Vehicle.h"
#include "startup/RunWide.h"
#include "startup/SaveKeys.h"
#include "stunt/StuntLevelData.h"
#include "stunt/StuntPlayer.h"
#include "stunt/Stunt_gManager.h"
#include "tests/support/FreshRun.h"
#include "tests/support/StuntFixture.h"

namespace mt::test {
namespace {

/// The package's global switches, put back after each test that changes them.
class KeepVehicleSettings {
 public:
  // Puts the whole settings object back, not only the fields a test changed. Inside a loop body
  // this runs at the end of each pass, so one case cannot leak into the next.
  ~KeepVehicleSettings() { engine::VehicleSettings::Get() = saved_; }

 private:
  // Copied at construction, so a KeepVehicleSettings has to be declared before the first change;
  // declared later, it would save the changed state and put that back.
  engine::VehicleSettings saved_ = engine::VehicleSettings::Get();
};

TEST(StuntStart, TheTruckStandsOnTheStartOfTheSavedCourseWithoutControls) {
  // Declared before the fixture here and in the tests below: locals go away in reverse order, so
  // the run-wide values are cleared only after the scene is gone.
  FreshRun run;
  StuntFixture s;
  // Saved keys go in before Build, because the course and truck are picked from the store while
  // the scene is built and started.
  s.fx.store().SetInt(keys::kCurrentLevel, 4);
  s.fx.store().SetInt(keys::kSelectedRaceCar, 2);
  s.Build();
  EXPECT_EQ(s.gm->currentlevel, 4);
  EXPECT_TRUE(s.gm->Levels[4]->activeSelf());
  // Checking entry 4 alone would not notice a second course left switched on, so the active ones
  // are counted over the whole list.
  EXPECT_EQ(std::count_if(s.gm->Levels.begin(), s.gm->Levels.end(), [](auto& l) { return l->activeSelf(); }), 1);
  EXPECT_EQ(s.truck().name(), "playercar");
  EXPECT_LT(glm::length(s.truck().transform().position() - s.level().playerspawnPoint->transform().position()), 0.05f);
  EXPECT_EQ(s.player()->StuntMG.get(), s.gm);
  EXPECT_FALSE(s.truck().GetComponent<engine::CarController>()->canControl);
  EXPECT_EQ(s.gm->Rcam->playerCar.get(), &s.truck());
}

// The two waits bracket the moment of the change: at 1.4 s after Build the controls are still
// locked, at 1.4 + 0.2 = 1.6 s the banner is gone, its texts are empty and the truck can be
// driven.
TEST(StuntStart, TheLoadingBannerShowsTheModeAndPriceThenGivesTheControls) {
  FreshRun run;
  StuntFixture s;
  s.fx.store().SetString(keys::kPlayerName, "Ava");
  s.fx.store().SetInt(keys::kPlayerImg, 2);
  s.Build();
  EXPECT_TRUE(s.gm->LoadingScreen->activeSelf());
  EXPECT_EQ(s.gm->leveltype->text, "  Stunt Mode");
  EXPECT_EQ(s.gm->levelprice->text, "500");
  s.fx.RunFor(1.4);
  EXPECT_FALSE(s.truck().GetComponent<engine::CarController>()->canControl);
  s.fx.RunFor(0.2);
  EXPECT_FALSE(s.gm->LoadingScreen->activeSelf());
  EXPECT_EQ(s.gm->leveltype->text, "");
  EXPECT_EQ(s.gm->levelprice->text, "");
  EXPECT_TRUE(s.truck().GetComponent<engine::CarController>()->canControl);
  EXPECT_TRUE(s.gm->PlayerUI->activeSelf());
  EXPECT_TRUE(s.gm->canvas->activeSelf());
  EXPECT_EQ(s.gm->playerName->text, "Ava");
  // The saved picture number is used directly as an index into plyImg, so 2 has to give the third
  // entry.
  EXPECT_EQ(s.gm->playerImg->sprite, s.gm->plyImg[2]);
}

TEST(StuntStart, TheTouchCounterShowsFromCourse10On) {
  // 9 and 10 are the two sides of the limit; 0 and 16 show that it holds further out.
  for (const auto& [course, shown] : {std::pair{0, false}, {9, false}, {10, true}, {16, true}}) {
    SCOPED_TRACE(course);
    FreshRun run;
    StuntFixture s;
    s.fx.store().SetInt(keys::kCurrentLevel, course);
    s.Build();
    EXPECT_EQ(s.gm->hitpanl->activeSelf(), shown);
    EXPECT_EQ(s.gm->hittxt->text, "2");
    // The allowance is 2 whether or not the panel shows: the course number decides only about the
    // display, not about the counting.
    EXPECT_EQ(s.gm->hit, 2);
  }
}

/// What the location dressing may change.
struct Look {
  // Compared by pointer, not by content: an equal-looking copy of a material would count as a
  // change.
  std::shared_ptr<engine::Material> sky, ground, road;
  // Plain addresses, only compared and never followed by these tests.
  engine::Material *mountain, *interchange;
  float light;
  glm::vec3 lightColour;
};

// Reads the current state without changing it, so it can be taken before and after the start. The
// road object carries two materials, ground in slot 0 and road in slot 1; the first interchange
// road stands for the whole list.
Look LookOf(StuntFixture& s) {
  const auto& ground = s.gm->Ground_Road->GetComponent<engine::MeshRenderer>()->materials;
  return {s.fx.scene().renderSettings().skybox, ground[0], ground[1], s.gm->Mountain->material(),
          s.gm->InterchangeRoad[0]->GetComponent<engine::MeshRenderer>()->material(), s.gm->lights->intensity,
          s.gm->lights->color};
}

TEST(StuntStart, AutumnLeavesTheSceneAsItWasBuilt) {
  FreshRun run;
  // Has to come after FreshRun, whose constructor resets the run-wide values and would wipe the
  // location again.
  RunWide().env = 3;
  StuntFixture s;
  // Load and Start are called apart, since Build would run both and leave no moment to record the
  // look before the dressing happens.
  s.Load();
  const Look built = LookOf(s);
  const glm::vec4 fenceTint = s.gm->envAllFenses[0]->color();
  s.Start();
  const Look now = LookOf(s);
  EXPECT_EQ(now.sky, built.sky);
  EXPECT_EQ(now.ground, built.ground);
  EXPECT_EQ(now.road, built.road);
  EXPECT_EQ(now.mountain, built.mountain);
  EXPECT_EQ(now.interchange, built.interchange);
  EXPECT_EQ(now.light, built.light);
  EXPECT_EQ(now.lightColour, built.lightColour);
  EXPECT_EQ(s.gm->envAllFenses[0]->color(), fenceTint);
}

TEST(StuntStart, EachOtherLocationDressesSkyGroundMountainAndRoads) {
  const struct {
    int env;
    // An index into the skybox list that does not simply follow env: location 4 shares sky 0 with
    // location 0, and location 5 uses sky 4. Location 3 is missing because it changes nothing, as
    // the test above shows.
    std::size_t sky;
  } cases[] = {{0, 0}, {1, 1}, {2, 2}, {4, 0}, {5, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.env);
    FreshRun run;
    RunWide().env = c.env;
    StuntFixture s;
    s.Build();
    const Look now = LookOf(s);
    EXPECT_EQ(now.sky, s.gm->skybox[c.sky]);
    // The last branch stands for location 5, the only case left after the four compared ones. A
    // new row in the table needs its own branch here, or it would be checked against the night
    // materials.
    const auto& grounds = c.env == 0   ? s.gm->forestGround_ForestRoad
                          : c.env == 1 ? s.gm->SnowGround_ForestRoad
                          : c.env == 2 ? s.gm->DesertGround_ForestRoad
                          : c.env == 4 ? s.gm->RainGround_RainRoad
                                       : s.gm->NightGround_NightRoad;
    EXPECT_EQ(now.ground, grounds[0]);
    EXPECT_EQ(now.road, grounds[1]);
    // Location 5 tints the fences with colour 1, the other four with colour 0.
    EXPECT_EQ(s.gm->envAllFenses[0]->color(), s.gm->mycolor[c.env == 5 ? 1 : 0]);
    // The grip is recognised by the name of the collider's physics material, which is separate
    // from the drawn materials compared above.
    const bool slippery = s.gm->Ground_Road->GetComponent<engine::Collider>()->material().name == "snow";
    EXPECT_EQ(slippery, c.env == 1) << "snow makes the ground slippery";
    EXPECT_EQ(s.gm->Rainobj->activeSelf(), c.env == 4) << "rain falls in the rain";
    if (c.env == 5) {
      EXPECT_FLOAT_EQ(now.light, 0.2f);
    }
  }
}

TEST(StuntStart, TheSavedSteeringChoiceSetsThePackageAndZeroLeavesIt) {
  const struct {
    int controller;
    bool tilt, wheel;
    engine::ControlType type;
  } cases[] = {
      // 0 and unknown values keep the unusual state set below.
      {0, true, true, engine::ControlType::OnScreen},
      {7, true, true, engine::ControlType::OnScreen},
      {1, true, false, engine::ControlType::Keyboard},
      {2, false, true, engine::ControlType::Keyboard},
      {3, false, false, engine::ControlType::OnScreen},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.controller);
    KeepVehicleSettings keep;
    auto& settings = engine::VehicleSettings::Get();
    // No choice from 1 to 3 results in tilt and wheel both on, so if both are still on after
    // Build, nothing was written. Choice 1, for example, has to switch the wheel off and move the
    // type from OnScreen to Keyboard.
    settings.useTiltSteering = true;
    settings.useSteeringWheel = true;
    settings.controlType = engine::ControlType::OnScreen;
    FreshRun run;
    StuntFixture s;
    s.fx.store().SetInt(keys::kController, c.controller);
    s.Build();
    EXPECT_EQ(settings.useTiltSteering, c.tilt);
    EXPECT_EQ(settings.useSteeringWheel, c.wheel);
    EXPECT_EQ(settings.controlType, c.type);
  }
}

TEST(StuntStart, EachDeviceTierSetsRainAndWheelEffects) {
  const struct {
    int tier;
    float rain;
    bool effects;
  } cases[] = {{1, 0.3f, false}, {3, 0.7f, false}, {4, 1.0f, true}, {2, 0.55f, false}, {0, 0.55f, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tier);
    KeepVehicleSettings keep;
    // Both start off, so tier 4 has to switch them on itself to pass.
    engine::VehicleSettings::Get().wheelParticles = false;  // "unchanged" tiers keep these
    engine::VehicleSettings::Get().skidMarks = false;
    FreshRun run;
    StuntFixture s;
    s.fx.store().SetInt(keys::kLowerDvc, c.tier);
    s.Load();
    // 0.55 is none of the values the tiers write (0.3, 0.7 and 1.0), so finding it after the start
    // proves that tiers 2 and 0 left the rain alone. It is set between Load and Start because the
    // tier is applied during the start.
    s.gm->Rainobj->GetComponent<engine::ParticleSystem>()->intensity = 0.55f;
    s.Start();
    EXPECT_FLOAT_EQ(s.gm->Rainobj->GetComponent<engine::ParticleSystem>()->intensity, c.rain);
    EXPECT_EQ(engine::VehicleSettings::Get().wheelParticles, c.effects);
    EXPECT_EQ(engine::VehicleSettings::Get().skidMarks, c.effects);
  }
}

TEST(StuntStart, CoursesUpTo15ReportTheirStart) {
  for (const auto& [course, reported] : {std::pair{0, true}, {15, true}, {16, false}}) {
    SCOPED_TRACE(course);
    FreshRun run;
    StuntFixture s;
    s.fx.store().SetInt(keys::kCurrentLevel, course);
    s.Build();
    const auto& events = s.events();
    // The whole name is compared: course 15 has to log "stuntlevel15start", while
    // "stuntlevel16start" must not appear at all.
    const std::string start = "stuntlevel" + std::to_string(course) + "start";
    EXPECT_EQ(std::find(events.begin(), events.end(), start) != events.end(), reported);
  }
}

TEST(StuntPause, PausingStopsTimeAndResumingAsksForTheAdvert) {
  // The flag stored on resuming depends on the device memory: 1 with 4096 MB, 0 with 512 MB. The
  // rest of the pause behaves the same for both.
  for (const auto& [memory, flag] : {std::pair{4096, 1}, {512, 0}}) {
    SCOPED_TRACE(memory);
    FreshRun run;
    engine::EngineConfig config = EngineFixture::DefaultConfig();
    config.memoryMbOverride = memory;
    StuntFixture s(config);
    s.Build();
    // The canvas is on once the controls are given, so the check that pausing hides it has
    // something to detect.
    s.RunToControls();
    s.gm->PauseGame();
    EXPECT_EQ(s.fx.time().timeScale(), 0.0f);
    EXPECT_TRUE(s.gm->_PauseMenu->activeSelf());
    EXPECT_FALSE(s.gm->canvas->activeSelf());
    EXPECT_FALSE(s.gm->gameplyUI->activeSelf());
    EXPECT_TRUE(s.gm->adCaller->bannerShown());
    EXPECT_TRUE(s.gm->rectBanner->rectangleShown());
    s.gm->ResumeGame();
    // Read only after ResumeGame, as it is the way back into the game that asks for the advert,
    // not the pause.
    EXPECT_EQ(s.fx.store().GetInt(keys::kPauseAdCall), flag);
    EXPECT_EQ(s.fx.time().timeScale(), 1.0f);
    EXPECT_FALSE(s.gm->_PauseMenu->activeSelf());
    EXPECT_TRUE(s.gm->canvas->activeSelf());
    EXPECT_TRUE(s.gm->gameplyUI->activeSelf());
    EXPECT_FALSE(s.gm->adCaller->bannerShown());
  }
}

TEST(StuntPause, TheSoundAndMusicTogglesSaveTheirInvertedSwitches) {
  FreshRun run;
  StuntFixture s;
  s.Build();
  s.RunToControls();
  // Goes through the widget rather than a manager method, so the link from toggle to handler is
  // tested too. The stored value is the opposite of the toggle: off saves 1 and hides the slider,
  // on saves 0.
  s.gm->soundbtn->SetOn(false);
  EXPECT_EQ(s.fx.store().GetInt(keys::kSoundOn), 1);
  EXPECT_FALSE(s.gm->soundsld->gameObject().activeSelf());
  EXPECT_FALSE(s.audio->soundcheck);
  s.gm->soundbtn->SetOn(true);
  EXPECT_EQ(s.fx.store().GetInt(keys::kSoundOn), 0);
  EXPECT_TRUE(s.audio->soundcheck);
  s.gm->musicbtn->SetOn(false);
  EXPECT_EQ(s.fx.store().GetInt(keys::kMusicOn), 1);
  EXPECT_FALSE(s.gm->musicsld->gameObject().activeSelf());
  EXPECT_FALSE(s.audio->BG_mainmenu->isPlaying());
  s.gm->musicbtn->SetOn(true);
  EXPECT_EQ(s.fx.store().GetInt(keys::kMusicOn), 0);
  EXPECT_TRUE(s.audio->BG_mainmenu->isPlaying());
}

TEST(StuntLeave, NextCourseRestartAndMenu) {
  FreshRun run;
  StuntFixture s;
  s.fx.store().SetInt(keys::kCurrentLevel, 5);
  s.Build();
  // Any values other than zero would do; without them the zeroes expected after the restart would
  // prove nothing.
  RunWide().MinuteCount = 3;
  RunWide().rawTime = 12.0f;
  s.gm->LoadLevel("Stunt");
  EXPECT_EQ(RunWide().MinuteCount, 0) << "a restart zeroes the lap clock";
  EXPECT_EQ(RunWide().rawTime, 0.0f);
  EXPECT_EQ(s.fx.store().GetInt(keys::kLvlCompleteAdCall), 1);
  // Has to refer to the live list: the last search below looks for an event that nextLevel adds
  // later, which a copy taken here would miss.
  const auto& events = s.events();
  EXPECT_NE(std::find(events.begin(), events.end(), "restart_stuntlevel 5"), events.end());

  s.gm->nextLevel();
  // The saved course moves from 5 to 6, while the event below still names 5, the course being
  // left.
  EXPECT_EQ(s.fx.store().GetInt(keys::kCurrentLevel), 6);
  EXPECT_TRUE(s.gm->Splashscreen->activeSelf());
  EXPECT_NE(std::find(events.begin(), events.end(), "next_stuntlevel 5"), events.end());
  // The load is only queued. No frame runs after nextLevel, so the old scene and its manager can
  // still be read in these checks.
  EXPECT_TRUE(s.fx.engine().hasPendingLoad());
}

TEST(StuntHud, RatingStoresRatedAndRewardHandsTheAmountToTheHook) {
  FreshRun run;
  StuntFixture s;
  s.Build();
  s.gm->Ratenow();
  EXPECT_EQ(s.fx.store().GetInt(keys::kRated), 1);
  EXPECT_FALSE(s.gm->rateUs->activeSelf());
  s.gm->RewardCoins(250);
  // The amount waits at the advert caller and the store gets only the flag; this test expects no
  // payout at this point.
  EXPECT_EQ(s.gm->adCaller->rewardAmount(), 250);
  EXPECT_EQ(s.fx.store().GetInt(keys::kRewardAdCall), 1);
  s.gm->controllerSetting(2);
  EXPECT_EQ(s.fx.store().GetInt(keys::kController), 2) << "only written; applied by SetController";
  s.gm->ChangeSprite(1);
  // Picking one button has to give the others their original sprite back, so a neighbour is
  // checked as well.
  EXPECT_EQ(s.gm->pausemenuImg[1]->sprite, s.gm->btnclickSprite);
  EXPECT_EQ(s.gm->pausemenuImg[0]->sprite, s.gm->btnOrignalSprite);
}

}  // namespace
}  // namespace mt::test
