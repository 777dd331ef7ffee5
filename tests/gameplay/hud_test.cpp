// The driving HUD of race and xtreme events: steering methods and gears in the pause menu, the
// nitro button, pause and resume, sound and music, the back view, the advert controls and the
// camera distance during a nitro burn.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "gameplay/GManger.h"
#include "platform/audio/Audio.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Texture.h"
#include "platform/services/Advertising.h"
#include "platform/ui/Widgets.h"
#include "platform/vehicle/Vehicle.h"
#include "race/LapTimeManager.h"
#include "startup/RunWide.h"
#include "tests/gameplay/event_scene.h"

namespace {

using mt::test::EventScene;
namespace keys = mt::keys;

// Fixture with one event scene per test. Saved values and scene options have to be written before
// Start, because the start is what reads them; a test that needs another saved gearbox or
// controller sets it first. Start defaults to level 5.
struct HudEvent : ::testing::Test {
  EventScene event;
  mt::GManger& gm() { return event.gm(); }
  void Start(int level = 5) { event.StartRace(level); }

  /// The pause-menu images that carry the highlight sprite.
  std::vector<int> Highlighted() {
    // Indexes are collected in ascending order, so a test can compare the result with a plain list
    // such as 6, 8, 10, 12.
    std::vector<int> on;
    for (std::size_t i = 0; i < gm().pausemenuImg.size(); ++i)
      if (gm().pausemenuImg[i]->sprite == gm().btnclickSprite) on.push_back(static_cast<int>(i));
    return on;
  }
};

TEST_F(HudEvent, TheFirstStartEverChoosesButtonsAndAutomaticGears) {
  Start();
  // Nothing was saved before Start, so the 1 read here was written by the start itself. Of the
  // four highlighted images below, 6 and 8 come from the steering choice, 10 and 12 from the
  // automatic gearbox.
  EXPECT_EQ(event.store().GetInt(keys::kGear), 1) << "an unwritten gear is written as automatic";
  EXPECT_FALSE(EventScene::Shown(gm().Gears));
  EXPECT_TRUE(EventScene::Shown(gm().ReverseTxt));
  const auto& settings = engine::VehicleSettings::Get();
  EXPECT_TRUE(settings.automaticGear);
  EXPECT_FALSE(settings.useSteeringWheel);
  EXPECT_FALSE(settings.useTiltSteering);
  EXPECT_EQ(Highlighted(), (std::vector<int>{6, 8, 10, 12}));
}

TEST_F(HudEvent, EachSteeringChoiceSetsTheSwitchesAndItsTwoImages) {
  // Choices 0 and 3 share switches and images here. What separates them on the desktop is whether
  // the on-screen controls appear, which the control type test covers.
  const struct {
    int controller;
    bool wheel, tilt;
    std::vector<int> highlighted;  // with the automatic gear images 10 and 12
  } cases[] = {
      {0, false, false, {6, 8, 10, 12}},
      {1, false, true, {4, 7, 10, 12}},
      {2, true, false, {5, 9, 10, 12}},
      {3, false, false, {6, 8, 10, 12}},
  };
  Start();
  auto& settings = engine::VehicleSettings::Get();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.controller);
    // Both switches are first set to the opposite of what the row expects, so a match proves they
    // were written and not left over from the row before. Row 1 expects tilt without wheel and
    // therefore begins with wheel and no tilt.
    settings.useSteeringWheel = !c.wheel;
    settings.useTiltSteering = !c.tilt;
    gm().controllerSetting(c.controller);
    gm().SetController();
    EXPECT_EQ(event.store().GetInt(keys::kController), c.controller);
    EXPECT_EQ(settings.useSteeringWheel, c.wheel);
    EXPECT_EQ(settings.useTiltSteering, c.tilt);
    EXPECT_EQ(Highlighted(), c.highlighted);
  }
}

