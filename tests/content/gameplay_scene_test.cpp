// The gameplay scene as the content code builds it: every level and xtreme level activates with
// all its LevelData references set, each truck's markers touch that truck only, the HUD files
// bind to the manager's fields, and bad HUD data names its file.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "audio/AudioManager.h"
#include "content/common/ContentError.h"
#include "content/common/Layers.h"
#include "content/common/Texts.h"
#include "content/levels/LevelFiles.h"
#include "content/levels/TrackLevelBuilder.h"
#include "content/scenes/GameplayHudFields.h"
#include "content/scenes/GameplayScene.h"
#include "content/track/TrackLayout.h"
#include "gameplay/GManger.h"
#include "gameplay/LevelData.h"
#include "platform/core/Paths.h"
#include "platform/input/InputState.h"
#include "platform/input/TouchDriveButton.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Renderers.h"
#include "platform/store/SaveStore.h"
#include "platform/text/RtlText.h"
#include "platform/ui/Widgets.h"
#include "platform/vehicle/Vehicle.h"
#include "race/CarPositioning.h"
#include "race/EnemyRace_Manager.h"
#include "race/LapTimeManager.h"
#include "race/PlayerRace_Manager.h"
#include "startup/RunWide.h"
#include "startup/SaveKeys.h"
#include "startup/SceneIndex.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/FreshRun.h"
#include "tests/support/SceneBuildError.h"

