/*
 * Plays one race headless with a watcher hooked into the frames, then reports what it saw as JSON.
 * The watcher writes the lap count once, on the first input poll that finds the gameplay manager,
 * and after that each render notes the green light, the finishes and the result buttons, and asks
 * the engine to quit when the race is over or given up. The report is built after the loop returns
 * but still reads the engine's clock and scene. The chosen event and location are only copied into
 * the report here, so the caller must have set them up beforehand.
 */
#include "app/ProfileRace.h"

#include <array>
#include <chrono>

#include <nlohmann/json.hpp>

#include "gameplay/GManger.h"
#include "gameplay/LevelData.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/vehicle/Vehicle.h"
#include "race/CarPositioning.h"
#include "race/EnemyRace_Manager.h"
#include "race/LapTimeManager.h"
#include "race/PlayerRace_Manager.h"
#include "startup/SceneIndex.h"

namespace mt::app {
namespace {

// Indexed by location number, so the order must match the list ParseLocation searches in
// app/QuickPlay.cpp.
constexpr std::array<const char*, 6> kLocationNames = {"suburb", "snow", "desert", "autumn", "rain", "night"};

/// Watches the race from inside the frame: sets the laps before the scene starts, notes the
/// green light, every truck's finish and the moment the result buttons appear.
class RaceWatch : public engine::FrameHooks {
 public:
  // The renderer may be null and is not owned; it has to outlive the watch.
  RaceWatch(int laps, engine::FrameHooks* renderer) : laps_(laps), renderer_(renderer) {}

  void PollInput(engine::Engine& engine) override {
    if (renderer_) renderer_->PollInput(engine);
    GManger* gm = Manager(engine);
    if (!gm || lapsSet_) return;
    // Before the scene's first Start: the level records are built, nothing has read them yet.
    for (auto& level : gm->Levels)
      if (level)
        if (auto* data = level->GetComponent<LevelData>()) data->laps = laps_;
    lapsSet_ = true;
  }

  // The optional renderer goes first, so the frame on which the watch quits is still drawn.
  void Render(engine::Engine& engine) override {
    if (renderer_) renderer_->Render(engine);
    const double now = engine.time().time();
    if (now > kProfileGiveUpSeconds) {
      engine::log::Error("profile race: not finished after ", kProfileGiveUpSeconds, " s of game time; giving up");
      engine.Quit();
      return;
    }
    GManger* gm = Manager(engine);
    if (!gm) {
      engine::log::Error("profile race: the gameplay scene is not running; giving up");
      engine.Quit();
      return;
    }
    // Each time is stored once, on the first frame that shows the event, so it is exact only to a
    // frame.
    if (!green_ && gm->lapTime_manager && gm->lapTime_manager->activeTimer) green_ = now;
    if (green_ && !playerFinish_ && gm->racemanager && gm->racemanager->RaceFinish) playerFinish_ = now;
    // Comes after the player's finish is noted, so an opponent that gives up control on that same
    // frame is not counted.
    NoteOpponentFinishes(*gm);
    if (gm->FinishButtons && gm->FinishButtons->activeInHierarchy()) done_ = true;
    if (done_) engine.Quit();
  }

  bool done() const { return done_; }
  // A green light at 12.5 and a finish at 172.5 give 160 seconds. The tests ask whether a time was
  // noted, not whether it is nonzero; if either is missing the result is 0.
  double simSeconds() const { return green_ && playerFinish_ ? *playerFinish_ - *green_ : 0.0; }

  nlohmann::json Trucks(engine::Engine& engine) const {
    nlohmann::json trucks = nlohmann::json::array();
    GManger* gm = Manager(engine);
    if (!gm) return trucks;
    // A place of 0 marks a truck without a position tracker.
    auto entry = [](const engine::GameObject& truck, bool finished) {
      const auto* tracker = truck.GetComponent<CarPositioning>();
      return nlohmann::json{{"name", truck.name()}, {"place", tracker ? tracker->position : 0}, {"finished", finished}};
    };
    if (gm->currentvehicle) trucks.push_back(entry(*gm->currentvehicle, bool(playerFinish_)));
    // The flags may be shorter than the opponent list if no render has resized them, so the index
    // is checked first.
    for (std::size_t i = 0; i < gm->Totalenemy.size(); ++i)
      if (gm->Totalenemy[i]) trucks.push_back(entry(*gm->Totalenemy[i], i < opponentFinished_.size() && opponentFinished_[i]));
    return trucks;
  }

 private:
  // Looks the manager up afresh on each call, so no pointer is kept across a scene change.
  static GManger* Manager(engine::Engine& engine) {
    engine::Scene* scene = engine.activeScene();
    return scene && scene->buildIndex() == kSceneGameplay ? scene->FindObjectOfType<GManger>() : nullptr;
  }

  void NoteOpponentFinishes(GManger& gm) {
    // An opponent finishes when it takes its own control away; the player's finish freezes the
    // rest by switching their controllers off instead, which is not a finish.
    opponentFinished_.resize(gm.Totalenemy.size(), false);
    if (!green_ || playerFinish_) return;
    for (std::size_t i = 0; i < gm.Totalenemy.size(); ++i) {
      // Empty slots are skipped but keep their index, which ties each flag to its truck.
      if (opponentFinished_[i] || !gm.Totalenemy[i]) continue;
      const auto* car = gm.Totalenemy[i]->GetComponent<engine::CarController>();
      if (car && !car->canControl) opponentFinished_[i] = true;
    }
  }

  int laps_;
  engine::FrameHooks* renderer_;
  bool lapsSet_ = false;
  bool done_ = false;
  std::optional<double> green_, playerFinish_;
  std::vector<bool> opponentFinished_;
};

}  // namespace

ProfileReport RunProfileRace(engine::Engine& engine, const ProfileOptions& options) {
  const auto wallStart = std::chrono::steady_clock::now();
  RaceWatch watch(options.laps, options.renderer);
  engine::RunHeadless(engine, {.seconds = std::nullopt, .hooks = &watch});
  // Covers the whole run, while the simulated time covers only green light to finish. With 160
  // simulated and 4 wall seconds the speedup is 40.
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();

  const double sim = watch.simSeconds();
  // The location must be 0 to 5, since at() throws for anything else.
  nlohmann::json report{
      {"level", options.play.level},
      {"laps", options.laps},
      {"location", kLocationNames.at(std::size_t(options.location))},
      {"sim_seconds", sim},
      {"wall_seconds", wall},
      {"speedup", wall > 0 ? sim / wall : 0.0},
      {"physics_steps", engine.time().physicsStepCount()},
      {"frames", engine.time().frameCount()},
      {"finished", watch.done()},
      {"trucks", watch.Trucks(engine)},
  };
  return {report.dump(), watch.done()};
}

}  // namespace mt::app
