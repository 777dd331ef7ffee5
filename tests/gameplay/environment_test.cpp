// Dressing the shared scenery per location, the tyre mud and the device-tier quality.
#include <gtest/gtest.h>

#include "gameplay/GManger.h"
#include "gameplay/LevelData.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Renderers.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/Widgets.h"
#include "platform/vehicle/Vehicle.h"
#include "startup/RunWide.h"
#include "startup/SaveKeys.h"
#include "tests/support/FreshRun.h"
#include "tests/support/GameplayFixture.h"

namespace {

using mt::test::GameplayFixture;
using Materials = std::vector<std::shared_ptr<engine::Material>>;
using Textures = std::vector<std::shared_ptr<engine::Texture>>;

// Starts from the fixture's default configuration and replaces just the memory size, so a test can
// choose how much memory the device reports while the other settings stay as they are elsewhere.
engine::EngineConfig WithMemory(int mb) {
  auto config = mt::test::EngineFixture::DefaultConfig();
  config.memoryMbOverride = mb;
  return config;
}

// gtest constructs a new one of these for each test, so `run` spans one test body. A test that
// loops over locations or tiers builds several GameplayFixtures inside that single run, which is
// why each pass writes its own choices again.
struct EnvironmentScene : ::testing::Test {
  mt::test::FreshRun run;