TEST_F(HudEvent, AControllerValueTheGameNeverWritesChangesNothing) {
  Start();
  auto& settings = engine::VehicleSettings::Get();
  // Both switches on at once is a state that none of the choices 0 to 3 produces, so applying one
  // of them by mistake would clear at least one switch.
  settings.useSteeringWheel = settings.useTiltSteering = true;
  // Image 2 alone is lit beforehand. It must stay lit, because no steering choice resets the
  // images, while 10 and 12 return with the gearbox.
  gm().ChangeSprite(2);
  gm().controllerSetting(7);
  gm().SetController();
  EXPECT_TRUE(settings.useSteeringWheel);
  EXPECT_TRUE(settings.useTiltSteering);
  EXPECT_EQ(Highlighted(), (std::vector<int>{2, 10, 12})) << "only the gear images are applied again";
}

TEST_F(HudEvent, ChangeSpriteHighlightsOneImageAndIgnoresOnesTheMenuLacks) {
  Start();
  // The start has lit four images, so a result of just 3 shows that the earlier highlights are
  // cleared as well.
  gm().ChangeSprite(3);
  EXPECT_EQ(Highlighted(), (std::vector<int>{3}));
  // An index past the end still clears the old highlight, so image 3 goes dark and nothing
  // replaces it.
  gm().ChangeSprite(40);
  EXPECT_TRUE(Highlighted().empty());
}

TEST_F(HudEvent, GearButtonsSwitchTheGearboxPanelAndImages) {
  // The order of the rows matters: the start leaves the gearbox automatic, so manual comes first
  // and each press makes a real change.
  const struct {
    void (mt::GManger::*press)();
    int saved;
    bool automatic, gearsShown;
    std::vector<int> highlighted;
  } cases[] = {
      {&mt::GManger::ManualGear, 0, false, true, {6, 8, 11, 13}},
      {&mt::GManger::Autogear, 1, true, false, {6, 8, 10, 12}},
  };
  // Has to be saved before Start. With choices 0 to 2 the desktop keeps the gear panel hidden even
  // for a manual gearbox, and the panel check would fail.
  event.store().SetInt(keys::kController, 3);  // the gear buttons are on-screen controls
  Start();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.saved);
    (gm().*c.press)();
    EXPECT_EQ(event.store().GetInt(keys::kGear), c.saved);
    EXPECT_EQ(engine::VehicleSettings::Get().automaticGear, c.automatic);
    EXPECT_EQ(EventScene::Shown(gm().Gears), c.gearsShown);
    EXPECT_EQ(EventScene::Shown(gm().ReverseTxt), !c.gearsShown);
    EXPECT_EQ(Highlighted(), c.highlighted);
  }
}

TEST_F(HudEvent, ASavedManualGearboxIsAppliedAtStartAndAnUnknownOneChangesNothing) {
  event.store().SetInt(keys::kGear, 0);
  event.store().SetInt(keys::kController, 3);
  Start();
  EXPECT_FALSE(engine::VehicleSettings::Get().automaticGear);
  EXPECT_TRUE(EventScene::Shown(gm().Gears));

  // 4 is neither manual (0) nor automatic (1). The gearbox keeps the manual state from the start
  // and the stored 4 stays as it is, unlike an unwritten gear, which becomes 1.
  event.store().SetInt(keys::kGear, 4);
  gm().checkgear();
  EXPECT_FALSE(engine::VehicleSettings::Get().automaticGear);
  EXPECT_EQ(event.store().GetInt(keys::kGear), 4);
}

// --- Nitro ---------------------------------------------------------------------------------

