// Dressing the shared scenery for the chosen location, clearing the tyre mud and the
// device-tier quality settings.
#include <optional>

#include "gameplay/GManger.h"
#include "gameplay/GMangerShared.h"
#include "startup/HudWidgets.h"
#include "gameplay/LevelData.h"
#include "platform/core/Log.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Renderers.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/Widgets.h"
#include "platform/vehicle/Vehicle.h"
#include "race/PlayerRace_Manager.h"
#include "startup/RunWide.h"
#include "startup/SaveKeys.h"

namespace mt {
namespace {

using Textures = std::vector<std::shared_ptr<engine::Texture>>;
using Materials = std::vector<std::shared_ptr<engine::Material>>;

/// What one location puts on the shared scenery.
struct Location {
  std::size_t skybox;
  const Textures* trees;
  std::size_t tint;  // index into mycolor for fences and models
  std::shared_ptr<engine::Material> mountain;
  const Materials* groundAndRoad;
  std::size_t rampTint;
  bool mountainShowsLevelGround;  // the mountain texture follows the kind of level
  std::shared_ptr<engine::Material> interchange;
};

constexpr int kSnow = 1, kDesert = 2, kRain = 4, kNight = 5;

/// Autumn (3) and unknown values have no entry: the scenery stays as the scene stores it.
std::optional<Location> LocationFor(const GManger& gm, int env) {
  switch (env) {
    case 0:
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

std::optional<glm::vec4> Colour(const GManger& gm, std::size_t index) {
  if (index < gm.mycolor.size()) return gm.mycolor[index];
  engine::log::Warn("GManger: no colour ", index, " in 'mycolor' (", gm.mycolor.size(), " set)");
  return std::nullopt;
}

void ApplySky(GManger& gm, std::size_t index) {
  if (index < gm.skybox.size()) gm.scene().renderSettings().skybox = gm.skybox[index];
  else engine::log::Warn("GManger: no skybox ", index, " (", gm.skybox.size(), " set)");
}

void ApplyTrees(GManger& gm, const Textures& textures) {
  for (std::size_t i = 0; i < gm.Trees.size() && i < textures.size(); ++i)
    if (gm.Trees[i]) gm.Trees[i]->setMainTexture(textures[i]);
}

void ApplyTint(GManger& gm, std::size_t index) {
  const auto colour = Colour(gm, index);
  if (!colour) return;
  for (const Materials* list : {&gm.envAllFenses, &gm.envAllModles})
    for (const auto& material : *list)
      if (material) material->setColor(*colour);
}

engine::MeshRenderer* RendererOf(const engine::Ref<engine::GameObject>& object) {
  return object ? object->GetComponent<engine::MeshRenderer>() : nullptr;
}

/// The level's jump ramps take the location's ground texture, in their own tint.
void ApplyRamps(GManger& gm, const Materials& groundAndRoad, std::size_t tint) {
  const LevelData* level = gm.CurrentLevelData();
  if (!level || level->Jumpmountain.empty()) return;
  const auto colour = Colour(gm, tint);
  if (!gm.mountainJump || !colour) return;
  gm.mountainJump->setMainTexture(groundAndRoad[0] ? groundAndRoad[0]->mainTexture() : nullptr);
  gm.mountainJump->setColor(*colour);
  for (const auto& ramp : level->Jumpmountain)
    if (auto* renderer = RendererOf(ramp)) renderer->setMaterial(gm.mountainJump);
}

/// The level's own road pieces wear the road of Ground_Road.
void ApplyLevelRoad(GManger& gm, const std::shared_ptr<engine::Material>& road) {
  if (const LevelData* level = gm.CurrentLevelData())
    for (const auto& piece : level->roads)
      if (auto* renderer = RendererOf(piece)) renderer->setMaterial(road);
}

/// Snow makes the ground slippery, the level's road with it.
void ApplySlipperyGround(GManger& gm) {
  if (auto* ground = gm.Ground_Road ? gm.Ground_Road->GetComponent<engine::Collider>() : nullptr)
    ground->setMaterial(gm.groundphysicsMat);
  if (const LevelData* level = gm.CurrentLevelData())
    for (const auto& piece : level->roads)
      if (auto* collider = piece ? piece->GetComponent<engine::Collider>() : nullptr)
        collider->setMaterial(gm.groundphysicsMat);
}

void ApplyGroundAndRamps(GManger& gm, const Location& place) {
  auto* road = RendererOf(gm.Ground_Road);
  if (!road || place.groundAndRoad->size() < 2) {
    engine::log::Warn("GManger: 'Ground_Road' or the location's ground and road materials are not set");
    return;
  }
  gm.mats = road->materials;
  gm.mats.resize(std::max<std::size_t>(gm.mats.size(), 2));
  gm.mats[0] = (*place.groundAndRoad)[0];
  gm.mats[1] = (*place.groundAndRoad)[1];
  ApplyRamps(gm, gm.mats, place.rampTint);
  road->materials = gm.mats;
  ApplyLevelRoad(gm, gm.mats[1]);
}

/// Where the location shows it, the mountain wears the ground of the kind of level.
void ApplyMountainGround(GManger& gm, const Location& place) {
  if (!place.mountainShowsLevelGround || !gm.Mountain || !gm.Mountain->material()) return;
  const std::size_t k = ModeOf(gm) == EventMode::Xtreme ? 1 : 0;
  if (k < gm.ground.size()) gm.Mountain->material()->setMainTexture(gm.ground[k]);
  else engine::log::Warn("GManger: no mountain ground texture ", k, " (", gm.ground.size(), " set)");
}

void ApplyInterchange(GManger& gm, const Location& place, bool slippery) {
  for (const auto& piece : gm.InterchangeRoad) {
    if (auto* renderer = RendererOf(piece)) renderer->setMaterial(place.interchange);
    if (!slippery || !piece) continue;
    if (auto* collider = piece->GetComponent<engine::Collider>()) collider->setMaterial(gm.groundphysicsMat);
  }
}

engine::Camera* DrivingView(const GManger& gm) { return gm.Rcam ? gm.Rcam->camera() : nullptr; }

void ApplyWeather(GManger& gm, int env) {
  switch (env) {
    case kSnow:
      ApplySlipperyGround(gm);
      ShowObject(gm.snowobj, true, "snowobj");
      break;
    case kDesert: ShowObject(gm.Dust, true, "Dust"); break;
    case kRain:
      // The rain falls around the view: it rides on the driving camera.
      if (engine::Camera* view = DrivingView(gm); view && gm.Rainobj)
        gm.Rainobj->transform().SetParent(&view->transform(), false);
      ShowObject(gm.Rainobj, true, "Rainobj");
      break;
    case kNight:
      if (gm.lights) {
        gm.lights->intensity = 0.2f;
        gm.lights->color = gm.c;
      }
      break;
    default: break;
  }
}

/// What each device tier can afford.
struct TierQuality {
  bool hideDust;
  float rainIntensity;
  bool wheelEffects;  // the vehicle package's wheel particles and skid marks
  bool backView;
};

std::optional<TierQuality> QualityForTier(int tier) {
  switch (tier) {
    case 1: return TierQuality{true, 0.3f, false, false};
    case 3: return TierQuality{false, 0.7f, false, false};
    case 4: return TierQuality{false, 1.0f, true, true};
    default: return std::nullopt;
  }
}

}  // namespace

void GManger::SetEnv() {
  const int env = RunWide().env;
  const auto place = LocationFor(*this, env);
  if (!place) return;
  ApplySky(*this, place->skybox);
  ApplyTrees(*this, *place->trees);
  ApplyTint(*this, place->tint);
  if (Mountain) Mountain->setMaterial(place->mountain);
  else engine::log::Warn("GManger: the 'Mountain' renderer is not set");
  ApplyGroundAndRamps(*this, *place);
  ApplyMountainGround(*this, *place);
  ApplyInterchange(*this, *place, env == kSnow);
  ApplyWeather(*this, env);
}

void GManger::RemoveMudTexture() {
  // The tyre material is shared with the truck template, so mud would carry into the next event.
  if (racemanager && racemanager->TireMat) racemanager->TireMat->SetTexture(engine::kDecalTex, nullptr);
  else engine::log::Warn("GManger: no player truck tyre material to clear of mud");
}

void GManger::QualityCheckSettings() {
  const auto quality = QualityForTier(store().GetInt(keys::kLowerDvc));
  if (!quality) return;
  if (quality->hideDust) ShowObject(Dust, false, "Dust");
  auto* rain = Rainobj ? Rainobj->GetComponentInChildren<engine::ParticleSystem>(true) : nullptr;
  if (rain) rain->intensity = quality->rainIntensity;
  else engine::log::Warn("GManger: 'Rainobj' has no rain particle system");
  engine::VehicleSettings::Get().wheelParticles = quality->wheelEffects;
  engine::VehicleSettings::Get().skidMarks = quality->wheelEffects;
  if (quality->backView && backviewcam) backviewcam->gameObject().SetActive(true);
}

}  // namespace mt
