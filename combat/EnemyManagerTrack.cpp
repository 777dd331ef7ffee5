// An enemy truck on the track beyond what the race opponent does: its mines put out their fire,
// water loosens every truck's tyres, and its weapons fall silent when it stops racing.
#include "combat/CombatEvents.h"
#include "combat/Damageable.h"
#include "combat/EnemyManager.h"
#include "combat/EnemyWeapon.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Physics.h"
#include "platform/vehicle/VehicleSettings.h"

namespace mt {

void EnemyManager::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject& object = other.gameObject();
  if (object.CompareTag("Mines")) BlowUpMine(*this, armed(), object);
  else EnemyRace_Manager::OnTriggerEnter(other);
}

void EnemyManager::StopRacing(float freezeAfter) {
  EnemyRace_Manager::StopRacing(freezeAfter);
  SetWeaponsOn(false);
}

void EnemyManager::SetWeaponsOn(bool on) {
  for (const auto* mount : {&Launcherobj, &barrelGun, &barrelGun2}) {
    if (!*mount) continue;
    for (EnemyWeapon* weapon : (*mount)->GetComponents<EnemyWeapon>()) weapon->setEnabled(on);
  }
}

void EnemyManager::OnTriggerStay(engine::Collider& other) {
  // The handling preset is global: one enemy in water loosens every truck's tyres.
  if (other.gameObject().CompareTag("Water")) engine::VehicleSettings::Get().handling = engine::HandlingPreset::Drift;
  EnemyRace_Manager::OnTriggerStay(other);
}

void EnemyManager::OnTriggerExit(engine::Collider& other) {
  if (other.gameObject().CompareTag("Water")) engine::VehicleSettings::Get().handling = engine::HandlingPreset::SemiArcade;
  EnemyRace_Manager::OnTriggerExit(other);
}

}  // namespace mt
