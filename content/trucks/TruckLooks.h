#pragma once
// What the garage can put on a truck: the tyre textures (shared by every truck) and the decals
// (the plain look first). The same texture objects serve every scene of a run.
#include <memory>
#include <vector>

#include "platform/scene/Texture.h"

namespace mt::content {

/// How many tyre textures the garage offers.
inline constexpr int kTyreTextureCount = 6;

/// The tyre textures: 0 the chevron tread every truck starts on, then the others.
const std::vector<std::shared_ptr<engine::Texture>>& TyreTextures();
/// The decals a truck can wear: 0 the plain look (nothing drawn), then stripes, flames, star,
/// checks, in white so the decal material's colour tints them.
const std::vector<std::shared_ptr<engine::Texture>>& TruckStickers();

}  // namespace mt::content
