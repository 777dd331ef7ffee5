#pragma once
// The shield's countdown: 10 seconds from each time the bubble goes up, shown on the HUD's
// shield slider in whole seconds. The bubble drops as soon as the slider would read 0, so the
// shield holds for about 9 seconds.
namespace mt {

struct ShieldClock {
  static constexpr float kSeconds = 10.0f;

  float left = kSeconds;  // seconds left (shieldstart_time)
  int minute = 0, second = 0;
  int shown = static_cast<int>(kSeconds);  // what the slider reads (shieldTimer)

  /// The bubble goes up: the count starts again from 10.
  void Restart();
  /// One frame of `dt` seconds; true once the bubble must drop.
  bool Tick(float dt);
};

}  // namespace mt
