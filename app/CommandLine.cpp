#include "app/CommandLine.h"

#include <iostream>

#include <CLI/CLI.hpp>

#include "app/GameOptions.h"
#include "app/GameRun.h"
#include "app/SaveCommand.h"
#include "platform/store/SaveStore.h"

namespace mt::app {
namespace {

void AddGameOptions(CLI::App& cli, GameOptions& o) {
  cli.add_option("--save-file", o.saveFile, "Save file (default: $XDG_DATA_HOME/monster-truck/save.db)");
  cli.add_option("--memory-mb", o.memoryMb, "Pretend the machine has this much memory (MB), to try device tiers")
      ->check(CLI::Range(0, 1 << 30));
  cli.add_option("--seed", o.seed, "Seed for the random draws, to repeat a run exactly");
  cli.add_flag("--headless", o.headless, "No window and no sound; fixed time step, as fast as possible");
  cli.add_option("--seconds", o.seconds, "Stop after this many seconds of game time")->check(CLI::PositiveNumber);
  cli.add_option("--scene", o.scene, "Start in this scene (0 splash, 1 menu, 2 gameplay, 3 stunt)")
      ->check(CLI::Range(0, 3));
  cli.add_option("--play", o.play, "Go straight to an event: race:N, xtreme:N:qualify or xtreme:N:race");
  cli.add_option("--location", o.location, "Location of the event: suburb, snow, desert, autumn, rain, night (or 0-5)");
  cli.add_flag("--autopilot", o.autopilot, "The computer drives the player's truck along the level's route");
  cli.add_option("--profile-laps", o.profileLaps, "Play a lap race headless with computer drivers and print a JSON report")
      ->check(CLI::Range(1, 50));
  cli.add_flag("--render", o.render, "With --profile-laps: also draw every frame offscreen at 1280x720");
  auto* windowed = cli.add_flag("--windowed", o.windowed, "Play in a window");
  cli.add_flag("--fullscreen", o.fullscreen, "Play full screen")->excludes(windowed);
  cli.add_option("--screensize", o.screenSize, "Window or full-screen size, e.g. 1920x1080");
  cli.add_option("--screenshot", o.screenshot, "Write a PNG of the frame at --at seconds of game time, then quit");
  cli.add_option("--at", o.screenshotAt, "Game time of the --screenshot frame")->check(CLI::NonNegativeNumber);
}

}  // namespace

int Run(int argc, char** argv) {
  CLI::App cli{"Monster Truck: an arcade monster-truck racing game."};
  cli.set_version_flag("--version", std::string("monster-truck ") + MT_VERSION);
  GameOptions options;
  AddGameOptions(cli, options);
  SaveCommand save;
  CLI::App* saveCommand = AddSaveCommand(cli, save);
  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::cout << cli.help();
    return 0;
  } catch (const CLI::CallForVersion&) {
    std::cout << cli.version() << "\n";
    return 0;
  } catch (const CLI::ParseError& e) {
    if (e.get_exit_code() == 0) return cli.exit(e);  // help of a subcommand
    std::cerr << "monster-truck: " << e.what() << "\n";
    return 2;
  }
  const std::string saveFile = options.saveFile.empty() ? engine::DefaultSaveFile().string() : options.saveFile;
  if (saveCommand->parsed()) return RunSaveCommand(save, saveFile);
  return RunGame(options, saveFile);
}

}  // namespace mt::app
