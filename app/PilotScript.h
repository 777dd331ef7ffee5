#pragma once
// The language of scripted play (--pilot FILE): one step a line, run between the frames of the
// game. Reading a script checks every line before the game starts, so a typo never plays half
// a journey.
//
//   wait S                       S seconds of game time go by
//   press ROUTINE [ARG]          presses the first shown, interactable button (in creation order)
//                                whose click calls ROUTINE with the argument text ARG (none: a
//                                call without an argument), as a click would
//   every S for T press ROUTINE [ARG]
//                                presses as `press` does at once and every S seconds of game time
//                                after, until T seconds have gone by (a fire button held down)
//   until scene N [S]            scene N is loaded, within S seconds (default 60)
//   until shown OBJECT [S]       an object of that name is active, within S seconds (default 60)
//   toggle OBJECT                clicks the shown, interactable toggle of that name (flips it)
//   autopilot on|off             the computer driver takes or hands back the player's truck
//   autopilot drive              the computer drives the running event's truck and leaves its
//                                weapons to the script's presses
//   set KEY int|float|string V   writes a saved key (a string value is the rest of the line)
//   expect KEY V                 the saved key holds V, read as the kind the key holds
//   see OBJECT TEXT              an object of that name is shown and its text reads TEXT
//   screenshot PATH              writes the next frame drawn as a PNG (needs a window)
//
// `#` starts a comment, to the end of the line; blank lines are skipped. Words are split at
// spaces and tabs; ARG and string values may hold spaces (the rest of the line, trimmed).
#include <charconv>
#include <optional>
#include <string>
#include <vector>

#include "platform/store/SaveValue.h"

namespace mt::app {

enum class PilotCommand { Wait, Press, Every, UntilScene, UntilShown, Toggle, Autopilot, Set, Expect, See, Screenshot };

/// One step of a script. Which fields count depends on the command:
/// Wait: seconds. Press: name (routine), text (argument, may be empty). Every: as Press, with
/// interval and seconds (how long it goes on). UntilScene: scene,
/// seconds (the limit). UntilShown: name (object), seconds. Toggle: name (object). Autopilot:
/// on, weapons. Set: name (key), value. Expect: name (key), text (the value as written). See:
/// name (object), text. Screenshot: text (the path).
struct PilotStep {
  int line = 0;
  PilotCommand command = PilotCommand::Wait;
  std::string name;
  std::string text;
  double seconds = 0.0;
  double interval = 0.0;
  int scene = 0;
  bool on = false;
  bool weapons = true;  // the computer driver works the weapons too
  engine::SaveValue value;
  /// The line as written (without its comment), for messages.
  std::string source;
};

/// What is wrong with a script: the line (1-based) and why.
struct PilotScriptError {
  int line = 0;
  std::string message;
};

/// How long an `until` waits when the script does not say.
inline constexpr double kDefaultUntilSeconds = 60.0;

/// The whole of `text` read as a number of type T (no spaces, nothing after it); nothing when
/// it is not one or does not fit.
template <class T>
std::optional<T> ReadNumber(const std::string& text) {
  T value{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

/// Reads a whole script. Returns every step, or the first malformed line: an unknown command,
/// a missing or extra word, a bad number, an unknown kind of value.
std::optional<std::vector<PilotStep>> ParsePilotScript(const std::string& text, PilotScriptError& error);

}  // namespace mt::app
