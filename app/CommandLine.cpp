/*
 * Turns argv into either a GameOptions record for RunGame or a save command for RunSaveCommand,
 * and returns what that call returns as the exit status. Values are checked one at a time while
 * CLI11 parses them; most rules that join two options, such as --render with --profile-laps, wait
 * for RunGame, which sees the whole record. The parser writes through references into locals of
 * Run, so those must outlive the parse.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <iostream>

#include <CLI/CLI.hpp>

#include "app/ExitStatus.h"
#include "app/GameOptions.h"
#include "app/GameRun.h"
#include "app/ProfileRace.h"
#include "app/SaveCommand.h"
#include "platform/store/SaveStore.h"

namespace mt::app {
namespace {

// A time in seconds: a finite number, above zero or (with `zeroToo`) from zero. NaN and the
// infinities are refused here, since no clock ever reaches them. The message stays one short line.
CLI::Validator Seconds(bool zeroToo) {
  const std::string wanted = zeroToo ? "a number of seconds from 0" : "a number of seconds above 0";
  return CLI::Validator(
      [zeroToo, wanted](std::string& text) -> std::string {
        double value = 0.0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        // from_chars stops at the first character it cannot use, so "5s" gives 5 with `end` on the
        // s; only the comparison with the end of the text refuses it.
        const bool number = ec == std::errc() && end == text.data() + text.size() && std::isfinite(value);
        // CLI11 takes an empty string from a validator as acceptance and any other text as the
        // error message.
        if (number && (value > 0.0 || (zeroToo && value == 0.0))) return {};
        return "takes " + wanted + ", not '" + text + "'";
      },
      "SECONDS");
}

CLI::Validator ProfileLaps() {
  return CLI::Validator(
      [](std::string& text) -> std::string {
        int laps = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), laps);
        // "2.5" stops after the 2 and is refused, and a number too large for an int comes back as
        // an error code.
        if (ec == std::errc() && end == text.data() + text.size() && laps >= 1 && laps <= kMaxProfileLaps) return {};
        return "takes 1 to " + std::to_string(kMaxProfileLaps) + " laps (a longer race would not finish inside " +
               "the profile's time limit), not '" + text + "'";
      },
      "LAPS");
}

// An option that is not given leaves its field untouched, so an empty optional or string means
// "not asked for". RunGame relies on this to tell --scene 0 from no --scene at all.
void AddGameOptions(CLI::App& cli, GameOptions& o) {
  cli.add_option("--save-file", o.saveFile, "Save file (default: $XDG_DATA_HOME/monster-truck/save.db)");
  cli.add_option("--memory-mb", o.memoryMb, "Pretend the machine has this much memory (MB), to try device tiers")
      ->check(CLI::Range(0, 1 << 30));
  cli.add_option("--seed", o.seed, "Seed for the random draws, to repeat a run exactly");
  cli.add_flag("--headless", o.headless, "No window and no sound; fixed time step, as fast as possible");
  cli.add_option("--seconds", o.seconds, "Stop after this many seconds of game time")->check(Seconds(false));
  cli.add_option("--scene", o.scene, "Start in this scene (0 splash, 1 menu, 2 gameplay, 3 stunt)")
      ->check(CLI::Range(0, 3));
  cli.add_option("--play", o.play, "Go straight to an event: race:N, combat:N (36-56), xtreme:N:qualify, xtreme:N:race or stunt:N");
  cli.add_option("--location", o.location, "Location of the event: suburb, snow, desert, autumn, rain, night (or 0-5)");
  cli.add_flag("--autopilot", o.autopilot, "The computer drives the player's truck along the level's route");
  cli.add_option("--profile-laps", o.profileLaps, "Play a lap race headless with computer drivers and print a JSON report")
      ->check(ProfileLaps());
  cli.add_option("--pilot", o.pilot, "Play the run by the script in FILE (see the README); exit 0 when every step is done")
      ->type_name("FILE");
  cli.add_flag("--render", o.render, "With --profile-laps: also draw every frame offscreen at 1280x720");
  cli.add_option("--quality", o.quality, "With --render: draw at this graphics quality (low, medium, high; default high)")
      ->check(CLI::IsMember({"low", "medium", "high"}));
  auto* windowed = cli.add_flag("--windowed", o.windowed, "Play in a window");
  // The parser refuses the pair, so whoever reads the record never has to choose between the two
  // modes.
  cli.add_flag("--fullscreen", o.fullscreen, "Play full screen")->excludes(windowed);
  cli.add_option("--screensize", o.screenSize, "Window or full-screen size, e.g. 1920x1080");
  cli.add_option("--screenshot", o.screenshot, "Write a PNG of the frame at --at seconds of game time, then quit");
  // Zero is allowed here, unlike for --seconds: the first frame can be photographed, while a run
  // of no length is refused.
  cli.add_option("--at", o.screenshotAt, "Game time of the --screenshot frame")->check(Seconds(true));
}

}  // namespace

int Run(int argc, char** argv) {
  CLI::App cli{"Monster Truck: an arcade monster-truck racing game."};
  cli.set_version_flag("--version", std::string("monster-truck ") + MT_VERSION);
  GameOptions options;
  AddGameOptions(cli, options);
  SaveCommand save;
  CLI::App* saveCommand = AddSaveCommand(cli, save);
  // CallForHelp and CallForVersion derive from ParseError, so their handlers must stand before the
  // general one or they would never be reached.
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
    // CLI11 has exit codes of its own for each kind of error; scripts get the single status of
    // ExitStatus.h instead.
    return kExitBadArguments;
  }
  // Resolved once for both branches below, so the save command and the game work on the same file.
  const std::string saveFile = options.saveFile.empty() ? engine::DefaultSaveFile().string() : options.saveFile;
  if (saveCommand->parsed()) return RunSaveCommand(save, saveFile);
  return RunGame(options, saveFile);
}

}  // namespace mt::app
