// Events played back to back in one process, left the ways a player leaves them: Next, Restart
// or Menu on the result screen, Restart or Menu from the pause menu mid-race, and from the menu
// on to another event and location through its mode, group, level, truck and location buttons. The computer drives; a frame every few seconds is drawn
// offscreen, so the renderer's caches see scene after scene too. Sampled as each event ends,
// neither the live heap nor the resident memory may grow beyond noise once every kind of event
// has been seen. (Sanitizer builds play fewer events and watch only the live heap: the
// sanitizer's quarantine of freed memory makes resident size meaningless there.)
#include <gtest/gtest.h>

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "content/levels/LevelFiles.h"
#include "content/scenes/SceneTable.h"
#include "gameplay/GManger.h"
#include "gameplay/LevelGroups.h"
#include "platform/audio/Audio.h"
#include "platform/audio/ClipSynth.h"
#include "platform/core/Engine.h"
#include "platform/core/Paths.h"
#include "platform/desktop/OffscreenRenderer.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/Widgets.h"
#include "startup/RunWide.h"
#include "startup/SaveKeys.h"
#include "startup/SceneIndex.h"
#include "tests/support/EngineFixture.h"

#if defined(__SANITIZE_ADDRESS__)
#define MT_SOAK_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MT_SOAK_UNDER_ASAN 1
#endif
#endif
#ifdef MT_SOAK_UNDER_ASAN
// The sanitizer allocator's count of live bytes (declared here: GCC ships no header for it).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

constexpr double kMb = 1024.0 * 1024.0;

#ifdef MT_SOAK_UNDER_ASAN
constexpr int kEvents = 100;  // enough for every event kind to be met before the measured window
constexpr bool kResidentMeans = false;
// The sanitizer's live bytes swing by a few MB with timing (its allocator caches per thread),
// so it checks for a steady leak only; the release run holds the tight limit.
constexpr double kHeapNoiseMb = 10.0;
double HeapMb() { return double(__sanitizer_get_current_allocated_bytes()) / kMb; }
#else
constexpr int kEvents = 200;
constexpr bool kResidentMeans = true;
constexpr double kHeapNoiseMb = 3.0;
double HeapMb() {
  const struct mallinfo2 heap = mallinfo2();
  return double(heap.uordblks + heap.hblkhd) / kMb;
}
#endif

double ResidentMb() {
  long pages = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return double(resident) * double(sysconf(_SC_PAGESIZE)) / kMb;
}

/// Growth allowed between the middle and the last events: what differs from one track to the
/// next, not tens of kilobytes an event (kHeapNoiseMb above). The allocator keeps the pages of the
/// largest scene yet, so resident memory is allowed more than the live heap.
constexpr double kResidentNoiseMb = 8.0;
/// One frame in this many is drawn (every five seconds of game time).
constexpr int kDrawEvery = 300;
/// Game time one event may take before it counts as never ending.
constexpr double kLongestEventSeconds = 600.0;

enum class Leave { FinishNext, FinishRestart, FinishMenu, PauseRestart, PauseMenu };
constexpr Leave kLeaves[] = {Leave::PauseRestart, Leave::FinishNext, Leave::PauseMenu, Leave::FinishRestart,
                             Leave::PauseRestart, Leave::FinishMenu};

struct Event {
  std::string mode, phase;
  int level = 0;
};

// Every race and xtreme event the menu offers, in an order that mixes the kinds.
std::vector<Event> MenuEvents(const mt::content::LevelTable& table) {
  std::vector<Event> races, xtreme, mixed;
  for (const auto& record : table.levels)
    if (!record.settings.combatmode && record.level >= 1) races.push_back({std::string(mt::keys::kModeRace), "", record.level});
  for (const auto& record : table.xtreme)
    for (auto phase : {mt::keys::kXtremeQualify, mt::keys::kXtremeRace})
      xtreme.push_back({std::string(mt::keys::kModeXtreme), std::string(phase), record.level});
  for (std::size_t i = 0; i < std::max(races.size(), xtreme.size()); ++i) {
    if (i < races.size()) mixed.push_back(races[i]);
    if (i < xtreme.size()) mixed.push_back(xtreme[i]);
  }
  return mixed;
}

// Draws one frame in `every`: enough to upload and drop each scene's meshes and textures.
class SomeFramesDrawn : public engine::FrameHooks {
 public:
  SomeFramesDrawn(engine::FrameHooks& renderer, int every) : renderer_(renderer), every_(every) {}
  void Render(engine::Engine& engine) override {
    if (++frame_ % every_ == 0) renderer_.Render(engine);
  }

 private:
  engine::FrameHooks& renderer_;
  int every_;
  long frame_ = 0;
};

