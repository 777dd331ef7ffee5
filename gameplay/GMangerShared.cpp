/*
 * Answers questions about the running event from the save store and the manager's fields, and
 * writes progress back to that store. Mode and phase are read from the store on every call, so a
 * changed key takes effect at once. The two progress writers start from currentlevel, which
 * therefore has to be selected beforehand.
 */
#include "gameplay/GMangerShared.h"

#include "gameplay/GManger.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/Advertising.h"
#include "platform/store/SaveStore.h"
#include "race/PlayerRace_Manager.h"
#include "startup/DeviceTier.h"
#include "startup/SaveKeys.h"

namespace mt {

EventMode ModeOf(const GManger& gm) { return EventModeOf(gm.store().GetString(keys::kRace)); }

XtremePhase PhaseOf(const GManger& gm) { return XtremePhaseOf(gm.store().GetString(keys::kXtremeMode)); }

engine::Advertising* AdvertsOf(GManger& gm) {
  if (!gm.adverts) engine::log::Warn("GManger: the scene has no advertising hook; advert request skipped");
  return gm.adverts.get();
}

bool MemoryAllowsAdverts(const GManger& gm) { return gm.engine().systemMemoryMb() > kAdvertFlagMemoryMb; }

void RaiseLevelCompleteAdvert(GManger& gm) {
  if (MemoryAllowsAdverts(gm)) gm.store().SetInt(keys::kLvlCompleteAdCall, 1);
}

void WriteRaceWinProgress(GManger& gm) {
  const auto progress = RaceWinProgress(gm.currentlevel);
  if (!progress) return;
  // Progress only moves forward: winning offset 4 with 4 saved stores 5, while replaying it with 7
  // saved leaves 7.
  if (progress->offset >= gm.store().GetInt(progress->key)) gm.store().SetInt(progress->key, progress->offset + 1);
}

void WriteCombatWinProgress(GManger& gm) {
  const auto progress = CombatWinProgress(gm.currentlevel);
  if (!progress) return;
  engine::SaveStore& store = gm.store();
  if (progress->offset >= store.GetInt(progress->key)) store.SetInt(progress->key, progress->offset + 1);
  // On the last level, offset 9 with 9 saved goes to 10 above and back to 9 here, so repeated wins
  // do not push it further.
  if (static_cast<std::size_t>(gm.currentlevel) + 1 == gm.Levels.size()) store.AddInt(progress->key, -1);
}

std::string DriverName(const GManger& gm) {
  const std::string saved = gm.racemanager ? gm.racemanager->playerName : std::string();
  return saved.empty() ? gm.defaultDriverName : saved;
}

}  // namespace mt
