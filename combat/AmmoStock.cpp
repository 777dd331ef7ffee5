/*
 * Mirrors five in-memory magazines in the save store. LoadSaved fills them from it, and Refill and
 * Spend each change one count and write it back at once.
 */
#include "combat/AmmoStock.h"

#include <algorithm>
#include <string_view>

#include "platform/store/SaveStore.h"
#include "startup/SaveKeys.h"

namespace mt {
namespace {

// Indexed by the numeric value of Ammo, like magazines_, so the order must follow the enum; a
// swapped pair would load and save one weapon's rounds under another's key.
constexpr std::array<std::string_view, 5> kSaveKeys{keys::kBarrelGunBullets, keys::kAutoGunBullets,
                                                    keys::kManualGunBullets, keys::kMissiles,
                                                    keys::kGuidedMissiles};

}  // namespace

void AmmoStock::LoadSaved(const engine::SaveStore& store) {
  for (std::size_t i = 0; i < magazines_.size(); ++i) {
    // A hand-edited save may hold a negative count: the weapon is just empty.
    magazines_[i].count = std::max(0, store.GetInt(kSaveKeys[i]));
    magazines_[i].empty = magazines_[i].count == 0;
  }
}

void AmmoStock::Refill(Ammo ammo, int rounds, engine::SaveStore& store) {
  Magazine& magazine = magazines_[Index(ammo)];
  magazine.count += rounds;
  magazine.empty = false;
  store.SetInt(kSaveKeys[Index(ammo)], magazine.count);
}

// With 1 round left the count falls to 0 and the result is true; from 0 it dips to -1, is put back
// to 0 and is true again.
bool AmmoStock::Spend(Ammo ammo, engine::SaveStore& store) {
  Magazine& magazine = magazines_[Index(ammo)];
  magazine.count -= 1;
  const bool last = magazine.count <= 0;
  if (last) {
    magazine.count = 0;
    magazine.empty = true;
  }
  store.SetInt(kSaveKeys[Index(ammo)], magazine.count);
  return last;
}

}  // namespace mt
