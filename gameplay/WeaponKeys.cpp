/*
 * Turns the fire inputs into calls on the truck's PlayerManager, once a frame. Held inputs are
 * passed on only when their state changes, while one-press inputs are noticed by comparing press
 * counts with those seen last. Disabling the component releases both held guns.
 */
#include "gameplay/WeaponKeys.h"

#include "combat/PlayerManager.h"
#include "combat/weapons/WeaponButtons.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/InputState.h"
#include "platform/vehicle/Vehicle.h"

namespace mt {
namespace {

using engine::Action;

struct OnePress {
  Action action;
  void (*press)(PlayerManager&);
};
// A row's position is also its slot in seen_, so a new row needs a larger seen_ as well.
constexpr std::array<OnePress, 4> kOnePress{{
    {Action::Missile, &missileFire},
    {Action::GuidedMissile, &GuidedMissile},
    {Action::AutoFire, &AutoFireOn},
    {Action::Shield, &SheildOn},
}};

}  // namespace

void WeaponKeys::Awake() {
  // Presses made before the truck existed (in the garage) are not meant for its weapons.
  for (std::size_t i = 0; i < kOnePress.size(); ++i) seen_[i] = engine::InputState::Get().pressCount(kOnePress[i].action);
}

void WeaponKeys::Update() {
  const engine::InputState& input = engine::InputState::Get();
  // Nothing fires while the game is paused, before the green light or once the truck is stopped.
  const auto* car = gameObject().GetComponent<engine::CarController>();
  const bool running = time().timeScale() > 0.0f && car && car->canControl;
  // When not running this passes false, which stops a gun whose key is still down.
  HoldGun(running && input.held(Action::Fire));
  HoldBarrel(running && input.held(Action::BarrelFire));
  PlayerManager* truck = gameObject().GetComponent<PlayerManager>();
  for (std::size_t i = 0; i < kOnePress.size(); ++i) {
    const std::uint64_t now = input.pressCount(kOnePress[i].action);
    const bool pressed = now != seen_[i];
    // Stored even when nothing may fire, so a press during a pause is used up and does not go off
    // afterwards. Counts moving from 3 to 5 between frames still give one press.
    seen_[i] = now;
    if (pressed && running && truck) kOnePress[i].press(*truck);
  }
}

void WeaponKeys::OnDisable() {
  HoldGun(false);
  HoldBarrel(false);
}

// Returns early on an unchanged state, so gunFire and stopfire run once per change, not every
// frame.
void WeaponKeys::HoldGun(bool held) {
  if (held == gunHeld_) return;
  gunHeld_ = held;
  PlayerManager* truck = gameObject().GetComponent<PlayerManager>();
  if (!truck) return;
  if (held) gunFire(*truck);
  else stopfire(*truck);
}

void WeaponKeys::HoldBarrel(bool held) {
  if (held == barrelHeld_) return;
  barrelHeld_ = held;
  PlayerManager* truck = gameObject().GetComponent<PlayerManager>();
  if (!truck) return;
  if (held) BarrelFire(*truck);
  else Barrelstop(*truck);
}

}  // namespace mt
