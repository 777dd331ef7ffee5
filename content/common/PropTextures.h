#pragma once
// Generated textures of things on and beside the track and on the trucks.
#include <memory>

#include <glm/glm.hpp>

#include "platform/scene/Texture.h"

namespace mt::content {

/// Chunky rubber with chevron lugs (the tyre material's main texture).
std::shared_ptr<engine::Texture> TreadTexture();
/// Mud over a tyre ("_DecalTex" of the tyre material while wet).
std::shared_ptr<engine::Texture> TireMudTexture();
/// Mud splashes over a body ("_DecalTex" of a body material while wet); transparent elsewhere.
std::shared_ptr<engine::Texture> CarMudTexture();
/// Body decals: 0 racing stripes, 1 flames, 2 star, 3 checks.
std::shared_ptr<engine::Texture> DecalTexture(int kind, const glm::vec4& colour);
/// Black and white squares (finish and lap lines).
std::shared_ptr<engine::Texture> CheckerTexture();
/// Rippled water with some transparency.
std::shared_ptr<engine::Texture> WaterTexture();
/// The start light panel: lamps lit up to `lit` (0 off, 1 red, 2 red and amber, 3 green).
std::shared_ptr<engine::Texture> StartLightTexture(int lit);
/// Neutral surfaces for props: grain 0 metal, 1 wall, 2 roof tiles, 3 rock, 4 bark, 5 fence planks.
std::shared_ptr<engine::Texture> PropTexture(int grain);
/// Glowing stripes of a pickup or a gate.
std::shared_ptr<engine::Texture> GlowTexture(const glm::vec4& colour);

}  // namespace mt::content
