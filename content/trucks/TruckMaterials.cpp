#include "content/trucks/TruckMaterials.h"

#include <map>
#include <string>

#include "content/common/PropTextures.h"

namespace mt::content {

const TruckMaterials& SharedTruckMaterials(const TruckStyle& style) {
  static std::map<std::string, TruckMaterials> byTruck;
  auto it = byTruck.find(style.file);
  if (it != byTruck.end()) return it->second;
  TruckMaterials m;
  m.body = engine::Material::Make(style.file + "_body", style.body);
  if (style.decal >= 0) m.body->SetTexture(engine::kDecalTex, DecalTexture(style.decal, style.decalColour));
  m.trim = engine::Material::Make(style.file + "_trim", style.trim);
  m.glass = engine::Material::Make(style.file + "_glass", {0.12f, 0.16f, 0.22f, 1});
  m.lights = engine::Material::Make(style.file + "_lights", {1.0f, 0.95f, 0.75f, 1});
  m.lights->setEmission(1.0f);
  m.accent = engine::Material::Make(style.file + "_accent", style.decalColour);
  m.tyre = engine::Material::Make(style.file + "_tyre");
  m.tyre->setMainTexture(TreadTexture());
  return byTruck.emplace(style.file, std::move(m)).first->second;
}

}  // namespace mt::content
