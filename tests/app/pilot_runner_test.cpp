// Scripted play on the real gameplay scene: the pilot presses the race's own buttons, waits for
// scenes and widgets on the engine's clocks, switches the autopilot mid-event and reads and
// writes the real save store.
#include <gtest/gtest.h>

#include "app/PilotRunner.h"
#include "content/scenes/MenuScene.h"
#include "gameplay/AutoGunner.h"
#include "gameplay/GManger.h"
#include "gameplay/LevelData.h"
#include "platform/input/PlayerDriver.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/Widgets.h"
#include "platform/vehicle/Vehicle.h"
#include "startup/RunWide.h"
#include "startup/SaveKeys.h"
#include "startup/SceneIndex.h"
#include "tests/support/FreshRun.h"
#include "tests/support/GameplayFixture.h"

namespace {

using mt::app::PilotRunner;

// Parses a script for a test. ADD_FAILURE does not stop the test, so after a parse error it goes
// on with an empty list of steps; the error is still recorded with its line and message, and the
// test fails even though an empty script counts as done.
std::vector<mt::app::PilotStep> Script(const std::string& text) {
  mt::app::PilotScriptError error;
  auto steps = mt::app::ParsePilotScript(text, error);
  if (!steps) ADD_FAILURE() << "line " << error.line << ": " << error.message;
  return steps.value_or(std::vector<mt::app::PilotStep>{});
}

/// Longest a script here may play: ten minutes of frames.
constexpr int kFrameLimit = 36000;

/// Plays a script frame by frame, as the headless loop does, until the pilot is done or fails
/// (at most kFrameLimit frames), then tells it the game ended. The loop here does not stop at
/// the engine's quit, so one fixture can play several scripts in turn.
void Play(engine::Engine& engine, PilotRunner& pilot) {
  // A frame runs before the pilot looks at the engine, so one frame has gone by when the first
  // step is tried. Passing the fixed step as the frame's length keeps the clocks independent of
  // how fast the test machine is.
  for (int frame = 0; frame < kFrameLimit && !pilot.done() && !pilot.failure(); ++frame) {
    engine.RunFrame(engine.time().fixedDeltaTime());
    pilot.AfterFrame(engine);
  }
  // A pilot still busy at the frame limit gets a failure from this call, so a script that never
  // ends is reported and not passed over. A pilot that is already done stays done.
  pilot.GameEnded();
}

// Fixture with race level 1 built and running. The mode and level go into the store before the
// build, and the menu scene is registered so that a script can leave the race for it. Run can be
// called several times in a test: each call makes a new pilot, but the engine, scene and store
// carry on from where the last script left them.
class PilotRace : public ::testing::Test {
 protected:
  PilotRace() {
    g.fx.store().SetString(mt::keys::kRace, mt::keys::kModeRace);
    g.fx.store().SetInt(mt::keys::kCurrentLevel, 1);
    g.fx.engine().RegisterScene(mt::kSceneMainMenu, mt::kSceneNameMainMenu, mt::content::BuildMenuScene);
    g.Build();
  }

  /// Runs `script` on the race; returns the failure line, empty when every step was done.
  std::string Run(const std::string& script) {
    PilotRunner pilot(Script(script));
    Play(g.fx.engine(), pilot);
    // Exactly one of the two must hold after Play: a script has either finished or failed.
    EXPECT_EQ(pilot.done(), !pilot.failure());
    return pilot.failure().value_or("");
  }

  engine::GameObject& Widget(const std::string& name) {
    // The search has to reach inactive objects too, since tests look up _PauseMenu after it has
    // been closed.
    engine::GameObject* object = g.fx.scene().Find(name, true);
    if (!object) throw std::runtime_error("no widget " + name);
    return *object;
  }

