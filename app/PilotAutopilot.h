#pragma once
// The pilot's `autopilot on|off`: the computer driver takes or hands back the player's truck,
// now if an event is running and for every event started afterwards.
#include <string>

namespace engine {
class Engine;
}

namespace mt::app {

/// Switches the run-wide autopilot and, in a running event, the player's truck. False, with the
/// reason in `why`, when the truck of the running event cannot be driven by the computer.
bool SwitchAutopilot(engine::Engine& engine, bool on, std::string& why);

}  // namespace mt::app
