/*
 * Runs the event's clocks frame by frame. One flag drives the lap clock and the race clock
 * together, another the countdown, so either group can run without the other. The lap clock keeps
 * its counts in the run-wide values, while the race clock's running total and the countdown live
 * on the component. A countdown that reaches zero is reported to the scene manager. A second
 * component writes the starting lap text.
 */
#include "race/LapTimeManager.h"

#include <cmath>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/ui/Widgets.h"
#include "race/ClockText.h"
#include "race/PlayerRace_Manager.h"
#include "race/RaceEvents.h"
#include "race/RaceHud.h"
#include "startup/RunWide.h"

namespace mt {
namespace {

/// The clocks write every frame: a label the scene lacks was reported once at start.
void Write(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (label) label->text = text;
}

void WarnIfMissing(const engine::Ref<engine::Text>& label, const char* name) {
  if (!label) engine::log::Warn("LapTimeManager: the clock label '", name, "' is not set in the scene");
}

}  // namespace

void LapTimeManager::Start() {
  gm = gameObject().GetComponent<RaceEvents>();
  if (!gm) engine::log::Warn("LapTimeManager: no scene manager on '", gameObject().name(), "'; the countdown cannot end the event");
  WarnIfMissing(MinuteBox, "MinuteBox");
  WarnIfMissing(SecondBox, "SecondBox");
  WarnIfMissing(MilliBox, "MilliBox");
  WarnIfMissing(rawtime, "rawtime");
  WarnIfMissing(checkpointtime, "checkpointtime");
}

void LapTimeManager::Update() {
  if (activeTimer) {
    StartLapTimer();
    TotalRawTime();
  }
  if (checktimer) CheckPointTimer();
}

// Only the flags drop: the times stay as they are, so the finish sequence can still read rawfinal
// after this call.
void LapTimeManager::StopClocks() {
  activeTimer = false;
  checktimer = false;
}

void LapTimeManager::StartLapTimer() {
  // The lap clock is run-wide: it outlives scene loads until the lap bookkeeping zeroes it.
  RunWideValues& clock = RunWide();
  const float dt = time().deltaTime();
  clock.rawTime += dt;
  // MilliCount runs in tenths of a second: a frame of 0.02 s adds 0.2, and 10 makes one second.
  clock.MilliCount += dt * 10.0f;
  clock.MilliDisplay = std::to_string(std::lround(clock.MilliCount));
  // Each box is written before its carry, so for one frame they can read 10 and 60.
  Write(MilliBox, clock.MilliDisplay);
  if (clock.MilliCount >= 10.0f) {
    clock.MilliCount = 0.0f;
    clock.SecondCount += 1;
  }
  Write(SecondBox, TwoDigits(clock.SecondCount) + ".");
  if (clock.SecondCount >= 60) {
    clock.SecondCount = 0;
    clock.MinuteCount += 1;
  }
  Write(MinuteBox, TwoDigits(clock.MinuteCount) + ":");
}

void LapTimeManager::TotalRawTime() {
  RunWideValues& clock = RunWide();
  totalRawtime += time().deltaTime();
  // Minutes and seconds both come from the running total, so nothing is carried: 125.7 gives 125,
  // then 2 and 5.
  const int whole = static_cast<int>(totalRawtime);
  clock.rawtimeminute = whole / 60;
  clock.rawtimesec = whole % 60;
  rawfinal = MinutesSeconds(clock.rawtimeminute, clock.rawtimesec);
  Write(rawtime, rawfinal);
}

void LapTimeManager::CheckPointTimer() {
  // Passing a checkpoint adds checkPointtimer to this same value, so the time left can grow again
  // between frames.
  checkstarttime -= time().deltaTime();
  // Whole seconds toward zero: between -1 and 0 the countdown reads 00:00.
  const int whole = static_cast<int>(checkstarttime);
  seconds = whole % 60;
  minutes = whole / 60;
  Write(checkpointtime, MinutesSeconds(minutes, seconds));
  if (checkstarttime > 0.0f) return;
  // Cleared before the report, so the next Update does not end the event a second time.
  checktimer = false;
  if (!gm) engine::log::Warn("LapTimeManager: the countdown ran out with no scene manager to end the event");
  else if (gm->SurvivalEvent()) gm->CombatLevelFinish();
  else gm->missionFailed();
}

void Lapsystem::Start() {
  gamemangerref = scene().FindObjectOfType<RaceEvents>();
  if (!gamemangerref) {
    engine::log::Warn("Lapsystem: no scene manager in the scene for the lap text");
    return;
  }
  lap = 0;
  gamemangerref->hud().ShowLaps(lap, totallaps);
}

}  // namespace mt
