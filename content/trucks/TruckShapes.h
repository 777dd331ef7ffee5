#pragma once
// Shapes the truck models are cut from that plain boxes cannot give: a cross-section pushed out
// into a solid (a body with rounded shoulders, a cab with a raked windscreen).
#include <vector>

#include <glm/glm.hpp>

#include "platform/scene/Mesh.h"

namespace mt::content {

enum class Along { X, Z };

/// A solid of `length` m centred on the origin: the convex outline `outline` (counter-clockwise,
/// in metres: (z, y) for Along::X, (x, y) for Along::Z) pushed out along that axis, flat-shaded.
engine::Mesh Extrude(const std::vector<glm::vec2>& outline, float length, Along axis);

}  // namespace mt::content