struct HudNitro : HudEvent {
  /// Sets the truck moving at `kmh` (as the package reads speed) and presses the button.
  void PressAt(float kmh) {
    auto* truck = event.game.player();
    // The body takes metres per second, hence the division by 3.6: 21 km/h is about 5.83 m/s.
    truck->Rb->setVelocity({0.0f, 0.0f, kmh / 3.6f});
    // A failed ASSERT leaves only this helper, not the calling test, so the button is then not
    // pressed and the caller's own checks still run.
    ASSERT_FLOAT_EQ(truck->Rc_Controller->speed(), kmh);
    gm().Onnitro();
  }
  // Counts by prefix, so other events reported during the scene do not disturb the result.
  std::size_t NitroEvents() {
    std::size_t n = 0;
    for (const auto& e : event.events()) n += e.starts_with("NOS On_") ? 1 : 0;
    return n;
  }
};

TEST_F(HudNitro, AtTwentyNothingHappens) {
  // Set before Start so that the trucks are spawned as moving bodies, since the test gives the
  // truck a velocity and reads its speed back.
  event.game.options.kinematicTrucks = false;
  Start();
  const int charges = event.game.player()->nos;
  // Exactly 20 is the edge: the limit is strict, and the next test shows 21 passing it.
  PressAt(20.0f);
  EXPECT_EQ(gm().mobileButton->nitroInput, 1.0f);
  EXPECT_EQ(NitroEvents(), 0u);
  // One frame passes before the charges are compared, so a burn that took its charge a little late
  // would be noticed too.
  event.game.fx.RunFrames(1);
  EXPECT_EQ(event.game.player()->nos, charges) << "no burn started";
}

TEST_F(HudNitro, AboveTwentyBoostsForFourSecondsAndReports) {
  event.game.options.kinematicTrucks = false;
  Start();
  const int charges = event.game.player()->nos;
  PressAt(21.0f);
  EXPECT_EQ(gm().mobileButton->nitroInput, 2.5f);
  ASSERT_FALSE(event.events().empty());
  // The event name joins the mode and the level number, here race mode and the default level 5.
  EXPECT_EQ(event.events().back(), "NOS On_RaceMode5");
  EXPECT_EQ(event.game.player()->nos, charges - 1) << "the truck's burn has begun";
  // The two waits bracket the end of the boost: still 2.5 after 3.9 seconds, back to 1 after 4.1.
  event.game.fx.RunFor(3.9);
  EXPECT_EQ(gm().mobileButton->nitroInput, 2.5f);
  event.game.fx.RunFor(0.2);
  EXPECT_EQ(gm().mobileButton->nitroInput, 1.0f);
}

// Button, key and pad all press Onnitro: a press the truck cannot burn boosts and reports nothing.
TEST_F(HudNitro, WithoutAChargeOrDuringABurnAPressGivesNoBoostAndNoEvent) {
  event.game.options.kinematicTrucks = false;
  Start();
  auto* truck = event.game.player();
  truck->nos = 0;
  PressAt(21.0f);
  EXPECT_EQ(gm().mobileButton->nitroInput, 1.0f) << "no charge";
  EXPECT_EQ(NitroEvents(), 0u) << "no charge";

  // Two charges leave one to spare after the first press, so the second press can only be refused
  // because of the running burn, not for want of a charge.
  truck->nos = 2;
  PressAt(21.0f);
  ASSERT_EQ(NitroEvents(), 1u);
  event.game.fx.RunFor(0.5);
  // The speed is set anew after half a second of driving and checked to be above 20, which rules
  // out slowness as the reason for the refusal.
  truck->Rb->setVelocity(truck->transform().forward() * (40.0f / 3.6f));
  ASSERT_GT(truck->Rc_Controller->speed(), 20.0f);
  gm().Onnitro();
  EXPECT_EQ(NitroEvents(), 1u) << "a burn is running";
  EXPECT_EQ(truck->nos, 1) << "one burn, one charge";
}

TEST(HudNitroXtreme, ReportsTheXtremeModeWithLevelZero) {
  EventScene event;
  event.game.options.kinematicTrucks = false;
  // The scene is started with 2, yet the event name below ends in 0, so the number in the xtreme
  // report does not follow it.
  event.Start(keys::kModeXtreme, 2, keys::kXtremeRace);
  auto* truck = event.game.player();
  truck->Rb->setVelocity({0.0f, 0.0f, 30.0f / 3.6f});
  event.gm().Onnitro();
  ASSERT_FALSE(event.events().empty());
  EXPECT_EQ(event.events().back(), "NOS On_xtrememode0");
}

