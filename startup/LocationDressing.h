#pragma once
// Dressing the shared scenery for the chosen location, for either scene manager: the race's and
// the stunt course's hold the same scenery fields under the same names, so one set of steps
// serves both. Each step skips (and logs) what the scene left unset.
#include <algorithm>
#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Renderers.h"
#include "platform/vehicle/DrivingCamera.h"
#include "platform/vehicle/VehicleSettings.h"
#include "startup/HudWidgets.h"

namespace mt::dressing {

using Textures = std::vector<std::shared_ptr<engine::Texture>>;
using Materials = std::vector<std::shared_ptr<engine::Material>>;

inline constexpr int kSuburb = 0, kSnow = 1, kDesert = 2, kRain = 4, kNight = 5;

/// What one location puts on the shared scenery.
struct Location {
  std::size_t skybox;
  const Textures* trees;
  std::size_t tint;  // entry of mycolor for fences and models
  std::shared_ptr<engine::Material> mountain;
  const Materials* groundAndRoad;
  std::size_t rampTint;           // entry of mycolor for the jump ramps
  bool mountainShowsLevelGround;  // the mountain texture follows the kind of level
  std::shared_ptr<engine::Material> interchange;
};

/// Autumn (3) and unknown values have no entry: the scenery stays as the scene stores it.
template <class Manager>
std::optional<Location> LocationFor(const Manager& gm, int env) {
  switch (env) {
    case kSuburb:
      return Location{0, &gm.treeForestTexures, 0, gm.forestMountain, &gm.forestGround_ForestRoad, 4, true,
                      gm.forestInterchangeRoad};
    case kSnow:
      return Location{1, &gm.treeSnowTexures, 0, gm.snowMountain, &gm.SnowGround_ForestRoad, 4, false,
                      gm.snowInterchangeRoad};
    case kDesert:
      return Location{2, &gm.treeDesertTexures, 0, gm.desertMountain, &gm.DesertGround_ForestRoad, 4, false,
                      gm.desertInterchangeRoad};
    case kRain:
      return Location{0, &gm.treeForestTexures, 0, gm.RainMountain, &gm.RainGround_RainRoad, 4, true,
                      gm.RainInterchangeRoad};
    case kNight:
      return Location{4, &gm.treeForestTexures, 1, gm.NightMountain, &gm.NightGround_NightRoad, 1, true,
                      gm.NightInterchangeRoad};
    default: return std::nullopt;
  }
}

inline engine::MeshRenderer* RendererOf(const engine::Ref<engine::GameObject>& object) {
  return object ? object->GetComponent<engine::MeshRenderer>() : nullptr;
}

/// Entry `index` of the manager's palette; a missing one is logged.
template <class Manager>
std::optional<glm::vec4> Colour(const Manager& gm, std::string_view who, std::size_t index) {
  if (index < gm.mycolor.size()) return gm.mycolor[index];
  engine::log::Warn(who, ": no colour ", index, " in 'mycolor' (", gm.mycolor.size(), " set)");
  return std::nullopt;
}

template <class Manager>
void ApplySky(Manager& gm, std::string_view who, std::size_t index) {
  if (index < gm.skybox.size()) gm.scene().renderSettings().skybox = gm.skybox[index];
  else engine::log::Warn(who, ": no skybox ", index, " (", gm.skybox.size(), " set)");
}

/// Tree material i takes the location's tree texture i.
template <class Manager>
void ApplyTrees(Manager& gm, const Textures& textures) {
  for (std::size_t i = 0; i < gm.Trees.size() && i < textures.size(); ++i)
    if (gm.Trees[i]) gm.Trees[i]->setMainTexture(textures[i]);
}

/// Every fence material, then every model material, takes the location's scenery tint.
template <class Manager>
void ApplyTint(Manager& gm, std::string_view who, std::size_t index) {
  const auto colour = Colour(gm, who, index);
  if (!colour) return;
  for (const Materials* list : {&gm.envAllFenses, &gm.envAllModles})
    for (const auto& material : *list)
      if (material) material->setColor(*colour);
}

template <class Manager>
void ApplyMountain(Manager& gm, std::string_view who, const std::shared_ptr<engine::Material>& material) {
  if (gm.Mountain) gm.Mountain->setMaterial(material);
  else engine::log::Warn(who, ": the 'Mountain' renderer is not set");
}

/// `mats` becomes Ground_Road's materials with the location's ground (0) and road (1), and
/// Ground_Road wears them. False (logged) when the scene lacks either.
template <class Manager>
bool ApplyGround(Manager& gm, std::string_view who, const Materials& groundAndRoad) {
  auto* renderer = RendererOf(gm.Ground_Road);
  if (!renderer || groundAndRoad.size() < 2) {
    engine::log::Warn(who, ": 'Ground_Road' or the location's ground and road materials are not set");
    return false;
  }
  gm.mats = renderer->materials;
  gm.mats.resize(std::max<std::size_t>(gm.mats.size(), 2));
  gm.mats[0] = groundAndRoad[0];
  gm.mats[1] = groundAndRoad[1];
  renderer->materials = gm.mats;
  return true;
}

template <class Manager>
void ApplyInterchange(Manager& gm, const std::shared_ptr<engine::Material>& material) {
  for (const auto& piece : gm.InterchangeRoad)
    if (auto* renderer = RendererOf(piece)) renderer->setMaterial(material);
}

/// Snow: the colliders of the ground, the interchange pieces and `more` get the slippery surface.
template <class Manager>
void ApplySlipperyGround(Manager& gm, const std::vector<engine::Ref<engine::GameObject>>& more = {}) {
  std::vector<engine::Ref<engine::GameObject>> solids = gm.InterchangeRoad;
  solids.push_back(gm.Ground_Road);
  solids.insert(solids.end(), more.begin(), more.end());
  for (const auto& piece : solids)
    if (auto* collider = piece ? piece->GetComponent<engine::Collider>() : nullptr)
      collider->setMaterial(gm.groundphysicsMat);
}

/// The rain falls around the view: it rides on the driving camera.
template <class Manager>
void StartRain(Manager& gm, std::string_view who) {
  engine::Camera* view = gm.Rcam ? gm.Rcam->camera() : nullptr;
  if (view && gm.Rainobj) gm.Rainobj->transform().SetParent(&view->transform(), false);
  else engine::log::Warn(who, ": no driving camera or rain object for the rain");
  ShowObject(gm.Rainobj, true, "Rainobj");
}

template <class Manager>
void DimForNight(Manager& gm) {
  if (!gm.lights) return;
  gm.lights->intensity = 0.2f;
  gm.lights->color = gm.c;
}

/// What each device tier can afford.
struct TierQuality {
  bool hideDust;
  float rainIntensity;
  bool wheelEffects;  // the vehicle package's wheel particles and skid marks
  bool backView;
};

/// Tiers 1, 3 and 4 have settings; any other leaves everything as it is.
inline std::optional<TierQuality> QualityForTier(int tier) {
  switch (tier) {
    case 1: return TierQuality{true, 0.3f, false, false};
    case 3: return TierQuality{false, 0.7f, false, false};
    case 4: return TierQuality{false, 1.0f, true, true};
    default: return std::nullopt;
  }
}

/// The rain's intensity and the package's wheel particles and skid marks for the tier.
template <class Manager>
void ApplyRainAndWheelEffects(Manager& gm, std::string_view who, const TierQuality& quality) {
  auto* rain = gm.Rainobj ? gm.Rainobj->template GetComponentInChildren<engine::ParticleSystem>(true) : nullptr;
  if (rain) rain->intensity = quality.rainIntensity;
  else engine::log::Warn(who, ": 'Rainobj' has no rain particle system");
  engine::VehicleSettings::Get().wheelParticles = quality.wheelEffects;
  engine::VehicleSettings::Get().skidMarks = quality.wheelEffects;
}

}  // namespace mt::dressing
