#pragma once
// The weapons the armed truck templates carry, wired to the parts those templates make: on the
// player's truck the turret's guns, a barrel gun on the nose and a missile launcher behind the
// cab; on an enemy truck its two flank guns and its roof launcher.
#include "platform/core/Scene.h"
#include "platform/vehicle/TruckTuning.h"

namespace mt {
class EnemyManager;
class PlayerManager;
}  // namespace mt

namespace mt::content {

/// Arms the player's combat truck; its turret (`_ActivatedGun`, `Gun_Yaxes`) must be made.
void FitPlayerWeapons(engine::Scene& scene, engine::GameObject& truck, PlayerManager& pm,
                      const engine::TruckTuning& tuning, float roof);
/// Arms an enemy truck's weapon parts (`barrelGun`, `barrelGun2`, `Launcherobj`).
void FitEnemyWeapons(engine::Scene& scene, EnemyManager& em);

}  // namespace mt::content
