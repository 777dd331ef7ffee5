#pragma once
// The clocks of an event: the lap clock, the total race clock and the countdown.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Text;
}

namespace mt {

class RaceEvents;

class LapTimeManager : public engine::Component {
 public:
  engine::Ref<RaceEvents> gm;  // the scene manager on the same object
  engine::Ref<engine::GameObject> gameTimer;
  engine::Ref<engine::Text> MinuteBox, SecondBox, MilliBox;
  bool activeTimer = false;
  engine::Ref<engine::Text> bestTime;
  engine::Ref<engine::Text> bestTimeUi;  // the best-time caption shown with it
  float totalRawtime = 0.0f;
  engine::Ref<engine::Text> rawtime;
  std::string rawfinal;
  engine::Ref<engine::Text> checkpointtime;
  int seconds = 0, minutes = 0;
  float checkstarttime = 0.0f;
  float checkPointtimer = 0.0f;
  bool checktimer = false;

  void Start() override;
  void Update() override;

  /// A finished run is finished: the lap clock, the race clock and the countdown stand still.
  void StopClocks();
  void StartLapTimer();
  void TotalRawTime();
  void CheckPointTimer();
};

/// Writes the starting lap text into the scene manager's lap label.
class Lapsystem : public engine::Component {
 public:
  engine::Ref<RaceEvents> gamemangerref;  // the scene manager, found when the scene starts
  int lap = 0;
  int totallaps = 0;

  void Start() override;
};

}  // namespace mt
