// Stunt_gManager: dressing the shared scenery for the chosen location, and what each device
// tier can afford.
#include <algorithm>
#include <optional>

#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/scene/Renderers.h"
#include "platform/store/SaveStore.h"
#include "platform/vehicle/Vehicle.h"
#include "startup/RunWide.h"
#include "startup/SaveKeys.h"
#include "startup/HudWidgets.h"
#include "stunt/Stunt_gManager.h"

namespace mt {
namespace {

using Textures = std::vector<std::shared_ptr<engine::Texture>>;
using Materials = std::vector<std::shared_ptr<engine::Material>>;

/// What one location puts on the shared scenery.
struct Location {
  std::size_t skybox;
  const Textures* trees;
  std::size_t tint;  // entry of mycolor for fences and props
  std::shared_ptr<engine::Material> mountain;
  const Materials* groundAndRoad;
  std::shared_ptr<engine::Material> interchange;
};

constexpr int kSnow = 1, kRain = 4, kNight = 5;

/// Autumn (3) and unknown values have no entry: the scene keeps the look it was built with.
std::optional<Location> LocationFor(const Stunt_gManager& gm, int env) {
  switch (env) {
    case 0: return Location{0, &gm.treeForestTexures, 0, gm.forestMountain, &gm.forestGround_ForestRoad, gm.forestInterchangeRoad};
    case kSnow: return Location{1, &gm.treeSnowTexures, 0, gm.snowMountain, &gm.SnowGround_ForestRoad, gm.snowInterchangeRoad};
    case 2: return Location{2, &gm.treeDesertTexures, 0, gm.desertMountain, &gm.DesertGround_ForestRoad, gm.desertInterchangeRoad};
    case kRain: return Location{0, &gm.treeForestTexures, 0, gm.RainMountain, &gm.RainGround_RainRoad, gm.RainInterchangeRoad};
    case kNight: return Location{4, &gm.treeForestTexures, 1, gm.NightMountain, &gm.NightGround_NightRoad, gm.NightInterchangeRoad};
    default: return std::nullopt;
  }
}

engine::MeshRenderer* RendererOf(const engine::Ref<engine::GameObject>& object) {
  return object ? object->GetComponent<engine::MeshRenderer>() : nullptr;
}

void ApplySky(Stunt_gManager& gm, std::size_t index) {
  if (index < gm.skybox.size()) gm.scene().renderSettings().skybox = gm.skybox[index];
  else engine::log::Warn("Stunt_gManager: no skybox ", index, " (", gm.skybox.size(), " set)");
}

void ApplyTrees(Stunt_gManager& gm, const Textures& textures) {
  for (std::size_t i = 0; i < gm.Trees.size() && i < textures.size(); ++i)
    if (gm.Trees[i]) gm.Trees[i]->setMainTexture(textures[i]);
}

void ApplyTint(Stunt_gManager& gm, std::size_t index) {
  if (index >= gm.mycolor.size()) {
    engine::log::Warn("Stunt_gManager: no colour ", index, " in 'mycolor' (", gm.mycolor.size(), " set)");
    return;
  }
  for (const Materials* list : {&gm.envAllFenses, &gm.envAllModles})
    for (const auto& material : *list)
      if (material) material->setColor(gm.mycolor[index]);
}

void ApplyGround(Stunt_gManager& gm, const Materials& groundAndRoad) {
  auto* renderer = RendererOf(gm.Ground_Road);
  if (!renderer || groundAndRoad.size() < 2) {
    engine::log::Warn("Stunt_gManager: 'Ground_Road' or the location's ground and road materials are not set");
    return;
  }
  gm.mats = renderer->materials;
  gm.mats.resize(std::max<std::size_t>(gm.mats.size(), 2));
  gm.mats[0] = groundAndRoad[0];
  gm.mats[1] = groundAndRoad[1];
  renderer->materials = gm.mats;
}

void ApplyInterchange(Stunt_gManager& gm, const std::shared_ptr<engine::Material>& material) {
  for (const auto& piece : gm.InterchangeRoad)
    if (auto* renderer = RendererOf(piece)) renderer->setMaterial(material);
}

/// Snow: the extra roads' and the ground's mesh colliders get the slippery surface.
void ApplySlipperyGround(Stunt_gManager& gm) {
  std::vector<engine::Ref<engine::GameObject>> solids = gm.InterchangeRoad;
  solids.push_back(gm.Ground_Road);
  for (const auto& piece : solids)
    if (auto* collider = piece ? piece->GetComponent<engine::Collider>() : nullptr)
      if (collider->shape == engine::ColliderShape::Mesh) collider->setMaterial(gm.groundphysicsMat);
}

/// The rain falls around the view: it takes the first camera on the driving camera's object.
void StartRain(Stunt_gManager& gm) {
  engine::Camera* view = gm.Rcam ? gm.Rcam->gameObject().GetComponentInChildren<engine::Camera>(true) : nullptr;
  if (view && gm.Rainobj) {
    gm.Rainobj->transform().SetParent(&view->transform(), false);
  } else {
    engine::log::Warn("Stunt_gManager: no driving camera or rain object for the rain");
  }
  ShowObject(gm.Rainobj, true, "Rainobj");
}

/// What each device tier can afford: rain intensity, the package's particles and skid marks.
struct TierQuality {
  float rainIntensity;
  bool wheelEffects;
};

std::optional<TierQuality> QualityForTier(int tier) {
  switch (tier) {
    case 1: return TierQuality{0.3f, false};
    case 3: return TierQuality{0.7f, false};
    case 4: return TierQuality{1.0f, true};
    default: return std::nullopt;
  }
}

}  // namespace

void Stunt_gManager::SetEnv() {
  const int env = RunWide().env;
  const auto place = LocationFor(*this, env);
  if (!place) return;
  ApplySky(*this, place->skybox);
  ApplyTrees(*this, *place->trees);
  ApplyTint(*this, place->tint);
  if (Mountain) Mountain->setMaterial(place->mountain);
  else engine::log::Warn("Stunt_gManager: the 'Mountain' renderer is not set");
  ApplyGround(*this, *place->groundAndRoad);
  ApplyInterchange(*this, place->interchange);
  if (env == kSnow) ApplySlipperyGround(*this);
  if (env == kRain) StartRain(*this);
  if (env == kNight && lights) {
    lights->intensity = 0.2f;
    lights->color = c;
  }
}

void Stunt_gManager::Quality() {
  const auto quality = QualityForTier(store().GetInt(keys::kLowerDvc));
  if (!quality) return;
  auto* rain = Rainobj ? Rainobj->GetComponentInChildren<engine::ParticleSystem>(true) : nullptr;
  if (rain) rain->intensity = quality->rainIntensity;
  else engine::log::Warn("Stunt_gManager: 'Rainobj' has no rain particle system");
  engine::VehicleSettings::Get().wheelParticles = quality->wheelEffects;
  engine::VehicleSettings::Get().skidMarks = quality->wheelEffects;
}

}  // namespace mt
