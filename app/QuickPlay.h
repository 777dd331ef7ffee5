#pragma once
// Quick play from the command line: --play race:N, --play xtreme:N:qualify|race, --location.
#include <optional>
#include <string>

namespace engine {
class SaveStore;
}

namespace mt::app {

struct QuickPlay {
  std::string mode;         // "racelevel" or "xtremelevel"
  int level = 0;
  std::string xtremePhase;  // "xtremequalify" or "xtremerace" in xtreme mode
};

/// Reads "race:N", "xtreme:N:qualify" or "xtreme:N:race"; `raceLevels` and `xtremeLevels` are
/// how many levels the game has. On a bad value returns nothing and sets `error` to the reason.
std::optional<QuickPlay> ParsePlay(const std::string& text, int raceLevels, int xtremeLevels, std::string& error);
/// Reads a location name (suburb, snow, desert, autumn, rain, night) or its number 0-5.
std::optional<int> ParseLocation(const std::string& text, std::string& error);
/// Writes the saved keys the menu would write for this event.
void WriteQuickPlayKeys(const QuickPlay& play, engine::SaveStore& store);

}  // namespace mt::app
