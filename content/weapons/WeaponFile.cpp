/*
 * Turns the weapons file into checked records. LoadWeapons reads the shared pack price, checks the
 * number of records, and has Weapon read each one against the saved keys for its position, so a
 * reordered file is reported instead of mixing up players' saved weapons.
 */
#include "content/weapons/WeaponFile.h"

#include <array>
#include <string_view>

#include "content/common/JsonData.h"
#include "startup/SaveKeys.h"

namespace mt::content {
namespace {

constexpr int kMostCash = 1000000;
constexpr int kMostRounds = 10000;

/// The saved keys of each weapon, in weapon order: the file must name the same.
struct SavedKeys {
  std::string_view equipped, ammo;
};
// The position here is the weapon number, and Weapon compares record w with entry w.
constexpr std::array<SavedKeys, kWeaponCount> kSavedKeys{{
    {keys::kManualGun, keys::kManualGunBullets},
    {keys::kBarrelGun, keys::kBarrelGunBullets},
    {keys::kAutoGun, keys::kAutoGunBullets},
    {keys::kLauncher, keys::kMissiles},
    {keys::kGuidedLauncher, keys::kGuidedMissiles},
}};

WeaponRecord Weapon(const JsonNode& r, std::size_t w) {
  WeaponRecord weapon;
  weapon.equipKey = r.String("equipKey");
  weapon.ammoKey = r.String("ammoKey");
  if (weapon.equipKey != kSavedKeys[w].equipped || weapon.ammoKey != kSavedKeys[w].ammo)
    r.Fail("equipKey", "and \"ammoKey\" must be \"" + std::string(kSavedKeys[w].equipped) + "\" and \"" +
                           std::string(kSavedKeys[w].ammo) + "\" (the weapons keep the saved keys' order)");
  // The first weapon comes with every truck; the others are bought.
  weapon.price = w == 0 ? r.Int("price", 0, 0) : r.Int("price", 1, kMostCash);
  weapon.ammoLimit = r.Int("ammoLimit", 1, kMostRounds);
  // The limit is read first because it bounds the next two figures: with a limit of 50, the
  // starting rounds may be 0 to 50 and a pack 1 to 50.
  weapon.startAmmo = r.Int("startAmmo", 0, weapon.ammoLimit);
  weapon.ammoPack = r.Int("ammoPack", 1, weapon.ammoLimit);
  weapon.damage = r.Int("damage", 0, 100);
  weapon.fireRate = r.Float("fireRate", 0.01f, 60.0f);
  weapon.range = r.Float("range", 1.0f, 10000.0f);
  weapon.nameCaption = r.String("name");
  weapon.infoCaption = r.String("info");
  return weapon;
}

}  // namespace

WeaponFile LoadWeapons(const std::filesystem::path& file) {
  JsonFile json(file);
  const JsonNode root = json.root();
  WeaponFile out;
  out.file = file;
  out.ammoPrice = root.Int("ammoPrice", 1, kMostCash);
  const std::vector<JsonNode> records = root.Array("weapons");
  // Checked before the loop because the record index also indexes kSavedKeys.
  if (records.size() != std::size_t(kWeaponCount))
    root.Fail("weapons", "must list the " + std::to_string(kWeaponCount) + " weapons");
  for (std::size_t w = 0; w < records.size(); ++w) out.weapons.push_back(Weapon(records[w], w));
  // Comes after all the reads, so that only keys nothing asked for are left to reject.
  json.RejectUnreadKeys();
  return out;
}

}  // namespace mt::content
