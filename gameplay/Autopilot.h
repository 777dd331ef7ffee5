#pragma once
// The autopilot: the player's truck driven by the computer driver along its level's route
// (quick play with --autopilot, the profile race, the end-to-end tests).
namespace engine {
class GameObject;
}

namespace mt {

class LevelData;

class Autopilot {
 public:
  /// Gives the truck a computer driver on the level's player route and switches off any other
  /// driver of it. False (and logged) when the level has no player route.
  static bool Attach(engine::GameObject& truck, const LevelData& level);
};

}  // namespace mt