  // Declared before the gameplay fixture, so it is constructed first and destroyed last.
  mt::test::FreshRun fresh;
  mt::test::GameplayFixture g;
};

TEST_F(PilotRace, PausesAndResumesThroughTheRacesOwnButtons) {
  EXPECT_EQ(Run("wait 0.5\npress PauseGame\nuntil shown _PauseMenu 1\n"), "");
  EXPECT_FLOAT_EQ(g.fx.time().timeScale(), 0.0f);
  EXPECT_TRUE(Widget("_PauseMenu").activeInHierarchy());
  // The game is still paused from the script before, which is why ResumeGame can be pressed here
  // without another PauseGame.
  EXPECT_EQ(Run("press ResumeGame\n"), "");
  EXPECT_FLOAT_EQ(g.fx.time().timeScale(), 1.0f);
  EXPECT_FALSE(Widget("_PauseMenu").activeInHierarchy());
}

TEST_F(PilotRace, APressFindsEveryCallOfAButtonThatMakesSeveral) {
  // The tilt button sets the controller, marks its picture and applies the choice.
  EXPECT_EQ(Run("press PauseGame\npress ChangeSprite 4\n"), "");
  // The button was looked up by its ChangeSprite call, so the stored controller shows that the
  // press ran the button's other calls too.
  EXPECT_EQ(g.fx.store().GetInt(mt::keys::kController), 1);
  EXPECT_EQ(Run("press controllerSetting 2\n"), "");
  EXPECT_EQ(g.fx.store().GetInt(mt::keys::kController), 2);
}

TEST_F(PilotRace, ANamedArgumentMustMatchAndTheMenuButtonLeavesForTheMenuScene) {
  // The failed press leaves the pause menu open, so the next script can press the same button with
  // its argument given.
  EXPECT_EQ(Run("press PauseGame\npress MainMenu\n"),
            "pilot: line 2: no shown, interactable button calls MainMenu without an argument; shown buttons call "
            "MainMenu MainMenu");
  EXPECT_EQ(g.fx.engine().activeSceneIndex(), mt::kSceneGameplay);
  EXPECT_EQ(Run("press MainMenu MainMenu\nuntil scene 1 5\n"), "");
  EXPECT_EQ(g.fx.engine().activeSceneIndex(), mt::kSceneMainMenu);
}

TEST_F(PilotRace, HiddenAndGreyedOutButtonsAreNotPressed) {
  // A press names the call, while the failure names the object that makes it: ResumeGame is asked
  // for and 'ResumeButton' is reported as hidden.
  EXPECT_EQ(Run("press ResumeGame\n"),
            "pilot: line 1: no shown, interactable button calls ResumeGame without an argument; hidden: "
            "'ResumeButton'");
  // The button stays visible and only stops being interactable, so it must be reported as greyed
  // out and not as hidden. The time scale of 1 below shows that its listeners did not run.
  Widget("PauseButton").GetComponent<engine::Button>()->interactable = false;
  EXPECT_EQ(Run("wait 0.1\npress PauseGame\n"),
            "pilot: line 2: no shown, interactable button calls PauseGame without an argument; greyed out: "
            "'PauseButton'");
  EXPECT_FLOAT_EQ(g.fx.time().timeScale(), 1.0f);
  // No button makes this call at all, so the line has neither a hidden nor a greyed out part.
  EXPECT_EQ(Run("press Jump\n"), "pilot: line 1: no shown, interactable button calls Jump without an argument");
}

TEST_F(PilotRace, UntilShownFailsWithItsLineOnceItsTimeIsUp) {
  const double start = g.fx.time().unscaledTime();
  EXPECT_EQ(Run("wait 0.5\n# the race lasts longer than this\nuntil shown raceFinishscreen 2\nwait 1\n"),
            "pilot: line 3: 'raceFinishscreen' not shown after 2 s");
  // Half a second of waiting plus the 2 s limit. Had the last wait run as well, this would be
  // about 3.5 s.
  EXPECT_NEAR(g.fx.time().unscaledTime() - start, 2.5, 0.05);
}

TEST_F(PilotRace, AnUntilRunsOutWhileTheGameIsPausedButAWaitSaysTheClockStoodStill) {
  // Two clocks are compared: time() stands still during a pause, while unscaledTime() goes on with
  // each frame. An until is limited by the second, so a paused game cannot hold it up for ever.
  const double gameStart = g.fx.time().time(), framesStart = g.fx.time().unscaledTime();
  EXPECT_EQ(Run("press PauseGame\nuntil scene 1 3\n"), "pilot: line 2: scene 1 not loaded after 3 s (scene 2 is)");
  // One frame ran before the press; from then on only frame time went by.
  EXPECT_NEAR(g.fx.time().time() - gameStart, g.fx.time().fixedDeltaTime(), 1e-6);
  EXPECT_NEAR(g.fx.time().unscaledTime() - framesStart, 3.0 + g.fx.time().fixedDeltaTime(), 0.02);
  // The pause from the script before is still on, so the wait's own clock cannot move. The pilot
  // gives up after 60 s of frame time instead of using up the frame limit.
  EXPECT_EQ(Run("wait 1\n"), "pilot: line 1: wait 1: the game clock stood still for 60 s (the game is paused)");
}

TEST_F(PilotRace, WaitsGoByOnTheGameClock) {
  const double start = g.fx.time().time();
  EXPECT_EQ(Run("wait 1.5\nwait 0\nwait 0.5\n"), "");
  // The waits add up to 1.5 + 0 + 0.5 = 2 s. Each step is checked between frames, so the total may
  // be off by a frame or so, but a zero wait must not add a noticeable delay.
  EXPECT_NEAR(g.fx.time().time() - start, 2.0, 1.5 * g.fx.time().fixedDeltaTime());
}

TEST_F(PilotRace, TheAutopilotTakesTheTruckMidEventFromTheWaypointAheadAndHandsItBack) {
  engine::GameObject& truck = *g.gm->currentvehicle;
  auto* hands = truck.GetComponent<engine::PlayerDriver>();
  ASSERT_NE(hands, nullptr);
  ASSERT_TRUE(hands->enabled());
  // Put the truck beside the third waypoint of its route.
  const std::vector<glm::vec3> route = g.level()->playerRoute->Points();
  ASSERT_GE(route.size(), 5u);
  // A quarter of the way from point 2 to point 3, counting from 0. The nearest waypoint is 2 but
  // the next one ahead is 3, so the check on currentWaypoint below tells the two choices apart.
  truck.transform().setPosition(route[2] + 0.25f * (route[3] - route[2]));

  EXPECT_EQ(Run("autopilot on\n"), "");
  auto* computer = truck.GetComponent<engine::AIDriver>();
  ASSERT_NE(computer, nullptr);
  EXPECT_TRUE(computer->enabled());
  EXPECT_FALSE(hands->enabled());
  EXPECT_EQ(computer->currentWaypoint, 3);
  EXPECT_TRUE(mt::RunWide().autopilot);

  // Handing back disables the computer driver without removing it, so the pointer taken above can
  // still be read.
  EXPECT_EQ(Run("autopilot off\n"), "");
  EXPECT_FALSE(computer->enabled());
  EXPECT_TRUE(hands->enabled());
  EXPECT_FALSE(mt::RunWide().autopilot);
}

/// An event of `mode` level `level` built but not started, and one-step scripts run on it.
class PilotAutopilot : public ::testing::Test {
 protected:
  void Load(std::string_view mode, int level) {
    g.fx.store().SetString(mt::keys::kRace, mode);
    g.fx.store().SetInt(mt::keys::kCurrentLevel, level);
    g.Load();
  }
  /// Runs the steps that can run after one frame; returns the failure line, or empty.
  std::string Step(const std::string& script) {
    // No frame is run here, so no game time goes by between the steps. A failure is returned
    // first; a script that is neither failed nor done gives "not done", which keeps an unfinished
    // step from passing as success.
    PilotRunner pilot(Script(script));
    pilot.AfterFrame(g.fx.engine());
    return pilot.failure().value_or(pilot.done() ? "" : "not done");
  }

