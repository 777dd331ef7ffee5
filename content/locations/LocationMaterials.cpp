/*
 * Makes the materials and textures of the locations from their styles and stores them in the
 * fields that the managers' location swaps read. Small helpers each turn one style into one look:
 * sky, mountain, interchange deck, ground with road, or trees. SetSwapFields spreads these over
 * the fields common to both managers, and the gameplay manager gets a few more on top. The
 * location constants index byEnv, so they must match the order of that table.
 */
#include "content/locations/LocationMaterials.h"

#include "content/common/PropTextures.h"
#include "content/locations/SurfaceTextures.h"
#include "gameplay/GManger.h"
#include "stunt/Stunt_gManager.h"

namespace mt::content {
namespace {

constexpr int kSuburb = 0, kSnow = 1, kDesert = 2, kRain = 4, kNight = 5;

std::shared_ptr<engine::Material> Surface(const std::string& name, std::shared_ptr<engine::Texture> texture,
                                          const glm::vec4& colour = glm::vec4(1)) {
  auto m = engine::Material::Make(name, colour);
  m->setMainTexture(std::move(texture));
  return m;
}

std::shared_ptr<engine::Material> Sky(const LocationStyle& s) {
  auto m = Surface("sky_" + s.name, SkyTexture(s), s.skyZenith);
  // Unlit, so that the scene's lights do not shade the sky.
  m->setUnlit(true);
  return m;
}

std::shared_ptr<engine::Material> Mountain(const LocationStyle& s) {
  // The last argument is 7 plus the length of the name, so a four-letter name gives 11; renaming a
  // location can change it.
  return Surface("mountain_" + s.name, MountainTexture(s.mountainRock, s.mountainCover, 7u + std::uint32_t(s.name.size())));
}

/// A wet road and deck catch the sky's light in a broad sheen.
std::shared_ptr<engine::Material> Interchange(const LocationStyle& s) {
  auto deck = Surface("interchange_" + s.name, RoadTexture(s), s.interchange);
  deck->setSpecular(s.roadGloss);
  deck->setShininess(12.0f);
  return deck;
}

// The order matters: ground at 0, road at 1. LevelTrack::Start likewise takes slot 1 of the world
// floor's materials for the road.
std::vector<std::shared_ptr<engine::Material>> GroundAndRoad(const LocationStyle& s) {
  auto road = Surface("road_" + s.name, RoadTexture(s));
  road->setSpecular(s.roadGloss);
  road->setShininess(12.0f);
  return {Surface("ground_" + s.name, GroundTexture(s)), std::move(road)};
}

std::vector<std::shared_ptr<engine::Texture>> Trees(const LocationStyle& s) {
  std::vector<std::shared_ptr<engine::Texture>> textures;
  // Each kind takes its own entry of the style and passes its number along, so the result holds
  // kTreeKinds textures in kind order.
  for (int i = 0; i < kTreeKinds; ++i) textures.push_back(TreeTexture(s.trees[std::size_t(i)], i));
  return textures;
}

/// The fields the gameplay and the stunt managers' location swaps share (both managers name
/// them alike).
template <class Manager>
void SetSwapFields(Manager& gm, const LocationTable& t, const SceneryKit& kit) {
  const auto& at = t.byEnv;
  // Skyboxes by the swap's numbering: 0 day (suburb and rain), 1 snow, 2 desert, 3 the stored
  // autumn sky, 4 night.
  gm.skybox = {Sky(at[kSuburb]), Sky(at[kSnow]), Sky(at[kDesert]), Sky(at[kAutumn]), Sky(at[kNight])};
  gm.Trees = kit.trees;
  // Tree sets are made for three locations; the trees of the rain and night styles are not used
  // here.
  gm.treeForestTexures = Trees(at[kSuburb]);
  gm.treeSnowTexures = Trees(at[kSnow]);
  gm.treeDesertTexures = Trees(at[kDesert]);
  gm.envAllFenses = kit.fences();
  gm.envAllModles = kit.models();
  // Palette: 0 day tint, 1 night tint, 4 ramp tint by day (2 and 3 are not read).
  gm.mycolor = {t.dayTint, t.nightTint, t.dayTint, t.dayTint, t.rampTint};
  gm.forestGround_ForestRoad = GroundAndRoad(at[kSuburb]);
  gm.SnowGround_ForestRoad = GroundAndRoad(at[kSnow]);
  gm.DesertGround_ForestRoad = GroundAndRoad(at[kDesert]);
  gm.RainGround_RainRoad = GroundAndRoad(at[kRain]);
  gm.NightGround_NightRoad = GroundAndRoad(at[kNight]);
  gm.forestMountain = Mountain(at[kSuburb]);
  gm.snowMountain = Mountain(at[kSnow]);
  gm.desertMountain = Mountain(at[kDesert]);
  gm.RainMountain = Mountain(at[kRain]);
  gm.NightMountain = Mountain(at[kNight]);
  gm.forestInterchangeRoad = Interchange(at[kSuburb]);
  gm.snowInterchangeRoad = Interchange(at[kSnow]);
  gm.desertInterchangeRoad = Interchange(at[kDesert]);
  gm.RainInterchangeRoad = Interchange(at[kRain]);
  gm.NightInterchangeRoad = Interchange(at[kNight]);
  // Snow: the ground and the interchange decks get slippery.
  gm.groundphysicsMat = {"snow", 0.3f, 0.0f};
  gm.c = t.nightLight;
}

}  // namespace

void SetLocationFields(GManger& gm, const LocationTable& t, const SceneryKit& kit) {
  SetSwapFields(gm, t, kit);
  const auto& at = t.byEnv;
  // Both mountains use the suburb's rock; the cover and the last number, 101 or 202, tell them
  // apart.
  gm.ground = {MountainTexture(at[kSuburb].mountainRock, t.mountainRace, 101u),
               MountainTexture(at[kSuburb].mountainRock, t.mountainXtreme, 202u)};
  gm.mountainJump = kit.ramp;
  gm.carMud = CarMudTexture();
  gm.tireMud = TireMudTexture();
}

void SetLocationFields(Stunt_gManager& gm, const LocationTable& t, const SceneryKit& kit) { SetSwapFields(gm, t, kit); }

// The swap fields take only the sky from the autumn style, so its mountain and interchange deck
// are made here and returned to the caller.
StoredLook MakeStoredLook(const LocationTable& t) {
  const LocationStyle& stored = t.byEnv[kAutumn];
  return {Mountain(stored), Interchange(stored)};
}

}  // namespace mt::content
