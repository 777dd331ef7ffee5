#pragma once
// The soft shade that the tall roadside pieces -- trees, bushes, rocks, houses -- lay on
// the ground beside them, away from the sun. Painted once when the roadside is built, so the
// scenery sits on the land on every tier without drawing it into the shadow map each frame
// (on a software rasteriser, that second pass over the trees cost more than a quarter of a
// frame).
#include <functional>
#include <memory>

#include <glm/glm.hpp>

#include "content/common/MeshBatch.h"
#include "content/track/RoadsidePlan.h"

namespace mt::content {

/// The height of the drawn land at a point (x, z).
using GroundHeight = std::function<float(glm::vec2)>;

/// Where the shadow of a point one metre up lands, from its foot, under a sun `elevation`
/// degrees above the horizon on compass heading `heading` (degrees).
glm::vec2 ShadowPerMetre(float elevation, float heading);

/// Adds the shade of `piece` to `batch` in `material`, lying on `ground`, stretched by
/// `shadowPerMetre`; grass, lamp posts, flags and the stands add none.
void AddGroundShade(MeshBatch& batch, const RoadsidePiece& piece, const std::shared_ptr<engine::Material>& material,
                    glm::vec2 shadowPerMetre, const GroundHeight& ground);

/// The shade's material: black, see-through by a soft round texture, unlit.
std::shared_ptr<engine::Material> MakeGroundShadeMaterial();

}  // namespace mt::content
