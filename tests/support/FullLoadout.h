#pragma once
// The combat truck with every weapon fitted and the stock a player who has shopped for a while
// carries: for the long runs that play combat events through (the slow test, the benchmark).
#include "platform/store/SaveStore.h"
#include "startup/SaveKeys.h"

namespace mt::test {

inline void FitEveryWeapon(engine::SaveStore& store) {
  for (const auto key : {keys::kManualGun, keys::kBarrelGun, keys::kAutoGun, keys::kLauncher, keys::kGuidedLauncher,
                         keys::kShield})
    store.SetInt(key, 1);
  for (const auto key : {keys::kManualGunBullets, keys::kBarrelGunBullets, keys::kAutoGunBullets})
    store.SetInt(key, 150);
  store.SetInt(keys::kMissiles, 10);
  store.SetInt(keys::kGuidedMissiles, 10);
}

}  // namespace mt::test
