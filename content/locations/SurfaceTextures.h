#pragma once
// Generated textures of the ground, the road, the mountain, the trees and the sky of a location.
#include <memory>

#include "content/locations/LocationStyle.h"
#include "platform/scene/Texture.h"

namespace mt::content {

std::shared_ptr<engine::Texture> GroundTexture(const LocationStyle& style);
/// Asphalt with white edge lines and a dashed middle line; wet roads shine, night lines glow.
std::shared_ptr<engine::Texture> RoadTexture(const LocationStyle& style);
/// Rock with a cover (grass, snow, sand) on its gentle parts.
std::shared_ptr<engine::Texture> MountainTexture(const glm::vec4& rock, const glm::vec4& cover, std::uint32_t seed);
std::shared_ptr<engine::Texture> TreeTexture(const LeafStyle& leaves, int tree);
/// Vertical gradient from the zenith (top) to the horizon (bottom).
std::shared_ptr<engine::Texture> SkyTexture(const LocationStyle& style);

}  // namespace mt::content
