/*
 * Clamps the settings before comparing them with the stored ones, so asking for UI scale 3 while 2
 * is held leaves the version unchanged.
 */
#include "platform/services/ScreenSettings.h"

#include <algorithm>
#include <cmath>

namespace engine {

void ScreenChoices::Set(const ScreenSettings& settings) {
  ScreenSettings next = settings;
  next.uiScale = std::clamp(std::isfinite(next.uiScale) ? next.uiScale : 1.0f, kMinUiScale, kMaxUiScale);
  next.width = std::max(next.width, 320);
  next.height = std::max(next.height, 200);
  if (next == settings_) return;
  settings_ = next;
  ++version_;
}

}  // namespace engine