// --- Pause and resume -----------------------------------------------------------------------

TEST_F(HudEvent, PauseStopsTheClocksAndTheStepSequencesUntilResume) {
  Start();
  auto* clock = event.game.clocks;
  // The lap clock is switched on by hand so that the raw time is running before the pause;
  // otherwise its standing still would prove nothing.
  clock->activeTimer = true;
  event.game.fx.RunFor(1.0);
  // Started right before the pause, so the whole wait of the finish sequence still lies ahead when
  // time stops.
  gm().StartSequence(gm().FinishRace(1, "", &event.game.player()->gameObject(), "00:01"));
  gm().PauseGame();

  EXPECT_EQ(event.game.fx.time().timeScale(), 0.0f);
  EXPECT_TRUE(EventScene::Shown(gm()._PauseMenu));
  EXPECT_FALSE(EventScene::Shown(gm().canvasBtn));
  EXPECT_FALSE(EventScene::Shown(gm().gameplyUI));
  EXPECT_TRUE(gm().adverts->bannerShown());
  EXPECT_TRUE(gm().adverts->rectangleShown());
  const float lap = mt::RunWide().rawTime;
  // Five seconds is longer than the 2.1 that bring up the finish screen after resuming, so a
  // sequence that ignored the pause would have shown it by now.
  event.game.fx.RunFor(5.0);
  EXPECT_EQ(mt::RunWide().rawTime, lap);
  EXPECT_FALSE(EventScene::Shown(gm().raceFinishscreen)) << "the finish sequence waits too";

  gm().ResumeGame();
  EXPECT_EQ(event.game.fx.time().timeScale(), 1.0f);
  EXPECT_FALSE(EventScene::Shown(gm()._PauseMenu));
  EXPECT_TRUE(EventScene::Shown(gm().canvasBtn));
  EXPECT_TRUE(EventScene::Shown(gm().gameplyUI));
  EXPECT_FALSE(gm().adverts->bannerShown());
  EXPECT_FALSE(gm().adverts->rectangleShown());
  event.game.fx.RunFor(2.1);
  EXPECT_GT(mt::RunWide().rawTime, lap);
  EXPECT_TRUE(EventScene::Shown(gm().raceFinishscreen));
}

// 512 and 513 sit on either side of the limit. The request is a saved flag that resuming raises,
// so it must be read before the next frame, which sets it back to 0.
TEST(HudResume, AsksForTheFullScreenAdvertOnlyAbove512Mb) {
  const struct {
    int memoryMb;
    int flag;
  } cases[] = {{512, 0}, {513, 1}, {4096, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.memoryMb);
    EventScene event(c.memoryMb);
    event.StartRace(5);
    event.gm().PauseGame();
    event.gm().ResumeGame();
    EXPECT_EQ(event.store().GetInt(keys::kPauseAdCall), c.flag);
    event.game.fx.RunFrames(1);
    EXPECT_EQ(event.store().GetInt(keys::kPauseAdCall), 0) << "the advertising hook takes the request";
  }
}

// --- Sound, music, back view, adverts --------------------------------------------------------