  mt::test::FreshRun fresh;
  mt::test::GameplayFixture g;
};

TEST_F(PilotAutopilot, SwitchedOnBeforeTheEventItDrivesTheTruckFromTheStart) {
  Load(mt::keys::kModeRace, 1);
  // Given before the event has started, this has to be remembered and applied to the truck once
  // Start has run.
  ASSERT_EQ(Step("autopilot on\n"), "");
  g.Start();
  engine::GameObject* truck = g.gm->currentvehicle.get();
  ASSERT_NE(truck, nullptr);
  ASSERT_NE(truck->GetComponent<engine::AIDriver>(), nullptr);
  EXPECT_TRUE(truck->GetComponent<engine::AIDriver>()->enabled());
  // A sprint's route begins on the road behind the grid: the computer heads for the waypoint
  // just ahead of the spawn, not back to the route's first one.
  const std::vector<glm::vec3> route = g.level()->playerRoute->Points();
  const int heading = truck->GetComponent<engine::AIDriver>()->currentWaypoint;
  // Zero must be ruled out before the checks below, which also read the waypoint before this one.
  ASSERT_GT(heading, 0);
  ASSERT_LT(std::size_t(heading), route.size());
  const glm::vec3 at = truck->transform().position(), nose = truck->transform().forward();
  // The dot product with the truck's forward direction is the distance along its nose: negative is
  // behind, positive is ahead.
  EXPECT_LT(glm::dot(route[0] - at, nose), 0.0f) << "the route's first waypoint is behind the grid";
  EXPECT_GT(glm::dot(route[std::size_t(heading)] - at, nose), 0.0f) << "the waypoint it heads for is ahead";
  // The previous waypoint need not be strictly behind: one less than 4 units in front of the truck
  // still counts as passed.
  EXPECT_LT(glm::dot(route[std::size_t(heading) - 1] - at, nose), 4.0f) << "and it is the first one ahead";
  // The player's hands are there to take the truck back.
  ASSERT_NE(truck->GetComponent<engine::PlayerDriver>(), nullptr);
  EXPECT_FALSE(truck->GetComponent<engine::PlayerDriver>()->enabled());
}

TEST_F(PilotAutopilot, DriveTakesTheCombatTruckAndLeavesItsWeaponsToTheScript) {
  Load(mt::keys::kModeCombat, 36);
  // Unlike "autopilot on", drive works on the truck of the running event and fails when there is
  // none yet.
  EXPECT_EQ(Step("autopilot drive\n"), "pilot: line 1: autopilot drive: no event with a truck is running");
  g.Start();
  engine::GameObject& truck = *g.gm->currentvehicle;
  // A truck without a gunner component counts the same as one whose gunner is disabled.
  const auto gunnerOn = [&truck] {
    const auto* gunner = truck.GetComponent<mt::AutoGunner>();
    return gunner && gunner->enabled();
  };
  ASSERT_EQ(Step("autopilot drive\n"), "");
  ASSERT_NE(truck.GetComponent<engine::AIDriver>(), nullptr);
  EXPECT_TRUE(truck.GetComponent<engine::AIDriver>()->enabled());
  EXPECT_FALSE(truck.GetComponent<engine::PlayerDriver>()->enabled());
  EXPECT_FALSE(gunnerOn()) << "the computer works the weapons";
  EXPECT_FALSE(mt::RunWide().autopilot) << "later events would be driven too";
  // Switched on in full, the computer takes the weapons as well.
  ASSERT_EQ(Step("autopilot on\n"), "");
  // The second command comes while the computer is already driving, so it must add the gunner even
  // though the driver is in place.
  EXPECT_TRUE(gunnerOn());
}

TEST_F(PilotRace, SetAndExpectUseTheRealStore) {
  // A string value takes the rest of the line, spaces included. A float is compared as a number,
  // so 0.10 matches the stored 0.1.
  EXPECT_EQ(Run("set cash int 1200\nset ratio float 0.1\nset PlayerName string Big Red\n"
                "expect cash 1200\nexpect ratio 0.10\nexpect PlayerName Big Red\n"),
            "");
  EXPECT_EQ(g.fx.store().GetInt("cash"), 1200);
  EXPECT_FLOAT_EQ(g.fx.store().GetFloat("ratio"), 0.1f);
  EXPECT_EQ(g.fx.store().GetString("PlayerName"), "Big Red");

  struct Case {
    const char* step;
    const char* failure;
  };
  // The type held in the save decides how the expected text is read: for an int, 1200.0 fails
  // although the amount is equal. Strings must match in case too. The values come from the script
  // above, as the store outlives each pilot.
  for (const Case& c : {Case{"expect cash 1300", "expect cash 1300: it holds int 1200"},
                        Case{"expect cash 1200.0", "expect cash 1200.0: it holds int 1200"},
                        Case{"expect cash 12x", "expect cash 12x: it holds int 1200"},
                        Case{"expect ratio 0.2", "expect ratio 0.2: it holds float 0.1"},
                        Case{"expect PlayerName big red", "expect PlayerName big red: it holds string Big Red"},
                        Case{"expect nothing 0", "expect nothing 0: the save holds no nothing"}})
    EXPECT_EQ(Run(c.step), std::string("pilot: line 1: ") + c.failure);
}

TEST_F(PilotRace, AStepTheGameEndedInTheMiddleOfFails) {
  // Stepped by hand and not through Play, so that the game can be ended in the middle of a step.
  PilotRunner pilot(Script("wait 0.1\nwait 100\n"));
  g.fx.RunFrames(1);
  pilot.AfterFrame(g.fx.engine());
  g.fx.RunFor(0.2);
  pilot.AfterFrame(g.fx.engine());
  EXPECT_FALSE(pilot.failure());
  pilot.GameEnded();
  EXPECT_EQ(pilot.failure().value_or(""), "pilot: line 2: the game ended before 'wait 100' was done");
  EXPECT_FALSE(pilot.done());
}

// Finishing the last step is what asks the engine to quit. With no steps, that already happens on
// the first call after a frame.
TEST_F(PilotRace, AnEmptyScriptIsDoneAtOnceAndEndsTheGame) {
  PilotRunner pilot(Script("# nothing to do\n"));
  pilot.AfterFrame(g.fx.engine());
  EXPECT_TRUE(pilot.done());
  EXPECT_TRUE(g.fx.engine().quitRequested());
}

TEST_F(PilotRace, AScreenshotWithoutAWindowFails) {
  // The parser takes this step, as it knows nothing of the run; the failure comes when the step is
  // played.
  EXPECT_EQ(Run("screenshot shot.png\n"), "pilot: line 1: screenshot: this run draws no frames (no window)");
}

TEST(PilotButtons, OfTwoMatchingButtonsTheFirstMadeIsPressed) {
  mt::test::EngineFixture fx;
  int first = 0, second = 0, unnamed = 0;
  fx.Load([&](engine::Scene& scene) {
    auto add = [&scene](const char* name, int& count, std::vector<engine::ButtonCall> calls) {
      // The calls are what a press is matched against, while the listener is what it sets off, so
      // the counters show which button was really clicked.
      auto& button = scene.CreateObject(name).AddComponent<engine::Button>();
      button.AddListener([&count] { ++count; });
      button.calls = std::move(calls);
    };
    add("Unnamed", unnamed, {});
    // Both this button and the next answer to "Go 1". The one without calls was made earlier
    // still, yet must never be picked.
    add("First", first, {{"Go", "1"}, {"Beep", ""}});
    add("Second", second, {{"Go", "1"}});
  });
  PilotRunner pilot(Script("press Go 1\npress Go 1\n"));
  Play(fx.engine(), pilot);
  EXPECT_TRUE(pilot.done());
  // Both presses go to the same button: the choice does not move on to the next match.
  EXPECT_EQ(first, 2);
  EXPECT_EQ(second, 0);
  EXPECT_EQ(unnamed, 0);
}

TEST(PilotButtons, EveryPressesAtOnceAndEachIntervalUntilItsTimeIsUpAndFailsOnceTheButtonIsGone) {
  mt::test::EngineFixture fx;
  int presses = 0;
  engine::Button* button = nullptr;
  fx.Load([&](engine::Scene& scene) {
    button = &scene.CreateObject("Fire").AddComponent<engine::Button>();
    button->AddListener([&presses] { ++presses; });
    button->calls = {{"Go", "1"}};
  });
  const double start = fx.time().time();
  // The first press comes at once and none falls on the end of the stretch, so 1 / 0.25 gives four
  // presses and not five. The step still lasts its full second.
  PilotRunner pilot(Script("every 0.25 for 1 press Go 1\n"));
  Play(fx.engine(), pilot);
  EXPECT_TRUE(pilot.done()) << pilot.failure().value_or("");
  EXPECT_EQ(presses, 4) << "at 0, 0.25, 0.5 and 0.75 s";
  EXPECT_NEAR(fx.time().time() - start, 1.0, 1.5 * fx.time().fixedDeltaTime());

  // Counts on listeners running in the order they were added: the count goes up first, then this
  // one sees it. The four presses from before are included, so the second script presses at 0 s
  // (5) and 0.5 s (6), the button hides, and the press due at 1 s fails.
  button->AddListener([&] {
    if (presses == 6) button->gameObject().SetActive(false);
  });
  PilotRunner gone(Script("every 0.5 for 10 press Go 1\n"));
  Play(fx.engine(), gone);
  EXPECT_EQ(gone.failure().value_or(""),
            "pilot: line 1: no shown, interactable button calls Go 1; hidden: 'Fire'");
  EXPECT_EQ(presses, 6);
}

TEST(PilotSee, TheShownObjectsTextMustReadTheWholeLine) {
  mt::test::EngineFixture fx;
  fx.Load([](engine::Scene& scene) {
    // Kills and Gone hold the same text, so a failure on Gone can only come from its being hidden.
    // Blank has no text component at all.
    scene.CreateObject("Kills").AddComponent<engine::Text>().text = "Kills 1";
    scene.CreateObject("Gone").AddComponent<engine::Text>().text = "Kills 1";
    scene.Find("Gone")->SetActive(false);
    scene.CreateObject("Blank");
  });
  struct Case {
    const char* step;
    const char* failure;  // empty: done
  };
  // The first word after see is the object's name and the rest is its text: "see Kills Kills 1"
  // looks at Kills and expects "Kills 1". The comparison is case-sensitive.
  for (const Case& c : {Case{"see Kills Kills 1", ""},
                        Case{"see Kills Kills 2", "see Kills Kills 2: it reads 'Kills 1'"},
                        Case{"see Kills kills 1", "see Kills kills 1: it reads 'Kills 1'"},
                        Case{"see Gone Kills 1", "see Gone Kills 1: no object of that name is shown"},
                        Case{"see Blank Kills 1", "see Blank Kills 1: 'Blank' has no text"}}) {
    PilotRunner pilot(Script(c.step));
    Play(fx.engine(), pilot);
    // An empty expected text means the step must succeed, so the line prefix is added only for the
    // cases that fail.
    EXPECT_EQ(pilot.failure().value_or(""), *c.failure ? std::string("pilot: line 1: ") + c.failure : "") << c.step;
  }
}

TEST(PilotToggles, AClickFlipsTheShownInteractableToggleOfThatName) {
  mt::test::EngineFixture fx;
  std::vector<bool> heard;
  engine::Toggle *hidden = nullptr, *greyed = nullptr, *shown = nullptr;
  fx.Load([&](engine::Scene& scene) {
    auto add = [&scene, &heard](const char* name) {
      auto& toggle = scene.CreateObject(name).AddComponent<engine::Toggle>();
      toggle.AddListener([&heard](bool on) { heard.push_back(on); });
      return &toggle;
    };
    // The hidden and the greyed out toggle are made before the usable one, so a search by name
    // alone would stop at the wrong object.
    hidden = add("Shake");
    hidden->gameObject().SetActive(false);
    greyed = add("Shake");
    greyed->interactable = false;
    shown = add("Shake");
    add("Rumble");
  });
  PilotRunner pilot(Script("toggle Shake\ntoggle Shake\ntoggle Shake\n"));
  Play(fx.engine(), pilot);
  EXPECT_TRUE(pilot.done());
  // The toggle starts on, so three clicks give off, on, off. All four toggles report to this one
  // list, so a click on a wrong one would show up here as well.
  EXPECT_EQ(heard, (std::vector<bool>{false, true, false})) << "each click flips it and tells its listeners";
  EXPECT_FALSE(shown->isOn());
  EXPECT_TRUE(hidden->isOn());
  EXPECT_TRUE(greyed->isOn());
  PilotRunner missing(Script("toggle Vsync\n"));
  Play(fx.engine(), missing);
  EXPECT_EQ(missing.failure().value_or(""), "pilot: line 1: toggle Vsync: no shown, interactable toggle of that name");
}

}  // namespace
