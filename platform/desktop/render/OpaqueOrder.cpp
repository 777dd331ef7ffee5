#include "platform/desktop/render/OpaqueOrder.h"

namespace engine::desktop {

bool DrawsBefore(const OpaqueDraw& a, const OpaqueDraw& b) {
  if (a.ground != b.ground) return b.ground;
  if (a.ground) return a.key < b.key;
  // What the shadows do not reach goes first. A software rasteriser must finish drawing the
  // shadow map before any draw may read it, and the main thread sits idle until then; binning
  // the unshadowed (the far) draws meanwhile hides most of that wait. They lie behind the near
  // ones anyway, so the depth test loses little.
  if (a.shadowed != b.shadowed) return b.shadowed;
  const int bandA = int(a.key / kDepthBand), bandB = int(b.key / kDepthBand);
  if (bandA != bandB) return bandA < bandB;
  // Within a band a material keeps its uniforms and textures bound, and a batch's squares come
  // in the order they lie in it.
  if (a.material != b.material) return a.material < b.material;
  if (a.batch != b.batch) return a.batch < b.batch;
  return a.batch ? a.first < b.first : a.key < b.key;
}

void JoinMeetingRanges(std::vector<OpaqueDraw>& draws) {
  std::size_t kept = 0;
  for (const OpaqueDraw& d : draws) {
    OpaqueDraw* last = kept ? &draws[kept - 1] : nullptr;
    if (last && d.batch && last->batch == d.batch && last->first + last->count == d.first &&
        last->shadowed == d.shadowed && last->ground == d.ground)
      last->count += d.count;
    else
      draws[kept++] = d;
  }
  draws.resize(kept);
}

}  // namespace engine::desktop
