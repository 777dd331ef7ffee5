#pragma once
// The desktop game loop: a window, real time, until the game quits or the window is closed.
#include <filesystem>
#include <functional>
#include <string>

#include "platform/desktop/DesktopOptions.h"

namespace engine {
class Engine;
}

namespace engine::desktop {

/// Exit status 3 for the run that cannot start
/// (no display, no window, no OpenGL 3.3), after one line on stderr saying why.
inline constexpr int kExitNoDisplay = 3;

/// Writes the frame just drawn as a PNG file; false, with the reason in `error`, when it cannot.
using FrameWriter = std::function<bool(const std::filesystem::path& file, std::string& error)>;
/// Called after every frame, before it is shown (it may press buttons, load scenes, quit, and
/// write the frame with the writer it is given).
using AfterFrame = std::function<void(Engine&, const FrameWriter&)>;

/// Runs `engine` in a window with the settings file and the command line's choices. Returns the
/// process exit status: 0 when the game quit or the window was closed, 1 when the screenshot
/// asked for could not be written, kExitNoDisplay when there is nothing to draw on.
int RunDesktop(Engine& engine, const DesktopOptions& options, const AfterFrame& afterFrame = {});

}  // namespace engine::desktop
