/*
 * Builds two independent moving props out of batched unit shapes. The tyre turns because its parts
 * are emitted under a parent that carries a Rotate component, while the light strip stays still
 * and has its texture scrolled instead. Both are placed by constants, so moving the ramp or the
 * camera does not move them.
 */
#include "content/menu/GarageProps.h"

#include <glm/gtc/quaternion.hpp>

#include "content/common/MeshBatch.h"
#include "content/common/PropTextures.h"
#include "content/trucks/TruckLooks.h"
#include "menu/Rotate.h"
#include "menu/TextureMoving.h"
#include "platform/core/Scene.h"

namespace mt::content {
namespace {

/// Left of the ramp, in the main view and clear of the menu's cards.
constexpr glm::vec3 kTyreStand{-6.6f, 0.0f, 0.5f};

void TyreOnAStand(engine::Scene& scene) {
  engine::GameObject& stand = scene.CreateObject("TyreDisplay");
  stand.transform().setPosition(kTyreStand);
  auto& turn = stand.AddComponent<Rotate>();
  turn.rotate = true;
  turn.rotationAxis = Rotate::Axis::y;
  turn.RotationSpeed = 30.0f;
  auto plinth = engine::Material::Make("garage_display_plinth", {0.2f, 0.21f, 0.25f, 1});
  auto tyre = engine::Material::Make("garage_display_tyre", {0.9f, 0.9f, 0.9f, 1});
  tyre->setMainTexture(TyreTextures()[1]);
  MeshBatch parts;
  // The plinth is 0.3 high and centred at 0.15, so it stands on the floor and its top is at 0.3.
  parts.Add(plinth, UnitCylinder(), Place({0, 0.15f, 0}, 0, {2.0f, 0.3f, 2.0f}));
  // A quarter turn about z lays the cylinder's axis along x, so the tyre stands on its tread. Its
  // radius is 0.9 and its centre is at 1.2, which puts the lowest point at 0.3, just on the
  // plinth.
  const glm::quat upright = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1));
  parts.Add(tyre, UnitCylinder(), Place({0, 1.2f, 0}, upright, {1.8f, 0.75f, 1.8f}));
  parts.Emit(scene, &stand.transform(), "TyreDisplayParts");
}

void LightStrip(engine::Scene& scene) {
  auto strip = engine::Material::Make("garage_runway", {1.0f, 0.6f, 0.15f, 1});
  strip->setEmission(1.0f);
  strip->setMainTexture(PropTexture(2));
  strip->setTextureScale({6.0f, 1.0f});
  MeshBatch floor;
  floor.Add(strip, UnitBox(), Place({0, 0.01f, -5.4f}, 0, {8.0f, 0.02f, 0.25f}));
  // Emit returns the objects it made, and each gets its own scroller; there is no parent here that
  // could carry one for the whole strip.
  for (engine::GameObject* made : floor.Emit(scene, nullptr, "GarageRunway")) {
    auto& scroll = made->AddComponent<textureMoving>();
    scroll.horizontalScrollSpeed = 0.4f;
    scroll.verticalScrollSpeed = 0.0f;
  }
}

}  // namespace

void BuildGarageProps(engine::Scene& scene) {
  TyreOnAStand(scene);
  LightStrip(scene);
}

}  // namespace mt::content
