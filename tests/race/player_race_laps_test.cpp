// The player's laps through the three gates, the checkpoints and the finish line.
#include <gtest/gtest.h>

#include "gameplay/GManger.h"
#include "gameplay/LevelData.h"
#include "platform/physics/Physics.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/Widgets.h"
#include "platform/vehicle/Vehicle.h"
#include "race/CarPositioning.h"
#include "race/EnemyRace_Manager.h"
#include "race/LapTimeManager.h"
#include "race/PlayerRace_Manager.h"
#include "startup/SaveKeys.h"
#include "tests/support/GameplayFixture.h"

namespace {

using mt::test::GameplayFixture;

/// A race of the fixture's levels: the lap race 20 (with `laps` laps), the checkpoint race 30
/// or the sprint 5.
void BuildRace(GameplayFixture& f, int level, int laps = 0) {
  // Mode, level and level option are all in place before Build(), because the scene is built from
  // them.
  f.fx.store().SetString(mt::keys::kRace, mt::keys::kModeRace);
  f.fx.store().SetInt(mt::keys::kCurrentLevel, level);
  // A lap count of 0 leaves the level option alone, so the level keeps its own laps. The lambda
  // copies the number because the fixture holds on to it after this function's parameters are
  // gone.
  if (laps > 0) f.options.level = [=](mt::LevelData& l) { l.laps = laps; };
  f.Build();
}
void BuildLapRace(GameplayFixture& f, int laps) { BuildRace(f, 20, laps); }

// Hands the gate's collider straight to the player's trigger handler. No physics and no frame is
// involved, so neither the truck's place nor its speed matters; n picks one gate among several
// with the same tag.
void Cross(GameplayFixture& f, const std::string& tag, std::size_t n = 0) {
  f.player()->OnTriggerEnter(f.GateCollider(tag, n));
}

// Nothing is built in SetUp: each test builds its own race, because the store and the level option
// have to be filled in first.
struct PlayerRaceLaps : ::testing::Test {
  GameplayFixture g;
  void Build(int laps) { BuildLapRace(g, laps); }
  // The leading :: is needed. Without it the name would resolve to this member, not to the free
  // function that does the work.
  void Cross(const std::string& tag, std::size_t n = 0) { ::Cross(g, tag, n); }
  /// One lap the right way round: second gate, first gate, lap line.
  void DriveALap() {
    // The order matters. The second gate arms the next lap, the first gate confirms it and the lap
    // line counts it; with the first two swapped the lap would be undone, as the table in the next
    // test shows.
    Cross("lapbooltwo");
    Cross("lapbool");
    Cross("Lapcheck");
  }
  // An opponent counts as frozen only when its controller is off and its body's constraints are
  // exactly kFreezePosition. With no opponents the loop has nothing to refuse and the answer is
  // true, so it proves something only in a race that has some.
  bool OpponentsFrozen() const {
    for (std::size_t i = 0; i < g.gm->Totalenemy.size(); ++i)
      if (g.opponent(i)->Rc_Controller->enabled() || g.opponent(i)->Rb->constraints() != engine::kFreezePosition)
        return false;
    return true;
  }
};

// Plays sequences of gate crossings against the lap counter, which starts at 1. In the last row
// the first three gates give lap 2, the repeated lap line adds nothing, and the next full round
// gives lap 3.
TEST(PlayerRaceLapGates, ALapCountsOnlyThroughTheGatesInOrder) {
  struct Case {
    std::vector<std::string> gates;
    int lap;
  };
  const Case cases[] = {
      {{"Lapcheck"}, 1},                                            // the lap line alone
      {{"lapbool", "Lapcheck"}, 2},                                 // the first lap needs only "lapbool"
      {{"lapbool", "Lapcheck", "Lapcheck"}, 2},                     // crossing twice counts once
      {{"lapbool", "Lapcheck", "lapbool", "Lapcheck"}, 2},          // no lap without "lapbooltwo" in between
      {{"lapbool", "Lapcheck", "lapbooltwo", "lapbool", "Lapcheck"}, 3},
      {{"lapbool", "lapbooltwo", "Lapcheck"}, 1},                   // "lapbooltwo" after "lapbool" undoes it
      {{"lapbooltwo", "lapbool", "Lapcheck", "Lapcheck", "lapbooltwo", "lapbool", "Lapcheck"}, 3},
  };
  for (const Case& c : cases) {
    // Each row gets its own fixture, so no gate state carries over from the row before.
    GameplayFixture f;
    // Nine laps are more than any row reaches, so no sequence ends the race and the counter is
    // read while racing.
    BuildLapRace(f, 9);
    std::string path;
    for (const auto& gate : c.gates) {
      ::Cross(f, gate);
      path += gate + " ";
    }
    EXPECT_EQ(f.player()->lap, c.lap) << path;
    // The label is compared along with the counter, so a lap that is counted but not shown fails
    // too.
    EXPECT_EQ(f.gm->Laps->text, "Laps:" + std::to_string(c.lap) + "/9") << path;
  }
}

// Follows a whole race: the label moves from 1/3 to 3/3, the final-lap sign comes on with lap 3,
// and only the third full round ends the race and freezes everyone.
TEST_F(PlayerRaceLaps, AThreeLapRaceShowsTheFinalLapAndEndsOnTheThirdLap) {
  Build(3);
  EXPECT_EQ(g.gm->Laps->text, "Laps:1/3");
  DriveALap();
  EXPECT_EQ(g.gm->Laps->text, "Laps:2/3");
  EXPECT_FALSE(g.gm->Finallapcheck->activeSelf());
  DriveALap();
  EXPECT_EQ(g.gm->Laps->text, "Laps:3/3");
  EXPECT_TRUE(g.gm->Finallapcheck->activeSelf()) << "the final-lap sign";
  EXPECT_FALSE(g.player()->RaceFinish);
  // No frame runs between this and the lap line, so the place set here is the one the finish
  // reads. Second place also tells a copied ranking from a fixed win.
  g.player()->carPos->position = 2;  // as the ranking has it at this moment
  DriveALap();
  EXPECT_EQ(g.gm->Laps->text, "Laps:3/3");
  // The round that ends the race leaves the counter at 3, so neither lap nor label goes past the
  // race's length.
  EXPECT_EQ(g.player()->lap, 3);
  EXPECT_TRUE(g.player()->lapcompleted);
  EXPECT_TRUE(g.player()->RaceFinish);
  EXPECT_EQ(g.player()->playerpos, 2);
  EXPECT_FALSE(g.player()->Rc_Controller->canControl);
  EXPECT_TRUE(g.gm->finishimg->activeSelf());
  EXPECT_FALSE(g.Gate("Lapcheck")->activeSelf()) << "the lap line that ended the race is switched off";
  EXPECT_TRUE(OpponentsFrozen());
  EXPECT_EQ(g.gm->_bestLapid, 3) << "every counted lap goes to the lap bookkeeping";
}

// The markers are hidden by hand before each round, so finding them shown afterwards can only be
// the work of the lap just counted.
TEST_F(PlayerRaceLaps, EveryLapButTheLastReloadsThePlayersMarkers) {
  Build(3);
  auto hideMarkers = [&] {
    for (const auto& marker : g.level()->playerposSystem) marker->SetActive(false);
  };
  // The first marker stands for the whole set, which is switched on and off together here.
  auto markersShown = [&] { return g.level()->playerposSystem.front()->activeSelf(); };
  hideMarkers();
  DriveALap();
  EXPECT_TRUE(markersShown());
  hideMarkers();
  DriveALap();  // lap 3 of 3: still inside the race
  EXPECT_TRUE(markersShown());
  hideMarkers();
  DriveALap();  // the race ends
  EXPECT_FALSE(markersShown());
  hideMarkers();
  // The reload gate works apart from the lap count: it brings the markers back even after the race
  // has ended.
  Cross("ReloadPosSystem");
  EXPECT_TRUE(markersShown());
}

TEST_F(PlayerRaceLaps, CheckpointsAddTimeAndTheLastOneWinsTheRace) {
  BuildRace(g, 30);  // two checkpoints
  g.RunToGreen();
  // The numbers are set by hand to make the sum plain: 3 seconds left plus 20 for the checkpoint
  // gives 23. No frame passes before the check, so the countdown takes nothing off.
  g.clocks->checkstarttime = 3.0f;
  g.clocks->checkPointtimer = 20.0f;
  EXPECT_EQ(g.gm->checkpoints->text, "Check Points :0/2");
  Cross("RaceCheckPoints", 0);
  EXPECT_FLOAT_EQ(g.clocks->checkstarttime, 23.0f);
  EXPECT_EQ(g.gm->checkpoints->text, "Check Points: 1/2");
  EXPECT_FALSE(g.Gate("RaceCheckPoints", 0)->activeSelf());
  EXPECT_TRUE(g.player()->Rc_Controller->canControl) << "a checkpoint passed leaves the player driving";
  // 4.9 and then 0.2 seconds bracket the five-second return: the gate is still off at 4.9 and back
  // at 5.1.
  g.fx.RunFor(4.9);
  EXPECT_FALSE(g.Gate("RaceCheckPoints", 0)->activeSelf());
  g.fx.RunFor(0.2);
  EXPECT_TRUE(g.Gate("RaceCheckPoints", 0)->activeSelf()) << "a checkpoint comes back after 5 seconds";

  // Third place is set so that the result of 1 below cannot have come from the ranking.
  g.player()->carPos->position = 3;
  Cross("RaceCheckPoints", 1);
  EXPECT_EQ(g.gm->checkpoints->text, "Check Points: 2/2");
  EXPECT_EQ(g.player()->playerpos, 1) << "the last checkpoint wins, whatever the place";
  EXPECT_FALSE(g.player()->Rc_Controller->canControl);
  EXPECT_TRUE(g.gm->finishimg->activeSelf());
  EXPECT_TRUE(OpponentsFrozen());
  g.fx.RunFor(2.1);
  EXPECT_TRUE(g.gm->raceFinishscreen->activeSelf()) << "the scene manager's finish sequence ran";
}

TEST_F(PlayerRaceLaps, TheFinishLineEndsTheRaceAtTheCurrentPlace) {
  BuildRace(g, 5);
  // Second place shows that a sprint takes its result from the ranking, unlike the checkpoint
  // race, which gives first place whatever the ranking says.
  g.player()->carPos->position = 2;
  Cross("FinishLine");
  EXPECT_TRUE(g.player()->RaceFinish);
  EXPECT_EQ(g.player()->playerpos, 2);
  EXPECT_FALSE(g.player()->Rc_Controller->canControl);
  EXPECT_FALSE(g.Gate("FinishLine")->activeSelf());
  EXPECT_TRUE(g.gm->finishimg->activeSelf());
  EXPECT_TRUE(OpponentsFrozen());
  // The finish screen comes up some time after the line is crossed, so the clock has to run before
  // it is checked.
  g.fx.RunFor(2.1);
  EXPECT_TRUE(g.gm->raceFinishscreen->activeSelf());
}

// A qualifying run finished with a second left is a finished run: its countdown stands still and
// the result is the finish alone, never the failed mission with it.
TEST_F(PlayerRaceLaps, AtTheFinishTheClocksStopAndTheResultIsTheOnlyOne) {
  g.fx.store().SetString(mt::keys::kRace, mt::keys::kModeXtreme);
  g.fx.store().SetString(mt::keys::kXtremeMode, mt::keys::kXtremeQualify);
  g.fx.store().SetInt(mt::keys::kCurrentLevel, 0);
  g.Build();
  mt::LapTimeManager& clocks = *g.gm->lapTime_manager;
  // With one second on the countdown and half a second run, about half a second is left at the
  // line. The three seconds that follow would use it up and fail the mission if the countdown were
  // still going.
  clocks.checkstarttime = 1.0f;
  clocks.checktimer = true;
  clocks.activeTimer = true;
  g.fx.RunFor(0.5);
  Cross("FinishLine");
  // Both clocks are read after the crossing, so the comparison covers only the time after the
  // finish.
  const float countdown = clocks.checkstarttime;
  const float raceClock = clocks.totalRawtime;
  g.fx.RunFor(3.0);
  EXPECT_FLOAT_EQ(clocks.checkstarttime, countdown) << "the countdown ran on after the finish";
  EXPECT_FLOAT_EQ(clocks.totalRawtime, raceClock) << "the race clock ran on after the finish";
  EXPECT_TRUE(g.gm->raceFinishscreen->activeSelf());
  EXPECT_FALSE(g.gm->_missionlose->activeSelf()) << "a finished run also failed";
  // A mine's late failure cannot undo the finish either.
  g.gm->missionFailed();
  EXPECT_FALSE(g.gm->_missionlose->activeSelf());
}

// The reverse order of the test above: the failure comes first, and the later finish must not
// replace it or show the rewards.
TEST_F(PlayerRaceLaps, AfterAFailedMissionTheFinishLineDecidesNothing) {
  BuildRace(g, 5);
  g.gm->missionFailed();
  Cross("FinishLine");
  // The same wait brings up the finish screen in the sprint test, so rewards that are still hidden
  // by now are not merely late.
  g.fx.RunFor(2.1);
  EXPECT_TRUE(g.gm->_missionlose->activeSelf());
  EXPECT_FALSE(g.gm->finishRewards->activeSelf()) << "a failed run was paid as finished";
}

TEST_F(PlayerRaceLaps, InAnXtremeRaceTheXtremeLevelSetsTheLaps) {
  g.fx.store().SetString(mt::keys::kRace, mt::keys::kModeXtreme);
  g.fx.store().SetString(mt::keys::kXtremeMode, mt::keys::kXtremeRace);
  g.fx.store().SetInt(mt::keys::kCurrentLevel, 0);
  g.options.level = [](mt::LevelData& l) { l.laps = 2; };  // Levels[0], a sprint, has none
  g.Build();
  // Xtreme strips have no lap gates: this test lays the three across the strip itself.
  engine::GameObject& strip = g.level()->gameObject();
  // Makes a trigger collider on a tagged child of the strip. The tag is what tells the gates
  // apart; the crossings are handed to the player directly, so the gates need no position.
  auto gate = [&](const char* tag) -> engine::Collider& {
    engine::GameObject& obj = g.fx.scene().CreateObject(tag, &strip.transform());
    obj.setTag(tag);
    auto& box = obj.AddComponent<engine::Collider>();
    box.isTrigger = true;
    return box;
  };
  engine::Collider& second = gate("lapbooltwo");
  engine::Collider& first = gate("lapbool");
  engine::Collider& line = gate("Lapcheck");
  auto lap = [&] {
    // Second gate, first gate, lap line: the same order as DriveALap.
    for (engine::Collider* crossed : {&second, &first, &line}) g.player()->OnTriggerEnter(*crossed);
  };
  EXPECT_EQ(g.gm->Laps->text, "Laps:1/2");
  lap();
  lap();
  EXPECT_TRUE(g.gm->Finallapcheck->activeSelf());
  lap();
  EXPECT_TRUE(g.player()->RaceFinish);
  // Three rounds are driven in a race of two laps, and the counter still stops at 2.
  EXPECT_EQ(g.player()->lap, 2);
}

// Here the truck itself is moved through the level's own gates, so the lap depends on real trigger
// contacts and not on direct calls to the handler.
TEST_F(PlayerRaceLaps, DrivingThroughTheRealGatesCountsTheLap) {
  Build(3);
  engine::GameObject& truck = *g.gm->currentvehicle;
  for (const char* gate : {"lapbooltwo", "lapbool", "Lapcheck"}) g.DriveThrough(truck, *g.Gate(gate), 20.0f);
  EXPECT_EQ(g.player()->lap, 2);
  EXPECT_EQ(g.gm->Laps->text, "Laps:2/3");
  g.DriveThrough(truck, *g.Gate("Lapcheck"), 20.0f, /*backwards=*/true);
  EXPECT_EQ(g.player()->lap, 2) << "the lap line counts again only after the second gate";
}

}  // namespace
