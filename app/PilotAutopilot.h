#pragma once
// The pilot's `autopilot on|off`: the computer driver takes or hands back the player's truck,
// now if an event is running and for every event started afterwards. `autopilot drive` takes
// the running event's truck only and leaves its weapons alone, for scripts that fire themselves.
#include <string>

namespace engine {
class Engine;
}

namespace mt::app {

/// Switches the run-wide autopilot and, in a running event, the player's truck. False, with the
/// reason in `why`, when the truck of the running event cannot be driven by the computer.
bool SwitchAutopilot(engine::Engine& engine, bool on, std::string& why);
/// The computer drives the running event's truck while its weapons stay silent; the run-wide
/// switch is left as it is. False, with the reason in `why`, when no event is running or its
/// truck cannot be driven by the computer.
bool AutopilotDrivesOnly(engine::Engine& engine, std::string& why);

}  // namespace mt::app
