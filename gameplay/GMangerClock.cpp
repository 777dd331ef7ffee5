// GManger: the lap bookkeeping on the lap clock of LapTimeManager.
#include <string>

#include "gameplay/GManger.h"
#include "startup/HudWidgets.h"
#include "platform/core/Log.h"
#include "platform/store/SaveStore.h"
#include "race/ClockText.h"
#include "race/LapTimeManager.h"
#include "startup/RunWide.h"
#include "startup/SaveKeys.h"

namespace mt {

void GManger::BestTime(int lap) {
  _bestLapid += lap;
  const float previousLap = store().GetFloat(keys::kRawTime);
  RunWideValues& clock = RunWide();
  const int minutes = clock.MinuteCount;
  const int seconds = clock.SecondCount;
  const engine::SaveBatch lapRecord(store());
  store().SetInt(keys::kBestMinSave, minutes);
  store().SetInt(keys::kBestSecSave, seconds);
  store().SetFloat(keys::kBestMilliSec, clock.MilliCount);
  // The first lap always shows; later ones only when no slower than the lap just before.
  const bool shown = _bestLapid == 1 || (_bestLapid >= 2 && previousLap >= clock.rawTime);
  if (shown) {
    if (lapTime_manager) SetLabel(lapTime_manager->bestTime, MinutesSeconds(minutes, seconds), "bestTime");
    else engine::log::Warn("GManger::BestTime: no lap timer to show the lap on");
  }
  store().SetFloat(keys::kRawTime, clock.rawTime);
  ResetTime();
}

void GManger::ResetTime() {
  RunWideValues& clock = RunWide();
  clock.MinuteCount = 0;
  clock.SecondCount = 0;
  clock.MilliCount = 0.0f;
  clock.rawTime = 0.0f;
}

}  // namespace mt
