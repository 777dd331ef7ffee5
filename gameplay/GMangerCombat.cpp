// GManger: the armed side of an event: the weapon set-up at the green light, the enemies as
// they fall, freezing them at the finish, and the end of a survival stage.
#include <algorithm>

#include "gameplay/GManger.h"
#include "gameplay/GMangerShared.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Physics.h"
#include "platform/vehicle/Vehicle.h"
#include "startup/HudWidgets.h"
#include "startup/RunWide.h"

namespace mt {
namespace {

constexpr int kFirstFireHintLevel = 36, kLastFireHintLevel = 37;  // the fire hint teaches the first two

engine::CarController* ControllerOf(const engine::Ref<engine::GameObject>& truck) {
  return truck ? truck->GetComponent<engine::CarController>() : nullptr;
}

}  // namespace

void GManger::CheckEnemyAndPlayer() {
  ShowObject(Firetag, true, "Firetag");
  if (currentlevel >= kFirstFireHintLevel && currentlevel <= kLastFireHintLevel) ShowObject(gunhand, true, "gunhand");
}

void GManger::EnemyWeaponsOn() {
  if (ModeOf(*this) != EventMode::Combat) return;
}

void GManger::FreezeEnemyPosEnemyMode() {
  for (const auto& enemy : Totalenemy) {
    if (auto* controller = ControllerOf(enemy)) controller->setEnabled(false);
    if (auto* body = enemy ? enemy->GetComponent<engine::Rigidbody>() : nullptr)
      body->setConstraints(engine::kFreezePosition);
  }
}

void GManger::RemoveEnemy(const engine::GameObject& enemy) {
  std::erase_if(Totalenemy, [&enemy](const auto& ref) { return ref.get() == &enemy; });
}

int GManger::CountEnemyDown() { return ++RunWide().enemyDown; }

void GManger::CombatLevelFinish() {
  if (!currentvehicle) return;
  if (auto* controller = ControllerOf(currentvehicle)) controller->canControl = false;
  for (const auto& enemy : Totalenemy)
    if (auto* controller = ControllerOf(enemy)) controller->canControl = false;
}

}  // namespace mt
