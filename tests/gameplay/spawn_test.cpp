// Spawning and wiring the trucks, freezing the opponents, the enemy banner and the delayed
// object routines.
#include <gtest/gtest.h>

#include "gameplay/GManger.h"
#include "gameplay/LevelBuilder.h"
#include "gameplay/LevelData.h"
#include "platform/physics/Physics.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/Widgets.h"
#include "platform/vehicle/Vehicle.h"
#include "race/EnemyRace_Manager.h"
#include "race/PlayerRace_Manager.h"
#include "startup/SaveKeys.h"
#include "tests/support/GameplayFixture.h"

namespace {

using mt::test::GameplayFixture;

// A truck body falls for the frame it is made in: it stands this close to its spawn point.
constexpr float kSettle = 1e-2f;

// Starts race level 5 with a chosen number of opponents, 3 laps and 6 checkpoints. Load and Start
// are separate steps so that a test can alter the loaded level before anything spawns; Build runs
// both in one go.
struct Spawn : ::testing::Test {
  GameplayFixture g;
  void Load(int opponents) {
    g.fx.store().SetString(mt::keys::kRace, mt::keys::kModeRace);
    g.fx.store().SetInt(mt::keys::kCurrentLevel, 5);
    g.options.level = [=](mt::LevelData& l) {
      l.TotalEnemies = opponents;
      l.laps = 3;
      l.checkpoints = 6;
    };
    g.Load();
  }
  void Build(int opponents) {
    Load(opponents);
    g.Start();
  }
  // The position in the scene's object list stands for the order of creation. An object that is
  // not in the list gets the list's size, one past the last real index.
  std::size_t CreationIndex(const engine::GameObject* object) const {
    const auto& all = g.gm->scene().objects();
    for (std::size_t i = 0; i < all.size(); ++i)
      if (all[i].get() == object) return i;
    return all.size();
  }
};

// Opponent i must take everything from index i of the level's parallel lists: spawn point,
// position markers, waypoint container and first waypoint. A shift in one list would send a truck
// along another truck's route, so each list is checked for each slot.
TEST_F(Spawn, OpponentsTakeTheirSlotsRoutesAndMarkersInOrder) {
  Build(3);
  ASSERT_EQ(g.gm->Totalenemy.size(), 3u);
  const mt::LevelData& level = *g.level();
  for (std::size_t i = 0; i < 3; ++i) {
    engine::GameObject& car = *g.gm->Totalenemy[i];
    const auto& spawn = level.EnemySpawnpoint[i]->transform();
    EXPECT_NEAR(glm::distance(car.transform().position(), spawn.position()), 0.0f, kSettle) << "slot " << i;
    // Only the heading is compared, the truck's world yaw against the spawn point's local yaw.
    EXPECT_NEAR(car.transform().eulerAngles().y, spawn.localEulerAngles().y, 1e-2f) << "slot " << i;
    EXPECT_TRUE(car.activeSelf());
    EXPECT_EQ(car.tag(), "Enemy");
    auto* manager = car.GetComponent<mt::EnemyRace_Manager>();
    EXPECT_EQ(manager->gm.get(), g.gm);
    EXPECT_EQ(manager->Rc_Controller.get(), car.GetComponent<engine::CarController>());
    EXPECT_EQ(manager->Rb.get(), car.GetComponent<engine::Rigidbody>());
    // The manager and the driver read different lists, so both are checked against the same slot
    // number.
    EXPECT_EQ(manager->enemyposSystem, level.enemypos[i].enemypossytem);
    auto* driver = car.GetComponent<engine::AIDriver>();
    EXPECT_EQ(driver->waypointsContainer.get(), level.waypointscontainers[i].get());
    EXPECT_EQ(driver->currentWaypoint, level.currentwaypoint[i]);
  }
  EXPECT_EQ(g.gm->enemyracemanager.get(), g.opponent(2)) << "the opponent spawned last";
}

TEST_F(Spawn, ThePlayersTruckIsMadeLastAndWiredToTheScene) {
  // A preset other than the expected one is set first, so the SemiArcade found after the start
  // must have been put there by the start.
  engine::VehicleSettings::Get().handling = engine::HandlingPreset::Drift;
  Build(2);
  engine::GameObject& truck = *g.gm->currentvehicle;
  // The comparison is with the second of two opponents, the last one to take a slot.
  EXPECT_GT(CreationIndex(&truck), CreationIndex(g.gm->Totalenemy[1].get()));
  EXPECT_EQ(truck.name(), "playercar");
  EXPECT_EQ(truck.tag(), "Player");
  EXPECT_EQ(g.gm->racemanager.get(), truck.GetComponent<mt::PlayerRace_Manager>());
  EXPECT_EQ(g.player()->gm.get(), g.gm);
  EXPECT_EQ(g.player()->PathGroup.get(), g.level()->Player_ResetSpawnPoint.get());
  EXPECT_NEAR(glm::distance(truck.transform().position(), g.level()->playerspawnPoint->transform().position()), 0.0f,
              kSettle);
  EXPECT_FLOAT_EQ(g.gm->playerCameraDistance, g.player()->Rc_Controller->cameraDistance());
  EXPECT_EQ(engine::VehicleSettings::Get().handling, engine::HandlingPreset::SemiArcade);
  EXPECT_EQ(g.gm->loadingImage->sprite, g.gm->loadingimg[0]);
  // Laps count from 1 and checkpoints from 0, and the totals are the 3 and 6 that Load put into
  // the level.
  EXPECT_EQ(g.gm->Laps->text, "Laps:1/3");
  EXPECT_EQ(g.gm->checkpoints->text, "Check Points :0/6");
  EXPECT_EQ(g.gm->Rcam->playerCar.get(), &truck);
}

// The level asks for three opponents but offers two spawn points. The start must stop at the
// shorter of the two numbers and still go on to make the player's truck, which comes after the
// opponents.
TEST_F(Spawn, ALevelShortOfOpponentSlotsSpawnsTheSlotsItHas) {
  Load(3);
  mt::LevelData& level = *g.level();
  g.gm->levelBuilder->Build(level);  // laid out ahead of the start, then one slot goes
  level.EnemySpawnpoint.pop_back();
  g.Start();
  EXPECT_EQ(g.gm->Totalenemy.size(), 2u);
  EXPECT_TRUE(g.gm->currentvehicle);
}

TEST_F(Spawn, AtThePlayersFinishEveryOpponentStopsWhereItIs) {
  Build(2);
  g.fx.RunFrames(2);
  g.gm->FreezeEnemyPosRaceMode();
  // Stopping takes two steps for each truck: the controller is switched off so that it no longer
  // drives, and the body's position is frozen so that leftover speed does not carry it on.
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_FALSE(g.opponent(i)->Rc_Controller->enabled()) << "opponent " << i;
    EXPECT_EQ(g.opponent(i)->Rb->constraints(), engine::kFreezePosition) << "opponent " << i;
  }
}