// The game's clips are made once per process, when first played, and kept: a cache that fills
// once, not growth. Filling it before the first event keeps it out of what the soak measures.
void RenderEverySharedClip() {
  const engine::GameClips& c = engine::SharedGameClips();
  for (const auto& clip : {c.engineHum, c.click, c.shortClick, c.startBeep, c.greenBeep, c.gunShot, c.missileWhoosh,
                           c.explosion, c.nitroBurst, c.tyreChange, c.weaponPreview, c.weaponPreview2})
    if (clip) clip->Samples();
  for (const auto& song : c.music)
    if (song) song->Samples();
}

class Soak : public ::testing::Test {
 protected:
  void SetUp() override {
    mt::content::RegisterScenes(fx.engine());
    fx.store().SetInt(mt::keys::kAutoController, 1);  // no controller prompt
    mt::RunWide().Reset();
    mt::RunWide().autopilot = true;
    RenderEverySharedClip();
    std::string error;
    renderer = engine::desktop::OffscreenRenderer::Create(320, 180, error);
    ASSERT_TRUE(renderer) << error;
    drawn = std::make_unique<SomeFramesDrawn>(*renderer, kDrawEvery);
  }
  void TearDown() override { mt::RunWide().Reset(); }

  void Frame() { fx.engine().RunFrame(fx.time().fixedDeltaTime(), drawn.get()); }
  void RunFor(double seconds) {
    for (int i = 0; i < int(seconds * 60); ++i) Frame();
  }

  // A player who has opened every race and xtreme event and every location, so the menu offers
  // them all (combat progress opens xtreme).
  void OpenEverything() {
    engine::SaveStore& store = fx.store();
    store.SetInt(mt::keys::kStuntLevel, 15);
    store.SetInt(mt::keys::kRaceStartFinish, 18);
    store.SetInt(mt::keys::kRaceLapsMode, 10);
    store.SetInt(mt::keys::kRaceCheckPointsMode, 7);
    store.SetInt(mt::keys::kCombatLevels, 5);
    store.SetInt(mt::keys::kXtremeRaceLevel, 5);
    store.SetInt(mt::keys::kXtremeQualifyLevel, 5);
    for (int location = 0; location < 6; ++location)
      store.SetString(mt::keys::LocationOpen(location), mt::keys::kWordTrue);
  }

  // What one press must call: a routine with its argument text, and more with And.
  struct Calls {
    std::vector<engine::ButtonCall> each;
    Calls And(std::string routine, std::string argument) && {
      each.push_back(engine::ButtonCall{std::move(routine), std::move(argument)});
      return std::move(*this);
    }
  };
  static Calls Call(std::string routine, std::string argument = "") {
    return Calls{}.And(std::move(routine), std::move(argument));
  }

  // The first shown, interactable button whose click makes every one of `calls`; it is pressed
  // as a click would press it. False when the screen offers no such button.
  bool PressCalling(const Calls& calls) {
    for (engine::Button* button : fx.scene().FindObjectsOfType<engine::Button>()) {
      if (!button->interactable || !button->isActiveAndEnabled()) continue;
      const bool all = std::all_of(calls.each.begin(), calls.each.end(),
                                   [&](const engine::ButtonCall& c) { return button->Calls(c.routine, c.argument); });
      if (all) return button->Press();
    }
    return false;
  }

  // From whatever screen the menu shows back to its mode screen, by its back buttons.
  bool BackToModes() {
    for (int step = 0; step < 4; ++step) {
      if (PressCalling(Call("OpenScreen", "ModePanel"))) return true;
      if (!PressCalling(Call("RaceModeBackbtnclick"))) return false;
      Frame();
    }
    return false;
  }

  // Mode, group, level, truck and location chosen in the menu, as a player picks them.
  ::testing::AssertionResult StartFromMenu(const Event& event, int location) {
    const std::string level = std::to_string(event.level);
    const bool xtreme = event.mode == mt::keys::kModeXtreme;
    std::vector<Calls> picks;
    picks.push_back(Call(xtreme ? "XtremeModeSelection" : "RaceModeSelection"));
    if (!xtreme) picks.push_back(Call(GroupRoutine(event.level)));
    picks.push_back(xtreme ? Call("setxtremelevel", level).And("Xtrememode", event.phase) : Call("setlevel", level));
    picks.push_back(Call("CarSelected"));
    picks.push_back(Call("Unlock_Location", std::to_string(location)));
    if (!BackToModes()) return ::testing::AssertionFailure() << "no way from the menu to its modes";
    Frame();
    for (const Calls& pick : picks) {
      if (!PressCalling(pick)) return ::testing::AssertionFailure() << "the menu shows no button for " << Described(pick);
      Frame();
    }
    for (int frame = 0; frame < 3 * 60 && fx.engine().activeSceneIndex() != mt::kSceneGameplay; ++frame) Frame();
    if (fx.engine().activeSceneIndex() != mt::kSceneGameplay)
      return ::testing::AssertionFailure() << "the event did not load";
    return ::testing::AssertionSuccess();
  }

  static std::string Described(const Calls& calls) {
    std::string text;
    for (const engine::ButtonCall& call : calls.each) text += (text.empty() ? "" : " and ") + call.routine + " " + call.argument;
    return text;
  }

