#pragma once
// The plain records the menu scene fills in: one per garage truck and one per level button.
#include <array>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/scene/Material.h"
#include "platform/ui/Widgets.h"

namespace mt {

/// The four stat bars of a truck, 0..1: top speed, acceleration, handling, braking.
using TruckStats = std::array<float, 4>;

/// A race truck of the garage. Its materials are the truck's shared ones: what the garage puts
/// on them is what the event shows.
struct PlayerPro {
  int price = 0;
  engine::Ref<engine::GameObject> playerObject;  // the model on the ramp
  TruckStats PlayerValue{};
  std::shared_ptr<engine::Material> tyre;
  std::shared_ptr<engine::Material> Truck;            // body paint
  std::shared_ptr<engine::Material> TruckstickerMat;  // the decal
  std::vector<std::shared_ptr<engine::Texture>> truckstickers;  // 0: the plain look
  glm::vec4 defaultcolor{1.0f};
};

/// A combat truck of the garage. The weapon models it carries come with the weapon shop.
struct CombatPlayerPro {
  int price = 0;
  engine::Ref<engine::GameObject> playerObject;
  engine::Ref<engine::GameObject> AutomaticGun, gunspark, barrelGun, spark, launcher, launcerSpark, GuidedLauncher,
      GuidedSpark, shield;
  TruckStats PlayerValue{};
  std::shared_ptr<engine::Material> Mat;  // tyre
  std::shared_ptr<engine::Material> truckmat;
  std::shared_ptr<engine::Material> TruckstickerMat;
  std::vector<std::shared_ptr<engine::Texture>> truckstickers;
  glm::vec4 defaultcolor{1.0f};
};

/// A level button and the lock laid over it. The seven level lists hold the same record under
/// their own names.
struct LevelButtonEntry {
  engine::Ref<engine::GameObject> Lockimg;
  engine::Ref<engine::Button> levelbutton;
};
using RacelStartEndlevel = LevelButtonEntry;
using RaceModeLaps = LevelButtonEntry;
using RaceModeCheckpoints = LevelButtonEntry;
using CombatModeLevels = LevelButtonEntry;
using Stuntmodelevels = LevelButtonEntry;
using XtremeLevels = LevelButtonEntry;
using XtremeQualify = LevelButtonEntry;

}  // namespace mt
