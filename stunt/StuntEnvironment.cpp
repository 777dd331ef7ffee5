// Stunt_gManager: dressing the shared scenery for the chosen location, and what each device
// tier can afford. The steps are the race scene's (startup/LocationDressing.h); the stunt course
// has no level roads, ramps, mountain ground, dust or back view of its own to dress.
#include "platform/store/SaveStore.h"
#include "startup/LocationDressing.h"
#include "startup/RunWide.h"
#include "startup/SaveKeys.h"
#include "stunt/Stunt_gManager.h"

namespace mt {
namespace {

constexpr std::string_view kWho = "Stunt_gManager";

}  // namespace

void Stunt_gManager::SetEnv() {
  const int env = RunWide().env;
  const auto place = dressing::LocationFor(*this, env);
  if (!place) return;
  dressing::ApplySky(*this, kWho, place->skybox);
  dressing::ApplyTrees(*this, *place->trees);
  dressing::ApplyTint(*this, kWho, place->tint);
  dressing::ApplyMountain(*this, kWho, place->mountain);
  dressing::ApplyGround(*this, kWho, *place->groundAndRoad);
  dressing::ApplyInterchange(*this, place->interchange);
  if (env == dressing::kSnow) dressing::ApplySlipperyGround(*this);
  if (env == dressing::kRain) dressing::StartRain(*this, kWho);
  if (env == dressing::kNight) dressing::DimForNight(*this);
}

void Stunt_gManager::Quality() {
  if (const auto quality = dressing::QualityForTier(store().GetInt(keys::kLowerDvc)))
    dressing::ApplyRainAndWheelEffects(*this, kWho, *quality);
}

}  // namespace mt
