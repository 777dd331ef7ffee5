#pragma once
// Quick play from the command line: --play race:N, --play combat:N, --play xtreme:N:qualify|race,
// --play stunt:N, --location.
#include <optional>
#include <string>

namespace engine {
class SaveStore;
}

namespace mt::app {

struct QuickPlay {
  std::string mode;         // "racelevel", "combatlevel", "xtremelevel" or "stuntlevel"
  int level = 0;
  std::string xtremePhase;  // "xtremequalify" or "xtremerace" in xtreme mode
};

/// The levels --play may name: race levels 0..race-1, combat levels combatFirst..combatLast (of
/// the same list), xtreme levels 0..xtreme-1.
struct PlayableLevels {
  int race = 0;
  int combatFirst = 0, combatLast = -1;
  int xtreme = 0;
};

/// Reads "race:N", "combat:N", "xtreme:N:qualify" or "xtreme:N:race". On a bad value returns
/// nothing and sets `error` to the reason.
std::optional<QuickPlay> ParsePlay(const std::string& text, const PlayableLevels& levels, std::string& error);
/// Reads "stunt:N", N numbering the courses as the menu's stunt list does (1 = the first of
/// `stuntCourses`); the level is the course's index, N - 1. Bad values as ParsePlay.
std::optional<QuickPlay> ParseStuntPlay(const std::string& text, int stuntCourses, std::string& error);
/// The scene a quick play loads: the stunt scene for stunt courses, the gameplay scene otherwise.
int QuickPlayScene(const QuickPlay& play);
/// Reads a location name (suburb, snow, desert, autumn, rain, night) or its number 0-5.
std::optional<int> ParseLocation(const std::string& text, std::string& error);
/// Writes the saved keys the menu would write for this event.
void WriteQuickPlayKeys(const QuickPlay& play, engine::SaveStore& store);

}  // namespace mt::app
