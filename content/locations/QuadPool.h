#pragma once
// A pool of quads in one mesh, laid anew each frame by the effects that paint the road (skid
// marks, wet reflections): one draw call however many are showing.
#include <cstdint>
#include <memory>

#include "platform/core/GameObject.h"
#include "platform/scene/Material.h"
#include "platform/scene/Mesh.h"

namespace mt::content {

/// A mesh of `count` quads (vertices 4q..4q+3, two triangles each) with every quad folded to a
/// point, so invisible until laid; drawn on `owner` by a renderer of its own with `material`,
/// throwing no shadow. Texture coordinates and colours are the caller's to add.
std::shared_ptr<engine::Mesh> AttachQuadPool(engine::GameObject& owner, const char* name, std::uint32_t count,
                                             std::shared_ptr<engine::Material> material);

}  // namespace mt::content
