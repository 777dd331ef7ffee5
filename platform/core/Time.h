#pragma once
#include <cstdint>

namespace engine {

/// The engine's clocks. Game time follows the time scale; unscaled time always runs.
/// Time scale 0 pauses the physics steps, the game clock, timers and step sequences.
class Time {
 public:
  /// How fast game time runs against real time (1 normal, 0 paused); below 0 counts as 0.
  float timeScale() const { return timeScale_; }
  void setTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }

  /// Game seconds since the program started (scaled).
  double time() const { return time_; }
  /// Seconds this frame took on the game clock; inside physics-step hooks, the fixed step.
  float deltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
  /// Real seconds this frame took, whatever the time scale.
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  /// Real seconds since the program started.
  double unscaledTime() const { return unscaledTime_; }
  /// Game seconds of one physics step (1/60 unless set; a step of 0 or less is refused).
  float fixedDeltaTime() const { return fixedDeltaTime_; }
  void setFixedDeltaTime(float step) { fixedDeltaTime_ = step > 0 ? step : fixedDeltaTime_; }
  /// Frames run so far.
  std::int64_t frameCount() const { return frameCount_; }
  /// Physics steps taken so far.
  std::int64_t physicsStepCount() const { return physicsSteps_; }

 private:
  friend class Engine;
  float timeScale_ = 1.0f;
  double time_ = 0.0;
  float deltaTime_ = 0.0f;
  float unscaledDeltaTime_ = 0.0f;
  double unscaledTime_ = 0.0;
  float fixedDeltaTime_ = 1.0f / 60.0f;
  bool inFixedStep_ = false;
  std::int64_t frameCount_ = 0;
  std::int64_t physicsSteps_ = 0;
};

}  // namespace engine
