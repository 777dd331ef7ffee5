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

/// A race that has not finished after this much game time is given up and reported unfinished.
inline constexpr double kProfileGiveUpSeconds = 1800.0;
/// Game time a race spends before its green light and after the player's finish (about 20 s).
inline constexpr double kProfileStartAndFinishSeconds = 60.0;
/// Time allowed for one lap: the slowest lap of a lap level with the computer driving is about
/// 55 s, and the allowance leaves room for a truck that has to back out of trouble.
inline constexpr double kProfileLapSeconds = 90.0;
/// The most laps a profile race may have: more could not finish inside kProfileGiveUpSeconds.
inline constexpr int kMaxProfileLaps =
    static_cast<int>((kProfileGiveUpSeconds - kProfileStartAndFinishSeconds) / kProfileLapSeconds);

struct ProfileOptions {
  int laps = 3;
  QuickPlay play;
  int location = 0;
  /// Optional renderer run inside every frame (--render); it reports its own frame figures.
  engine::FrameHooks* renderer = nullptr;
};

struct ProfileReport {
  std::string json;  ///< one line
  bool finished = false;  ///< the result buttons appeared: the race ran to its end
};

/// Runs the race to its result buttons (or gives up, see kProfileGiveUpSeconds) and reports it.
ProfileReport RunProfileRace(engine::Engine& engine, const ProfileOptions& options);

}  // namespace mt::app
