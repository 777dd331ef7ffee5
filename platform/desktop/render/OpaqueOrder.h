#pragma once
// The order the opaque pass draws in: what lies beyond the shadows' reach, then what they reach,
// each near things first, so the depth test turns away the pixels they hide before those are
// shaded (a software rasteriser spends its time shading), a material's draws together within a
// band of depth, and the ground -- the road, the terrain -- last, the smaller first, each lying
// on top of the next.
#include <cstdint>
#include <vector>

namespace engine {
class Material;
}

namespace engine::desktop {

class GpuMesh;
struct DrawItem;

struct OpaqueDraw {
  bool ground;  // drawn after the things on it
  float key;    // its size when ground, else its distance (m)
  const Material* material;
  const GpuMesh* batch;  // a static batch's indices from `first`, `count` of them, or
  std::uint32_t first, count;
  const DrawItem* item;  // one object
  bool shadowed;         // reaches where the casters throw their shadows
};

/// The depth (m) of the bands within which a material's draws follow each other.
inline constexpr float kDepthBand = 40.0f;

/// Whether `a` is drawn before `b`.
bool DrawsBefore(const OpaqueDraw& a, const OpaqueDraw& b);

/// Joins neighbouring draws of one batch whose ranges meet into one draw (after sorting).
void JoinMeetingRanges(std::vector<OpaqueDraw>& draws);

}  // namespace engine::desktop
