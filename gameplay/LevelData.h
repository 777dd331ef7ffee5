#pragma once
// One level of the gameplay scene: its type, prize, limits, and the places and routes the
// start and the trucks read. One on each level object of the scene.
#include <memory>
#include <vector>

#include "gameplay/LevelSettings.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/scene/Texture.h"
#include "race/CarPositioning.h"

namespace engine {
class Transform;
class WaypointContainer;
}  // namespace engine

namespace mt {

/// The level record's numbers come from LevelSettings; the places, routes and props of the level
/// are set by the level builder when the event start builds the level's track.
class LevelData : public engine::Component, public LevelSettings {
 public:
  bool itemsunlock = false;
  std::vector<std::shared_ptr<engine::Texture>> Greenlights;  // first, second and "go"
  engine::Ref<engine::GameObject> RedLight;                   // its renderer's texture is swapped
  engine::Ref<engine::GameObject> levelBullets;
  engine::Ref<engine::GameObject> levelaunchers;
  std::vector<engine::Ref<engine::GameObject>> Jumpmountain;
  /// The level's road pieces: the location dressing gives them Ground_Road's road material and,
  /// on snow, the slippery ground.
  std::vector<engine::Ref<engine::GameObject>> roads;
  engine::Ref<engine::GameObject> camref;
  engine::Ref<engine::GameObject> playerspawnPoint;
  std::vector<engine::Ref<engine::GameObject>> playerposSystem;
  engine::Ref<engine::GameObject> Player_ResetSpawnPoint;
  std::vector<engine::Ref<engine::GameObject>> EnemySpawnpoint;
  std::vector<engine::Ref<engine::WaypointContainer>> waypointscontainers;
  std::vector<int> currentwaypoint;
  std::vector<EnemyPosSystem> enemypos;
  /// The player's own route, for the autopilot (the level generator lays it like the others').
  engine::Ref<engine::WaypointContainer> playerRoute;

  LevelData();
  explicit LevelData(const LevelSettings& settings);
  /// Counts one more survival stage and clears the kill counter (bound to a control).
  void survivalNextLevel();
};

}  // namespace mt