  /// Builds the scene for level `level` of its list (0 unless given); the event has not started.
  static void Load(GameplayFixture& f, int env, bool xtreme = false, int tier = 0, int level = 0) {
    // The location is a run-wide value while the other choices go to the save store. All of them
    // have to be in place before f.Load() below, because the scene is built from them.
    mt::RunWide().env = env;
    // These tests look at scenery and effects, so the level is given no opponents.
    f.options.level = [](mt::LevelData& l) { l.TotalEnemies = 0; };
    f.fx.store().SetString(mt::keys::kRace, xtreme ? mt::keys::kModeXtreme : mt::keys::kModeRace);
    // The phase is written for plain races too. It is the mode key above that decides whether the
    // event is an xtreme one.
    f.fx.store().SetString(mt::keys::kXtremeMode, mt::keys::kXtremeRace);
    f.fx.store().SetInt(mt::keys::kCurrentLevel, level);
    f.fx.store().SetInt(mt::keys::kLowerDvc, tier);
    f.Load();
  }
  // Loads and starts in one go, at level 0. A test that has to see or change the scene between the
  // two steps calls Load and f.Start() itself.
  static void Start(GameplayFixture& f, int env, bool xtreme = false, int tier = 0) {
    Load(f, env, xtreme, tier);
    f.Start();
  }
  // Returns the live component, not a copy, so a later read sees later changes. The result is
  // dereferenced unchecked: the object must carry a MeshRenderer.
  static engine::MeshRenderer& RendererOf(const engine::Ref<engine::GameObject>& object) {
    return *object->GetComponent<engine::MeshRenderer>();
  }
};

TEST_F(EnvironmentScene, EachLocationPutsItsOwnLookOnTheSharedScenery) {
  // One row per location that changes the scenery. The pointer-to-member fields name which GManger
  // list or material the location should use, and `gm.*l.trees` reads that member from the scene
  // under test, so the rows can be written before a scene exists.
  struct Location {
    int env;
    std::size_t sky;
    Textures mt::GManger::*trees;
    // Both are indexes into gm.mycolor: one for the fences and models, one for the ramps.
    std::size_t tint, rampTint;
    std::shared_ptr<engine::Material> mt::GManger::*mountain;
    Materials mt::GManger::*groundAndRoad;
    std::shared_ptr<engine::Material> mt::GManger::*interchange;
    // True where the mountain's main texture is expected to be gm.ground[0], false where it must
    // be something else.
    bool levelGroundOnMountain;
  };
  using G = mt::GManger;
  // Location 3 is missing on purpose of the table: it changes nothing and has its own test below.
  // Rain (4) shares the sky and trees of location 0, so its mountain, ground and interchange
  // materials tell the two apart. In location 5 both tints are entry 1, where the other rows use 0
  // and 4.
  const Location locations[] = {
      {0, 0, &G::treeForestTexures, 0, 4, &G::forestMountain, &G::forestGround_ForestRoad,
       &G::forestInterchangeRoad, true},
      {1, 1, &G::treeSnowTexures, 0, 4, &G::snowMountain, &G::SnowGround_ForestRoad, &G::snowInterchangeRoad,
       false},
      {2, 2, &G::treeDesertTexures, 0, 4, &G::desertMountain, &G::DesertGround_ForestRoad,
       &G::desertInterchangeRoad, false},
      {4, 0, &G::treeForestTexures, 0, 4, &G::RainMountain, &G::RainGround_RainRoad, &G::RainInterchangeRoad, true},
      {5, 4, &G::treeForestTexures, 1, 1, &G::NightMountain, &G::NightGround_NightRoad, &G::NightInterchangeRoad,
       true},
  };
  // A new fixture per row keeps one location's dressing from being taken for the next one's.
  for (const Location& l : locations) {
    GameplayFixture f;
    Start(f, l.env);
    const G& gm = *f.gm;
    const std::string where = "env " + std::to_string(l.env);
    EXPECT_EQ(f.fx.scene().renderSettings().skybox, gm.skybox[l.sky]) << where;
    // Trees and textures are matched by position, so the location's texture list must have at
    // least as many entries as gm.Trees.
    for (std::size_t i = 0; i < gm.Trees.size(); ++i) EXPECT_EQ(gm.Trees[i]->mainTexture(), (gm.*l.trees)[i]) << where;
    EXPECT_EQ(gm.envAllFenses[0]->color(), gm.mycolor[l.tint]) << where;
    EXPECT_EQ(gm.envAllModles[0]->color(), gm.mycolor[l.tint]) << where;
    EXPECT_EQ(gm.Mountain->materials[0], gm.*l.mountain) << where;
    // The mountain's direct children carry their own renderers, so dressing the parent alone would
    // leave them in the old material. Each child needs a MeshRenderer for this loop.
    for (const engine::Transform* arc : gm.Mountain->gameObject().transform().children())
      EXPECT_EQ(arc->gameObject().GetComponent<engine::MeshRenderer>()->materials[0], gm.*l.mountain) << where;
    // Compares the whole list, so both the number of materials and their order count: entry 0 is
    // the ground and entry 1 the road.
    EXPECT_EQ(RendererOf(gm.Ground_Road).materials, gm.*l.groundAndRoad) << where;
    // gm.mats has to follow the same choice, not just the renderer.
    EXPECT_EQ(gm.mats, gm.*l.groundAndRoad) << where;
    EXPECT_EQ(RendererOf(gm.InterchangeRoad[0]).materials[0], gm.*l.interchange) << where;
    // The level's own road is built before the dressing and wears the location's road.
    ASSERT_FALSE(f.level()->roads.empty()) << where;
    // A level road has its road material in slot 0, while the shared list keeps it in slot 1. In
    // location 1, for example, slot 0 of the road must hold SnowGround_ForestRoad[1].
    for (const auto& road : f.level()->roads) EXPECT_EQ(RendererOf(road).materials[0], (gm.*l.groundAndRoad)[1]) << where;
    // The ramps take the ground's texture in the location's ramp tint.
    EXPECT_EQ(RendererOf(f.level()->Jumpmountain[0]).materials[0], gm.mountainJump) << where;
    // The ramp material itself stays the same object. Its texture and colour are what change, so
    // they are compared separately from the material above.
    EXPECT_EQ(gm.mountainJump->mainTexture(), (gm.*l.groundAndRoad)[0]->mainTexture()) << where;
    EXPECT_EQ(gm.mountainJump->color(), gm.mycolor[l.rampTint]) << where;
    // Comparing two truth values checks both directions: locations 0, 4 and 5 must show the level
    // ground, and 1 and 2 must not.
    EXPECT_EQ(gm.Mountain->material()->mainTexture() == gm.ground[0], l.levelGroundOnMountain) << where;
    // The weather of the location, and only it.
    EXPECT_EQ(gm.snowobj->activeSelf(), l.env == 1) << where;
    EXPECT_EQ(gm.Rainobj->activeSelf(), l.env == 4) << where;
    // The colliders' physics materials are told apart by name, so this name has to differ from the
    // one the scene's roads normally have.
    const std::string slippery = gm.groundphysicsMat.name;
    // Ground, interchange and level road are separate colliders, and each must turn slippery in
    // the snow. The comparison with `l.env == 1` also fails if another location makes one of them
    // slippery.
    EXPECT_EQ(gm.Ground_Road->GetComponent<engine::Collider>()->material().name == slippery, l.env == 1) << where;
    EXPECT_EQ(gm.InterchangeRoad[0]->GetComponent<engine::Collider>()->material().name == slippery, l.env == 1)
        << where;
    EXPECT_EQ(f.level()->roads[0]->GetComponent<engine::Collider>()->material().name == slippery, l.env == 1)
        << where;
    // The same two-way check for the light: 0.2 at night, and any other intensity elsewhere.
    EXPECT_EQ(gm.lights->intensity == 0.2f, l.env == 5) << where;
  }
}

TEST_F(EnvironmentScene, DesertRaisesTheDustAndNightDimsTheLight) {
  GameplayFixture desert;
  Start(desert, 2);
  EXPECT_TRUE(desert.gm->Dust->activeSelf());
  // The desert scene is still alive here, but its checks are done. This start overwrites the
  // run-wide location with 5.
  GameplayFixture night;
  Start(night, 5);
  EXPECT_FLOAT_EQ(night.gm->lights->intensity, 0.2f);
  // The night light takes its colour from the manager's own `c` as well as the lower intensity.
  EXPECT_EQ(night.gm->lights->color, night.gm->c);
  EXPECT_FALSE(night.gm->Dust->activeSelf());
}

TEST_F(EnvironmentScene, TheRainFallsAroundTheDrivingView) {
  GameplayFixture f;
  Start(f, 4);
  // Compares the address of the parent transform: hanging under the camera is what makes the rain
  // move with the view.
  EXPECT_EQ(f.gm->Rainobj->transform().parent(), &f.gm->Rcam->camera()->transform());
}

/// The look of the shared scenery as the scene builder made it.
struct StoredLook {
  std::shared_ptr<engine::Material> sky, mountain, ground, road, interchange;
  std::shared_ptr<engine::Texture> tree, ramp;
  glm::vec4 fence, rampTint;
  float light;

