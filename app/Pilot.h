#pragma once
// --pilot FILE: the script read and checked before the game starts, and its outcome after the
// run.
#include <optional>
#include <string>
#include <vector>

#include "app/PilotScript.h"

namespace engine {
class Engine;
}

namespace mt::app {

class PilotRunner;

/// Reads and checks the script of `file` for a run with or without a window. On a malformed
/// line, or a file that cannot be read, returns nothing and sets `error` to the one line to
/// print ("pilot: line N: ...").
std::optional<std::vector<PilotStep>> LoadPilotScript(const std::string& file, bool headless, std::string& error);
/// Every `until scene` of the script names a scene the game has; otherwise false with `error`
/// naming the line.
bool PilotScenesExist(const std::vector<PilotStep>& steps, const engine::Engine& engine, std::string& error);
/// The exit status of a run played by `pilot`, given the status the run had otherwise: a failed
/// step (its line printed on stderr) or a script the game ended in the middle of makes it
/// fail; a finished script leaves the run's own status.
int PilotStatus(PilotRunner& pilot, int runStatus);

}  // namespace mt::app
