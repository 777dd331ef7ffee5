#pragma once
// A small gameplay scene made in code, for the tests of the event start, the trucks, the
// location, the HUD and the finish.
//
// What it builds (see Build):
//   - "GManger": the scene manager with its LapTimeManager and AudioManager on the same object,
//     every HUD widget the manager and the clocks name (texts, images, sliders, buttons,
//     panels), the driving camera `Rcam` (a camera under it), the intro camera `animcam`
//     (SmoothFollow), the shared scenery of every location (materials, textures, colours,
//     skyboxes, a light, weather objects) and a flat static ground with a collider.
//   - `Levels` with entries 0..raceLevel and `XtrememodeLevels` with entries 0..xtremeLevel.
//     The entry that the saved keys select gets a whole layout (LevelLayout below); the others
//     are bare records. Every level object starts inactive, as in the shipped scene.
//   - Truck templates as lambdas: race truck 0 and 1 for the player, one opponent template per
//     slot. Trucks are real: a Rigidbody, a box Collider, a CarController, the race manager,
//     a CarPositioning with its floating label, and child objects for the camera pivot, the
//     nitro flame and the water splash.
//
// Usage: set saved keys on fx.store() and adjust `options` first, then Build(); the manager's
// start routine runs on the first frame (Build runs it). Time then goes by fx.RunFor(...).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "tests/support/EngineFixture.h"

namespace engine {
class Collider;
class Material;
class Texture;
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

/// Where the full layout of the played level puts things. The player starts at the origin
/// facing +Z; opponents start in lanes to its right (x = 5, 10, ...). Each gate is a trigger box
/// across the player's lane at the given z (the opponents' lanes are left free of them, except
/// for the lap line and the finish line, which span the whole road).
struct LevelLayout {
  float lapbooltwoZ = 20.0f, lapboolZ = 40.0f, lapcheckZ = 60.0f;
  float finishLineZ = 80.0f;
  std::vector<float> checkpointZ{100.0f, 120.0f};
  std::vector<float> markerZ{30.0f, 50.0f, 70.0f};  // the player's position markers
  float reloadMarkersZ = 140.0f;
  float nitroZ = 160.0f, mineZ = 180.0f;
  float waterZ = 200.0f, waterLength = 10.0f;
  /// Reset points under Player_ResetSpawnPoint, in hierarchy order.
  std::vector<glm::vec3> resetPoints{{0, 0, 10}, {0, 0, 90}};
  bool jumpRamp = true;
};

struct GameplayOptions {
  int raceLevel = 5;    // Levels holds entries 0..raceLevel
  int xtremeLevel = 0;  // XtrememodeLevels holds entries 0..xtremeLevel
  /// Edits the record of the played level before the scene starts (type, laps, opponents...).
  std::function<void(LevelData&)> level;
  LevelLayout layout;
  /// Opponent slots the level provides (spawn points, routes, markers, templates).
  int opponentSlots = 3;
  /// Truck bodies follow their transforms (tests move them through triggers by hand).
  bool kinematicTrucks = true;
};

class GameplayFixture {
 public:
  explicit GameplayFixture(engine::EngineConfig config = EngineFixture::DefaultConfig());

  EngineFixture fx;
  GameplayOptions options;

  /// Builds the scene with the saved keys as they are now and runs its first frame.
  void Build();

  // The scene manager and what sits beside it.
  GManger* gm = nullptr;
  LapTimeManager* clocks = nullptr;
  AudioManager* audio = nullptr;

  /// The played level's record (after Build: the one the saved keys select).
  LevelData* level() const;
  /// The player's truck and its race manager, once spawned.
  PlayerRace_Manager* player() const;
  /// Opponent `i` of Totalenemy and its manager.
  EnemyRace_Manager* opponent(std::size_t i) const;

  /// A gate or pickup of the played level's layout by its tag ("Lapcheck", "Nitro", "Mines"...);
  /// `n` picks among several of one tag (checkpoints, markers) in layout order.
  engine::GameObject* Gate(const std::string& tag, std::size_t n = 0) const;
  engine::Collider& GateCollider(const std::string& tag, std::size_t n = 0) const;

  /// Runs frames until the start lights have turned green (loading 1 s, turn 9 s, lights 4 s),
  /// without a controller prompt ("autocontroller" must be 1 or the level must not prompt).
  void RunToGreen();
  /// Moves a truck in a straight line to `to` at `metresPerSecond`, one engine frame at a time:
  /// a kinematic truck body follows its transform, so the triggers it passes fire on the way.
  void Drive(engine::GameObject& truck, const glm::vec3& to, float metresPerSecond);

  /// The shared tyre and body materials of the trucks, as the garage would paint them.
  std::shared_ptr<engine::Material> tireMaterial, bodyMaterial;
  /// The mud textures the scene manager hands out.
  std::shared_ptr<engine::Texture> carMud, tireMud;

 private:
  engine::Scene& scene() { return fx.scene(); }
};

}  // namespace mt::test