TEST_F(HudEvent, TheSoundToggleSwitchesClicksAndItsSlider) {
  Start();
  auto* audio = event.game.audio;
  // The toggle is moved without firing its handler, so SoundBtn runs once, by the explicit call.
  // The saved value is inverted: 1 means sound off and 0 means on.
  gm().soundbtn->SetOnWithoutNotify(false);
  gm().SoundBtn();
  EXPECT_EQ(event.store().GetInt(keys::kSoundOn), 1);
  EXPECT_FALSE(audio->soundcheck);
  EXPECT_FALSE(EventScene::Shown(gm().soundsld));

  gm().soundbtn->SetOnWithoutNotify(true);
  gm().SoundBtn();
  EXPECT_EQ(event.store().GetInt(keys::kSoundOn), 0);
  EXPECT_TRUE(audio->soundcheck);
  EXPECT_TRUE(EventScene::Shown(gm().soundsld));
  // Switching the sound on plays the short click at once, which lets the test see that clicks work
  // again.
  EXPECT_EQ(audio->audioplay->clip, audio->Aclip[mt::AudioManager::kShortClickClip]);
  EXPECT_TRUE(audio->audioplay->isPlaying());
}

TEST_F(HudEvent, TheMusicToggleStartsAndStopsTheMusic) {
  Start();
  auto* music = event.game.audio->BG_mainmenu.get();
  gm().musicbtn->SetOnWithoutNotify(false);
  gm().Music_Btn();
  EXPECT_EQ(event.store().GetInt(keys::kMusicOn), 1);
  EXPECT_FALSE(music->isPlaying());
  EXPECT_FALSE(EventScene::Shown(gm().musicsld));

  gm().musicbtn->SetOnWithoutNotify(true);
  gm().Music_Btn();
  EXPECT_EQ(event.store().GetInt(keys::kMusicOn), 0);
  EXPECT_TRUE(music->isPlaying());
  EXPECT_TRUE(EventScene::Shown(gm().musicsld));
}

TEST_F(HudEvent, ASavedMusicSwitchIsAppliedAtStart) {
  // As with sound, a saved 1 means the music is off.
  event.store().SetInt(keys::kMusicOn, 1);
  Start();
  EXPECT_FALSE(event.game.audio->BG_mainmenu->isPlaying());
}

TEST_F(HudEvent, TheBackViewCameraFollowsItsToggle) {
  Start();
  for (bool on : {true, false, true}) {
    gm().backviewcam->SetOnWithoutNotify(on);
    gm().backViewCam();
    EXPECT_EQ(EventScene::Shown(gm().backViewcam), on);
  }
}

TEST_F(HudEvent, AdvertControlsReachTheAdvertisingHook) {
  Start();
  engine::Advertising& ads = *gm().adverts;
  gm().nativead();
  EXPECT_TRUE(ads.rectangleShown());
  // Despite its name, this call is checked for taking away the rectangle that nativead put up.
  gm().hidebanner();
  EXPECT_FALSE(ads.rectangleShown());
  ads.ShowBanner();
  // Banner and rectangle are both up before HideBanner, which differs from hidebanner only in case
  // and has to remove the two together.
  gm().nativead();
  gm().HideBanner();
  EXPECT_FALSE(ads.bannerShown());
  EXPECT_FALSE(ads.rectangleShown());
}

