#include "combat/ShieldClock.h"

namespace mt {

void ShieldClock::Restart() {
  left = kSeconds;
  shown = static_cast<int>(kSeconds);
}

bool ShieldClock::Tick(float dt) {
  left -= dt;
  const int whole = static_cast<int>(left);
  minute = whole / 60;
  second = whole % 60;
  // The slider shows minutes and seconds summed: a shield never lasts a minute, so it reads
  // the whole seconds left.
  shown = minute + second;
  return shown <= 0;
}

}  // namespace mt
