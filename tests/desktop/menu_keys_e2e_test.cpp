// The pause menu and the result screen of a real race worked with the keyboard alone, in a real
// (offscreen) window: key events go through SDL, the bindings and the focus like a player's.
// Escape pauses, Tab walks to a steering button and Enter picks it, Tab on to "Resume" and
// Enter plays on; after the finish, Shift+Tab reaches "Next race" and Enter takes it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include <SDL.h>

#include "gameplay/GManger.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/desktop/RunDesktop.h"
#include "platform/input/InputState.h"
#include "platform/store/SaveStore.h"
#include "race/CarPositioning.h"
#include "race/PlayerRace_Manager.h"
#include "startup/RunWide.h"
#include "startup/SaveKeys.h"
#include "tests/support/GameplayFixture.h"
#include "tests/support/ScopedEnv.h"

namespace {

using mt::test::ScopedEnv;

SDL_Event KeyEvent(SDL_Scancode code, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.scancode = code;
  return e;
}

struct Step {
  std::string what;
  std::function<bool()> ready;
  std::function<void()> act;
};

// What the script still has to do; it lives in the test, as the scene goes when a button leaves it.
struct Plan {
  std::deque<Step> steps;
  bool gaveUp = false;
};

// Plays the keys of the plan's steps inside the running loop, each once its condition holds. The
// run ends when the steps are done, when the scene goes (a button loaded another), or after a
// minute of frames.
class KeyScript : public engine::Component {
 public:
  Plan* plan = nullptr;

  void Update() override {
    if (++frames_ > kGiveUpFrames) plan->gaveUp = true;
    if (plan->gaveUp || plan->steps.empty()) {
      engine().Quit();
      return;
    }
    if (!plan->steps.front().ready()) return;
    plan->steps.front().act();
    plan->steps.pop_front();
  }
  void OnDestroy() override { engine().Quit(); }

 private:
  static constexpr int kGiveUpFrames = 60 * 60;
  int frames_ = 0;
};

class MenuKeys : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("SDL_VIDEODRIVER")) video_.emplace("SDL_VIDEODRIVER", "offscreen");
    mt::RunWide().Reset();
    engine::InputState::Get().Reset();
    options.settingsFile = dir.path() / "settings.toml";
    options.screenSize = glm::ivec2(1280, 720);
  }
  void TearDown() override {
    mt::RunWide().Reset();
    engine::InputState::Get().Reset();
  }

  static std::function<bool()> Always() {
    return [] { return true; };
  }
  // A tap of `code`: down and up within one frame counts as a press.
  void Tap(const std::string& what, SDL_Scancode code, std::function<bool()> ready = Always()) {
    plan.steps.push_back({what, std::move(ready), [code] {
                               SDL_Event down = KeyEvent(code, true), up = KeyEvent(code, false);
                               SDL_PushEvent(&down);
                               SDL_PushEvent(&up);
                             }});
  }
  void Hold(const std::string& what, SDL_Scancode code, bool down) {
    plan.steps.push_back({what, Always(), [code, down] {
                               SDL_Event e = KeyEvent(code, down);
                               SDL_PushEvent(&e);
                             }});
  }
  void Tabs(const std::string& what, int count) {
    for (int i = 0; i < count; ++i) Tap(what, SDL_SCANCODE_TAB);
  }

  mt::test::TempDir dir;
  std::optional<ScopedEnv> video_;
  ScopedEnv data_{"XDG_DATA_HOME", (dir.path() / "data").string()};
  mt::test::GameplayFixture game{[] {
    auto c = mt::test::EngineFixture::DefaultConfig();
    c.headless = false;
    return c;
  }()};
  engine::desktop::DesktopOptions options;
  Plan plan;
};

TEST_F(MenuKeys, PauseMenuAndResultScreenWorkFromTheKeyboard) {
  constexpr int kLevel = 5;
  engine::SaveStore& store = game.fx.store();
  store.SetString(mt::keys::kRace, mt::keys::kModeRace);
  store.SetInt(mt::keys::kCurrentLevel, kLevel);
  store.SetInt(mt::keys::kController, 1);  // tilt: the keys must change it
  game.Build();
  game.RunToGreen();
  mt::GManger& gm = *game.gm;
  engine::Engine& engine = game.fx.engine();
  game.fx.scene().CreateObject("key script").AddComponent<KeyScript>().plan = &plan;

  const auto paused = [&] { return engine.time().timeScale() == 0.0f && gm._PauseMenu->activeSelf(); };
  Tap("escape pauses the race", SDL_SCANCODE_ESCAPE, [&] { return engine.time().timeScale() > 0.0f; });
  // Reading order of the pause menu: sound, its slider, music, its slider, then the steering
  // buttons (on-screen buttons first), the gears, and the bottom row from "Resume".
  Tabs("tab to the steering buttons", 5);
  Tap("enter picks on-screen buttons", SDL_SCANCODE_RETURN, paused);
  Tabs("tab to resume", 5);
  Tap("enter resumes", SDL_SCANCODE_RETURN);
  // The truck is carried through the finish line, as the trigger tests do: its own finish runs.
  const auto placeTruck = [&](float metres) {
    return [&, metres] {
      game.player()->carPos->CarPos = 100;  // well ahead of the opponents on markers: a win
      game.player()->transform().setPosition(mt::test::GameplayFixture::Ahead(*game.Gate("FinishLine"), metres));
    };
  };
  plan.steps.push_back(
      {"before the finish line", [&] { return engine.time().timeScale() > 0.0f && !paused(); }, placeTruck(-3.0f)});
  plan.steps.push_back({"through the finish line", Always(), placeTruck(3.0f)});
  const auto buttonsUp = [&] { return gm.FinishButtons->activeSelf(); };
  plan.steps.push_back({"wait for the finish buttons", buttonsUp, [] {}});
  Hold("shift down", SDL_SCANCODE_LSHIFT, true);
  Tap("shift+tab: from nothing to the last button, next race", SDL_SCANCODE_TAB);
  Hold("shift up", SDL_SCANCODE_LSHIFT, false);
  Tap("enter takes the next race", SDL_SCANCODE_RETURN);

  ASSERT_EQ(engine::desktop::RunDesktop(engine, options), 0);
  EXPECT_FALSE(plan.gaveUp);
  ASSERT_TRUE(plan.steps.empty()) << "stopped before: " << plan.steps.front().what;
  EXPECT_EQ(store.GetInt(mt::keys::kController), 3) << "the on-screen buttons were picked by key";
  EXPECT_EQ(store.GetInt(mt::keys::kCurrentLevel), kLevel + 1) << "\"Next race\" was taken by key";
}

}  // namespace
