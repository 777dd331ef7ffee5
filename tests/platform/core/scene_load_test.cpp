// Scene loads: applied between frames, by index or name; reloads restart components while
// class-wide values survive.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "tests/support/EngineFixture.h"

namespace {

// These tests ask the engine for scene loads and check that they take effect only once a frame has
// run. The component counts its starts both per instance and in a class-wide total, and asks for
// one reload from its own Update, which shows what a reload resets and what it keeps. The other
// tests register small scenes whose marker objects tell which one is active, including scenes
// whose builder throws.
class Counter : public engine::Component {
 public:
  static inline int runWide = 0;  // class-wide: lives for the whole run
  // Class-wide so that the component made by the reload sees it already set; an instance field
  // would ask for a new reload every frame.
  static inline bool reloadAsked = false;
  int starts = 0;
  void Start() override {
    ++starts;
    ++runWide;
  }
  void Update() override {
    if (!reloadAsked) {
      reloadAsked = true;
      engine().ReloadScene();
      // The load is only asked for: this scene and this component are still here.
      EXPECT_EQ(&scene(), engine().activeScene());
    }
  }
};

TEST(SceneLoad, AReloadAskedForDuringAFrameHappensAfterItAndRestartsComponents) {
  mt::test::EngineFixture fx;
  // Static values outlast a test, so both are set back before the scene is built.
  Counter::runWide = 0;
  Counter::reloadAsked = false;
  fx.Load([&](engine::Scene& s) { s.CreateObject("counter").AddComponent<Counter>(); });
  engine::Ref<Counter> first(fx.scene().FindObjectOfType<Counter>());
  fx.RunFrames(1);
  EXPECT_FALSE(first) << "the old scene's components are gone after the reload";
  // The reload came at the end of the previous frame, so the new component starts in this one: its
  // own count is 1 and the total is 2.
  fx.RunFrames(1);
  auto* fresh = fx.scene().FindObjectOfType<Counter>();
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->starts, 1);
  EXPECT_EQ(Counter::runWide, 2) << "class-wide values survive a reload";
}

TEST(SceneLoad, ScenesLoadByIndexOrNameAndUnknownOnesAreRefused) {
  mt::test::EngineFixture fx;
  fx.engine().RegisterScene(0, "Splash", [](engine::Scene& s) { s.CreateObject("splash-thing"); });
  fx.engine().RegisterScene(1, "MainMenu", [](engine::Scene& s) { s.CreateObject("menu-thing"); });
  ASSERT_TRUE(fx.engine().LoadScene("MainMenu"));
  fx.RunFrames(1);
  EXPECT_EQ(fx.engine().activeSceneIndex(), 1);
  EXPECT_NE(fx.scene().Find("menu-thing"), nullptr);

  EXPECT_FALSE(fx.engine().LoadScene(7));
  EXPECT_FALSE(fx.engine().LoadScene("Nowhere"));
  // After the two refused requests the menu is still active, and this accepted one also waits for
  // the next frame.
  ASSERT_TRUE(fx.engine().LoadScene(0));
  EXPECT_EQ(fx.engine().activeSceneIndex(), 1) << "nothing changes until the frame ends";
  fx.RunFrames(1);
  EXPECT_EQ(fx.engine().activeSceneIndex(), 0);
  EXPECT_EQ(fx.scene().Find("menu-thing"), nullptr);
}

}  // namespace

namespace {

TEST(SceneLoad, ASceneWhoseBuilderFailsFallsBackAndTheGameGoesOn) {
  mt::test::EngineFixture fx;
  fx.engine().RegisterScene(1, "MainMenu", [](engine::Scene& s) { s.CreateObject("menu-thing"); });
  fx.engine().RegisterScene(2, "Broken", [](engine::Scene& s) {
    s.CreateObject("half-built");
    throw std::runtime_error("levels.json: 'levels[3].length' is missing");
  });
  fx.engine().LoadScene(2);
  fx.RunFrames(1);
  // The test has not chosen a fallback yet, and the engine goes to scene 1. The error text joins
  // the failed scene's index and name with the exception's message.
  EXPECT_EQ(fx.engine().activeSceneIndex(), 1);
  EXPECT_NE(fx.scene().Find("menu-thing"), nullptr);
  EXPECT_FALSE(fx.engine().quitRequested());
  EXPECT_EQ(fx.engine().sceneBuildError(),
            "scene 2 (Broken) could not be built: levels.json: 'levels[3].length' is missing");

  fx.engine().RegisterScene(3, "AlsoBroken", [](engine::Scene&) { throw std::runtime_error("bad"); });
  // The fallback is the failing scene itself, so falling back cannot succeed and the engine asks
  // to quit.
  fx.engine().setFallbackScene(3);  // nowhere sound to go: the game stops cleanly
  fx.engine().LoadScene(3);
  fx.RunFrames(1);
  EXPECT_TRUE(fx.engine().quitRequested());
}

}  // namespace
