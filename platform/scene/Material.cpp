/*
 * Looks up and fills a material's named slots, each holding a texture and an offset that can be
 * set in either order.
 */
#include "platform/scene/Material.h"

namespace engine {

std::shared_ptr<Material> Material::Make(std::string name, const glm::vec4& colour) {
  auto m = std::make_shared<Material>(std::move(name));
  m->setColor(colour);
  return m;
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view slot) const {
  auto it = slots_.find(slot);
  return it == slots_.end() ? nullptr : it->second.texture;
}

void Material::SetTexture(std::string_view slot, std::shared_ptr<Texture> texture) {
  auto it = slots_.find(slot);
  // A new slot starts at offset zero; replacing the texture of an existing one keeps its offset.
  if (it == slots_.end()) slots_.emplace(std::string(slot), Slot{std::move(texture)});
  else it->second.texture = std::move(texture);
}

glm::vec2 Material::GetTextureOffset(std::string_view slot) const {
  auto it = slots_.find(slot);
  return it == slots_.end() ? glm::vec2(0.0f) : it->second.offset;
}

void Material::SetTextureOffset(std::string_view slot, const glm::vec2& offset) {
  auto it = slots_.find(slot);
  // The slot exists without a texture until one is set, so HasTexture still says no.
  if (it == slots_.end()) slots_.emplace(std::string(slot), Slot{nullptr, offset});
  else it->second.offset = offset;
}

}  // namespace engine
