#pragma once
// One level of the gameplay scene: its type, prize, limits, and the places and routes the
// start and the trucks read. Set by the scene builder on each level object.
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/scene/Texture.h"
#include "race/CarPositioning.h"

namespace engine {
class Transform;
class WaypointContainer;
}  // namespace engine

namespace mt {


class LevelData : public engine::Component {
 public:
  int levelindex = 0;  // level type code: 0 sprint, 10 checkpoints, 50 laps, 55 no ranking...
  int racePrice = 0;
  bool itemsunlock = false;
  bool RaceMode = false;
  bool CheckPoint = false;
  bool combatmode = false;
  bool survivalMode = false;
  std::vector<std::shared_ptr<engine::Texture>> Greenlights;  // first, second and "go"
  engine::Ref<engine::GameObject> RedLight;                   // its renderer's texture is swapped
  engine::Ref<engine::GameObject> levelBullets;
  engine::Ref<engine::GameObject> levelaunchers;
  std::vector<engine::Ref<engine::GameObject>> Jumpmountain;
  int qualifyTime = 0;
  int TotalEnemies = 0;
  int laps = 0;
  int checkpoints = 0;
  int checkpointtime = 0;
  int checkpointstarttime = 0;
  int survivallevelTime = 0;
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
  /// Counts one more survival stage and clears the kill counter (bound to a control).
  void survivalNextLevel();
};

}  // namespace mt
