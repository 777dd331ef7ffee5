#pragma once
// The five weapons of the combat trucks, data/weapons/weapons.json: one set of figures for the
// garage's weapon shop and for the combat events, so a price, an ammunition limit or a starting
// count is changed in one place.
#include <filesystem>
#include <string>
#include <vector>

namespace mt::content {

/// How many weapons the combat trucks choose from; the saved keys number them 0..4.
inline constexpr int kWeaponCount = 5;

struct WeaponRecord {
  std::string equipKey;  // saved 1 while this weapon is the equipped one
  std::string ammoKey;   // the saved count of its rounds
  int price = 0;         // cash; weapon 0 comes with every truck
  int startAmmo = 0;     // rounds a new player starts with
  int ammoLimit = 0;     // most rounds it holds
  int ammoPack = 0;      // rounds one ammunition pack adds
  int damage = 0;        // shop figure, %
  float fireRate = 0.0f; // shop figure, seconds between shots
  float range = 0.0f;    // shop figure, metres
  std::string nameCaption, infoCaption;  // keys of data/texts
};

struct WeaponFile {
  std::filesystem::path file;
  int ammoPrice = 0;  // one pack, any weapon
  std::vector<WeaponRecord> weapons;  // kWeaponCount, in the order of the saved keys
};

/// Reads and checks the weapons; a fault is a ContentError naming the file and the key.
WeaponFile LoadWeapons(const std::filesystem::path& file);

}  // namespace mt::content
