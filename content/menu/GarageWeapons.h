#pragma once
// The weapons a combat truck of the garage can carry: the gun (the manual and the auto gun share
// it), the barrel gun, the missile launcher and the guided launcher on the truck's roof, a muzzle
// flash at each, and the shield bubble; all hidden until the weapon shop shows one.
#include "menu/MenuRecords.h"
#include "platform/vehicle/TruckTuning.h"

namespace engine {
class Scene;
class GameObject;
}  // namespace engine

namespace mt::content {

/// Builds them under `truck` and sets them on its garage record.
void MountGarageWeapons(engine::Scene& scene, engine::GameObject& truck, const engine::TruckTuning& tuning,
                        CombatPlayerPro& record);
/// The menu's own muzzle flash, moved to the weapon a simpler preview shows.
engine::GameObject& MenuGunspark(engine::Scene& scene);

}  // namespace mt::content
