// The routines the front end calls by name: pause on focus loss and pad loss, and going back
// with Esc or the pad's B depending on whether the game is paused.
#include <gtest/gtest.h>

#include "platform/desktop/input/SceneRoutines.h"
#include "platform/input/PlayerDriver.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/vehicle_test_track.h"

namespace {

// Exercises the lookup that lets the front end run a scene component's routine by name. Menu
// components define routines that append "object:routine" to a list owned by the fixture, so a
// test can tell both which routine ran and on which object. Each test loads a small scene, changes
// activity, time scale or control, calls the front end's function and reads the list or the
// returned flag.
class Menu : public engine::Component {
 public:
  // Add sets this right after construction. The routines write through it, so none may be called
  // before then.
  std::vector<std::string>* calls = nullptr;
  explicit Menu(std::vector<std::string> routines) {
    // The name is captured by value, since the loop's reference is gone by the time the routine
    // runs.
    for (const std::string& r : routines) DefineRoutine(r, [this, r] { calls->push_back(gameObject().name() + ":" + r); });
  }
};

struct Routines : ::testing::Test {
  mt::test::EngineFixture fx;
  std::vector<std::string> calls;
  Menu* Add(engine::Scene& s, const std::string& name, std::vector<std::string> routines) {
    auto& m = s.CreateObject(name).AddComponent<Menu>(std::move(routines));
    m.calls = &calls;
    return &m;
  }
};

TEST_F(Routines, FirstActiveComponentThatDefinesTheRoutineRuns) {
  Menu* hidden = nullptr;
  fx.Load([&](engine::Scene& s) {
    hidden = Add(s, "hidden", {"PauseGame"});
    Add(s, "other", {"Back"});
    Add(s, "pause", {"PauseGame"});
    Add(s, "second", {"PauseGame"});
  });
  // This object was created first and would win the search, so leaving it out shows that inactive
  // objects are passed over.
  hidden->gameObject().SetActive(false);
  EXPECT_TRUE(engine::desktop::CallSceneRoutine(fx.scene(), "PauseGame"));
  EXPECT_FALSE(engine::desktop::CallSceneRoutine(fx.scene(), "Jump"));
  EXPECT_EQ(calls, std::vector<std::string>{"pause:PauseGame"});
}

TEST_F(Routines, GoingBackResumesWhenPausedAndGoesBackOtherwise) {
  struct Row {
    std::vector<std::string> defined;
    float timeScale;
    std::string called;
  };
  const Row rows[] = {
      {{"ResumeGame", "Back", "PauseGame"}, 0.0f, "m:ResumeGame"},
      {{"ResumeGame", "Back", "PauseGame"}, 1.0f, "m:Back"},
      {{"Back"}, 0.0f, "m:Back"},
      {{"PauseGame"}, 1.0f, "m:PauseGame"},
      {{"PauseGame"}, 0.0f, ""},  // paused with no way to resume: nothing
  };
  // Raised before each load, so the rows use scene indexes 101 to 105 and none is loaded over
  // another's number.
  int index = 100;
  for (const Row& r : rows) {
    calls.clear();
    fx.Load([this, defined = r.defined](engine::Scene& s) { Add(s, "m", defined); }, ++index);
    fx.time().setTimeScale(r.timeScale);
    engine::desktop::GoBack(fx.scene());
    EXPECT_EQ(calls.empty() ? "" : calls.front(), r.called) << "time scale " << r.timeScale;
    // A fallback must replace the first choice, not follow it: running both ResumeGame and Back
    // would leave two entries.
    EXPECT_LE(calls.size(), 1u);
  }
}

TEST_F(Routines, DrivingMeansAnActiveDriverWithATruckAndTheClockRunning) {
  engine::PlayerDriver* driver = nullptr;
  fx.Load([&](engine::Scene& s) {
    auto& car = mt::test::AddTruck(s, "truck", {0, 2, 0});
    // The driver sits on the truck's own object, and the test reaches the truck through target().
    driver = &car.gameObject().AddComponent<engine::PlayerDriver>();
  });
  EXPECT_TRUE(engine::desktop::DrivingNow(fx.scene()));
  fx.time().setTimeScale(0.0f);
  EXPECT_FALSE(engine::desktop::DrivingNow(fx.scene()));
  fx.time().setTimeScale(1.0f);
  driver->target()->canControl = false;  // finished: the result screen takes the keys
  EXPECT_FALSE(engine::desktop::DrivingNow(fx.scene()));
  driver->target()->canControl = true;
  EXPECT_TRUE(engine::desktop::DrivingNow(fx.scene()));
  // Control is back and the clock runs at this point, so the disabled component alone has to turn
  // the answer to false.
  driver->setEnabled(false);
  EXPECT_FALSE(engine::desktop::DrivingNow(fx.scene()));
}

}  // namespace
