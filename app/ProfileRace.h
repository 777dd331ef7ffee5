#pragma once
// The profile race: a lap level played headless with every truck driven by the computer,
// measured from the green light to the player's finish, reported as one JSON line.
#include <optional>
#include <string>

#include "app/QuickPlay.h"

namespace engine {
class Engine;
class FrameHooks;
}  // namespace engine

namespace mt::app {

struct ProfileOptions {
  int laps = 3;
  QuickPlay play;
  int location = 0;
  /// Optional renderer run inside every frame (--render); it reports its own frame figures.
  engine::FrameHooks* renderer = nullptr;
};

/// Runs the race to its result buttons and returns the JSON report (one line).
std::string RunProfileRace(engine::Engine& engine, const ProfileOptions& options);

}  // namespace mt::app
