#pragma once
// Big scenery (the land, the mountains) cut into pieces the renderer can cull and leave out of
// the sun's shadow one by one: a single mesh spanning the valley is always in view and always
// touches where some truck's shadow falls.
#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/scene/Mesh.h"

namespace mt::content {

/// One mesh per piece number that `pieceOf(triangle centroid)` hands out, in increasing order.
/// Each piece keeps only the vertices its triangles use, with their normals, uvs and tints as
/// they were, so neighbouring pieces meet without a crack or a change of shading.
std::vector<std::shared_ptr<engine::Mesh>> CutMesh(const engine::Mesh& mesh,
                                                   const std::function<int(const glm::vec3&)>& pieceOf);

}  // namespace mt::content
