// The stunt scene in the desktop front end (an offscreen window): the pause key stops a course
// once the truck can be driven, the back key resumes it, and on the result screen the keys move
// the focus over its buttons and press them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <optional>

#include <SDL.h>

#include "content/scenes/StuntScene.h"
#include "platform/core/Engine.h"
#include "platform/core/Paths.h"
#include "platform/desktop/RunDesktop.h"
#include "platform/store/SaveStore.h"
#include "platform/vehicle/Vehicle.h"
#include "startup/SaveKeys.h"
#include "startup/SceneIndex.h"
#include "stunt/Stunt_gManager.h"
#include "tests/support/FreshRun.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/StuntFixture.h"

namespace mt::test {
namespace {

SDL_Event Key(SDL_Scancode code, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.scancode = code;
  return e;
}

void Press(SDL_Scancode code) {
  SDL_Event down = Key(code, true), up = Key(code, false);
  SDL_PushEvent(&down);
  SDL_PushEvent(&up);
}

/// Plays the keys of one step each time its condition first holds, then quits the game.
class KeyScript : public engine::Component {
 public:
  struct Step {
    std::function<bool()> when;
    SDL_Scancode key;
  };
  std::vector<Step> steps;
  std::function<bool()> quitWhen;
  std::size_t next = 0;
  int waited = 0;
  int frames = 0;
  static constexpr int kGiveUpFrames = 3000;  // a script that never gets its condition ends

  void Update() override {
    if (++frames == kGiveUpFrames) engine().Quit();
    // A few frames between steps: a key pressed in one frame is read in the next.
    if (++waited < 5) return;
    if (next < steps.size() && steps[next].when()) {
      Press(steps[next++].key);
      waited = 0;
    } else if (next == steps.size() && quitWhen && quitWhen()) {
      engine().Quit();
    }
  }
};

class StuntDesktopKeys : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("SDL_VIDEODRIVER")) video_.emplace("SDL_VIDEODRIVER", "offscreen");
    options.settingsFile = dir / "settings.toml";
    options.screenSize = glm::ivec2(640, 360);
  }
  /// Runs the stunt scene of the fixture's courses with the script made by `script`.
  int Run(std::function<void(Stunt_gManager&, KeyScript&)> script) {
    content::StuntData data = content::StuntData::In(engine::DataDir());
    data.courses = StuntFixture::CoursesDir();
    fx.engine().RegisterScene(kSceneStunt, kSceneNameStunt, [data, script](engine::Scene& s) {
      content::BuildStuntScene(s, data);
      script(*s.FindObjectOfType<Stunt_gManager>(true), s.CreateObject("keys").AddComponent<KeyScript>());
    });
    fx.engine().LoadScene(kSceneStunt);
    return engine::desktop::RunDesktop(fx.engine(), options);
  }

  FreshRun run_;
  TempDir dir;
  std::optional<ScopedEnv> video_;
  ScopedEnv data_{"XDG_DATA_HOME", (dir / "data").string()};
  EngineFixture fx{[] {
    auto c = EngineFixture::DefaultConfig();
    c.headless = false;
    return c;
  }()};
  engine::desktop::DesktopOptions options;
};

bool Drivable(const Stunt_gManager& gm) {
  auto* car = gm.currentvehicle ? gm.currentvehicle->GetComponent<engine::CarController>() : nullptr;
  return car && car->canControl;
}

TEST_F(StuntDesktopKeys, EscapePausesTheCourseAndAgainResumesIt) {
  bool pausedSeen = false, resumedSeen = false;
  ASSERT_EQ(Run([&](Stunt_gManager& gm, KeyScript& keys) {
              engine::Ref<Stunt_gManager> m(&gm);
              keys.steps = {{[m] { return m && Drivable(*m); }, SDL_SCANCODE_ESCAPE},
                            {[m, &pausedSeen] {
                               pausedSeen = m && m->_PauseMenu->activeSelf() && m->engine().time().timeScale() == 0.0f;
                               return true;
                             },
                             SDL_SCANCODE_ESCAPE}};
              keys.quitWhen = [m, &resumedSeen] {
                resumedSeen = m && !m->_PauseMenu->activeSelf() && m->engine().time().timeScale() > 0.0f;
                return resumedSeen;
              };
            }),
            0);
  EXPECT_TRUE(pausedSeen) << "Escape opened the pause menu and stopped the clock";
  EXPECT_TRUE(resumedSeen) << "Escape again closed it";
}

/// Quits the game as soon as it runs: the scene a result button leads to.
class QuitAtOnce : public engine::Component {
 public:
  void Update() override { engine().Quit(); }
};

TEST_F(StuntDesktopKeys, TheResultScreenButtonsTakeTheKeys) {
  fx.store().SetInt(keys::kCurrentLevel, 2);
  bool menuReached = false;
  fx.engine().RegisterScene(kSceneMainMenu, kSceneNameMainMenu, [&](engine::Scene& s) {
    menuReached = true;
    s.CreateObject("quit").AddComponent<QuitAtOnce>();
  });
  int builds = 0;
  ASSERT_EQ(Run([&](Stunt_gManager& gm, KeyScript& keys) {
              if (++builds > 1) {  // restarted: the button worked
                keys.quitWhen = [] { return true; };
                return;
              }
              engine::Ref<Stunt_gManager> m(&gm);
              // A failed course: its result screen offers restart and menu. The first arrow puts
              // the focus on a button of it (the HUD's own buttons went with the result screen),
              // Enter presses that.
              keys.steps = {{[m] {
                               if (m && Drivable(*m) && m->hit == 2) m->Hitcheck(3);
                               return m && m->FinishButtons->activeInHierarchy();
                             },
                             SDL_SCANCODE_DOWN},
                            {[] { return true; }, SDL_SCANCODE_RETURN}};
            }),
            0);
  EXPECT_TRUE(menuReached || builds > 1) << "Enter pressed a result button, which left the course";
}

}  // namespace
}  // namespace mt::test
