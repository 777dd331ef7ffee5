#pragma once
// What each planned roadside piece looks like: its meshes, added to the batch of its square.
#include <glm/glm.hpp>

#include "content/common/MeshBatch.h"
#include "content/locations/SceneryKit.h"
#include "content/track/RoadsidePlan.h"

namespace mt::content {

/// Adds the meshes of `piece` to `batch`; `litWindows` (0..1) of the houses' windows glow.
void AddRoadsidePiece(MeshBatch& batch, const RoadsidePiece& piece, const SceneryKit& kit, float litWindows);
/// Where the head of a lamp post glows, in the plan's coordinates.
glm::vec3 LampHead(const RoadsidePiece& lamp);
/// Whether the window at `at` is one of the lit ones when `share` of them are: the same window
/// always gives the same answer.
bool WindowLit(const glm::vec3& at, float share);

}  // namespace mt::content
