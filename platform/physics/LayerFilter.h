#pragma once
// Which physics layers touch, and the broadphase filter that applies it. Every collision object
// of ours enters the broadphase with its layer's bit as group and its layer's row of the matrix
// as mask.
#include <array>
#include <cstdint>

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

namespace engine {

class LayerMatrix {
 public:
  LayerMatrix() { rows_.fill(0xFFFFFFFFu); }
  void SetCollide(int a, int b, bool collide);
  bool Collide(int a, int b) const;
  /// The layers that layer `layer` touches.
  std::uint32_t Row(int layer) const { return rows_[static_cast<std::size_t>(layer & 31)]; }

 private:
  std::array<std::uint32_t, 32> rows_;
};

/// Pairs two proxies only when their layers touch, at least one of them moves (static geometry
/// is never tested against static geometry) and they are not parts of the same body.
class PairFilter : public btOverlapFilterCallback {
 public:
  bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
};

}  // namespace engine
