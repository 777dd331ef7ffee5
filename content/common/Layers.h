#pragma once
// Physics layers of the gameplay scene and the collision matrix between them.
//
// Each truck has a layer of its own and a second layer for its position markers that touches
// nothing but that truck: a marker counts for the truck it belongs to and no other. Static
// geometry never tests static geometry, and triggers touch trucks only.
#include "platform/physics/Physics.h"

namespace mt::content::layers {

/// Anything else that moves: it stands on the ground and hits fences and trucks.
inline constexpr int kDefault = 0;
/// Drivable surfaces: road chunks, the world floor, ramps, interchange decks.
inline constexpr int kGround = 8;
/// Fences and solid props: trucks bump into them, wheels do not stand on them.
inline constexpr int kScenery = 9;
/// Triggers every truck reacts to: lap gates, checkpoints, finish, pickups, mines, water.
inline constexpr int kRaceTrigger = 10;
/// Effects with colliders that must not push anything (sparks, splashes).
inline constexpr int kEffects = 11;
inline constexpr int kPlayerTruck = 12;
inline constexpr int kPlayerMarkers = 13;
/// Opponent slots 0..kMaxOpponents-1: truck layer and marker layer side by side.
inline constexpr int kMaxOpponents = 4;
constexpr int OpponentTruck(int slot) { return 14 + 2 * slot; }
constexpr int OpponentMarkers(int slot) { return 15 + 2 * slot; }

/// What a wheel ray should see: drivable ground only.
inline constexpr engine::LayerMask kDrivableMask = engine::LayerBit(kGround);

/// True when the two layers touch in the gameplay scene.
bool Collides(int a, int b);
/// Writes the whole 32 x 32 matrix into the scene's physics world.
void ConfigureCollisionMatrix(engine::PhysicsWorld& world);

}  // namespace mt::content::layers