namespace mt::content {
namespace {

using engine::GameObject;

// Builds the gameplay scene from the data folder passed in, the shipped one by default. The path
// is captured by value, so the build callback does not depend on how long the caller's argument
// lives. Passing another folder is how the bad-data tests reuse the same builder.
engine::Scene& LoadGameplay(test::EngineFixture& f, const std::filesystem::path& data = engine::DataDir()) {
  return f.Load([data](engine::Scene& s) { BuildGameplayScene(s, GameplayData::In(data)); }, kSceneGameplay);
}

GManger& Manager(engine::Scene& scene) {
  GManger* gm = scene.FindObjectOfType<GManger>(true);
  EXPECT_NE(gm, nullptr);
  return *gm;
}

// The total for the whole scene, so a level's own size comes from the difference of two calls:
// 5000 objects before a build and 5900 after mean that the level added 900.
std::size_t CountObjects(const engine::Scene& scene) { return scene.objects().size(); }

/// Everything the event start, the spawner and the trucks read from an active level.
void ExpectLevelComplete(GameObject& levelObject, const std::string& what) {
  // The ASSERT checks below leave this helper only, not the test that called it. A broken level is
  // reported under this label and the caller still goes on to the next one.
  SCOPED_TRACE(what);
  auto* d = levelObject.GetComponent<LevelData>();
  auto* track = levelObject.GetComponent<TrackPlan>();
  // Fatal, because everything below reads through these two pointers.
  ASSERT_TRUE(d && track);
  ASSERT_TRUE(track->built());
  EXPECT_GT(d->roads.size(), 10u);
  EXPECT_EQ(d->Greenlights.size(), 3u);
  ASSERT_TRUE(d->RedLight);
  EXPECT_NE(d->RedLight->GetComponent<engine::MeshRenderer>(), nullptr);
  EXPECT_TRUE(d->camref && d->playerspawnPoint && d->playerRoute);
  ASSERT_TRUE(d->Player_ResetSpawnPoint);
  EXPECT_GT(d->Player_ResetSpawnPoint->transform().childCount(), 10u);
  EXPECT_GT(d->playerposSystem.size(), 10u);
  // The opponent lists run in parallel: entry i of each one belongs to opponent i, so all of them
  // must be as long as the number of opponents the level announces.
  const std::size_t n = std::size_t(d->TotalEnemies);
  EXPECT_EQ(d->EnemySpawnpoint.size(), n);
  EXPECT_EQ(d->waypointscontainers.size(), n);
  EXPECT_EQ(d->currentwaypoint.size(), n);
  ASSERT_EQ(d->enemypos.size(), n);
  for (std::size_t i = 0; i < n; ++i) {
    EXPECT_TRUE(d->EnemySpawnpoint[i]);
    ASSERT_TRUE(d->waypointscontainers[i]);
    const auto points = d->waypointscontainers[i]->Points();
    EXPECT_GT(points.size(), 50u);
    // The starting waypoint is an index into this opponent's own route, so it must be below the
    // number of points: with 60 points, 59 is the last one allowed. The size is cast to int to
    // compare it with the signed index.
    EXPECT_LT(d->currentwaypoint[i], int(points.size()));
    // An opponent has as many position markers as the player, so that progress along the track is
    // counted in the same steps for every truck.
    EXPECT_EQ(d->enemypos[i].enemypossytem.size(), d->playerposSystem.size());
  }
  EXPECT_GT(d->playerRoute->Points().size(), 50u);
  // The ramp count comes from the track's own parameters, so a level without ramps must have an
  // empty list here.
  EXPECT_EQ(int(d->Jumpmountain.size()), track->params().ramps);
  for (const auto& ramp : d->Jumpmountain) EXPECT_TRUE(ramp && ramp->GetComponent<engine::MeshRenderer>());
  // Ammunition and launchers are required of combat levels only; other levels may leave both
  // unset.
  if (d->combatmode) {
    EXPECT_TRUE(d->levelBullets && d->levelaunchers);
  }
  // What ends the event is there: the lap gates, the checkpoints or the finish line.
  const TrackParams& r = track->params();
  // Tags are gathered from exactly two levels down: the level's children are groups, and the
  // objects inside the groups carry the tags. A gate placed directly under the level, or nested
  // one step deeper, would not be seen here.
  std::set<std::string> tags;
  for (const engine::Transform* group : levelObject.transform().children())
    for (const engine::Transform* child : group->children()) tags.insert(child->gameObject().tag());
  // The three cases are tried in order. A loop needs every lap gate tag, whatever its checkpoint
  // flag says. Any other shape needs checkpoints when the flag is set, with the tag chosen by
  // combat mode, and otherwise a finish line.
  if (r.shape == TrackShape::Loop) {
    for (const char* tag : kLapGateTags) EXPECT_TRUE(tags.count(tag)) << tag;
  } else if (d->CheckPoint) {
    EXPECT_TRUE(tags.count(d->combatmode ? "CombatCheckPoint" : "RaceCheckPoints"));
  } else {
    EXPECT_TRUE(tags.count("FinishLine"));
  }
}

/// Activates every level object in [first, last) of the list (xtreme levels after Levels) in one
/// scene and checks it. A few levels per scene: tearing down tens of thousands of objects costs
/// more than building them again.
struct BuildCost {
  // Both times are in milliseconds. The slowest level covers switching the level on and building
  // its track, not the checks that follow.
  double loadMs = 0.0, slowestLevelMs = 0.0;
  // The first count is taken before any level is built; the second is the largest growth that a
  // single level caused.
  std::size_t objectsAtLoad = 0, largestLevel = 0;
};

// The range counts through the joined list, normal levels first. The end may lie beyond the list,
// since it is cut to its size: with 20 levels in all, a range of 16 to 24 checks levels 16 to 19.
BuildCost CheckLevelRange(std::size_t first, std::size_t last) {
  BuildCost cost;
  test::EngineFixture f;
  // The clock starts after the fixture is made, so the load time covers building the scene and not
  // setting up the engine.
  const auto begin = std::chrono::steady_clock::now();
  engine::Scene& scene = LoadGameplay(f);
  cost.loadMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
  // Must be read before the loop below, which adds the objects of the levels it builds.
  cost.objectsAtLoad = CountObjects(scene);
  GManger& gm = Manager(scene);
  EXPECT_EQ(int(gm.Levels.size()), LevelCount());
  EXPECT_GE(int(gm.XtrememodeLevels.size()), kMinXtremeLevels);
  EXPECT_GE(gm.raceCars.size(), 4u);
  EXPECT_GE(gm.enemyRaceCars.size(), 4u);

  // Joins both lists so that one index can address them: xtreme level i sits at position
  // Levels.size() + i. The label goes with the pointer because the position alone would not tell a
  // reader which list failed.
  std::vector<std::pair<GameObject*, std::string>> all;
  for (std::size_t i = 0; i < gm.Levels.size(); ++i) all.push_back({gm.Levels[i].get(), "level " + std::to_string(i)});
  for (std::size_t i = 0; i < gm.XtrememodeLevels.size(); ++i)
    all.push_back({gm.XtrememodeLevels[i].get(), "xtreme level " + std::to_string(i)});
  for (std::size_t k = first; k < std::min(last, all.size()); ++k) {
    auto& [level, what] = all[k];
    // A missing level is reported and skipped. The ASSERT macros return without a value, so they
    // cannot be used in a function that returns a cost.
    if (!level) {
      ADD_FAILURE() << what << " is missing";
      continue;
    }
    // These three checks must come before the level is switched on. They show that loading the
    // scene leaves a level as an empty shell, which keeps the load from paying for tracks that the
    // event does not use.
    EXPECT_FALSE(level->activeSelf()) << what << " must wait switched off until the event start picks it";
    EXPECT_FALSE(level->GetComponent<TrackPlan>()->built()) << what << " is built only when an event picks it";
    EXPECT_EQ(level->transform().childCount(), 0u) << what;
    // Taken again for each level, because the objects of the levels built earlier in this scene
    // are still counted.
    const std::size_t before = CountObjects(scene);
    const auto t0 = std::chrono::steady_clock::now();
    // Switching on and building are separate steps, and the test has to do both: the builder is
    // called by hand here, as no event start picks this level. The timer spans the two together.
    level->SetActive(true);
    gm.levelBuilder->Build(*level->GetComponent<LevelData>());
    cost.slowestLevelMs =
        std::max(cost.slowestLevelMs, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    cost.largestLevel = std::max(cost.largestLevel, CountObjects(scene) - before);
    ExpectLevelComplete(*level, what);
    // Switched off again so that the next level is looked at with this one inactive. Its objects
    // are not removed, which is why the number of levels per scene is kept small.
    level->SetActive(false);
  }
  return cost;
}

TEST(ContentGameplayScene, EveryLevelActivatesWithItsReferencesSet) {
  // The total is taken from the level files rather than from a scene, because it is needed before
  // the first scene is loaded. It has to follow the same order as the joined list in
  // CheckLevelRange: normal levels, then xtreme ones.
  const std::size_t levels = std::size_t(LevelCount()) + LoadLevelTable(engine::DataDir() / "levels").xtreme.size();
  // Fewer levels per scene would mean more scene loads; more would leave more objects to tear down
  // at once.
  constexpr std::size_t kPerScene = 8;
  BuildCost worst;
  // With 20 levels this asks for the ranges 0 to 8, 8 to 16 and 16 to 24, and the last one is cut
  // to the end of the list.
  for (std::size_t first = 0; first < levels; first += kPerScene) {
    SCOPED_TRACE("levels from " + std::to_string(first));
    const BuildCost cost = CheckLevelRange(first, first + kPerScene);
    worst.loadMs = std::max(worst.loadMs, cost.loadMs);
    // Simply overwritten instead of compared, since every pass loads the scene from the same data
    // and counts before building a level.
    worst.objectsAtLoad = cost.objectsAtLoad;
    worst.slowestLevelMs = std::max(worst.slowestLevelMs, cost.slowestLevelMs);
    worst.largestLevel = std::max(worst.largestLevel, cost.largestLevel);
  }
  // The figures are printed for information and nothing is asserted on them, so a slow machine
  // cannot fail the test.
  std::printf("[ gameplay ] scene load up to %.1f ms, %zu objects; largest level +%zu objects, slowest level build %.1f ms\n",
              worst.loadMs, worst.objectsAtLoad, worst.largestLevel, worst.slowestLevelMs);
}

// Works on the layer collision table instead of moving trucks about: it finds the layer of each
// truck's markers, then asks the physics world which layers that one ignores.
TEST(ContentGameplayScene, EachTrucksMarkersTouchThatTruckOnly) {
  test::EngineFixture f;
  engine::Scene& scene = LoadGameplay(f);
  GManger& gm = Manager(scene);
  auto& world = scene.System<engine::PhysicsWorld>();
  // A level with every opponent slot filled.
  GameObject* full = nullptr;
  // Keeps the first match: once a level is found, the second condition stops later ones from
  // replacing it. Every opponent slot has to be in use, or some of the marker layers would go
  // unchecked.
  for (const auto& level : gm.Levels)
    if (level->GetComponent<LevelData>()->TotalEnemies == layers::kMaxOpponents && !full) full = level.get();
  ASSERT_NE(full, nullptr);
  // The marker lists are filled by the build, so the level is switched on and built before they
  // are read below.
  full->SetActive(true);
  gm.levelBuilder->Build(*full->GetComponent<LevelData>());
  const LevelData& d = *full->GetComponent<LevelData>();

  // One truck as this test sees it: a label for messages, the layer the truck drives on and the
  // list of markers that belong to it.
  struct Owner {
    std::string who;
    int truckLayer;
    // Points at the list inside the level's data, which stays in place because the level lives as
    // long as the scene.
    const std::vector<engine::Ref<GameObject>>* markers;
  };
  // The player comes first and the opponents follow in slot order, so there is one owner more than
  // there are opponent slots.
  std::vector<Owner> owners = {{"player", layers::kPlayerTruck, &d.playerposSystem}};
  for (int i = 0; i < layers::kMaxOpponents; ++i)
    owners.push_back({"opponent " + std::to_string(i), layers::OpponentTruck(i), &d.enemypos[std::size_t(i)].enemypossytem});
  std::set<int> markerLayers;
  for (const Owner& o : owners) {
    SCOPED_TRACE(o.who);
    // The first marker sets the layer, and the loop below holds the remaining ones to it.
    const int layer = (*o.markers).front()->layer();
    // A set drops duplicates, so two trucks sharing a marker layer would leave fewer entries than
    // there are owners. The size check after the loop relies on this.
    markerLayers.insert(layer);
    for (const auto& m : *o.markers) {
      EXPECT_EQ(m->layer(), layer);
      EXPECT_EQ(m->tag(), "PositionSystem");
      ASSERT_NE(m->GetComponent<engine::Collider>(), nullptr);
      EXPECT_TRUE(m->GetComponent<engine::Collider>()->isTrigger);
    }
    // True means that the pair is ignored. For the player's markers the answer must be false
    // against the player's truck layer and true against every opponent's layer; for opponent 0
    // only its own layer gives false.
    for (const Owner& other : owners)
      EXPECT_EQ(world.GetIgnoreLayerCollision(layer, other.truckLayer), other.truckLayer != o.truckLayer) << other.who;
    // The markers lie along the track among all these things, so the static layers have to be
    // ignored as well.
    for (int statics : {layers::kGround, layers::kScenery, layers::kRaceTrigger, layers::kDefault})
      EXPECT_TRUE(world.GetIgnoreLayerCollision(layer, statics)) << "layer " << statics;
  }
  EXPECT_EQ(markerLayers.size(), owners.size()) << "every truck has a marker layer of its own";

  // The templates put each truck on the layer its markers answer to.
  GameObject& player = scene.Instantiate(gm.raceCars[0]);
  EXPECT_EQ(player.layer(), layers::kPlayerTruck);
  // The template's place in the list decides its layer: slot i must come out on OpponentTruck(i).
  // Reordering the templates without their layers would let a truck set off another truck's
  // markers.
  for (int i = 0; i < layers::kMaxOpponents; ++i) {
    GameObject& opponent = scene.Instantiate(gm.enemyRaceCars[std::size_t(i)]);
    EXPECT_EQ(opponent.layer(), layers::OpponentTruck(i)) << "opponent slot " << i;
  }
  // Statics never test statics; trucks stand on the ground and hit fences and each other.
  EXPECT_TRUE(world.GetIgnoreLayerCollision(layers::kGround, layers::kScenery));
  // Race triggers are static too, so testing them against the ground would be wasted work.
  EXPECT_TRUE(world.GetIgnoreLayerCollision(layers::kGround, layers::kRaceTrigger));
  EXPECT_FALSE(world.GetIgnoreLayerCollision(layers::kPlayerTruck, layers::kGround));
  EXPECT_FALSE(world.GetIgnoreLayerCollision(layers::kPlayerTruck, layers::kScenery));
  EXPECT_FALSE(world.GetIgnoreLayerCollision(layers::kPlayerTruck, layers::OpponentTruck(2)));
  // Ignoring race triggers is right for markers but not for trucks: an opponent has to be able to
  // set off the gates.
  EXPECT_FALSE(world.GetIgnoreLayerCollision(layers::OpponentTruck(1), layers::kRaceTrigger));
}

// Makes two trucks from each template. The first is checked for its parts, and the second is there
// to show that a copy points at the same materials instead of getting its own.
TEST(ContentGameplayScene, TruckTemplatesMakeWiredTrucksSharingTheirMaterials) {
  test::EngineFixture f;
  engine::Scene& scene = LoadGameplay(f);
  GManger& gm = Manager(scene);
  for (std::size_t i = 0; i < gm.raceCars.size(); ++i) {
    SCOPED_TRACE("race truck " + std::to_string(i));
    GameObject& a = scene.Instantiate(gm.raceCars[i]);
    GameObject& b = scene.Instantiate(gm.raceCars[i]);
    EXPECT_EQ(a.tag(), "Player");
    auto* pm = a.GetComponent<PlayerRace_Manager>();
    ASSERT_NE(pm, nullptr);
    EXPECT_TRUE(pm->nitro && pm->watersplash && pm->Rotator && pm->TireMat && pm->sparkEffect);
    // The nitro effect has to start switched off, or a fresh truck would show it before any boost.
    EXPECT_FALSE(pm->nitro->activeSelf());
    // Compares the pointers, not the contents: two equal but separate materials would fail here.
    EXPECT_EQ(pm->TireMat, b.GetComponent<PlayerRace_Manager>()->TireMat);
    EXPECT_NE(a.GetComponent<engine::CarController>(), nullptr);
    EXPECT_NE(a.GetComponent<engine::Rigidbody>(), nullptr) << "the controller brings the body";
    ASSERT_NE(a.GetComponent<CarPositioning>(), nullptr);
    EXPECT_TRUE(a.GetComponent<CarPositioning>()->postionText);
    // The spark effect is itself a template, so it is instantiated before its particle system is
    // looked for.
    GameObject& sparks = scene.Instantiate(pm->sparkEffect);
    EXPECT_NE(sparks.GetComponent<engine::ParticleSystem>(), nullptr);
  }
  // Collects one paint per template by address. Two copies of a template share a paint, as checked
  // in the loop, while different templates must not, so the set has to end up as large as the
  // template list.
  std::set<const engine::Material*> paints;
  for (std::size_t i = 0; i < gm.enemyRaceCars.size(); ++i) {
    SCOPED_TRACE("opponent " + std::to_string(i));
    GameObject& a = scene.Instantiate(gm.enemyRaceCars[i]);
    GameObject& b = scene.Instantiate(gm.enemyRaceCars[i]);
    EXPECT_EQ(a.tag(), "Enemy");
    auto* em = a.GetComponent<EnemyRace_Manager>();
    ASSERT_NE(em, nullptr);
    EXPECT_NE(a.GetComponent<engine::AIDriver>(), nullptr);
    // The sizes are fatal checks because the two loops below index up to 4 and up to 2.
    ASSERT_EQ(em->torqueSpeed.size(), 5u);
    ASSERT_EQ(em->TopSpeed.size(), 3u);
    // Each step has to be strictly greater than the one before, so two equal neighbours fail as
    // well.
    for (std::size_t k = 1; k < 5; ++k) EXPECT_GT(em->torqueSpeed[k], em->torqueSpeed[k - 1]);
    for (std::size_t k = 1; k < 3; ++k) EXPECT_GT(em->TopSpeed[k], em->TopSpeed[k - 1]);
    EXPECT_TRUE(em->watersplash && em->carMat && em->TireMat);
    EXPECT_EQ(em->carMat, b.GetComponent<EnemyRace_Manager>()->carMat);
    paints.insert(em->carMat.get());
  }
  EXPECT_EQ(paints.size(), gm.enemyRaceCars.size()) << "every opponent wears its own paint";
}

// Relies on a naming rule: a bound widget's object has the name of the field it fills. Comparing
// the object's name with the expected one therefore shows a field that was given the wrong widget.
TEST(ContentGameplayScene, HudWidgetsAreBoundToTheFieldsOfTheirName) {
  test::EngineFixture f;
  engine::Scene& scene = LoadGameplay(f);
  GManger& gm = Manager(scene);
  auto* clock = scene.FindObjectOfType<LapTimeManager>(true);
  auto* audio = scene.FindObjectOfType<AudioManager>(true);
  ASSERT_TRUE(clock && audio);
  // The addresses are compared: the lap clock and the audio manager must sit on the very object
  // that holds the manager.
  EXPECT_EQ(&clock->gameObject(), &gm.gameObject());
  EXPECT_EQ(&audio->gameObject(), &gm.gameObject());
  // A widget name and the object that the matching field really holds.
  struct Bound {
    const char* name;
    const GameObject* object;
  };
  // Turns a reference to a component into the object that carries it. An unset reference gives
  // null instead of being followed, so a missing binding shows up in the loop below with its name.
  auto of = [](const auto& ref) -> const GameObject* { return ref ? &ref->gameObject() : nullptr; };
  // Fields that already refer to an object use get(), and those that refer to a component go
  // through the helper. The list entries use at(), which throws when the list is too short instead
  // of reading past its end. Where field and widget names differ, as for mobileButton, the
  // widget's name is listed.
  const std::vector<Bound> table = {
      {"LoadingScreen", gm.LoadingScreen.get()}, {"leveltype", of(gm.leveltype)},
      {"Laps", of(gm.Laps)},                     {"checkpoints", of(gm.checkpoints)},
      {"Nos", of(gm.Nos)},                       {"carNos", of(gm.carNos)},
      {"playerImg", of(gm.playerImg)},           {"canvas", of(gm.mobileButton)},
      {"backviewcam", of(gm.backviewcam)},       {"_PauseMenu", gm._PauseMenu.get()},
      {"soundsld", of(audio->soundsld)},         {"musicbtn", of(audio->musicbtn)},
      {"MinuteBox", of(clock->MinuteBox)},       {"checkpointtime", of(clock->checkpointtime)},
      {"gameTimer", clock->gameTimer.get()},     {"MinuteBox", of(gm.MinuteBox.at(0))},
      {"MissionStatus", of(gm.MissionStatus)},   {"Racestar[2]", gm.Racestar.at(2).get()},
      {"nextRacebutton", gm.nextRacebutton.get()}, {"unlock_2Racecar", gm.unlock_2Racecar.get()},
  };
  for (const Bound& b : table) {
    ASSERT_NE(b.object, nullptr) << b.name;
    EXPECT_EQ(b.object->name(), b.name);
  }
  // Both labels have the same name, so the name check above passes even if one widget was bound to
  // both fields. Only comparing the pointers can tell them apart.
  EXPECT_NE(clock->MinuteBox.get(), gm.MinuteBox.at(0).get()) << "the lap clock and the final time are two labels";
  ASSERT_EQ(gm.pausemenuImg.size(), 14u);
  // A list entry carries its index in its name, from pausemenuImg[0] to pausemenuImg[13], so two
  // pictures in the wrong order are noticed too.
  for (std::size_t i = 0; i < 14; ++i) EXPECT_EQ(of(gm.pausemenuImg[i])->name(), "pausemenuImg[" + std::to_string(i) + "]");
  EXPECT_NE(gm.MissionStatus->gameObject().GetComponent<engine::RtlText>(), nullptr);
  // Success and failure messages must come in equal numbers, with at least two of each.
  EXPECT_EQ(gm.missionCompleteStatus.size(), gm.missionfailedStatus.size());
  EXPECT_GE(gm.missionCompleteStatus.size(), 2u);
  EXPECT_TRUE(gm.btnclickSprite && gm.btnOrignalSprite && gm.plyImg.size() >= 4 && gm.loadingimg.size() == 2);
}

GameObject* Widget(engine::Scene& scene, const char* name) { return scene.Find(name, true); }

// Presses the buttons of one scene one after another. State carries over from press to press, both
// in the scene and in the save store.
TEST(ContentGameplayScene, HudControlsCallTheManagerRoutines) {
  test::EngineFixture f;
  engine::Scene& scene = LoadGameplay(f);
  GManger& gm = Manager(scene);
  // A button's name and what must hold right after its handlers have run.
  struct Press {
    const char* button;
    std::function<void()> check;
  };
  // The order matters: ResumeButton has something to undo only because PauseButton stopped the
  // time and opened the menu just before it.
  const std::vector<Press> presses = {
      {"PauseButton", [&] { EXPECT_EQ(f.time().timeScale(), 0.0f); EXPECT_TRUE(gm._PauseMenu->activeSelf()); }},
      {"ResumeButton", [&] { EXPECT_EQ(f.time().timeScale(), 1.0f); EXPECT_FALSE(gm._PauseMenu->activeSelf()); }},
      {"SteerTilt", [&] {
         EXPECT_EQ(f.store().GetInt(keys::kController), 1);
         // Picture 4 belongs to tilt and picture 6 to the buttons. Choosing tilt highlights 4 and
         // leaves 6 plain; choosing the buttons later must turn 6 into the highlighted one.
         EXPECT_EQ(gm.pausemenuImg[4]->sprite, gm.btnclickSprite);
         EXPECT_EQ(gm.pausemenuImg[6]->sprite, gm.btnOrignalSprite);
       }},
      {"SteerWheel", [&] { EXPECT_EQ(f.store().GetInt(keys::kController), 2); }},
      // 0 would mean "never chosen"; the buttons are a choice of their own.
      {"SteerButtons", [&] {
         EXPECT_EQ(f.store().GetInt(keys::kController), 3);
         EXPECT_EQ(gm.pausemenuImg[6]->sprite, gm.btnclickSprite);
       }},
      {"ManualGear", [&] { EXPECT_EQ(f.store().GetInt(keys::kGear), 0); }},
      {"AutoGear", [&] { EXPECT_EQ(f.store().GetInt(keys::kGear), 1); }},
      {"DefaultControls", [&] { EXPECT_EQ(f.store().GetInt(keys::kAutoController), 1); }},
  };
  for (const Press& p : presses) {
    SCOPED_TRACE(p.button);
    GameObject* obj = Widget(scene, p.button);
    ASSERT_NE(obj, nullptr);
    auto* button = obj->GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr);
    // The handlers are called directly, with no pointer event or frame in between, so the checks
    // see just what the handlers themselves did.
    for (const auto& handler : button->onClick) handler();
    p.check();
  }
  auto* music = Widget(scene, "musicsld")->GetComponent<engine::Slider>();
  // Setting the value from code has to reach the store as well, through the slider's change
  // handler. A quarter is exact in binary, so no rounding gets in the way.
  music->SetValue(0.25f);
  EXPECT_FLOAT_EQ(f.store().GetFloat(keys::kGameMusic), 0.25f);
}

// Follows a press from the widget to the value that driving reads: the pedal knows its target and
// field, and holding it must change that field on the shared component.
TEST(ContentGameplayScene, OnScreenArrowsAndPedalsDriveThroughTheDrivingButtons) {
  test::EngineFixture f;
  engine::Scene& scene = LoadGameplay(f);
  GManger& gm = Manager(scene);
  auto* buttons = gm.canvas->GetComponent<engine::MobileButtons>();
  ASSERT_NE(buttons, nullptr);
  using Field = engine::TouchDriveButton::Field;
  // The pointer to member lets each row name the very float its widget has to move, so a pedal
  // wired to a neighbouring field fails.
  const struct {
    const char* widget;
    Field field;
    float engine::MobileButtons::*value;
  } cases[] = {{"SteerLeft", Field::Left, &engine::MobileButtons::left},
               {"SteerRight", Field::Right, &engine::MobileButtons::right},
               {"Brake", Field::Brake, &engine::MobileButtons::brakeInput},
               {"Gas", Field::Gas, &engine::MobileButtons::gas}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.widget);
    auto* pedal = Widget(scene, c.widget)->GetComponent<engine::TouchDriveButton>();
    ASSERT_NE(pedal, nullptr);
    // All four widgets must feed the one component on the manager's canvas; a second copy of it
    // would take the presses without anyone reading them.
    EXPECT_EQ(pedal->target.get(), buttons);
    EXPECT_EQ(pedal->field, c.field);
    // No frame is run in between, so the value has to change at the moment of the press.
    pedal->SetHeld(true);
    EXPECT_EQ(buttons->*c.value, 1.0f);
    // Lets go again, so that the next widget is tested without this one still held.
    pedal->SetHeld(false);
  }
}

// Loads the scene once per language in the text folder and looks at one caption, the pause title,
// for all of them.
TEST(ContentGameplayScene, CaptionsFollowTheSavedLanguage) {
  const TextTable texts = TextTable::Load(engine::DataDir() / "texts");
  ASSERT_GE(texts.languages().size(), 3u);
  for (const LanguageTexts& lang : texts.languages()) {
    SCOPED_TRACE(lang.name);
    test::EngineFixture f;
    // Saved before the scene is loaded, because no frame is run afterwards and the captions are
    // read straight after the build.
    f.store().SetInt(keys::kLanguage, lang.language);
    engine::Scene& scene = LoadGameplay(f);
    GameObject* title = Widget(scene, "PauseTitle");
    ASSERT_NE(title, nullptr);
    auto* rtl = title->GetComponent<engine::RtlText>();
    if (lang.language == kRightToLeftLanguage) {
      ASSERT_NE(rtl, nullptr);
      // Compares the text given to the shaper, not the text on the label, as shaping right-to-left
      // script can change the string that is drawn.
      EXPECT_EQ(rtl->sourceText(), lang.captions.at("pause.title"));
      EXPECT_TRUE(title->GetComponent<engine::Text>()->rightToLeft);
    } else {
      // Every caption carries the shaping component, switched on only right to left.
      EXPECT_TRUE(rtl == nullptr || !rtl->enabled());
      EXPECT_FALSE(title->GetComponent<engine::Text>()->rightToLeft);
      EXPECT_EQ(title->GetComponent<engine::Text>()->text, lang.captions.at("pause.title"));
    }
  }
}

// R resets the truck; reversing is holding the brake, on whatever key the player put it.
TEST(ContentGameplayScene, TheReverseHintNamesTheBrakeBindingAndFollowsRebinding) {
  // The default keys must show Down, a single rebound key shows its own name, and an empty list
  // falls back to the gamepad's LeftTrigger, so the hint still names a way to reverse.
  const struct {
    std::vector<engine::Key> brakeKeys;
    std::string shown;
  } cases[] = {{engine::Bindings::Defaults().keys(engine::Action::Brake), "Hold Down = reverse"},
               {{engine::Key::K}, "Hold K = reverse"},
               {{}, "Hold LeftTrigger = reverse"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    test::EngineFixture f;
    engine::Bindings bindings = engine::Bindings::Defaults();
    bindings.SetKeys(engine::Action::Brake, c.brakeKeys);
    // The input state is shared by the whole process and not owned by the fixture. The bindings go
    // in before the load, since the hint is read without running a frame.
    engine::InputState::Get().setBindings(bindings);
    engine::Scene& scene = LoadGameplay(f);
    // Takes a copy of the text, so the bindings can be put back before the comparison.
    const std::string hint = Widget(scene, "ReverseTxt")->GetComponent<engine::Text>()->text;
    // Restores the defaults at once, or the changed brake keys would carry over into later tests.
    engine::InputState::Get().ResetBindings();
    EXPECT_EQ(hint, c.shown);
  }
}

// Starts a real event in three locations and checks that the roads and ramps of the picked level
// wear the manager's materials for that place.
TEST(ContentGameplayScene, ActiveLevelWearsTheLocationTheEventStartDressed) {
  struct Place {
    int env;
    const char* name;
    // Picks the location's material list from the manager. Its entry 1 is the one expected on the
    // roads.
    std::function<const std::vector<std::shared_ptr<engine::Material>>&(const GManger&)> groundAndRoad;
    // The grip expected of the road's collider: snow has half that of the other two places.
    float friction;
  };
  const std::vector<Place> places = {
      {1, "snow", [](const GManger& gm) -> const auto& { return gm.SnowGround_ForestRoad; }, 0.3f},
      {2, "desert", [](const GManger& gm) -> const auto& { return gm.DesertGround_ForestRoad; }, 0.6f},
      {5, "night", [](const GManger& gm) -> const auto& { return gm.NightGround_NightRoad; }, 0.6f},
  };
  test::FreshRun run;  // the location is a run-wide value
  for (const Place& p : places) {
    SCOPED_TRACE(p.name);
    // Set before the scene is loaded, so that the event start already finds the location when it
    // dresses the level.
    RunWide().env = p.env;
    test::EngineFixture f;
    f.store().SetString(keys::kRace, keys::kModeRace);
    f.store().SetInt(keys::kCurrentLevel, 9);  // a sprint with jump ramps
    engine::Scene& scene = LoadGameplay(f);
    // These frames let the event start run. It is what switches on and dresses the level here;
    // this test does neither itself.
    f.RunFrames(2);
    GManger& gm = Manager(scene);
    // The same number as the saved level above: the saved value is used directly as an index,
    // counting from 0.
    GameObject& level = *gm.Levels[9];
    ASSERT_TRUE(level.activeSelf());
    const LevelData& d = *level.GetComponent<LevelData>();
    for (const auto& road : d.roads) {
      // Compares material pointers, so a copy that merely looks the same does not count.
      EXPECT_EQ(road->GetComponent<engine::MeshRenderer>()->materials.front(), p.groundAndRoad(gm)[1]) << road->name();
      EXPECT_FLOAT_EQ(road->GetComponent<engine::Collider>()->material().friction, p.friction) << road->name();
    }
    // With no roads the loop above would check nothing and pass, so the list is required to be
    // well filled.
    EXPECT_GT(d.roads.size(), 10u);
    // The same guard for the ramps, placed before their loop.
    ASSERT_FALSE(d.Jumpmountain.empty());
    for (const auto& ramp : d.Jumpmountain)
      EXPECT_EQ(ramp->GetComponent<engine::MeshRenderer>()->materials.front(), gm.mountainJump);
  }
}

// --- Bad HUD data ------------------------------------------------------------------------------

/// A copy of the game's data folder to spoil one file of.
class DataCopy {
 public:
  // Copies the whole folder, not just the HUD files, since the scene builder is pointed at the
  // copy for everything it reads through GameplayData.
  DataCopy() { std::filesystem::copy(engine::DataDir(), dir_.path(), std::filesystem::copy_options::recursive); }
  const std::filesystem::path& path() const { return dir_.path(); }
  std::filesystem::path hud(const std::string& stem) const { return dir_ / ("hud/" + stem + ".json"); }
  nlohmann::json Read(const std::filesystem::path& file) const { return nlohmann::json::parse(std::ifstream(file)); }
  // The stream is a temporary, so the file is flushed and closed at the end of this statement and
  // can be loaded right afterwards.
  void Write(const std::filesystem::path& file, const nlohmann::json& j) const { std::ofstream(file) << j.dump(1); }

 private:
  test::TempDir dir_;
};

/// Calls `edit` on the widget of that name wherever it is in the tree; true when found.
bool EditWidget(nlohmann::json& widgets, const std::string& name, const std::function<void(nlohmann::json&, std::size_t)>& edit) {
  // Goes depth first and stops at the first match. The edit receives the list and the position
  // rather than the widget alone, so it could also remove the entry; returning right after it
  // avoids walking a list that has just changed.
  for (std::size_t i = 0; i < widgets.size(); ++i) {
    if (widgets[i]["name"] == name) {
      edit(widgets, i);
      return true;
    }
    if (widgets[i].contains("children") && EditWidget(widgets[i]["children"], name, edit)) return true;
  }
  return false;
}

// The builder's own error (the engine would log it and fall back to the menu).
std::string LoadError(const DataCopy& data) {
  const auto error = test::SceneBuildError(
      kSceneGameplay, "Gameplay", [&](engine::Scene& scene) { BuildGameplayScene(scene, GameplayData::In(data.path())); });
  // An empty text means that the scene was built without an error. The callers search the text for
  // a file name, so a load that wrongly succeeds fails their checks.
  return error ? error->what() : "";
}

// Tries the first and the last expected widget of every HUD file, which shows that the check
// covers both ends of the list without loading a scene for each name.
TEST(ContentGameplayScene, MissingHudWidgetIsALoadErrorNamingTheFile) {
  for (const std::string& stem : GameplayHudFiles()) {
    const std::vector<std::string> expected = ExpectedWidgets(stem);
    ASSERT_FALSE(expected.empty()) << stem;
    for (const std::string& name : {expected.front(), expected.back()}) {
      SCOPED_TRACE(stem + ": " + name);
      // A fresh copy each time, so that the file contains just the one fault under test.
      DataCopy data;
      nlohmann::json j = data.Read(data.hud(stem));
      // Renaming keeps the children, so only the name itself goes missing.
      ASSERT_TRUE(EditWidget(j["widgets"], name, [](nlohmann::json& list, std::size_t i) { list[i]["name"] = "Renamed"; }));
      data.Write(data.hud(stem), j);
      const std::string error = LoadError(data);
      EXPECT_NE(error.find(data.hud(stem).string()), std::string::npos) << error;
      // The quotes are part of the search, so a longer name that contains this one does not count
      // as a match.
      EXPECT_NE(error.find("'" + name + "'"), std::string::npos) << error;
    }
  }
}

// One way to spoil a widget: which HUD file it is in, which widget to change, how to change it and
// what the error has to mention.
struct BadWidget {
  const char* what;
  const char* stem;
  const char* widget;
  std::function<void(nlohmann::json&)> spoil;
  const char* key;  // must appear in the message
};

TEST(ContentGameplayScene, BadHudWidgetIsALoadErrorNamingFileAndKey) {
  // The two argument cases point at different keys. LoadLevel without its argument is blamed on
  // onClick.arg, the part that is missing, while ResumeGame with an argument of 2 is blamed on
  // onClick.call, as that routine takes none.
  const std::vector<BadWidget> cases = {
      {"unknown routine", "driving", "PauseButton", [](nlohmann::json& w) { w["onClick"] = "PauseTheGame"; }, "onClick"},
      {"argument routine without its argument", "result", "FinishRestart",
       [](nlohmann::json& w) { w["onClick"] = nlohmann::json{{"call", "LoadLevel"}}; }, "onClick.arg"},
      {"argument for a plain routine", "pause", "ResumeButton",
       [](nlohmann::json& w) { w["onClick"] = nlohmann::json{{"call", "ResumeGame"}, {"arg", 2}}; }, "onClick.call"},
      {"unknown sprite", "driving", "Nos", [](nlohmann::json& w) { w["sprite"] = "rocket"; }, "sprite"},
      {"unknown caption", "pause", "PauseTitle", [](nlohmann::json& w) { w["caption"] = "pause.nothing"; }, "pause.nothing"},
      {"slider calling no volume routine", "pause", "soundsld", [](nlohmann::json& w) { w["onChange"] = "SoundBtn"; }, "onChange"},
      {"bound widget of the wrong kind", "driving", "Laps",
       [](nlohmann::json& w) {
         // The keys that only a text widget may have are removed along with the type. Otherwise
         // the leftover keys would be an error of their own and the wrong kind of widget would not
         // be what is tested.
         w["type"] = "panel";
         for (const char* textOnly : {"text", "caption", "fontSize", "align", "bold"}) w.erase(textOnly);
       },
       "Laps"},
      {"misspelt key", "driving", "Laps", [](nlohmann::json& w) { w["fontsize"] = 20; }, "fontsize"},
      {"key of another kind of widget", "pause", "PauseTitle", [](nlohmann::json& w) { w["sprite"] = "button"; },
       "sprite"},
      {"order with a fraction", "result", "cash", [](nlohmann::json& w) { w["order"] = 2.5; }, "order"},
      {"unknown widget type", "loading", "leveltype", [](nlohmann::json& w) { w["type"] = "label"; }, "type"},
      {"colour out of range", "result", "cash", [](nlohmann::json& w) { w["colour"] = {2, 0, 0}; }, "colour"},
  };
  for (const BadWidget& c : cases) {
    SCOPED_TRACE(c.what);
    DataCopy data;
    nlohmann::json j = data.Read(data.hud(c.stem));
    // Fatal when the widget is not found: the unspoiled file would load normally, and the failure
    // would then seem to come from the builder.
    ASSERT_TRUE(EditWidget(j["widgets"], c.widget, [&](nlohmann::json& list, std::size_t i) { c.spoil(list[i]); }));
    data.Write(data.hud(c.stem), j);
    const std::string error = LoadError(data);
    EXPECT_NE(error.find(data.hud(c.stem).string()), std::string::npos) << error;
    EXPECT_NE(error.find(c.key), std::string::npos) << error;
  }
}

TEST(ContentGameplayScene, MissingCaptionInALanguageFileNamesThatFile) {
  DataCopy data;
  const std::filesystem::path french = data.path() / "texts/fr.json";
  nlohmann::json j = data.Read(french);
  // The caption's key contains a dot and is a single entry under captions, not an object nested in
  // another. The error joins the two into captions.pause.resume.
  j["captions"].erase("pause.resume");
  data.Write(french, j);
  const std::string error = LoadError(data);
  EXPECT_NE(error.find(french.string()), std::string::npos) << error;
  EXPECT_NE(error.find("captions.pause.resume"), std::string::npos) << error;
}

}  // namespace
}  // namespace mt::content
