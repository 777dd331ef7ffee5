/*
 * Builds the materials that tracks and roadsides share, all in the look of the autumn location,
 * and returns them in one kit. Two small helpers cover the common cases, a textured material and a
 * glowing one, and the special cases are adjusted right after they are made. A last pass goes over
 * every location, not just autumn, to note its planting, whether its road is wet and how its
 * shadows fall.
 */
#include "content/locations/SceneryKit.h"

#include "content/common/PropTextures.h"
#include "content/locations/SurfaceTextures.h"
#include "content/locations/WetReflections.h"
#include "content/track/GroundShade.h"

namespace mt::content {
namespace {

std::shared_ptr<engine::Material> Textured(const char* name, std::shared_ptr<engine::Texture> texture,
                                           const glm::vec4& colour = glm::vec4(1)) {
  auto m = engine::Material::Make(name, colour);
  m->setMainTexture(std::move(texture));
  return m;
}

// The colour goes into the texture, while the material's own colour stays white.
std::shared_ptr<engine::Material> Glowing(const char* name, const glm::vec4& colour) {
  auto m = Textured(name, GlowTexture(colour));
  m->setEmission(0.8f);
  return m;
}

}  // namespace

std::shared_ptr<SceneryKit> MakeSceneryKit(const LocationTable& locations) {
  const LocationStyle& stored = locations.byEnv[kAutumn];
  auto kit = std::make_shared<SceneryKit>();
  for (int i = 0; i < kTreeKinds; ++i)
    kit->trees.push_back(Textured("tree", TreeTexture(stored.trees[std::size_t(i)], i)));
  kit->fence = Textured("fence", PropTexture(5));
  kit->barrier = Textured("barrier", DecalTexture(3, glm::vec4(0.9f, 0.15f, 0.1f, 1)), glm::vec4(1));
  kit->metal = Textured("metal", PropTexture(0));
  kit->wall = Textured("wall", PropTexture(1));
  kit->roof = Textured("roof", PropTexture(2), glm::vec4(0.75f, 0.3f, 0.22f, 1));
  kit->rock = Textured("rock", PropTexture(3), stored.mountainRock);
  kit->bark = Textured("bark", PropTexture(4));
  // Uses the same ground texture recipe as the ground material below, but is a material of its own
  // so that it can carry the ramp tint and be swapped separately.
  kit->ramp = Textured("mountainJump", GroundTexture(stored), locations.rampTint);
  kit->road = Textured("road", RoadTexture(stored));
  kit->ground = Textured("ground", GroundTexture(stored));

  // Pictures 1 to 3 land at indices 0 to 2 of the list; picture 0 is the one the panel starts
  // with.
  for (int lit = 1; lit <= 3; ++lit) kit->greenlights.push_back(StartLightTexture(lit));
  kit->startLights = Textured("startlights", StartLightTexture(0));
  kit->startLights->setUnlit(true);
  kit->checker = Textured("checker", CheckerTexture());
  kit->water = Textured("water", WaterTexture());
  kit->water->setTransparent(true);
  kit->nitro = Glowing("nitro", {0.2f, 0.6f, 1.0f, 1});
  // Shares its texture recipe with metal but not the material, so recolouring metal for a location
  // leaves the mines as they are.
  kit->mine = Textured("mine", PropTexture(0), glm::vec4(0.25f, 0.27f, 0.22f, 1));
  kit->mineWreck = Textured("mine_wreck", PropTexture(3), glm::vec4(0.15f, 0.13f, 0.12f, 1));
  kit->gate = Glowing("gate", {1.0f, 0.55f, 0.1f, 1});
  kit->bullets = Glowing("bullets", {1.0f, 0.85f, 0.2f, 1});
  kit->missiles = Glowing("missiles", {1.0f, 0.25f, 0.2f, 1});
  kit->lamp = Glowing("lamp", {1.0f, 0.92f, 0.7f, 1});
  // Replaces the 0.8 that Glowing has just set, making lamp heads brighter than the pickups.
  kit->lamp->setEmission(1.0f);
  kit->glass = engine::Material::Make("glass", {0.22f, 0.3f, 0.4f, 1});
  // Warm light behind the curtains: bright enough to read across the fields at night.
  kit->litWindow = engine::Material::Make("lit_window", {1.0f, 0.78f, 0.42f, 1});
  kit->litWindow->setEmission(1.6f);
  kit->crowd = engine::Material::Make("crowd", glm::vec4(1));
  kit->wetStreak = MakeWetStreakMaterial();
  kit->groundShade = MakeGroundShadeMaterial();
  for (int env = 0; env < kLocationCount; ++env) {
    const LocationStyle& style = locations.byEnv[std::size_t(env)];
    kit->scenery[std::size_t(env)] = style.scenery;
    // Wetness follows the gloss alone, not roadKind: a road of kind "wet" whose gloss is left out
    // has gloss 0 and counts as dry here.
    kit->wetRoad[std::size_t(env)] = style.roadGloss > 0.0f;
    // The heading is the same everywhere, so only the sun's elevation makes this offset differ
    // between locations.
    kit->shadowPerMetre[std::size_t(env)] = ShadowPerMetre(style.sunElevation, kSunHeading);
  }
  return kit;
}

}  // namespace mt::content
