#pragma once
// A pool of quads in one mesh, laid anew by the effects that paint the road (skid marks, wet
// reflections): one draw call however many are showing, and only the quads in use are drawn,
// so an empty pool costs the renderer no vertices at all.
#include <cstdint>
#include <memory>

#include "platform/core/GameObject.h"
#include "platform/scene/Material.h"
#include "platform/scene/Mesh.h"

namespace mt::content {

/// A mesh of room for `count` quads (vertices 4q..4q+3) at the origin, none of them drawn yet;
/// drawn on `owner` by a renderer of its own with `material`, throwing no shadow. Texture
/// coordinates and colours are the caller's to add.
std::shared_ptr<engine::Mesh> AttachQuadPool(engine::GameObject& owner, const char* name, std::uint32_t count,
                                             std::shared_ptr<engine::Material> material);

/// Draws quads 0..count-1 of the pool (two triangles each) and none after them. The caller
/// bumps the mesh's version.
void ShowQuads(engine::Mesh& pool, std::size_t count);

}  // namespace mt::content
