/*
 * Builds the gameplay scene on a real engine and moves trucks through it. Load builds the scene
 * from the saved keys, finds the manager and lets options.level edit the chosen level; Start runs
 * the first frame, in which the trucks are spawned, and then makes them kinematic. Keys and
 * options therefore have to be set before Load, and trucks can be used only after Start. From then
 * on gates are found by tag, and their colliders give the points a truck is driven between.
 */
#include "tests/support/GameplayFixture.h"

#include <stdexcept>

#include "audio/AudioManager.h"
#include "content/scenes/GameplayScene.h"
#include "content/trucks/TruckMaterials.h"
#include "content/trucks/TruckStyle.h"
#include "gameplay/GManger.h"
#include "gameplay/LevelData.h"
#include "platform/core/Paths.h"
#include "platform/physics/Physics.h"
#include "platform/store/SaveStore.h"
#include "race/EnemyRace_Manager.h"
#include "race/LapTimeManager.h"
#include "race/PlayerRace_Manager.h"
#include "startup/SaveKeys.h"
#include "startup/SceneIndex.h"
#include "tests/support/FixtureMoves.h"

namespace mt::test {
namespace {

/// The entry a saved index picks, as the level selection falls back: the first one when the
/// index is not in the list.
std::size_t Entry(int saved, std::size_t count) {
  // In a list of 7, a saved 6 picks entry 6, while 7 and -1 both pick entry 0. An empty list gives
  // 0 as well, so SavedLevel rules that out before indexing.
  return saved >= 0 && static_cast<std::size_t>(saved) < count ? static_cast<std::size_t>(saved) : 0;
}

void MakeKinematic(engine::GameObject* truck) {
  if (auto* body = truck ? truck->GetComponent<engine::Rigidbody>() : nullptr) body->setKinematic(true);
}

}  // namespace

GameplayFixture::GameplayFixture(engine::EngineConfig config) : fx(config) {}

std::filesystem::path GameplayFixture::LevelsDir() {
  // Two folders up from this source file is the tests folder. The path is fixed at compile time,
  // so the source tree has to be in place when the tests run.
  return std::filesystem::path(__FILE__).parent_path().parent_path() / "data" / "gameplay" / "levels";
}

void GameplayFixture::Load() {
  content::GameplayData data = content::GameplayData::In(engine::DataDir());
  // Starts from the game's own data folders and swaps only the levels.
  data.levels = LevelsDir();
  // The data is captured by value because the engine keeps the builder with the registered scene,
  // beyond the end of this function.
  engine::Scene& scene = fx.Load([data](engine::Scene& s) { content::BuildGameplayScene(s, data); }, kSceneGameplay);
  gm = scene.FindObjectOfType<GManger>(true);
  if (!gm) throw std::runtime_error("the gameplay scene has no GManger");
  clocks = gm->gameObject().GetComponent<LapTimeManager>();
  audio = gm->gameObject().GetComponent<AudioManager>();
  // Worked out from the saved keys, because the manager has not started and so has not chosen its
  // level yet.
  played_ = SavedLevel();
  if (options.level && played_) options.level(*played_);
}

LevelData* GameplayFixture::SavedLevel() {
  const bool xtreme = fx.store().GetString(keys::kRace) == keys::kModeXtreme;
  const auto& list = xtreme ? gm->XtrememodeLevels : gm->Levels;
  if (list.empty()) return nullptr;
  const engine::GameObject* object = list[Entry(fx.store().GetInt(keys::kCurrentLevel), list.size())].get();
  return object ? object->GetComponent<LevelData>() : nullptr;
}

void GameplayFixture::Start() {
  fx.RunFrames(1);
  started_ = true;
  if (!options.kinematicTrucks) return;
  // Only possible after the first frame, as the trucks do not exist before it.
  MakeKinematic(gm->currentvehicle.get());
  for (const auto& enemy : gm->Totalenemy) MakeKinematic(enemy.get());
}

void GameplayFixture::Build() {
  Load();
  Start();
}

// Before the start this is the level the saved keys point to, afterwards the one the manager
// reports as current.
LevelData* GameplayFixture::level() const { return started_ && gm ? gm->CurrentLevelData() : played_; }

PlayerRace_Manager* GameplayFixture::player() const { return gm ? gm->racemanager.get() : nullptr; }

EnemyRace_Manager* GameplayFixture::opponent(std::size_t i) const {
  if (!gm || i >= gm->Totalenemy.size() || !gm->Totalenemy[i]) return nullptr;
  return gm->Totalenemy[i]->GetComponent<EnemyRace_Manager>();
}

// Null when there is no level or fewer than n + 1 objects carry the tag; GateCollider turns both
// into an exception that names the tag.
engine::GameObject* GameplayFixture::Gate(const std::string& tag, std::size_t n) const {
  LevelData* record = level();
  if (!record) return nullptr;
  const std::vector<engine::GameObject*> found = Tagged(record->gameObject(), tag);
  return n < found.size() ? found[n] : nullptr;
}

engine::Collider& GameplayFixture::GateCollider(const std::string& tag, std::size_t n) const {
  engine::GameObject* gate = Gate(tag, n);
  if (!gate || !gate->GetComponent<engine::Collider>()) throw std::runtime_error("no gate tagged " + tag);
  return *gate->GetComponent<engine::Collider>();
}

glm::vec3 GameplayFixture::Ahead(const engine::GameObject& gate, float metres) {
  // Triggers stand on the road with their centre half their height up: a truck's origin is at
  // the bottom of its wheels.
  const auto* box = gate.GetComponent<engine::Collider>();
  // The height of the box's underside relative to the gate's origin: a centre at 2 with a height
  // of 4 gives 0, a centre at 2 with a height of 3 gives 0.5.
  const float base = box ? box->center.y - 0.5f * box->size.y : 0.0f;
  return gate.transform().position() + gate.transform().forward() * metres + glm::vec3(0.0f, base, 0.0f);
}

float GameplayFixture::HalfDepth(const engine::GameObject& gate) {
  const auto* box = gate.GetComponent<engine::Collider>();
  return box ? 0.5f * box->size.z : 0.0f;
}

// The waits add up to 14 s; the last 0.1 s carries the run safely past the change to green.
void GameplayFixture::RunToGreen() { fx.RunFor(1.0 + 9.0 + 1.5 + 1.5 + 1.0 + 0.1); }

void GameplayFixture::Drive(engine::GameObject& truck, const glm::vec3& to, float metresPerSecond) {
  DriveInLine(fx, truck, to, metresPerSecond);
}

void GameplayFixture::DriveThrough(engine::GameObject& truck, const engine::GameObject& gate, float metresPerSecond,
                                   bool backwards) {
  // A gate 2 m deep gives 1 + 3 = 4, so the truck goes from 4 m before the centre to 4 m beyond
  // it, or the other way round when backwards.
  const float reach = HalfDepth(gate) + 3.0f;
  const float from = backwards ? reach : -reach;
  // Place runs a frame with the truck still outside the gate, so the trigger is entered during the
  // drive and not by the jump.
  Place(truck, Ahead(gate, from));
  Drive(truck, Ahead(gate, -from), metresPerSecond);
}

void GameplayFixture::Place(engine::GameObject& truck, const glm::vec3& at) {
  truck.transform().setPosition(at);
  fx.RunFrames(1);
}

std::shared_ptr<engine::Material> GameplayFixture::tireMaterial() {
  const auto& styles = content::RaceTruckStyles();
  // Falls back to the first truck for an unknown saved index, by the same rule as the levels.
  const std::size_t truck = Entry(fx.store().GetInt(keys::kSelectedRaceCar), styles.size());
  return content::SharedTruckMaterials(styles[truck]).tyre;
}

}  // namespace mt::test
