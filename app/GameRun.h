#pragma once
#include <string>

#include "app/GameOptions.h"

namespace mt::app {

/// Opens the save, builds the engine and the scenes, and runs the chosen front end.
int RunGame(const GameOptions& options, const std::string& saveFile);

}  // namespace mt::app
