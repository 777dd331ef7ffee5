// The start of an event, frame by frame: loading screen, controller prompt, intro turn, start
// lights and the hand-over of control at green.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "audio/AudioManager.h"
#include "gameplay/GManger.h"
#include "gameplay/LevelData.h"
#include "platform/audio/Audio.h"
#include "platform/scene/Renderers.h"
#include "platform/scene/SmoothFollow.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/Widgets.h"
#include "platform/vehicle/Vehicle.h"
#include "race/EnemyRace_Manager.h"
#include "race/PlayerRace_Manager.h"
#include "startup/RunWide.h"
#include "startup/SaveKeys.h"
#include "tests/support/FreshRun.h"
#include "tests/support/GameplayFixture.h"

namespace {

using mt::test::GameplayFixture;

// Steps through the start of an event and checks its state on both sides of each change. The
// loading screen lasts 1 s, the intro turn 9 s and the lights 4 s, so control comes back at 14 s;
// some levels insert a controller prompt before the turn. SetUp saves race level 5, which has no
// prompt, and tests that need another level overwrite the key before Build. The helpers read the
// state the player would notice: control, light texture, signal clip and the yaw of the pivot the
// intro turns.
struct StartTimeline : ::testing::Test {
  mt::test::FreshRun run;
  GameplayFixture g;

  void SetUp() override {
    g.fx.store().SetString(mt::keys::kRace, mt::keys::kModeRace);
    g.fx.store().SetInt(mt::keys::kCurrentLevel, 5);
  }

