#pragma once
// Helpers that the driving HUD, ranking, finish and clock files of GManger share. Internal to
// those files; everything else talks to GManger itself.
#include <cstddef>
#include <string>
#include <vector>
#include <string_view>

#include "gameplay/LevelGroups.h"

#include <glm/glm.hpp>

#include "platform/core/Ref.h"
#include "platform/core/Scene.h"

namespace engine {
class Advertising;
class Button;
}

namespace mt {

class GManger;
class LevelData;
class PlayerManager;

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
/// The progress write of a combat win (also done by the skip button): see CombatWinProgress. A
/// win on the last entry of Levels leaves "Combatlevels" at that level's number, since there is
/// no level after it to open.
void WriteCombatWinProgress(GManger& gm);

// --- Spawning ------------------------------------------------------------------------------
/// Makes opponent slot `slot` from `templates` on the level's spawn point of the slot, with its
/// route and markers, and adds it to Totalenemy; nullptr (logged) when the slot lacks a
/// template, spawn point, route or markers.
engine::GameObject* SpawnOpponentCar(GManger& gm, const LevelData& level, std::size_t slot,
                                     const std::vector<engine::ObjectTemplate>& templates);
/// Makes the player's truck, "playercar", from the template the saved `indexKey` picks, on the
/// level's player spawn point; nullptr (logged) without a template or spawn point.
engine::GameObject* SpawnPlayerCar(GManger& gm, const LevelData& level,
                                   const std::vector<engine::ObjectTemplate>& templates, std::string_view indexKey);
/// Puts the player's hands on the truck, and the autopilot when the run asks for it.
void DriveWithPlayersHands(GManger& gm, engine::GameObject& car, const LevelData& level);

// --- The result screen ---------------------------------------------------------------------
/// The result screen's place, "1ST" in English: the language's place label in capitals (only
/// Latin letters have them; other scripts read as they are).
std::string ResultPlace(const GManger& gm, int place);
/// Shows the first `stars` of the result screen's stars.
void ShowStars(GManger& gm, int stars);
/// The driver's name and the total time at the finish.
void ShowFinalNameAndTime(GManger& gm, const std::string& finalTime);
/// The level's prize less `prizeCut`, plus `skill`, added to the cash (a negative total too).
void PayOut(GManger& gm, int prizeCut, int skill);

// --- The combat HUD ------------------------------------------------------------------------
/// A weapon button that can fire (white) or is out of ammunition or switched off (red).
inline constexpr glm::vec4 kReadyTint{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr glm::vec4 kEmptyTint{0.9f, 0.2f, 0.15f, 1.0f};
/// Tints the image of a weapon button.
void TintButton(const engine::Ref<engine::Button>& button, const glm::vec4& tint, std::string_view what);

// --- The player's weapons ------------------------------------------------------------------
/// Switches on the truck's weapons the loadout fits (the rest off), with the softer turret and
/// barrel gun of levels 41..51.
void FitPlayerWeapons(PlayerManager& truck, int level);
/// The turret's lock-on line and the launcher's alert in the player's language.
void LabelPlayerWeapons(PlayerManager& truck, const GManger& gm);
/// The event is over for the player's guns and launcher: they stop and switch off.
void SilencePlayerWeapons(PlayerManager& truck);

/// The name the player's truck races under: the saved one, or the default while none is given.
std::string DriverName(const GManger& gm);

}  // namespace mt
