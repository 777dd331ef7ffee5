#pragma once
// Low-poly unit shapes of the roadside scenery, made once: scale them with the placement.
#include "platform/scene/Mesh.h"

namespace mt::content {

/// A four-sided roof pyramid, base 1 x 1 at y = -0.5, apex at y = 0.5.
const engine::Mesh& UnitPyramid();
/// A tuft of grass blades about 1 m across and 1 m tall, standing on y = 0 (both faces drawn).
const engine::Mesh& UnitTuft();
/// A lumpy boulder about 1 m across, centred.
const engine::Mesh& UnitRock();
/// A five-sided trunk of radius 0.5 and height 1, centred (trees come by the thousand).
const engine::Mesh& UnitTrunk();
/// A coarse ball of radius 0.5 for tree crowns and bushes.
const engine::Mesh& UnitCrown();
/// A cone of radius 0.5 and height 1, centred, without a base (a fir's tiers hide it).
const engine::Mesh& UnitFirCone();

}  // namespace mt::content
