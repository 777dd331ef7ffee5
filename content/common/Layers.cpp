#include "content/common/Layers.h"

namespace mt::content::layers {
namespace {

bool IsTruck(int layer) {
  if (layer == kPlayerTruck) return true;
  for (int slot = 0; slot < kMaxOpponents; ++slot)
    if (layer == OpponentTruck(slot)) return true;
  return false;
}

/// The truck layer whose markers live on `layer`, or -1 when it is no marker layer.
int MarkerOwner(int layer) {
  if (layer == kPlayerMarkers) return kPlayerTruck;
  for (int slot = 0; slot < kMaxOpponents; ++slot)
    if (layer == OpponentMarkers(slot)) return OpponentTruck(slot);
  return -1;
}

bool CollidesOrdered(int a, int b) {
  if (MarkerOwner(a) >= 0) return MarkerOwner(a) == b;
  if (IsTruck(a)) return IsTruck(b) || b == kGround || b == kScenery || b == kRaceTrigger || b == kDefault;
  // Ordinary moving things (projectiles, loose props) land on the ground and hit walls.
  if (a == kDefault) return b == kDefault || b == kGround || b == kScenery;
  return false;
}

}  // namespace

bool Collides(int a, int b) { return CollidesOrdered(a, b) || CollidesOrdered(b, a); }

void ConfigureCollisionMatrix(engine::PhysicsWorld& world) {
  for (int a = 0; a < 32; ++a)
    for (int b = a; b < 32; ++b) world.IgnoreLayerCollision(a, b, !Collides(a, b));
}

}  // namespace mt::content::layers
