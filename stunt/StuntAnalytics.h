#pragma once
// The analytics events of the stunt scene; every name is reported as it stands (blanks
// included) with the course index in decimal.
#include <string_view>

namespace mt {
class Stunt_gManager;
}

namespace mt::stunt_analytics {

/// Courses up to this index report their start and clear events.
inline constexpr int kLastReportedLevel = 15;
inline bool Reported(int level) { return level <= kLastReportedLevel; }

/// Sends one event through the scene's analytics hook.
void Send(Stunt_gManager& gm, std::string_view event);
/// The clear events of a finished course: "_1stAttempt" while its marker is unwritten
/// (writing it), then "_overall".
void SendClear(Stunt_gManager& gm, int level);

}  // namespace mt::stunt_analytics
