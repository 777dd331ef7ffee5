// GManger: the mission texts in the player's language, the final-lap sign and the failed
// mission (countdown run out, truck destroyed).
#include <string>
#include <vector>

#include "gameplay/GManger.h"
#include "startup/HudWidgets.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/Widgets.h"
#include "platform/vehicle/Vehicle.h"
#include "race/LapTimeManager.h"
#include "race/PlayerRace_Manager.h"
#include "startup/SaveKeys.h"

namespace mt {
namespace {

constexpr float kMissionFailedDelaySeconds = 4.0f;
constexpr float kFinalLapBannerSeconds = 3.0f;


}  // namespace

void GManger::Lang_localization_MissionComp() {
  SetLocalizedLabel(MissionStatus, missionCompleteStatus, store().GetInt(keys::kLanguage), "MissionStatus");
}

void GManger::Lang_localization_MissionFailed() {
  SetLocalizedLabel(MissionStatus, missionfailedStatus, store().GetInt(keys::kLanguage), "MissionStatus");
}

// The banner announces the last lap; left up it would cover the road for a whole lap.
void GManger::finalLapcheck() {
  ShowObject(Finallapcheck, true, "Finallapcheck");
  Invoke("HideFinalLap", kFinalLapBannerSeconds);
}

void GManger::HideFinalLap() { ShowObject(Finallapcheck, false, "Finallapcheck"); }

void GManger::missionLose() { Invoke("missionFailed", kMissionFailedDelaySeconds); }

void GManger::missionFailed() {
  // One result per run: a truck that has finished cannot fail any more (a mine's delayed
  // failure), and a failed one cannot finish afterwards.
  if (racemanager && racemanager->RaceFinish) return;
  if (racemanager) racemanager->RaceFinish = true;
  if (lapTime_manager) lapTime_manager->StopClocks();
  else engine::log::Warn("GManger::missionFailed: no lap timer to stop");
  // Hiding the on-screen buttons is all a phone needs; keyboard and pad drive without them, so
  // the truck itself stops taking input, or a failed run could still be driven to a win.
  if (racemanager && racemanager->Rc_Controller) racemanager->Rc_Controller->canControl = false;
  ShowObject(canvasBtn, false, "canvasBtn");
  HideFinalLap();
  ShowObject(raceFinishscreen, true, "raceFinishscreen");
  ShowObject(finishRewards, false, "finishRewards");
  ShowObject(FinishButtons, false, "FinishButtons");
  ShowObject(_missionlose, true, "_missionlose");
}

}  // namespace mt
