// Dressing the shared scenery for the chosen location, clearing the tyre mud and the
// device-tier quality settings. The steps both scene managers share are in
// startup/LocationDressing.h; the level's own ramps, roads and mountain ground are the race's.
#include "gameplay/GManger.h"
#include "gameplay/GMangerShared.h"
#include "gameplay/LevelData.h"
#include "platform/core/Log.h"
#include "platform/scene/Renderers.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/Widgets.h"
#include "race/PlayerRace_Manager.h"
#include "startup/HudWidgets.h"
#include "startup/LocationDressing.h"
#include "startup/RunWide.h"
#include "startup/SaveKeys.h"

namespace mt {
namespace {

using dressing::Location;
using dressing::Materials;
using dressing::RendererOf;

constexpr std::string_view kWho = "GManger";

/// The level's jump ramps take the location's ground texture, in their own tint.
void ApplyRamps(GManger& gm, std::size_t tint) {
  const LevelData* level = gm.CurrentLevelData();
  if (!level || level->Jumpmountain.empty()) return;
  const auto colour = dressing::Colour(gm, kWho, tint);
  if (!gm.mountainJump || !colour) return;
  gm.mountainJump->setMainTexture(gm.mats[0] ? gm.mats[0]->mainTexture() : nullptr);
  gm.mountainJump->setColor(*colour);
  for (const auto& ramp : level->Jumpmountain)
    if (auto* renderer = RendererOf(ramp)) renderer->setMaterial(gm.mountainJump);
}

/// The level's own road pieces wear the road of Ground_Road.
void ApplyLevelRoad(GManger& gm) {
  if (const LevelData* level = gm.CurrentLevelData())
    for (const auto& piece : level->roads)
      if (auto* renderer = RendererOf(piece)) renderer->setMaterial(gm.mats[1]);
}

/// Where the location shows it, the mountain wears the ground of the kind of level.
void ApplyMountainGround(GManger& gm, const Location& place) {
  if (!place.mountainShowsLevelGround || !gm.Mountain || !gm.Mountain->material()) return;
  const std::size_t k = ModeOf(gm) == EventMode::Xtreme ? 1 : 0;
  if (k < gm.ground.size()) gm.Mountain->material()->setMainTexture(gm.ground[k]);
  else engine::log::Warn("GManger: no mountain ground texture ", k, " (", gm.ground.size(), " set)");
}

void ApplyWeather(GManger& gm, int env) {
  switch (env) {
    case dressing::kSnow: {
      const LevelData* level = gm.CurrentLevelData();
      dressing::ApplySlipperyGround(gm, level ? level->roads : std::vector<engine::Ref<engine::GameObject>>{});
      ShowObject(gm.snowobj, true, "snowobj");
      break;
    }
    case dressing::kDesert: ShowObject(gm.Dust, true, "Dust"); break;
    case dressing::kRain: dressing::StartRain(gm, kWho); break;
    case dressing::kNight: dressing::DimForNight(gm); break;
    default: break;
  }
}

}  // namespace

void GManger::SetEnv() {
  const int env = RunWide().env;
  const auto place = dressing::LocationFor(*this, env);
  if (!place) return;
  dressing::ApplySky(*this, kWho, place->skybox);
  dressing::ApplyTrees(*this, *place->trees);
  dressing::ApplyTint(*this, kWho, place->tint);
  dressing::ApplyMountain(*this, kWho, place->mountain);
  if (dressing::ApplyGround(*this, kWho, *place->groundAndRoad)) {
    ApplyRamps(*this, place->rampTint);
    ApplyLevelRoad(*this);
  }
  ApplyMountainGround(*this, *place);
  dressing::ApplyInterchange(*this, place->interchange);
  ApplyWeather(*this, env);
}

void GManger::RemoveMudTexture() {
  // The tyre material is shared with the truck template, so mud would carry into the next event.
  if (racemanager && racemanager->TireMat) racemanager->TireMat->SetTexture(engine::kDecalTex, nullptr);
  else engine::log::Warn("GManger: no player truck tyre material to clear of mud");
}

void GManger::QualityCheckSettings() {
  const auto quality = dressing::QualityForTier(store().GetInt(keys::kLowerDvc));
  if (!quality) return;
  if (quality->hideDust) ShowObject(Dust, false, "Dust");
  dressing::ApplyRainAndWheelEffects(*this, kWho, *quality);
  if (quality->backView && backviewcam) backviewcam->gameObject().SetActive(true);
}

}  // namespace mt