  bool PlayerControl() const { return g.player()->Rc_Controller->canControl; }
  bool OpponentControl(std::size_t i) const { return g.opponent(i)->Rc_Controller->canControl; }
  // The lights are one mesh whose texture is exchanged, so the current stage is found by comparing
  // this texture with the level's Greenlights entries.
  std::shared_ptr<engine::Texture> StartLight() const {
    return g.level()->RedLight->GetComponent<engine::MeshRenderer>()->material()->mainTexture();
  }
  std::shared_ptr<engine::AudioClip> Signal() const { return g.audio->audioplay->clip; }
  float PivotYaw() const { return g.player()->Rotator->transform().eulerAngles().y; }
};

// The checks at 0.9 s and 1.1 s bracket the end of the loading screen. Control must be off on both
// sides of it: a truck that could drive under the screen would leave its grid place before the
// race is visible.
TEST_F(StartTimeline, LoadingScreenForOneSecondThenTheTrucksStandStill) {
  g.options.level = [](mt::LevelData& l) { l.racePrice = 2500; };
  g.Build();
  EXPECT_TRUE(g.gm->LoadingScreen->activeSelf());
  EXPECT_EQ(g.gm->leveltype->text, "Drag Race");
  EXPECT_EQ(g.gm->levelprice->text, "2500");
  g.fx.RunFor(0.9);
  EXPECT_TRUE(g.gm->LoadingScreen->activeSelf());
  EXPECT_FALSE(PlayerControl()) << "the player's keys drive nothing under the loading screen";
  g.fx.RunFor(0.2);
  EXPECT_FALSE(g.gm->LoadingScreen->activeSelf());
  EXPECT_EQ(g.gm->leveltype->text, "");
  EXPECT_EQ(g.gm->levelprice->text, "");
  EXPECT_FALSE(PlayerControl());
  ASSERT_EQ(g.gm->Totalenemy.size(), 2u);
  EXPECT_FALSE(OpponentControl(0));
  EXPECT_FALSE(OpponentControl(1));
  // The intro camera follows the pivot, not the truck, so turning the pivot swings the view around
  // a truck that stands still.
  EXPECT_EQ(g.gm->animcam->GetComponent<engine::SmoothFollow>()->target.get(), g.player()->Rotator.get());
  EXPECT_TRUE(g.gm->Startcam);
}

// The whole start, loading screen, intro and lights, with real physics: no truck rolls off its
// grid place before green.
TEST_F(StartTimeline, EveryTruckStandsOnItsGridPlaceUntilGreen) {
  // Kinematic bodies would not roll whatever the forces on them, so the test needs them off to
  // mean anything.
  g.options.kinematicTrucks = false;
  g.Build();
  std::vector<engine::GameObject*> trucks{&g.player()->gameObject()};
  for (const auto& enemy : g.gm->Totalenemy) trucks.push_back(enemy.get());
  ASSERT_EQ(trucks.size(), 3u);
  // Height is dropped from the position, because a truck settling on its wheels moves vertically
  // without leaving its place.
  auto ground = [](const engine::GameObject& t) {
    const glm::vec3 p = t.transform().position();
    return glm::vec2(p.x, p.z);
  };
  std::vector<glm::vec2> grid;
  for (const engine::GameObject* t : trucks) grid.push_back(ground(*t));
  std::vector<float> drift(trucks.size(), 0.0f), fastest(trucks.size(), 0.0f);
  // Green comes after loading 1 s, turn 9 s and lights 4 s: watch until a tenth before it.
  const int beforeGreen = static_cast<int>(13.9 * 60.0);
  // The loop covers 13.9 * 60 = 834 frames. Looking after each one keeps the largest values, so a
  // truck that rolls away and comes back is still noticed.
  for (int frame = 0; frame < beforeGreen; ++frame) {
    g.fx.RunFrames(1);
    for (std::size_t i = 0; i < trucks.size(); ++i) {
      drift[i] = std::max(drift[i], glm::distance(ground(*trucks[i]), grid[i]));
      // The absolute value is needed because a truck rolling backwards could report a negative
      // speed, which max would otherwise pass over.
      fastest[i] = std::max(fastest[i], std::abs(trucks[i]->GetComponent<engine::CarController>()->speed()));
    }
  }
  for (std::size_t i = 0; i < trucks.size(); ++i) {
    SCOPED_TRACE(trucks[i]->name());
    EXPECT_LT(drift[i], 0.25f) << "metres off the grid place before green";
    EXPECT_LT(fastest[i], 1.0f) << "km/h before green";
  }
}

// Several types share a text: 0 and 52 are drag races, 50 and 51 show the laps, 10 and 4 the
// checkpoints. Type 55 has no text of its own and must leave the label as it was.
TEST_F(StartTimeline, TheLoadingScreenNamesTheLevelType) {
  struct Case {
    int levelindex;
    const char* text;
  };
  const Case cases[] = {{0, "Drag Race"}, {52, "Drag Race"}, {50, "4 Laps "}, {51, "4 Laps "},
                        {10, "6 check points "}, {4, "6 check points "}, {55, "Race"}};
  for (const Case& c : cases) {
    GameplayFixture f;
    f.fx.store().SetString(mt::keys::kRace, mt::keys::kModeRace);
    f.fx.store().SetInt(mt::keys::kCurrentLevel, 5);
    f.options.level = [&](mt::LevelData& l) {
      l.levelindex = c.levelindex;
      l.laps = 4;
      l.checkpoints = 6;
    };
    // Load and Start are split so that the label can be filled in between; after Start it would be
    // too late to see whether type 55 leaves it alone.
    f.Load();
    f.gm->leveltype->text = "Race";  // what the scene shows for a type the loading screen does not name
    f.Start();
    EXPECT_EQ(f.gm->leveltype->text, c.text) << "type " << c.levelindex;
  }
}

// Halfway through the 9 s turn, 4.5 / 9 * 90 gives 45 degrees, for both the counter and the pivot.
// Later waits land between changes, not on them: the turn ends at 10 s and is checked at 9.8 and
// 10.2 s.
TEST_F(StartTimeline, TheIntroTurnsAQuarterInNineSecondsThenTheLightsCountDown) {
  g.Build();
  g.fx.RunFor(1.0 + 4.5);
  EXPECT_NEAR(g.gm->rotator, 45.0f, 0.5f);
  EXPECT_NEAR(PivotYaw(), 45.0f, 0.5f);
  g.fx.RunFor(4.3);  // 8.8 s into the turn
  EXPECT_TRUE(g.gm->Startcam);
  EXPECT_EQ(Signal(), nullptr) << "no start signal before the turn ends";
  g.fx.RunFor(0.4);
  EXPECT_FALSE(g.gm->Startcam);
  // The follow component has to be off, or it would pull the camera away from the pose checked
  // below.
  EXPECT_FALSE(g.gm->animcam->GetComponent<engine::SmoothFollow>()->enabled());
  const auto& camref = g.level()->camref->transform();
  EXPECT_NEAR(glm::distance(g.gm->animcam->transform().position(), camref.position()), 0.0f, 1e-4f)
      << "the intro camera rests at the level's camera pose";

  // This is 10.7 s from the start. The next stops are 12.2, 13.7 and 14.7 s, each inside one stage
  // of the lights.
  g.fx.RunFor(0.5);  // first light
  EXPECT_EQ(StartLight(), g.level()->Greenlights[0]);
  EXPECT_EQ(Signal(), g.audio->Music_gameply[mt::AudioManager::kStartLightClip]);
  EXPECT_FALSE(g.gm->canvasBtn->activeSelf());
  g.fx.RunFor(1.5);  // second light, driving buttons
  EXPECT_EQ(StartLight(), g.level()->Greenlights[1]);
  EXPECT_TRUE(g.gm->canvasBtn->activeSelf());
  g.fx.RunFor(1.5);  // "go"
  EXPECT_EQ(StartLight(), g.level()->Greenlights[2]);
  EXPECT_EQ(Signal(), g.audio->Music_gameply[mt::AudioManager::kGreenLightClip]);
  EXPECT_TRUE(g.gm->go->activeSelf());
  // The "go" sign comes before control does, so at this point the trucks must still be held.
  EXPECT_FALSE(PlayerControl());
  g.fx.RunFor(1.0);  // green: control back
  EXPECT_FALSE(g.gm->go->activeSelf());
  EXPECT_TRUE(PlayerControl());
  EXPECT_TRUE(OpponentControl(0));
  EXPECT_TRUE(OpponentControl(1));
}

// The repaint flag selects a full turn in the same 9 s: at half time 4.5 / 9 * 360 gives 180
// degrees. It has a counter of its own, so the quarter-turn counter must still read 90. The flag
// is cleared when the turn ends.
TEST_F(StartTimeline, AfterARepaintTheIntroSpinsAFullTurnOnce) {
  mt::RunWide().carmodified_check = true;
  g.Build();
  g.fx.RunFor(1.0 + 4.5);
  EXPECT_NEAR(g.gm->modifiedrotator, 180.0f, 1.0f);
  EXPECT_FLOAT_EQ(g.gm->rotator, 90.0f);
  g.fx.RunFor(4.3);
  EXPECT_TRUE(g.gm->Startcam);
  g.fx.RunFor(0.4);
  EXPECT_FALSE(g.gm->Startcam);
  EXPECT_FALSE(mt::RunWide().carmodified_check) << "the next event turns a quarter again";
}

// Levels 1, 19 and 29 prompt, 20 and 5 do not. Without an answer the prompt opens at 2 s and
// closes by itself at 5 s, so the checks sit at 1.9, 2.1, 4.9 and 5.1 s. The turn waits for the
// prompt, while on the other levels it already runs at 1.9 s.
TEST_F(StartTimeline, TheFirstLevelOfEachRaceGroupPromptsForTheControlsUntilAccepted) {
  for (int level : {1, 19, 29, 20, 5}) {
    GameplayFixture f;
    f.fx.store().SetString(mt::keys::kRace, mt::keys::kModeRace);
    f.fx.store().SetInt(mt::keys::kCurrentLevel, level);
    const bool prompts = level == 1 || level == 19 || level == 29;
    f.Build();
    f.fx.RunFor(1.9);
    EXPECT_FALSE(f.gm->setcontroller->activeSelf()) << "level " << level;
    EXPECT_EQ(f.gm->Startcam, !prompts) << "level " << level;
    f.fx.RunFor(0.2);
    EXPECT_EQ(f.gm->setcontroller->activeSelf(), prompts) << "level " << level;
    f.fx.RunFor(2.8);  // 4.9 s
    EXPECT_EQ(f.gm->setcontroller->activeSelf(), prompts) << "level " << level;
    f.fx.RunFor(0.2);  // 5.1 s: the prompt is gone and the turn runs
    EXPECT_FALSE(f.gm->setcontroller->activeSelf()) << "level " << level;
    EXPECT_TRUE(f.gm->Startcam) << "level " << level;
  }
}

TEST_F(StartTimeline, AcceptingTheDefaultControlsStartsTheTurnAtOnceAndForGood) {
  g.fx.store().SetInt(mt::keys::kCurrentLevel, 19);
  g.Build();
  g.fx.RunFor(2.5);
  ASSERT_TRUE(g.gm->setcontroller->activeSelf());
  // The routine is called by its name at 2.5 s, well before the prompt would close on its own at 5
  // s, so the turn starting now is due to the call.
  g.gm->CallRoutine("DefaultControllerSet");  // the prompt's button
  EXPECT_FALSE(g.gm->setcontroller->activeSelf());
  EXPECT_TRUE(g.gm->Startcam);
  EXPECT_EQ(g.fx.store().GetInt(mt::keys::kAutoController), 1);

  GameplayFixture next;  // the same player's next visit to level 19
  next.fx.store().SetString(mt::keys::kRace, mt::keys::kModeRace);
  next.fx.store().SetInt(mt::keys::kCurrentLevel, 19);
  // The flag is written into the second fixture's store by hand, with the value the first visit
  // was seen to save.
  next.fx.store().SetInt(mt::keys::kAutoController, 1);
  next.Build();
  next.fx.RunFor(1.1);
  EXPECT_TRUE(next.gm->Startcam);
  // This reaches 2.1 s, just after the moment at which an unanswered prompt would have opened.
  next.fx.RunFor(1.0);
  EXPECT_FALSE(next.gm->setcontroller->activeSelf());
}

TEST_F(StartTimeline, AHandEditedControllerFlagStillStartsTheEvent) {
  g.fx.store().SetInt(mt::keys::kCurrentLevel, 19);
  g.fx.store().SetInt(mt::keys::kAutoController, 7);
  g.Build();
  g.fx.RunFor(1.1);
  EXPECT_TRUE(g.gm->Startcam);
  EXPECT_FALSE(g.gm->setcontroller->activeSelf());
}

}  // namespace
