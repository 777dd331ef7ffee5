#pragma once
// Everything the command line can say about one run of the game.
#include <cstdint>
#include <optional>
#include <string>

namespace mt::app {

struct GameOptions {
  std::string saveFile;                  // empty: the default save file
  std::optional<int> memoryMb;           // pretend the device has this much memory
  std::optional<std::uint64_t> seed;     // repeatable random draws
  bool headless = false;
  std::optional<double> seconds;         // stop after this much game time
  std::optional<int> scene;              // start here instead of the splash
  std::string play;                      // quick play: race:N, xtreme:N:qualify|race
  std::string location;                  // suburb..night or 0-5
  bool autopilot = false;                // the computer drives the player's truck
  std::optional<int> profileLaps;        // the profile race with this many laps
  bool render = false;                   // the profile race also draws every frame offscreen
  std::string quality;                   // low, medium or high: the graphics quality it draws at
  std::string pilot;                     // a script that plays the run (app/PilotScript.h)
  // The desktop window.
  bool windowed = false;
  bool fullscreen = false;
  std::string screenSize;                // WxH
  std::string screenshot;                // write the frame at game time `screenshotAt` and quit
  std::optional<double> screenshotAt;
};

}  // namespace mt::app