  // Take it after Load and before Start. Tree, ramp and fence values are read out instead of
  // keeping their materials, because dressing alters those shared materials in place and a kept
  // pointer would then show the new look on both sides of the comparison.
  explicit StoredLook(const mt::GManger& gm)
      : sky(gm.scene().renderSettings().skybox),
        mountain(gm.Mountain->materials[0]),
        ground(gm.Ground_Road->GetComponent<engine::MeshRenderer>()->materials[0]),
        road(gm.Ground_Road->GetComponent<engine::MeshRenderer>()->materials[1]),
        interchange(gm.InterchangeRoad[0]->GetComponent<engine::MeshRenderer>()->materials[0]),
        tree(gm.Trees[0]->mainTexture()),
        ramp(gm.mountainJump->mainTexture()),
        fence(gm.envAllFenses[0]->color()),
        rampTint(gm.mountainJump->color()),
        light(gm.lights->intensity) {}
};

TEST_F(EnvironmentScene, AutumnAndUnknownLocationsLeaveTheSceneryAsTheSceneHasIt) {
  // 3 is a location without a look of its own, and 9 stands for a number that no location has.
  for (int env : {3, 9}) {
    GameplayFixture f;
    Load(f, env);
    // The snapshot has to come between the two steps, since the start is what would dress the
    // scenery.
    const StoredLook stored(*f.gm);
    f.Start();
    const mt::GManger& gm = *f.gm;
    const std::string where = "env " + std::to_string(env);
    EXPECT_EQ(f.fx.scene().renderSettings().skybox, stored.sky) << where;
    EXPECT_EQ(gm.Mountain->materials[0], stored.mountain) << where;
    EXPECT_EQ(RendererOf(gm.Ground_Road).materials[0], stored.ground) << where;
    EXPECT_EQ(RendererOf(gm.Ground_Road).materials[1], stored.road) << where;
    EXPECT_EQ(RendererOf(gm.InterchangeRoad[0]).materials[0], stored.interchange) << where;
    // The level road keeps its material in slot 0, so it is compared with the stored slot 1 of the
    // shared ground.
    EXPECT_EQ(RendererOf(f.level()->roads[0]).materials[0], stored.road) << where << ": the road as built";
    EXPECT_EQ(gm.mountainJump->mainTexture(), stored.ramp) << where;
    EXPECT_EQ(gm.mountainJump->color(), stored.rampTint) << where;
    EXPECT_EQ(gm.Trees[0]->mainTexture(), stored.tree) << where;
    EXPECT_EQ(gm.envAllFenses[0]->color(), stored.fence) << where;
    EXPECT_EQ(gm.lights->intensity, stored.light) << where;
    EXPECT_FALSE(gm.snowobj->activeSelf() || gm.Dust->activeSelf() || gm.Rainobj->activeSelf()) << where;
  }
}

TEST_F(EnvironmentScene, AnXtremeLevelShowsTheXtremeGroundOnTheMountainWhereTheLocationDoes) {
  for (int env : {0, 1, 2, 4, 5}) {
    GameplayFixture f;
    Start(f, env, /*xtreme=*/true);
    // The same three locations that show the level ground in a plain race. In an xtreme event they
    // show ground[1], and the next check makes sure that ground[0] appears in none of the five.
    const bool shows = env == 0 || env == 4 || env == 5;
    EXPECT_EQ(f.gm->Mountain->material()->mainTexture() == f.gm->ground[1], shows) << "env " << env;
    EXPECT_NE(f.gm->Mountain->material()->mainTexture(), f.gm->ground[0]) << "env " << env;
  }
}

TEST_F(EnvironmentScene, ALevelWithoutRampsLeavesTheRampMaterialAlone) {
  GameplayFixture f;
  // Location 1 is one that retints the ramps on a level that has them, so an unchanged ramp
  // material here is due to the level and not to the location.
  Load(f, 1, false, 0, /*level=*/1);  // the fixture's sprint without a ramp
  const StoredLook stored(*f.gm);
  f.Start();
  // Stops the test if the level does have ramps, because the checks below would then say nothing
  // about the case.
  ASSERT_TRUE(f.level()->Jumpmountain.empty());
  EXPECT_EQ(f.gm->mountainJump->mainTexture(), stored.ramp);
  EXPECT_EQ(f.gm->mountainJump->color(), stored.rampTint);
}

TEST_F(EnvironmentScene, TheStartClearsMudLeftOnTheSharedTyres) {
  GameplayFixture f;
  Load(f, 0);
  // The mud goes on after loading, so it can only disappear through the start itself.
  f.tireMaterial()->SetTexture(engine::kDecalTex, f.gm->tireMud);  // from the last event
  f.Start();
  EXPECT_EQ(f.tireMaterial()->GetTexture(engine::kDecalTex), nullptr);
}

TEST_F(EnvironmentScene, TheDeviceTierSetsDustRainWheelEffectsAndTheBackView) {
  // What each tier should leave behind after the start. `wheelEffects` is the expected value of
  // both the wheel particles and the skid marks.
  struct Tier {
    int tier;
    bool dust;
    float rain;
    bool wheelEffects, backView;
  };
  // Wheel effects start the opposite of what tier 4 wants, so a change shows; tier 2 is no tier
  // (a rain of -1 stands for the rain the scene stores).
  const Tier tiers[] = {{1, false, 0.3f, false, false}, {3, true, 0.7f, false, false},
                        {4, true, 1.0f, true, true},    {2, true, -1.0f, true, false}};
  for (const Tier& t : tiers) {
    GameplayFixture f(WithMemory(1024));  // at 1024 MB the start itself does not show the back view
    // These settings are one shared object that outlives a scene, so each pass sets them again
    // instead of inheriting what the previous tier left.
    engine::VehicleSettings::Get().wheelParticles = true;
    engine::VehicleSettings::Get().skidMarks = true;
    f.options.level = [](mt::LevelData& l) { l.TotalEnemies = 0; };
    mt::RunWide().env = 2;  // the desert raises the dust
    f.fx.store().SetString(mt::keys::kRace, mt::keys::kModeRace);
    f.fx.store().SetInt(mt::keys::kCurrentLevel, 0);
    f.fx.store().SetInt(mt::keys::kLowerDvc, t.tier);
    // Without this the effects would already be on, and the check for tier 4 would pass even if
    // the start did nothing.
    if (t.tier == 4) {
      engine::VehicleSettings::Get().wheelParticles = false;
      engine::VehicleSettings::Get().skidMarks = false;
    }
    f.Load();
    // The rain object is not switched on in the desert, so the search has to include inactive
    // objects, which is what `true` asks for.
    auto* rain = f.gm->Rainobj->GetComponentInChildren<engine::ParticleSystem>(true);
    ASSERT_NE(rain, nullptr);
    // Read before the start, which may overwrite it. It is the expected value for tier 2.
    const float stored = rain->intensity;
    f.Start();
    const std::string where = "tier " + std::to_string(t.tier);
    // The desert raises the dust, so a missing dust cloud at tier 1 is the tier's doing.
    EXPECT_EQ(f.gm->Dust->activeSelf(), t.dust) << where;
    EXPECT_FLOAT_EQ(rain->intensity, t.rain < 0.0f ? stored : t.rain) << where;
    EXPECT_EQ(engine::VehicleSettings::Get().wheelParticles, t.wheelEffects) << where;
    EXPECT_EQ(engine::VehicleSettings::Get().skidMarks, t.wheelEffects) << where;
    EXPECT_EQ(f.gm->backviewcam->gameObject().activeSelf(), t.backView) << where;
  }
}

TEST_F(EnvironmentScene, ARainLevelOnATierThreeDeviceRainsAtSevenTenths) {
  GameplayFixture f;
  // Tier and location act together here: the location switches the rain on and the tier sets its
  // strength. The tier test above reads the same intensity while the rain is off.
  Start(f, 4, false, 3);
  EXPECT_TRUE(f.gm->Rainobj->activeSelf());
  EXPECT_FLOAT_EQ(f.gm->Rainobj->GetComponentInChildren<engine::ParticleSystem>(true)->intensity, 0.7f);
}

}  // namespace
