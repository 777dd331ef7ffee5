#include "race/LapTimeManager.h"

#include <cmath>
#include <string>

#include "gameplay/GManger.h"
#include "gameplay/HudWidgets.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/ui/Widgets.h"
#include "race/ClockText.h"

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
  gm = gameObject().GetComponent<GManger>();
  if (!gm) engine::log::Warn("LapTimeManager: no GManger on '", gameObject().name(), "'; the countdown cannot end the event");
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

void LapTimeManager::StartLapTimer() {
  const float dt = time().deltaTime();
  rawTime += dt;
  MilliCount += dt * 10.0f;
  MilliDisplay = std::to_string(std::lround(MilliCount));
  // Each box is written before its carry, so for one frame they can read 10 and 60.
  Write(MilliBox, MilliDisplay);
  if (MilliCount >= 10.0f) {
    MilliCount = 0.0f;
    SecondCount += 1;
  }
  Write(SecondBox, TwoDigits(SecondCount) + ".");
  if (SecondCount >= 60) {
    SecondCount = 0;
    MinuteCount += 1;
  }
  Write(MinuteBox, TwoDigits(MinuteCount) + ":");
}

void LapTimeManager::TotalRawTime() {
  totalRawtime += time().deltaTime();
  const int whole = static_cast<int>(totalRawtime);
  rawtimeminute = whole / 60;
  rawtimesec = whole % 60;
  rawfinal = MinutesSeconds(rawtimeminute, rawtimesec);
  Write(rawtime, rawfinal);
}

void LapTimeManager::CheckPointTimer() {
  checkstarttime -= time().deltaTime();
  // Whole seconds toward zero: between -1 and 0 the countdown reads 00:00.
  const int whole = static_cast<int>(checkstarttime);
  seconds = whole % 60;
  minutes = whole / 60;
  Write(checkpointtime, MinutesSeconds(minutes, seconds));
  if (checkstarttime > 0.0f) return;
  checktimer = false;
  if (gm) gm->missionFailed();
  else engine::log::Warn("LapTimeManager: the countdown ran out with no GManger to fail the mission");
}

void Lapsystem::Start() {
  gamemangerref = scene().FindObjectOfType<GManger>();
  if (!gamemangerref) {
    engine::log::Warn("Lapsystem: no GManger in the scene for the lap text");
    return;
  }
  lap = 0;
  SetLabel(gamemangerref->Laps, "Laps:" + std::to_string(lap) + "/" + std::to_string(totallaps), "Laps");
}

}  // namespace mt
