#pragma once
// Helpers that the driving HUD, ranking, finish and clock files of GManger share. Internal to
// those files; everything else talks to GManger itself.
#include <string_view>

#include "gameplay/LevelGroups.h"

namespace engine {
class Advertising;
}

namespace mt {

class GManger;

/// The event's mode and xtreme phase, from the saved "Race" and "xtrememode".
EventMode ModeOf(const GManger& gm);
XtremePhase PhaseOf(const GManger& gm);

/// The scene's advertising hook; nullptr (logged) when the scene has none.
engine::Advertising* AdvertsOf(GManger& gm);
/// Devices above 512 MB get the full-screen advert requests.
bool MemoryAllowsAdverts(const GManger& gm);
/// Raises "LvlCompleteAdCallDB" on devices above 512 MB.
void RaiseLevelCompleteAdvert(GManger& gm);

/// Sends one event through the scene's analytics hook.
void SendAnalytics(GManger& gm, std::string_view event);
/// The win or loss events of the event just finished: "_1stAttempt" while its marker is
/// unwritten (writing it), then "_overall". Race groups by level, xtreme by phase.
void SendResultEvents(GManger& gm, bool won);
/// The events of leaving by the restart or the next-level button.
enum class LeaveEvent { Restart, Next };
void SendLeaveEvents(GManger& gm, LeaveEvent leave);

/// The progress write of a race win (also done by the skip button): see RaceWinProgress.
void WriteRaceWinProgress(GManger& gm);

/// The name the player's truck races under: the saved one, or the default while none is given.
std::string DriverName(const GManger& gm);

}  // namespace mt
