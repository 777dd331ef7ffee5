#include "gameplay/LevelGroups.h"

#include "startup/SaveKeys.h"

namespace mt {

EventMode EventModeOf(std::string_view race) {
  if (race == keys::kModeRace) return EventMode::Race;
  if (race == keys::kModeCombat) return EventMode::Combat;
  if (race == keys::kModeXtreme) return EventMode::Xtreme;
  return EventMode::Other;
}

XtremePhase XtremePhaseOf(std::string_view xtrememode) {
  if (xtrememode == keys::kXtremeQualify) return XtremePhase::Qualify;
  if (xtrememode == keys::kXtremeRace) return XtremePhase::Race;
  return XtremePhase::Other;
}

LevelGroup GroupOfLevel(int level) {
  if (level < 0) return LevelGroup::None;
  if (level <= 18) return LevelGroup::Sprint;
  if (level <= 28) return LevelGroup::Laps;
  if (level <= 35) return LevelGroup::Checkpoints;
  if (level <= 56) return LevelGroup::Combat;
  return LevelGroup::None;
}

bool IsRaceGroup(LevelGroup group) {
  return group == LevelGroup::Sprint || group == LevelGroup::Laps || group == LevelGroup::Checkpoints;
}

bool IsLastLevelOfGroup(int level) { return level == 18 || level == 28 || level == 35 || level == 56; }

bool LeavingAsksForAdvert(int level) { return (level >= 2 && level <= 18) || (level >= 20 && level <= 56); }

std::optional<RaceProgress> RaceWinProgress(int level) {
  if (IsLastLevelOfGroup(level)) return std::nullopt;
  switch (GroupOfLevel(level)) {
    case LevelGroup::Sprint: return RaceProgress{keys::kRaceStartFinish, level};
    case LevelGroup::Laps: return RaceProgress{keys::kRaceLapsMode, level - 18};
    case LevelGroup::Checkpoints: return RaceProgress{keys::kRaceCheckPointsMode, level - 28};
    case LevelGroup::Combat:
    case LevelGroup::None: break;
  }
  return std::nullopt;
}

std::string_view PlaceSuffix(int place) {
  switch (place) {
    case 1: return "st";
    case 2: return "nd";
    case 3: return "rd";
    default: return "th";
  }
}

}  // namespace mt