TEST_F(Spawn, TheEnemyDestroyedBannerShowsForTwoSeconds) {
  // The banner needs no opponent to have existed, so the scene is built without them.
  Build(0);
  g.gm->Enemydestroy();
  EXPECT_TRUE(g.gm->enemydestroyedpannel->activeSelf());
  g.fx.RunFor(1.9);
  EXPECT_TRUE(g.gm->enemydestroyedpannel->activeSelf());
  g.fx.RunFor(0.2);
  EXPECT_FALSE(g.gm->enemydestroyedpannel->activeSelf());
}

// Each routine runs twice, once with its caller alive and once with the caller destroyed right
// after starting it. The routine belongs to the component that started it, not to the GManger
// whose method it is, so losing the caller must cancel the effect.
TEST_F(Spawn, TheDelayedObjectRoutinesActAfterTheirWaitAndEndWithTheirCaller) {
  Build(1);
  using Target = engine::Ref<engine::GameObject>;
  struct Case {
    const char* name;
    // The lambdas in the table capture nothing, which lets them convert to this plain function
    // pointer.
    engine::Sequence (*routine)(mt::GManger&, Target);
    double seconds;
    bool destroys;
  };
  const Case cases[] = {
      {"UnhideObject", [](mt::GManger& gm, Target t) { return gm.UnhideObject(t); }, 5.0, false},
      {"unHide_weapon", [](mt::GManger& gm, Target t) { return gm.unHide_weapon(t); }, 20.0, false},
      {"destroybarrel", [](mt::GManger& gm, Target t) { return gm.destroybarrel(t); }, 3.0, true}};
  for (const Case& c : cases) {
    for (bool callerGoes : {false, true}) {
      engine::Scene& s = g.fx.scene();
      engine::GameObject& caller = s.CreateObject("caller");
      auto& callerPart = caller.AddComponent<engine::Text>();  // any component of the caller
      engine::Ref<engine::GameObject> target = &s.CreateObject(std::string("target of ") + c.name);
      // The target starts in the state opposite to the expected result: hidden for the two
      // routines that show it, visible for the one that destroys it.
      if (!c.destroys) target->SetActive(false);
      g.fx.RunFrames(1);
      callerPart.StartSequence(c.routine(*g.gm, target));
      if (callerGoes) s.Destroy(caller);
      g.fx.RunFor(c.seconds - 0.1);
      EXPECT_TRUE(target) << c.name;
      // One comparison serves both kinds: a target to be destroyed is still active (true), a
      // target to be shown is still inactive (false). For UnhideObject this is checked at 4.9 s of
      // 5.
      EXPECT_EQ(target->activeSelf(), c.destroys) << c.name << " has not acted yet";
      g.fx.RunFor(0.2);
      const bool acted = !callerGoes;
      // A destroyed object makes its Ref test false, so a barrel counts as done when the Ref is
      // empty, and the others when the target is active.
      const bool done = c.destroys ? !target : target->activeSelf();
      EXPECT_EQ(done, acted) << c.name << (callerGoes ? " (caller gone)" : "");
      // Clean up only what is left: destroybarrel may have removed the target already, and the
      // caller is gone in the second pass. Without this, objects would pile up in the scene shared
      // by the whole loop.
      if (target) s.Destroy(*target);
      if (!callerGoes) s.Destroy(caller);
      g.fx.RunFrames(1);
    }
  }
}

}  // namespace
