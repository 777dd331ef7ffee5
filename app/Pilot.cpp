/*
 * Surrounds a scripted run with its checks and its verdict. LoadPilotScript needs no engine and
 * can refuse a script before the game starts; PilotScenesExist has to wait until the scenes are
 * registered; PilotStatus comes after the run and merges the script's outcome into the exit
 * status.
 */
#include "app/Pilot.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/ExitStatus.h"
#include "app/PilotRunner.h"
#include "platform/core/Engine.h"

namespace mt::app {
namespace {

std::string AtLine(int line, const std::string& message) {
  return "pilot: line " + std::to_string(line) + ": " + message;
}

}  // namespace

std::optional<std::vector<PilotStep>> LoadPilotScript(const std::string& file, bool headless, std::string& error) {
  std::error_code ignored;
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  // A directory can be opened as a stream on Linux, hence the test for a regular file.
  if (std::filesystem::is_regular_file(file, ignored) && in) text << in.rdbuf();
  if (!std::filesystem::is_regular_file(file, ignored) || !in || in.bad()) {
    error = "pilot: cannot read the script " + file;
    return std::nullopt;
  }
  PilotScriptError bad;
  auto steps = ParsePilotScript(text.str(), bad);
  if (!steps) {
    error = AtLine(bad.line, bad.message);
    return std::nullopt;
  }
  // Without this check the run would only fail on reaching the step, perhaps minutes into play.
  for (const PilotStep& step : *steps)
    if (headless && step.command == PilotCommand::Screenshot) {
      error = AtLine(step.line, "screenshot needs a window; this run is headless");
      return std::nullopt;
    }
  return steps;
}

bool PilotScenesExist(const std::vector<PilotStep>& steps, const engine::Engine& engine, std::string& error) {
  for (const PilotStep& step : steps)
    if (step.command == PilotCommand::UntilScene && !engine.HasScene(step.scene)) {
      error = AtLine(step.line, "the game has no scene " + std::to_string(step.scene));
      return false;
    }
  return true;
}

int PilotStatus(PilotRunner& pilot, int runStatus) {
  // Must precede the read of failure(): this call is what records a script cut short as failed.
  pilot.GameEnded();
  if (!pilot.failure()) return runStatus;
  std::cerr << *pilot.failure() << std::endl;
  return kExitFailed;
}

}  // namespace mt::app
