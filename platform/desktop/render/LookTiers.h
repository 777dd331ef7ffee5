#pragma once
// How much of the look a machine draws, by the device tier the game measured at its start and
// the quality level it chose: a shadow map or soft blobs under the trucks, how many lamps and
// headlights light a frame, whether paint and wet roads shine. Weak machines keep their frame
// rate by drawing less, never by drawing it slower.

namespace engine::desktop {

enum class ShadowKind { None, Blobs, Map };

struct LookBudget {
  ShadowKind shadows = ShadowKind::Map;
  int shadowMapSize = 1024;  // texels along each side of the shadow map
  int maxLights = 8;         // point and spot lights per frame, the nearest to the camera
  bool specular = true;      // highlights on paint and wet road
  /// The merged scenery (trees, houses, posts) is drawn into the shadow map too, not only the
  /// trucks and what moves: it doubles what a frame sends through the vertex stage.
  bool sceneryShadows = false;
};

/// The budget for device tier `deviceTier` (1 the lowest, 3, 4; any other value is no
/// adjustment, as 4) at quality level `qualityLevel` (0 the default, 1 and up the finer).
LookBudget LookBudgetFor(int deviceTier, int qualityLevel);

}  // namespace engine::desktop
