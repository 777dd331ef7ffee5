// Timers by routine name and step sequences: game time, pause, unscaled waits, destruction.
#include <gtest/gtest.h>

#include <optional>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "tests/support/EngineFixture.h"

namespace {

// These tests drive a component with a named timer routine and two coroutine sequences, and check
// when each one runs. The routine only counts calls in fired, while each wait stores the clock it
// is measured against, so a test can tell that it ended and when. The fixture builds a one-object
// scene and runs a frame before each test. Time then advances only through RunFor and RunFrames,
// so every expectation follows from the simulated seconds added up.
class Worker : public engine::Component {
 public:
  int fired = 0;
  std::optional<double> finishedAt;
  Worker() { DefineRoutine("Fire", [this] { ++fired; }); }

  engine::Sequence WaitGame(double seconds) {
    co_await engine::WaitSeconds(seconds);
    finishedAt = time().time();
  }
  engine::Sequence WaitReal(double seconds) {
    co_await engine::WaitUnscaledSeconds(seconds);
    finishedAt = time().unscaledTime();
  }
};

struct WorkerScene : ::testing::Test {
  mt::test::EngineFixture fx;
  Worker* worker = nullptr;
  engine::GameObject* object = nullptr;
  void SetUp() override {
    fx.Load([&](engine::Scene& s) {
      object = &s.CreateObject("worker");
      worker = &object->AddComponent<Worker>();
    });
    fx.RunFrames(1);
  }
};

TEST_F(WorkerScene, AGameTimeWaitEndsAtItsTimeAndNotBefore) {
  const double start = fx.time().time();
  worker->StartSequence(worker->WaitGame(1.5));
  // Stops two 60 Hz frames short of 1.5 s, then runs three more, so the wait must end within a
  // narrow window around its due time.
  fx.RunFor(1.5 - 2.0 / 60.0);
  EXPECT_FALSE(worker->finishedAt);
  fx.RunFor(3.0 / 60.0);
  ASSERT_TRUE(worker->finishedAt);
  EXPECT_NEAR(*worker->finishedAt - start, 1.5, 1.0 / 60.0 + 1e-9);
}

TEST_F(WorkerScene, PauseHoldsGameWaitsAndTimersButNotUnscaledWaits) {
  // A second Worker keeps its own finishedAt, so the unscaled wait can finish without hiding the
  // state of the game-time one.
  Worker& unscaled = object->AddComponent<Worker>();
  fx.RunFrames(1);
  worker->StartSequence(worker->WaitGame(0.5));
  unscaled.StartSequence(unscaled.WaitReal(0.5));
  worker->Invoke("Fire", 0.5f);
  fx.time().setTimeScale(0.0f);
  fx.RunFor(2.0);
  EXPECT_FALSE(worker->finishedAt);
  EXPECT_EQ(worker->fired, 0);
  EXPECT_TRUE(unscaled.finishedAt) << "an unscaled wait runs through a pause";

  fx.time().setTimeScale(1.0f);
  // The 2 s spent at scale zero count for nothing, so the 0.5 s wait and timer still need their
  // full time: 0.55 s covers it.
  fx.RunFor(0.55);
  EXPECT_TRUE(worker->finishedAt);
  EXPECT_EQ(worker->fired, 1);
}

TEST_F(WorkerScene, TimersByNameFireOnceRepeatAndCancel) {
  struct Case {
    const char* name;
    bool repeat;
    bool cancelAfterOne;
    int expected;
  };
  const Case cases[] = {
      {"Fire", false, false, 1},     // once
      {"Fire", true, false, 5},      // every 0.2 s from 0.2 s, over 1.05 s
      {"Fire", true, true, 1},       // cancelled by name after the first
      {"NoSuchRoutine", false, false, 0},  // unknown names do nothing
  };
  for (const Case& c : cases) {
    // All cases share one worker, so the count starts again for each.
    worker->fired = 0;
    if (c.repeat) worker->InvokeRepeating(c.name, 0.2f, 0.2f);
    else worker->Invoke(c.name, 0.2f);
    fx.RunFor(0.25);
    if (c.cancelAfterOne) {
      worker->CancelInvoke(c.name);
      EXPECT_FALSE(worker->IsInvoking(c.name));
    }
    // Together with the 0.25 s above this makes 1.05 s, so the repeating timer fires at 0.2, 0.4,
    // 0.6, 0.8 and 1.0: five times.
    fx.RunFor(0.8);
    // Without a name this clears whatever is left, or the repeating case would go on firing into
    // the next one.
    worker->CancelInvoke();
    EXPECT_EQ(worker->fired, c.expected) << c.name << (c.repeat ? " repeating" : "");
  }
}

TEST_F(WorkerScene, DestroyingTheObjectEndsItsSequencesAndTimers) {
  bool resumed = false;
  struct Flag {
    bool* resumed;
    ~Flag() {}  // the frame's locals are destroyed with it
  };
  // Captures nothing: parameters are copied into the coroutine's frame, while captures would stay
  // in the lambda object.
  auto sequence = [](Worker& w, bool* flag) -> engine::Sequence {
    Flag guard{flag};
    co_await engine::WaitSeconds(1.0);
    *guard.resumed = true;
    w.fired = 100;
  };
  worker->StartSequence(sequence(*worker, &resumed));
  worker->Invoke("Fire", 1.0f);
  engine::Ref<Worker> ref(worker);
  fx.scene().Destroy(*object);
  fx.RunFrames(1);
  EXPECT_FALSE(ref) << "a reference to a destroyed component reads as none";
  EXPECT_EQ(fx.scene().scheduler().sequenceCount(), 0u);
  EXPECT_EQ(fx.scene().scheduler().timerCount(), 0u);
  // Runs well past the 1 s due time; the flag is a local of the test, so it can still be read once
  // the worker is gone.
  fx.RunFor(2.0);
  EXPECT_FALSE(resumed);
}

TEST_F(WorkerScene, DelayedDestroyWaitsForGameTime) {
  engine::Ref<engine::GameObject> ref(object);
  fx.scene().Destroy(*object, 0.5f);
  fx.RunFor(0.45);
  EXPECT_TRUE(ref);
  fx.RunFor(0.1);
  EXPECT_FALSE(ref);
}

}  // namespace
