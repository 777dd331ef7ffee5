/*
 * Turns the weapon file's records into the menu manager's weapon list, one ShopEntry per record,
 * and sets the hint texts, ammunition price and muzzle flash. A record's position ties these
 * together: it picks the widgets by their bracketed index and decides the starting lock.
 */
#include "content/menu/WeaponShop.h"

#include "content/common/ContentError.h"
#include "content/menu/ShopWidgets.h"
#include "content/menu/GarageWeapons.h"
#include "menu/MainMenuManager.h"
#include "platform/core/Scene.h"

namespace mt::content {
namespace {

/// A caption in every language, by language number.
std::vector<std::string> InEveryLanguage(const TextTable& texts, const std::string& caption,
                                         const std::filesystem::path& usedIn) {
  // Entries follow the order of texts.languages(), so a language number works as an index only
  // while that order matches the numbering.
  std::vector<std::string> out;
  for (const LanguageTexts& language : texts.languages()) out.push_back(texts.Caption(language.language, caption, usedIn));
  return out;
}

WeaponSpecification ShopEntry(const WeaponRecord& r, std::size_t w, const HudFile& garage, const TextTable& texts,
                            const std::filesystem::path& file) {
  // Record 2 gets the suffix [2] and so needs GunBtn[2], _lock[2] and the others; a record without
  // its widgets ends in a ContentError.
  const std::string at = "[" + std::to_string(w) + "]";
  WeaponSpecification s;
  s.Weaponlock = w > 0;  // owned weapons are found at start
  s.GunBtn = &ShopWidget<engine::Button>(garage, "GunBtn" + at);
  s._lock = &ShopWidget<engine::GameObject>(garage, "_lock" + at);
  s.selectedTick = &ShopWidget<engine::GameObject>(garage, "selectedTick" + at);
  s.selectedicon = &ShopWidget<engine::Image>(garage, "selectedicon" + at);
  s.Info = &ShopWidget<engine::Text>(garage, "Info" + at);
  s.Price = r.price;
  s.bullets = r.startAmmo;
  s.Name_localization = InEveryLanguage(texts, r.nameCaption, file);
  // front() needs at least one language in the text table; the first one supplies the plain name.
  s.Name = s.Name_localization.front();
  s.Damage = r.damage;
  s.FireRate = r.fireRate;
  s.Firelength = r.range;
  s.AmmoLimit = r.ammoLimit;
  s.AmmoPack = r.ammoPack;
  s.equipKey = r.equipKey;
  s.ammoKey = r.ammoKey;
  return s;
}

}  // namespace

void BuildWeaponShop(engine::Scene& scene, const HudFile& garage, const WeaponFile& weapons, const TextTable& texts,
                     MainMenuManager& menu) {
  // Emptied first so that a second build replaces the records instead of appending to them.
  menu.weaponspecification.clear();
  for (std::size_t w = 0; w < weapons.weapons.size(); ++w)
    menu.weaponspecification.push_back(ShopEntry(weapons.weapons[w], w, garage, texts, weapons.file));
  menu.weapon_Alert_Localization_unlock = InEveryLanguage(texts, "weapon.hint.unlock", weapons.file);
  menu.weapon_Alert_Localization_extraAmmo = InEveryLanguage(texts, "weapon.hint.extraAmmo", weapons.file);
  menu.Ammo_Price = weapons.ammoPrice;
  menu.gunspark = &MenuGunspark(scene);
}

}  // namespace mt::content
