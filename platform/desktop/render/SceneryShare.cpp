#include "platform/desktop/render/SceneryShare.h"

#include <algorithm>

namespace engine::desktop {
namespace {

/// Where, between the fog's start (or half the reach) and the reach, thinning begins: past it
/// the fog has washed out most of the contrast that would show a missing tree.
constexpr float kThinFrom = 0.5f;
/// A piece this many pixels in radius or smaller is not drawn; from the second figure up, all are.
constexpr float kNoPixels = 0.6f;
constexpr float kFullPixels = 2.0f;

}  // namespace

float SceneryReach(const SceneLook& look) {
  return look.fog ? std::min(look.fogEnd, look.budget.sceneryReach) : look.budget.sceneryReach;
}

float SceneryShare(float distance, float pieceRadius, float pixelsPerMetre, const SceneLook& look) {
  const float reach = SceneryReach(look);
  if (distance >= reach) return 0.0f;
  const float clear = look.fog ? std::min(look.fogStart, reach * 0.5f) : reach * 0.5f;
  const float thinFrom = clear + (reach - clear) * kThinFrom;
  const float byFog = distance <= thinFrom ? 1.0f : (reach - distance) / (reach - thinFrom);
  const float pixels = pieceRadius * pixelsPerMetre / std::max(distance, 1.0f);
  const float bySize = std::clamp((pixels - kNoPixels) / (kFullPixels - kNoPixels), 0.0f, 1.0f);
  return std::min(byFog, bySize);
}

}  // namespace engine::desktop