TEST(HudNosGuide, TheHintHandTeachesTheFirstLevelsOfEachRaceGroup) {
  // The rows sit on the edges of the hinted ranges: 3 is in and 4 is out, 20 is in and 21 is out,
  // 29 is in and 30 is out. Levels 19 and 29 each begin a new group, so the hint comes back there.
  const struct {
    int level;
    bool shown;
  } cases[] = {{0, true}, {3, true}, {4, false}, {18, false}, {19, true}, {20, true}, {21, false},
               {29, true}, {30, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    EventScene event;
    event.store().SetInt(keys::kController, 3);  // the hand points at the on-screen button
    event.StartRace(c.level);
    EXPECT_EQ(EventScene::Shown(event.gm().nosHand), c.shown);
  }
}

// On the desktop the keyboard drives until the player picks the arrow buttons or touches the
// screen; the on-screen controls and the hint that points at them show only then.
TEST(HudControlType, KeysHideTheOnScreenControlsUntilTheyArePickedOrTouched) {
  const struct {
    int controller;
    bool onScreen;
  } cases[] = {{0, false}, {1, false}, {2, false}, {3, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.controller);
    EventScene event;
    event.store().SetInt(keys::kController, c.controller);
    // A manual gearbox and level 0 are chosen so that the gear panel and the hint hand would both
    // be visible with on-screen control; if they are hidden, the control type is the cause.
    event.store().SetInt(keys::kGear, 0);
    event.StartRace(0);
    event.game.fx.RunFor(4.0);  // through the start lights, which bring the driving buttons
    mt::GManger& gm = event.gm();
    EXPECT_EQ(engine::VehicleSettings::Get().controlType == engine::ControlType::OnScreen, c.onScreen);
    EXPECT_EQ(gm.canvas->activeInHierarchy(), c.onScreen);
    EXPECT_EQ(gm.Nos->gameObject().activeSelf(), c.onScreen);
    EXPECT_EQ(gm.Gears->activeSelf(), c.onScreen);
    EXPECT_EQ(gm.nosHand->activeSelf(), c.onScreen);
    // Choice 3 already shows everything, so only the keyboard rows go on to the touch.
    if (c.onScreen) continue;
    // A finger on the screen switches the package to on-screen control (the desktop front end);
    // the HUD follows in the next frame.
    engine::VehicleSettings::Get().controlType = engine::ControlType::OnScreen;
    event.game.fx.RunFor(0.1);
    EXPECT_TRUE(gm.canvas->activeInHierarchy());
    EXPECT_TRUE(gm.Nos->gameObject().activeSelf());
    EXPECT_TRUE(gm.nosHand->activeSelf());
  }
}

TEST(HudNosGuide, XtremeEventsLeaveTheHintAsTheSceneHasIt) {
  EventScene event;
  event.Start(keys::kModeXtreme, 0, keys::kXtremeQualify);
  EXPECT_FALSE(EventScene::Shown(event.gm().nosHand));
}

// A best lap that was never driven reads as none, not as a lap of no time at all.
TEST(HudBestLap, ShowsNoTimeUntilTheFirstLapIsDriven) {
  EventScene event;
  event.StartRace(19);
  // Five seconds pass without a completed lap, so the label has had many frames in which it could
  // have turned into a zero time.
  event.game.fx.RunFor(5.0);
  ASSERT_TRUE(event.game.clocks->bestTime);
  EXPECT_EQ(event.game.clocks->bestTime->text, "--:--");
}

// --- Camera distance -------------------------------------------------------------------------

TEST_F(HudEvent, TheCameraEasesOutDuringANitroBurnAndBackAfterIt) {
  Start();
  engine::DrivingCamera& camera = *gm().Rcam;
  const float home = gm().playerCameraDistance;
  // The burn pulls the distance towards 6, so home must lie clearly away from it or the easing
  // could not be measured.
  ASSERT_GT(home, 6.5f);
  camera.distance = home;
  // The flag is set directly, which tests the camera without a truck burning a charge.
  gm().Noson = true;
  event.game.fx.RunFrames(1);
  // Each frame covers 3/60 of the remaining gap at 60 frames a second. With a home of 8, the first
  // frame gives 8 - 2 * 0.05 = 7.9.
  EXPECT_NEAR(camera.distance, home + (6.0f - home) * 3.0f / 60.0f, 1e-4f);
  event.game.fx.RunFor(5.0);
  EXPECT_NEAR(camera.distance, 6.0f, 0.01f);

  gm().Noson = false;
  event.game.fx.RunFrames(1);
  // The way back is quicker, 4/60 of the gap: with a home of 8, 6 + 2 * 4/60 is about 6.13. Taking
  // 6 as the starting point is close enough, since 300 frames at 0.95 leave under a millionth of
  // the gap.
  EXPECT_NEAR(camera.distance, 6.0f + (home - 6.0f) * 4.0f / 60.0f, 1e-4f);
  event.game.fx.RunFor(5.0);
  EXPECT_NEAR(camera.distance, home, 0.01f);
}

}  // namespace
