#pragma once
// The plain records the menu scene fills in: one per garage truck and one per level button.
#include <array>
#include <memory>
#include <string>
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

/// A weapon of the shop: its figures (from the weapon file), what the player owns of it, and
/// the widgets of its button. Weapon index w: 0 manual gun, 1 barrel gun, 2 auto gun,
/// 3 missile launcher, 4 guided launcher.
struct WeaponSpecification {
  bool active = false;      // the equipped one, shown with its tick
  bool Weaponlock = false;  // not owned
  engine::Ref<engine::Button> GunBtn;
  engine::Ref<engine::GameObject> _lock, selectedTick;
  int Price = 0;
  int bullets = 0;  // the starting rounds, then the menu's copy of the saved count
  std::string Name;
  std::vector<std::string> Name_localization;  // per language
  engine::Ref<engine::Image> selectedicon;      // green: owned, red: locked
  engine::Ref<engine::Text> Info;
  int Damage = 0;
  float FireRate = 0.0f;
  float Firelength = 0.0f;
  int AmmoLimit = 0;
  int AmmoPack = 0;          // rounds one pack adds
  std::string equipKey, ammoKey;  // its saved keys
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
