#pragma once
// What the exit status of a run of the game tells a script or a test.

namespace mt::app {

inline constexpr int kExitOk = 0;
/// The run could not do its job: bad game data, the save in use by another copy of the game, the
/// screenshot asked for not written, a profile race that did not finish.
inline constexpr int kExitFailed = 1;
/// The command line asked for something that cannot be (one line on stderr says what).
inline constexpr int kExitBadArguments = 2;
/// No display, window or OpenGL 3.3 to draw with.
inline constexpr int kExitNoDisplay = 3;
/// The run played to its end, but the player's progress could not be saved (the log says why).
inline constexpr int kExitNotSaved = 4;

}  // namespace mt::app
