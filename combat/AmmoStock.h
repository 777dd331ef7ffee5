#pragma once
// What the player's truck carries to shoot: bullets for each gun and missiles for each
// launcher. Every count is saved as it changes, so it carries over to later events.
#include <array>
#include <cstddef>

namespace engine {
class SaveStore;
}

namespace mt {

enum class Ammo { BarrelGun, AutoGun, ManualGun, Missiles, GuidedMissiles };

struct Magazine {
  int count = 0;
  bool empty = true;  // the weapon has run dry (bulletsEnd, MissilesEmpty, ...)
};

class AmmoStock {
 public:
  /// Each count as saved; a count of 0 or less reads as an empty weapon with 0.
  void LoadSaved(const engine::SaveStore& store);
  /// Adds `rounds` (a pickup), clears the empty flag and saves the new count.
  void Refill(Ammo ammo, int rounds, engine::SaveStore& store);
  /// Takes one round (a shot or a launch) and saves the new count; the last one leaves the
  /// weapon empty with 0 saved. True when it was the last.
  bool Spend(Ammo ammo, engine::SaveStore& store);

  const Magazine& operator[](Ammo ammo) const { return magazines_[Index(ammo)]; }

 private:
  static std::size_t Index(Ammo ammo) { return static_cast<std::size_t>(ammo); }
  std::array<Magazine, 5> magazines_{};
};

}  // namespace mt
