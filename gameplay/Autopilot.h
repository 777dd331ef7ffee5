#pragma once
// The autopilot: the player's truck driven by the computer driver along its level's route
// (quick play with --autopilot, the profile race, the end-to-end tests, scripted play). On an
// armed truck the computer also works the weapons (AutoGunner).
namespace engine {
class GameObject;
}

namespace mt {

class LevelData;

class Autopilot {
 public:
  /// Gives the truck a computer driver on the level's player route, heading for the waypoint
  /// ahead of where the truck stands (on its spawn or mid-event), and switches off any other
  /// driver of it. False (and logged) when the level has no player route.
  static bool TakeOver(engine::GameObject& truck, const LevelData& level);
  /// Hands the truck back to the player: the computer driver stops, the player's hands drive.
  static void Release(engine::GameObject& truck);
};

}  // namespace mt
