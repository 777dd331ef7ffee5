#include "content/trucks/TruckMaterials.h"

#include <map>
#include <string>

#include "content/common/PropTextures.h"
#include "content/trucks/TruckLooks.h"

namespace mt::content {
namespace {

struct Dressed {
  TruckStyle style;
  TruckMaterials materials;
};

std::map<std::string, Dressed>& ByTruck() {
  static std::map<std::string, Dressed> byTruck;
  return byTruck;
}

/// The truck's own look: its paint, its decal in its decal colour, the first tread, no mud.
void Dress(TruckMaterials& m, const TruckStyle& style) {
  m.body->setColor(style.body);
  m.body->SetTexture(engine::kDecalTex, nullptr);
  const auto& stickers = TruckStickers();
  const std::size_t sticker = style.decal >= 0 ? std::size_t(style.decal) + 1 : 0;
  m.decal->setMainTexture(stickers[sticker < stickers.size() ? sticker : 0]);
  m.decal->setColor(style.decalColour);
  m.tyre->setMainTexture(TyreTextures().front());
  m.tyre->SetTexture(engine::kDecalTex, nullptr);
}

}  // namespace

const TruckMaterials& SharedTruckMaterials(const TruckStyle& style) {
  auto& byTruck = ByTruck();
  auto it = byTruck.find(style.file);
  if (it != byTruck.end()) return it->second.materials;
  TruckMaterials m;
  m.body = engine::Material::Make(style.file + "_body");
  m.body->setSpecular(0.45f);  // a glossy coat of paint
  m.decal = engine::Material::Make(style.file + "_decal");
  m.decal->setTransparent(true);
  // The box faces of the flanks run their texture top down: turned over, the stickers stand up.
  m.decal->setTextureScale({1.0f, -1.0f});
  m.decal->setMainTextureOffset({0.0f, 1.0f});
  m.trim = engine::Material::Make(style.file + "_trim", style.trim);
  m.glass = engine::Material::Make(style.file + "_glass", {0.12f, 0.16f, 0.22f, 1});
  m.lights = engine::Material::Make(style.file + "_lights", {1.0f, 0.95f, 0.75f, 1});
  m.lights->setEmission(1.0f);
  m.accent = engine::Material::Make(style.file + "_accent", style.decalColour);
  m.tyre = engine::Material::Make(style.file + "_tyre");
  Dress(m, style);
  return byTruck.emplace(style.file, Dressed{style, std::move(m)}).first->second.materials;
}

void ResetTruckMaterials() {
  for (auto& [file, dressed] : ByTruck()) Dress(dressed.materials, dressed.style);
}

}  // namespace mt::content
