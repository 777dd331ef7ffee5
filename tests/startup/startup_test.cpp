// Start-up: device tier, far plane, quality check and the move from the splash to the menu.
#include <gtest/gtest.h>

#include "content/scenes/SceneTable.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/scene/Renderers.h"
#include "platform/store/SaveStore.h"
#include "startup/CameraFarScript.h"
#include "startup/DeviceTier.h"
#include "startup/QualityCheck.h"
#include "startup/SaveKeys.h"
#include "startup/SceneIndex.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GameplayFixture.h"

namespace {

// Only the reported memory differs from the default test configuration.
engine::EngineConfig WithMemory(int mb) {
  auto config = mt::test::EngineFixture::DefaultConfig();
  config.memoryMbOverride = mb;
  return config;
}

TEST(Startup, TheSplashRecordsTheTierOfTheMemory) {
  // The pairs sit on both sides of each limit: 2048 is still tier 1 and 2049 is tier 3, 3072 is
  // still tier 3 and 3073 is tier 4. Zero and negative sizes fall into the lowest tier.
  const std::pair<int, int> table[] = {{0, 1}, {-5, 1}, {2048, 1}, {2049, 3}, {3072, 3}, {3073, 4}, {16000, 4}};
  for (auto [memory, tier] : table) {
    EXPECT_EQ(mt::DeviceTierForMemory(memory), tier) << memory << " MB";
    // The same size then goes through a real splash scene, which must leave the tier in the store
    // as well as in the engine.
    mt::test::EngineFixture fx(WithMemory(memory));
    mt::content::RegisterScenes(fx.engine());
    fx.engine().LoadScene(mt::kSceneSplash);
    fx.RunFrames(1);
    EXPECT_EQ(fx.store().GetInt(mt::keys::kLowerDvc), tier) << memory << " MB";
    EXPECT_EQ(fx.engine().deviceTier(), tier) << memory << " MB: the renderer reads it there";
  }
}

TEST(Startup, TheMenuLoadsTwoSecondsAfterTheSplashStarts) {
  mt::test::EngineFixture fx;
  mt::content::RegisterScenes(fx.engine());
  fx.engine().LoadScene(mt::kSceneSplash);
  // Two frames short of two seconds the splash is still up. Three more frames end one frame past
  // the mark, so the change is pinned to within a few frames.
  fx.RunFor(2.0 - 2.0 / 60.0);
  EXPECT_EQ(fx.engine().activeSceneIndex(), mt::kSceneSplash);
  fx.RunFor(3.0 / 60.0);
  EXPECT_EQ(fx.engine().activeSceneIndex(), mt::kSceneMainMenu);
}

TEST(Startup, TheSplashShowsOneOfTheFourRaceTrucks) {
  mt::test::EngineFixture fx;
  mt::content::RegisterScenes(fx.engine());
  fx.engine().LoadScene(mt::kSceneSplash);
  fx.RunFrames(1);
  const engine::GameObject* stand = fx.engine().activeScene()->Find("Showcase");
  ASSERT_NE(stand, nullptr);
  int shown = 0, trucks = 0;
  // The trucks are the stand's direct children. All of them exist and one is switched on; which
  // one is left open.
  for (const engine::Transform* child : stand->transform().children()) {
    ++trucks;
    if (child->gameObject().activeSelf()) ++shown;
  }
  EXPECT_EQ(trucks, 4);
  EXPECT_EQ(shown, 1);
}

TEST(Startup, TheFarPlaneFollowsTheMemory) {
  // 1024 MB still gets the short far plane, and one megabyte more gets the long one.
  const std::pair<int, float> table[] = {{0, 80.0f}, {1024, 80.0f}, {1025, 200.0f}};
  for (auto [memory, far] : table) {
    mt::test::EngineFixture fx(WithMemory(memory));
    engine::Camera* camera = nullptr;
    fx.Load([&](engine::Scene& s) {
      auto& obj = s.CreateObject("cam");
      camera = &obj.AddComponent<engine::Camera>();
      obj.AddComponent<mt::CameraFarScript>();
    });
    fx.RunFrames(1);
    EXPECT_EQ(camera->farClipPlane, far) << memory << " MB";
  }
}

// On tier 1 the check destroys its object, but only once that object is active. The sleeping one
// therefore outlasts the first frames and goes within a frame of being switched on; on tier 3 both
// stay.
TEST(Startup, OnTierOneAQualityCheckedObjectLivesUntilItIsActivated) {
  for (int tier : {1, 3}) {
    mt::test::EngineFixture fx;
    // The tier is written straight to the store before the scene loads, taking the place of the
    // splash.
    fx.store().SetInt(mt::keys::kLowerDvc, tier);
    engine::Ref<engine::GameObject> active, sleeping;
    fx.Load([&](engine::Scene& s) {
      active = &s.CreateObject("detail");
      active->AddComponent<mt::QualityCheck>();
      sleeping = &s.CreateObject("hidden detail");
      sleeping->AddComponent<mt::QualityCheck>();
      sleeping->SetActive(false);
    });
    fx.RunFrames(3);
    EXPECT_EQ(bool(active), tier != 1) << "tier " << tier;
    ASSERT_TRUE(sleeping);
    sleeping->SetActive(true);
    fx.RunFrames(1);
    EXPECT_EQ(bool(sleeping), tier != 1) << "tier " << tier;
  }
}

// The roadside scenery of a race carries the check: a low-end device races without it.
TEST(Startup, TheRoadsideSceneryIsWhatTierOneGoesWithout) {
  for (int tier : {1, 3, 4}) {
    mt::test::GameplayFixture g;
    g.fx.store().SetInt(mt::keys::kLowerDvc, tier);
    g.fx.store().SetString(mt::keys::kRace, mt::keys::kModeRace);
    g.fx.store().SetInt(mt::keys::kCurrentLevel, 5);
    g.Build();
    // The check removes the scenery after the scene has started, so a few frames have to pass
    // before looking for it.
    g.fx.RunFrames(3);
    EXPECT_EQ(g.fx.scene().Find("Roadside") != nullptr, tier != 1) << "tier " << tier;
    EXPECT_NE(g.fx.scene().Find("Road0"), nullptr) << "the road itself stays, tier " << tier;
  }
}

// The exact strings matter, because values already saved are found under them. Numbers are joined
// on directly, so RaceColorOwned(2, 5) ends up as Player2color5.
TEST(SaveKeys, ComposedKeysJoinPartsWithoutSeparators) {
  EXPECT_EQ(mt::keys::RaceCarOwned(3), "car3");
  EXPECT_EQ(mt::keys::RaceColorOwned(2, 5), "Player2color5");
  EXPECT_EQ(mt::keys::CombatTyreOwned(1, 2), "Playercombat12");
  EXPECT_EQ(mt::keys::CombatLastTyre(0), "LastSelectedcombatTyre0");
  EXPECT_EQ(mt::keys::FirstAttempt(mt::keys::kFirstStuntComplete, 4), "firsttime_levelcomplete_ Stunt 4");
}

}  // namespace
