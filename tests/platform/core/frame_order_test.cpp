// The engine's frame order and lifecycle hooks, recorded by a component that logs every call.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "tests/support/EngineFixture.h"

namespace {

using Journal = std::vector<std::string>;

class Recorder : public engine::Component {
 public:
  explicit Recorder(Journal& journal, std::string name = "r") : journal_(journal), name_(std::move(name)) {
    DefineRoutine("Timer", [this] { Note("timer"); });
  }
  void Awake() override { Note("awake"); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void FixedUpdate() override { Note("fixed"); }
  void Update() override { Note("update"); }
  void LateUpdate() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

  void Note(const std::string& what) { journal_.push_back(name_ + ":" + what); }

 private:
  Journal& journal_;
  std::string name_;
};

// Writes down where the frame's input and render calls fall.
class JournalHooks : public engine::FrameHooks {
 public:
  explicit JournalHooks(Journal& j) : journal_(j) {}
  void PollInput(engine::Engine&) override { journal_.push_back("input"); }
  void Render(engine::Engine&) override { journal_.push_back("render"); }

 private:
  Journal& journal_;
};

engine::Sequence NoteEachFrame(Recorder& r) {
  for (;;) {
    r.Note("sequence");
    co_await engine::NextFrame();
  }
}

TEST(EngineFrame, RunsThePhasesInTheDocumentedOrder) {
  Journal journal;  // outlives the engine: components write to it while they are torn down
  mt::test::EngineFixture fx;
  Recorder* recorder = nullptr;
  fx.Load([&](engine::Scene& s) { recorder = &s.CreateObject("rec").AddComponent<Recorder>(journal); });
  EXPECT_EQ(journal, (Journal{"r:awake", "r:enable"}));  // scene load: awake and enable, no start yet
  journal.clear();

  JournalHooks hooks(journal);
  fx.engine().RunFrame(fx.time().fixedDeltaTime(), &hooks);
  EXPECT_EQ(journal, (Journal{"input", "r:start", "r:fixed", "r:update", "r:late", "render"}));

  recorder->InvokeRepeating("Timer", 0.0f, 1.0f / 60.0f);
  recorder->StartSequence(NoteEachFrame(*recorder));
  journal.clear();
  fx.engine().RunFrame(fx.time().fixedDeltaTime(), &hooks);
  EXPECT_EQ(journal, (Journal{"input", "r:fixed", "r:update", "r:timer", "r:sequence", "r:late", "render"}));
}

TEST(EngineFrame, PhysicsStepsFollowScaledTimeAndStopAtScaleZero) {
  Journal journal;  // outlives the engine: components write to it while they are torn down
  mt::test::EngineFixture fx;
  fx.Load([&](engine::Scene& s) { s.CreateObject("rec").AddComponent<Recorder>(journal); });
  auto steps = [&] { return std::count(journal.begin(), journal.end(), "r:fixed"); };

  fx.engine().RunFrame(3 * fx.time().fixedDeltaTime());  // a slow frame catches up in whole steps
  EXPECT_EQ(steps(), 3);
  journal.clear();
  fx.time().setTimeScale(0.0f);
  fx.RunFrames(10);
  EXPECT_EQ(steps(), 0);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "r:update"), 10);  // frames still run
  journal.clear();
  fx.time().setTimeScale(0.5f);
  fx.RunFrames(10);
  EXPECT_EQ(steps(), 5);
}

// Frames and scene loads are the front end's to run: a component asking for one from inside
// the engine's frame is refused, and the frame goes on in its own scene.
struct Meddling {
  int updates = 0;
  bool sceneStayed = false;
};

class Meddler : public engine::Component {
 public:
  explicit Meddler(Meddling& record) : record_(record) {}
  void Update() override {
    if (++record_.updates > 1) return;  // once; bounded, should a nested frame ever run
    engine::Scene* own = &scene();
    engine().ReloadScene();
    engine().ApplyPendingLoad();
    engine().RunFrame(1.0 / 60.0);
    record_.sceneStayed = engine().activeScene() == own;
  }

 private:
  Meddling& record_;
};

TEST(EngineFrame, AComponentCannotRunAFrameOrALoadFromInsideOne) {
  Meddling record;
  mt::test::EngineFixture fx;
  fx.Load([&](engine::Scene& s) { s.CreateObject("meddler").AddComponent<Meddler>(record); });
  engine::Ref<Meddler> meddler(fx.scene().FindObjectOfType<Meddler>());
  fx.RunFrames(1);
  EXPECT_EQ(record.updates, 1) << "no frame ran inside the frame";
  EXPECT_TRUE(record.sceneStayed);
  EXPECT_FALSE(meddler) << "the reload it asked for happens at the end of the frame";
  EXPECT_EQ(fx.engine().activeSceneIndex(), 100);
}

