#pragma once
// The gameplay scene built by the game's own scene builder, for the tests of the event start,
// the trucks, the location, the HUD and the finish.
//
// The data is the shipped HUD files, texts, trucks and locations with the small level files of
// tests/data/gameplay/levels: short tracks, prize 1000 and two opponents everywhere; sprints
// (level 1 without a ramp, level 6 unranked), lap races of three laps, checkpoint races of two
// checkpoints with 60 s and 20 s more at each, one combat level of each type and six xtreme
// strips with a 45 s qualifying time. Levels, gates, markers and routes are generated as in
// the game: tests find them by tag (Gate) and drive through them (DriveThrough).
//
// Usage: set saved keys on fx.store() and adjust `options` first, then Build() (or Load(), a
// change to the built scene, then the first frame). Time then goes by fx.RunFor(...).
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/core/Scene.h"
#include "tests/support/EngineFixture.h"

namespace engine {
class Collider;
class Material;
}  // namespace engine

namespace mt {
class GManger;
class LevelData;
class LapTimeManager;
class AudioManager;
class PlayerRace_Manager;
class EnemyRace_Manager;
}  // namespace mt

namespace mt::test {

struct GameplayOptions {
  /// Edits the numbers of the level the saved keys pick once the scene is built, before it
  /// starts (a type or limit the fixture's level files do not have).
  std::function<void(LevelData&)> level;
  /// Truck bodies follow their transforms (tests move them through triggers by hand).
  bool kinematicTrucks = true;
};

class GameplayFixture {
 public:
  explicit GameplayFixture(engine::EngineConfig config = EngineFixture::DefaultConfig());

  EngineFixture fx;
  GameplayOptions options;

  /// The fixture's data folders.
  static std::filesystem::path LevelsDir();
  /// Builds the scene with the saved keys as they are now; the manager has not started yet.
  void Load();
  /// Runs the first frame: the manager's start routine spawns the trucks.
  void Start();
  /// Load and Start.
  void Build();

  // The scene manager and what sits beside it.
  GManger* gm = nullptr;
  LapTimeManager* clocks = nullptr;
  AudioManager* audio = nullptr;

  /// The played level's record: the one the saved keys select (the first entry of its list when
  /// the saved index is not one).
  LevelData* level() const;
  /// The player's truck and its race manager, once spawned.
  PlayerRace_Manager* player() const;
  /// Opponent `i` of Totalenemy and its manager.
  EnemyRace_Manager* opponent(std::size_t i) const;

  /// A gate or pickup of the played level by its tag ("Lapcheck", "Nitro", "Mines"...); `n` picks
  /// among several of one tag (checkpoints, markers) in the order the level builder made them.
  engine::GameObject* Gate(const std::string& tag, std::size_t n = 0) const;
  engine::Collider& GateCollider(const std::string& tag, std::size_t n = 0) const;
  /// The point on the road `metres` ahead of a gate's centre, the way the trucks drive through it.
  static glm::vec3 Ahead(const engine::GameObject& gate, float metres);
  /// Half the depth of a gate along the driving direction.
  static float HalfDepth(const engine::GameObject& gate);

  /// Runs frames until the start lights have turned green (loading 1 s, turn 9 s, lights 4 s),
  /// without a controller prompt ("autocontroller" must be 1 or the level must not prompt).
  void RunToGreen();
  /// Moves a truck in a straight line to `to` at `metresPerSecond`, one engine frame at a time:
  /// a kinematic truck body follows its transform, so the triggers it passes fire on the way.
  void Drive(engine::GameObject& truck, const glm::vec3& to, float metresPerSecond);
  /// Puts the truck 3 m before the gate (at once) and drives it through to 3 m beyond; backwards
  /// from beyond to before.
  void DriveThrough(engine::GameObject& truck, const engine::GameObject& gate, float metresPerSecond,
                    bool backwards = false);
  /// Puts a truck somewhere at once, without passing what lies between, and runs a frame.
  void Place(engine::GameObject& truck, const glm::vec3& at);

  /// The tyre material of the saved race truck, shared with the garage for the whole run.
  std::shared_ptr<engine::Material> tireMaterial();

 private:
  LevelData* SavedLevel();

  LevelData* played_ = nullptr;
  bool started_ = false;
};

}  // namespace mt::test
