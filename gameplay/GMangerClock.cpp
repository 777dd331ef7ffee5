// GManger: the lap bookkeeping on the lap clock of LapTimeManager.
#include <string>

#include "gameplay/GManger.h"
#include "gameplay/HudWidgets.h"
#include "platform/core/Log.h"
#include "platform/store/SaveStore.h"
#include "race/ClockText.h"
#include "race/LapTimeManager.h"
#include "startup/SaveKeys.h"

namespace mt {

void GManger::BestTime(int lap) {
  _bestLapid += lap;
  const float previousLap = store().GetFloat(keys::kRawTime);
  const int minutes = LapTimeManager::MinuteCount;
  const int seconds = LapTimeManager::SecondCount;
  store().SetInt(keys::kBestMinSave, minutes);
  store().SetInt(keys::kBestSecSave, seconds);
  store().SetFloat(keys::kBestMilliSec, LapTimeManager::MilliCount);
  // The first lap always shows; later ones only when no slower than the lap just before.
  const bool shown = _bestLapid == 1 || (_bestLapid >= 2 && previousLap >= LapTimeManager::rawTime);
  if (shown) {
    if (lapTime_manager) SetLabel(lapTime_manager->bestTime, MinutesSeconds(minutes, seconds), "bestTime");
    else engine::log::Warn("GManger::BestTime: no lap timer to show the lap on");
  }
  store().SetFloat(keys::kRawTime, LapTimeManager::rawTime);
  ResetTime();
}

void GManger::ResetTime() {
  LapTimeManager::MinuteCount = 0;
  LapTimeManager::SecondCount = 0;
  LapTimeManager::MilliCount = 0.0f;
  LapTimeManager::rawTime = 0.0f;
}

}  // namespace mt
