#pragma once
// How much of the look a machine draws, by the device tier the game measured at its start, the
// quality level it chose by the machine's memory and the player's graphics quality setting: a
// shadow map or soft blobs under the trucks, how many lamps and headlights light a frame, whether
// paint and wet roads shine. Weak machines keep their frame rate by drawing less, never by
// drawing it slower.
#include "platform/services/ScreenSettings.h"

namespace engine::desktop {

enum class ShadowKind { None, Blobs, Map };

struct LookBudget {
  ShadowKind shadows = ShadowKind::Map;
  int shadowMapSize = 1024;  // texels along each side of the shadow map
  int maxLights = 8;         // point and spot lights per frame, the nearest to the camera
  bool specular = true;      // highlights on paint and wet road
  /// The farthest (m) the merged scenery is drawn where the fog does not hide it sooner; it
  /// thins out over the last part of the way.
  float sceneryReach = 1500.0f;
};

/// The budget for device tier `deviceTier` (1 the lowest, 3, 4; any other value is no
/// adjustment, as 4) at quality level `qualityLevel` (0 the default, 1 and up the finer) and the
/// player's `choice`, which the tier caps: tier 1 draws as Low, tier 3 at most as Medium.
LookBudget LookBudgetFor(int deviceTier, int qualityLevel, GraphicsQuality choice);

}  // namespace engine::desktop