TEST(EngineLifecycle, DeactivationAndActivationRunDisableAndEnableDownTheHierarchy) {
  Journal journal;  // outlives the engine: components write to it while they are torn down
  mt::test::EngineFixture fx;
  engine::GameObject *parent = nullptr, *child = nullptr;
  fx.Load([&](engine::Scene& s) {
    parent = &s.CreateObject("parent");
    child = &s.CreateObject("child", &parent->transform());
    parent->AddComponent<Recorder>(journal, "p");
    child->AddComponent<Recorder>(journal, "c");
  });
  fx.RunFrames(1);
  journal.clear();

  parent->SetActive(false);
  EXPECT_EQ(journal, (Journal{"p:disable", "c:disable"}));
  EXPECT_FALSE(child->activeInHierarchy());
  journal.clear();
  fx.RunFrames(1);
  EXPECT_TRUE(journal.empty()) << "inactive objects get no hooks";

  parent->SetActive(true);
  EXPECT_EQ(journal, (Journal{"p:enable", "c:enable"}));
}

TEST(EngineLifecycle, AnObjectThatStartsInactiveAwakesWhenFirstActivated) {
  Journal journal;  // outlives the engine: components write to it while they are torn down
  mt::test::EngineFixture fx;
  engine::GameObject* obj = nullptr;
  fx.Load([&](engine::Scene& s) {
    obj = &s.CreateObject("sleeper");
    obj->AddComponent<Recorder>(journal);
    obj->SetActive(false);
  });
  fx.RunFrames(2);
  EXPECT_TRUE(journal.empty());
  obj->SetActive(true);
  EXPECT_EQ(journal, (Journal{"r:awake", "r:enable"}));
  fx.RunFrames(1);
  EXPECT_EQ(journal.at(2), "r:start");
}

// A component that spawns and destroys objects from inside its hooks.
class Spawner : public engine::Component {
 public:
  Journal* journal = nullptr;
  engine::Ref<engine::GameObject> spawned;
  engine::Ref<engine::GameObject> victim;
  void Update() override {
    if (!spawned) {
      spawned = &scene().CreateObject("spawned");
      spawned->AddComponent<Recorder>(*journal, "s");
      journal->push_back("spawned-in-update");
    }
    if (victim) {
      scene().Destroy(*victim);
      journal->push_back(victim ? "victim-still-there" : "victim-gone");
    }
  }
};

TEST(EngineLifecycle, ObjectsMadeOrDestroyedInsideAHookAreHandledAtTheSafePoint) {
  Journal journal;  // outlives the engine: components write to it while they are torn down
  mt::test::EngineFixture fx;
  Spawner* spawner = nullptr;
  fx.Load([&](engine::Scene& s) {
    spawner = &s.CreateObject("spawner").AddComponent<Spawner>();
    spawner->journal = &journal;
    engine::GameObject& victim = s.CreateObject("victim");
    victim.AddComponent<Recorder>(journal, "v");
    spawner->victim = &victim;
  });
  journal.clear();
  fx.RunFrames(1);
  // The new object wakes at the next phase boundary, not in the middle of Update. The victim
  // gets no more hooks once doomed, but stays readable until the safe point at the frame's end.
  const Journal expected{"v:start", "v:fixed", "spawned-in-update", "victim-still-there", "s:awake", "s:enable",
                         "s:start", "s:late", "v:disable", "v:destroy"};
  EXPECT_EQ(journal, expected);
  EXPECT_FALSE(spawner->victim);
  EXPECT_TRUE(spawner->spawned);
}

// Destroy must not be the first hook a component hears: one that never woke (its object was
// never active) has nothing to clean up, whichever way it goes.
TEST(EngineLifecycle, OnlyComponentsThatWokeHearOnDestroy) {
  Journal journal;  // outlives the engine: components write to it while they are torn down
  {
    mt::test::EngineFixture fx;
    Recorder *alone = nullptr, *wokeAlone = nullptr;
    engine::GameObject *sleeper = nullptr, *woke = nullptr;
    fx.Load([&](engine::Scene& s) {
      auto sleeping = [&](const std::string& name) -> engine::GameObject& {
        engine::GameObject& o = s.CreateObject(name);
        o.AddComponent<Recorder>(journal, name);
        o.SetActive(false);
        return o;
      };
      alone = sleeping("component").GetComponent<Recorder>();
      sleeper = &sleeping("object");
      sleeping("teardown");
      woke = &s.CreateObject("woke");
      woke->AddComponent<Recorder>(journal, "woke");
      wokeAlone = &woke->AddComponent<Recorder>(journal, "woke-component");
    });
    fx.RunFrames(1);
    woke->SetActive(false);
    journal.clear();

    fx.scene().Destroy(*alone);
    fx.scene().Destroy(*sleeper);
    fx.scene().Destroy(*wokeAlone);
    fx.RunFrames(1);
    EXPECT_EQ(journal, (Journal{"woke-component:destroy"})) << "asleep objects hear nothing";
    journal.clear();
  }
  EXPECT_EQ(journal, (Journal{"woke:destroy"})) << "the scene's end reaches only the one that woke";
}

}  // namespace