  static const char* GroupRoutine(int level) {
    switch (mt::GroupOfLevel(level)) {
      case mt::LevelGroup::Laps: return "LapMode";
      case mt::LevelGroup::Checkpoints: return "CheckPoint";
      default: return "SprintMode";
    }
  }

  // Presses the named button when the scene shows it; false when it is not there to press.
  bool Press(const char* name) {
    engine::GameObject* object = fx.scene().Find(name);
    auto* button = object ? object->GetComponent<engine::Button>() : nullptr;
    return button && object->activeInHierarchy() && button->Press();
  }

  mt::GManger* Manager() {
    engine::Scene* scene = fx.engine().activeScene();
    return scene && scene->buildIndex() == mt::kSceneGameplay ? scene->FindObjectOfType<mt::GManger>() : nullptr;
  }

  // Drives to the result (won or lost) and leaves by its button; false when it never came.
  bool FinishAndLeave(Leave leave) {
    for (double t = 0; t < kLongestEventSeconds; t += 1.0 / 60) {
      Frame();
      mt::GManger* gm = Manager();
      if (gm && gm->FinishButtons && gm->FinishButtons->activeInHierarchy()) {
        RunFor(0.2);
        // The game offers Next only after a win that opens a following event; else a player
        // going on tries again.
        if (leave == Leave::FinishNext && Press("nextRacebutton")) return true;
        return Press(leave == Leave::FinishMenu ? "FinishMenu" : "FinishRestart");
      }
      if (gm && gm->_missionlose && gm->_missionlose->activeInHierarchy()) {
        RunFor(0.2);
        return Press(leave == Leave::FinishMenu ? "LoseMenu" : "LoseRestart");
      }
    }
    return false;
  }

  // Drives a few seconds past the green light, then pauses and leaves from the pause menu.
  bool PauseAndLeave(Leave leave) {
    RunFor(17.0);
    if (!Press("PauseButton")) return false;
    Frame();
    return Press(leave == Leave::PauseMenu ? "MenuButton" : "RestartButton");
  }

  mt::test::EngineFixture fx;
  std::unique_ptr<engine::desktop::OffscreenRenderer> renderer;
  std::unique_ptr<SomeFramesDrawn> drawn;
};

double Median(std::vector<double> values) {
  std::nth_element(values.begin(), values.begin() + std::ptrdiff_t(values.size() / 2), values.end());
  return values[values.size() / 2];
}

// How much the median of the last fifth of `series` lies above that of its middle fifth (the
// first two fifths warm up: driver shader variants, every kind of track and location).
double Growth(const std::vector<double>& series) {
  const auto fifth = std::ptrdiff_t(series.size() / 5);
  const auto middle = series.begin() + 2 * fifth;
  return Median({series.end() - fifth, series.end()}) - Median({middle, middle + fifth});
}

TEST_F(Soak, EventAfterEventTheMemoryStaysPut) {
  const std::vector<Event> events = MenuEvents(mt::content::LoadLevelTable(engine::DataDir() / "levels"));
  ASSERT_FALSE(events.empty());
  std::vector<double> heap, resident;
  std::size_t next = 0;
  OpenEverything();
  fx.engine().LoadScene(mt::kSceneMainMenu);
  RunFor(1.0);
  ASSERT_TRUE(StartFromMenu(events[next++], 0));
  for (int played = 0; played < kEvents; ++played) {
    const Leave leave = kLeaves[std::size_t(played) % std::size(kLeaves)];
    const bool pausing = leave == Leave::PauseRestart || leave == Leave::PauseMenu;
    ASSERT_TRUE(pausing ? PauseAndLeave(leave) : FinishAndLeave(leave))
        << "event " << played << " (" << fx.store().GetString(mt::keys::kRace) << " "
        << fx.store().GetInt(mt::keys::kCurrentLevel) << ") could not be left as a player would";
    heap.push_back(HeapMb());
    resident.push_back(ResidentMb());
    Frame();  // the scene asked for loads now
    if (leave == Leave::PauseMenu || leave == Leave::FinishMenu) {
      ASSERT_EQ(fx.engine().activeSceneIndex(), mt::kSceneMainMenu);
      RunFor(1.0);
      ASSERT_TRUE(StartFromMenu(events[next++ % events.size()], played % 6)) << "event " << played;
    }
    ASSERT_EQ(fx.engine().activeSceneIndex(), mt::kSceneGameplay);
  }
  std::cout << "[ soak     ] " << kEvents << " events: live heap " << heap.front() << " MB first, grew "
            << Growth(heap) << " MB late; resident " << resident.front() << " MB first, peak "
            << *std::max_element(resident.begin(), resident.end()) << " MB, grew " << Growth(resident) << " MB late\n";
  EXPECT_LT(Growth(heap), kHeapNoiseMb);
  if (kResidentMeans) {
    EXPECT_LT(Growth(resident), kResidentNoiseMb);
  }
}

}  // namespace
