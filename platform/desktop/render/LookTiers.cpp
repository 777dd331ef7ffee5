#include "platform/desktop/render/LookTiers.h"

namespace engine::desktop {
namespace {

// How far (m) the merged scenery reaches at each quality. High outreaches every fog; the
// others give up the far trees, where a software rasteriser spends its vertex work.
constexpr float kHighReach = 1500.0f;
constexpr float kMediumReach = 300.0f;
constexpr float kLowReach = 180.0f;

}  // namespace

LookBudget LookBudgetFor(int deviceTier, int qualityLevel, GraphicsQuality choice) {
  // A weak machine never draws more than its tier affords, whatever the setting says.
  if (deviceTier == 1) choice = GraphicsQuality::Low;
  if (deviceTier == 3 && choice == GraphicsQuality::High) choice = GraphicsQuality::Medium;
  switch (choice) {
    // Soft blobs instead of a second pass over the trucks, only the lights nearest the player
    // (their own headlights), no highlights.
    case GraphicsQuality::Low:
      return {ShadowKind::Blobs, 0, 2, false, kLowReach};
    // The highlights and half the lamps, but blobs too: on a software rasteriser the map's
    // lookup under the trucks is about a third of a race frame's work.
    case GraphicsQuality::Medium:
      return {ShadowKind::Blobs, 0, 4, true, kMediumReach};
    case GraphicsQuality::High:
      break;
  }
  // A finer quality level sharpens the shadows. The merged scenery never throws them into the
  // map (the roadside lays its own shade on the land): on a software rasteriser that second
  // pass over the trees costs a quarter of a frame.
  return {ShadowKind::Map, qualityLevel >= 1 ? 2048 : 1024, 8, true, kHighReach};
}

}  // namespace engine::desktop
