// The weapon shop: the loadout of a new player, touching owned and locked weapons, buying
// weapons and ammunition packs, the shield, the all-owned marker and the hint line's language.
#include <gtest/gtest.h>

#include "platform/text/RtlText.h"
#include "startup/SaveKeys.h"
#include "tests/menu/menu_scene.h"

namespace {

using mt::test::MenuScene;
namespace keys = mt::keys;

// The position in this list is the weapon number used throughout these tests: it has to match
// weaponspecification and the numbered widgets. Index 3, for example, is the launcher in all
// three.
const std::string_view kEquipped[] = {keys::kManualGun, keys::kBarrelGun, keys::kAutoGun, keys::kLauncher,
                                      keys::kGuidedLauncher};

// Builds the name of a numbered widget: At("_lock", 2) gives "_lock[2]".
std::string At(const char* name, int w) { return std::string(name) + "[" + std::to_string(w) + "]"; }
std::string Label(MenuScene& m, const std::string& name) { return m.Widget(name).GetComponent<engine::Text>()->text; }

/// Which weapon the saved keys equip; -1 when not exactly one.
int EquippedBySave(MenuScene& m) {
  int found = -1;
  for (int w = 0; w < 5; ++w)
    if (m.store().GetInt(kEquipped[w]) == 1) found = found < 0 ? w : -2;
  return found < 0 ? -1 : found;
}

/// A store with a first start behind it, changed by `prepare`, then the menu opened again on
/// the combat garage's weapon shop.
template <class Prepare>
void OpenShop(MenuScene& m, Prepare prepare) {
  m.Open();
  // The changes land between two starts: the first has already written its defaults, so they are
  // not overwritten, and the second loads them. Cash can also be set after this helper returns,
  // since a purchase reads the store at the moment of the press.
  prepare(m.store());
  m.Open();
  m.screens->OpenScreen("Garage");
  // ASSERT_TRUE requires a function returning void, and a failure leaves this helper alone: the
  // calling test's body carries on.
  ASSERT_TRUE(m.Press("CombatGarageBtn"));
}

TEST(MenuWeapons, AFreshStoreEquipsTheManualGunFillsEveryMagazineAndShowsTheOthersPricesAndLocks) {
  MenuScene m;
  m.Open();
  m.screens->OpenScreen("Garage");
  ASSERT_TRUE(m.Press("CombatGarageBtn"));
  EXPECT_EQ(EquippedBySave(m), 0);
  // The other weapons have no key at all on a fresh store, which is more than merely not being
  // equipped.
  for (int w = 1; w < 5; ++w) EXPECT_FALSE(m.store().HasKey(kEquipped[w])) << "weapon " << w;
  // Locked weapons get their magazines too: each weapon's rounds are saved under its own ammoKey
  // from the start, so a weapon bought later is already loaded.
  for (const mt::WeaponSpecification& weapon : m.menu->weaponspecification)
    EXPECT_EQ(m.store().GetInt(weapon.ammoKey), weapon.bullets) << weapon.Name;
  for (int w = 1; w < 5; ++w) {
    SCOPED_TRACE("weapon " + std::to_string(w));
    EXPECT_TRUE(m.Shown(At("_lock", w)));
    EXPECT_EQ(Label(m, At("weaponprice", w)), std::to_string(m.menu->weaponspecification[std::size_t(w)].Price));
    EXPECT_FALSE(m.Shown(At("selectedTick", w)));
  }
  EXPECT_TRUE(m.Shown("selectedTick[0]"));
  EXPECT_TRUE(m.Shown("ammoUpgradeBTN"));
  EXPECT_TRUE(m.menu->combatPlayerPro[0].AutomaticGun->activeSelf()) << "the gun stands on the truck";
  const auto& gun = m.menu->weaponspecification[0];
  // The first line of the stats reads as rounds in the gun over the most it can hold.
  EXPECT_EQ(Label(m, "WeaponStats[0]"), std::to_string(gun.bullets) + "/" + std::to_string(gun.AmmoLimit));
  EXPECT_EQ(Label(m, "WeaponStats[3]"), std::to_string(gun.Damage) + "%");
}

TEST(MenuWeapons, TouchingAnOwnedWeaponEquipsItAtOnce) {
  MenuScene m;
  OpenShop(m, [](engine::SaveStore& s) { s.SetString(keys::WeaponOwned(2), keys::kWordTrue); });
  ASSERT_FALSE(m.Shown("_lock[2]"));
  // For an owned weapon this press is enough; no select button is involved. The per-weapon preview
  // in the last test behaves differently.
  ASSERT_TRUE(m.Press("GunBtn[2]"));
  EXPECT_EQ(EquippedBySave(m), 2);
  for (int w : {0, 1, 3, 4}) EXPECT_EQ(m.store().GetInt(kEquipped[w]), 0) << "weapon " << w;
  // The choice lives in two places, the saved keys and the menu's own flags, and both have to move
  // together.
  EXPECT_TRUE(m.menu->AutoGun);
  EXPECT_FALSE(m.menu->ManualGun);
  EXPECT_TRUE(m.Shown("selectedTick[2]"));
  EXPECT_FALSE(m.Shown("selectedTick[0]"));
  EXPECT_TRUE(m.Shown("ammoUpgradeBTN"));
}

TEST(MenuWeapons, TouchingALockedWeaponOnlyPreviewsItAndTheBuyButtonThenBuysThatOne) {
  MenuScene m;
  OpenShop(m, [](engine::SaveStore&) {});
  ASSERT_TRUE(m.Press("GunBtn[3]"));
  EXPECT_EQ(EquippedBySave(m), 0);
  // The run-wide counter remembers the previewed weapon, and that is the one the buy button takes.
  // The saved choice stays on weapon 0 until the purchase.
  EXPECT_EQ(mt::RunWide().weaponCounter, 3);
  EXPECT_TRUE(m.Shown("UnLockBtn"));
  EXPECT_FALSE(m.Shown("ammoUpgradeBTN"));
  // The preview swaps the model on the truck although nothing was bought, so what the truck shows
  // can differ from what the save equips.
  EXPECT_TRUE(m.menu->combatPlayerPro[0].launcher->activeSelf());
  EXPECT_FALSE(m.menu->combatPlayerPro[0].AutomaticGun->activeSelf());
  EXPECT_EQ(m.Widget("selectedicon[3]").GetComponent<engine::Image>()->color.r, 0.95f) << "tinted red";
  EXPECT_TRUE(m.menu->combatPlayerPro[0].launcerSpark->activeSelf()) << "the muzzle flashes";
  // Runs just past the 0.6 seconds the flash lasts.
  m.fx.RunFor(0.7);
  EXPECT_FALSE(m.menu->combatPlayerPro[0].launcerSpark->activeSelf()) << "and stops 0.6 s later";
  m.store().SetInt(keys::kCash, m.menu->weaponspecification[3].Price);
  ASSERT_TRUE(m.Press("UnLockBtn"));
  EXPECT_EQ(m.store().GetString(keys::WeaponOwned(3)), keys::kWordTrue);
  // Buying also equips the weapon, with no further touch needed.
  EXPECT_EQ(EquippedBySave(m), 3);
}

class MenuWeaponPurchase : public testing::TestWithParam<int> {};  // cash short of the price

TEST_P(MenuWeaponPurchase, AWeaponIsBoughtWithExactlyItsPriceAndNotWithOneLess) {
  const int shortBy = GetParam();
  MenuScene m;
  OpenShop(m, [](engine::SaveStore&) {});
  const int price = m.menu->weaponspecification[1].Price;
  // With 0 short the cash equals the price and the purchase leaves nothing. With 1 short it is one
  // below the price, so the purchase is refused and the cash stays as it was.
  m.store().SetInt(keys::kCash, price - shortBy);
  ASSERT_TRUE(m.Press("GunBtn[1]"));
  ASSERT_TRUE(m.Press("UnLockBtn"));
  const bool bought = shortBy == 0;
  EXPECT_EQ(m.store().GetInt(keys::kCash), price - shortBy - (bought ? price : 0));
  EXPECT_EQ(m.store().HasKey(keys::WeaponOwned(1)), bought);
  EXPECT_EQ(EquippedBySave(m), bought ? 1 : 0);
  // Lock, price label and alert all follow the same verdict: a purchase removes the lock and
  // blanks the price, a refusal keeps both and raises the alert.
  EXPECT_EQ(m.Shown("_lock[1]"), !bought);
  EXPECT_EQ(Label(m, "weaponprice[1]"), bought ? "" : std::to_string(price));
  EXPECT_EQ(m.Shown("cashAlert"), !bought);
}

INSTANTIATE_TEST_SUITE_P(Cash, MenuWeaponPurchase, testing::Values(0, 1));

struct AmmoCase {
  int rounds;     // in the manual gun before the pack
  int expected;   // after it
  bool paid;
};

class MenuAmmunition : public testing::TestWithParam<AmmoCase> {};

TEST_P(MenuAmmunition, APackFillsTheEquippedGunUpToItsLimitAndAFullGunTakesNone) {
  const AmmoCase c = GetParam();
  MenuScene m;
  int price = 0;
  OpenShop(m, [&](engine::SaveStore& s) { s.SetInt(keys::kManualGunBullets, c.rounds); });
  // The price belongs to the menu, so it can be read once the shop is open and not before.
  price = m.menu->Ammo_Price;
  // The rounds in the case table and the "/300" in the label below depend on this limit, so a
  // changed limit stops the test here with a clear cause.
  ASSERT_EQ(m.menu->weaponspecification[0].AmmoLimit, 300);
  // Exactly one pack's worth, so a paid pack leaves 0 and a refused one leaves the full price.
  m.store().SetInt(keys::kCash, price);
  ASSERT_TRUE(m.Press("ammoUpgradeBTN"));
  EXPECT_EQ(m.store().GetInt(keys::kManualGunBullets), c.expected);
  EXPECT_EQ(m.store().GetInt(keys::kCash), c.paid ? 0 : price);
  EXPECT_EQ(Label(m, "WeaponStats[0]"), std::to_string(c.expected) + "/300");
  EXPECT_EQ(Label(m, "Ammo_PriceTxt"), std::to_string(price));
}

// A pack holds 50 rounds: 100 becomes 150, and 250 lands exactly on the limit of 300. From 280 it
// would reach 330, so it is cut to 300, and the pack still costs its full price for 20 rounds. At
// 300 nothing is added or charged.
INSTANTIATE_TEST_SUITE_P(Rounds, MenuAmmunition,
                         testing::Values(AmmoCase{280, 300, true}, AmmoCase{100, 150, true}, AmmoCase{250, 300, true},
                                         AmmoCase{300, 300, false}));

TEST(MenuWeapons, APackWithTooLittleCashShowsTheAlertAndAddsNothing) {
  MenuScene m;
  // From 120 rounds a pack would fit easily, which leaves the one missing coin as the sole reason
  // for the refusal.
  OpenShop(m, [](engine::SaveStore& s) { s.SetInt(keys::kManualGunBullets, 120); });
  m.store().SetInt(keys::kCash, m.menu->Ammo_Price - 1);
  m.Press("ammoUpgradeBTN");
  EXPECT_EQ(m.store().GetInt(keys::kManualGunBullets), 120);
  EXPECT_EQ(m.store().GetInt(keys::kCash), m.menu->Ammo_Price - 1);
  EXPECT_TRUE(m.Shown("cashAlert"));
}

TEST(MenuWeapons, BuyingTheLastMissingWeaponMarksAllOwnedAndTheNextStartUnlocksAllEvenWithAKeyMissing) {
  MenuScene m;
  OpenShop(m, [](engine::SaveStore& s) {
    for (int w : {1, 2}) s.SetString(keys::WeaponOwned(w), keys::kWordTrue);
  });
  // Enough for both missing weapons in turn, so neither purchase can fail for lack of money.
  m.store().SetInt(keys::kCash, m.menu->weaponspecification[3].Price + m.menu->weaponspecification[4].Price);
  ASSERT_TRUE(m.Press("GunBtn[3]"));
  ASSERT_TRUE(m.Press("UnLockBtn"));
  EXPECT_FALSE(m.store().HasKey(keys::kWeaponCheck)) << "the guided launcher is still missing";
  ASSERT_TRUE(m.Press("GunBtn[4]"));
  ASSERT_TRUE(m.Press("UnLockBtn"));
  // The word reads "allLocked", yet it is written when the last weapon has been bought. Compare
  // against it as it stands: saves hold this text.
  EXPECT_EQ(m.store().GetString(keys::kWeaponCheck), "allLocked");
  // With one ownership key removed, the unlocked state after the next start can come from the
  // all-owned marker alone.
  m.store().DeleteKey(keys::WeaponOwned(2));
  m.Open();
  EXPECT_FALSE(m.menu->weaponspecification[2].Weaponlock);
  // The shop is not opened after this start, so the lock's own flag is read, which does not depend
  // on whether its parents are active.
  EXPECT_FALSE(m.Widget("_lock[2]").activeSelf());
}

TEST(MenuWeapons, TheShieldIsFittedFreeAndShownOnTheTruck) {
  MenuScene m;
  OpenShop(m, [](engine::SaveStore&) {});
  const int cash = m.store().GetInt(keys::kCash);
  ASSERT_TRUE(m.Press("ShieldBtn"));
  EXPECT_EQ(m.store().GetInt(keys::kShield), 1);
  EXPECT_EQ(m.store().GetInt(keys::kCash), cash);
  // Checked through the hierarchy: the shield has to be on and so do the truck and everything else
  // above it.
  EXPECT_TRUE(m.menu->combatPlayerPro[0].shield->activeInHierarchy());
}

TEST(MenuWeapons, BrowsingToAnotherCombatTruckFitsTheEquippedWeaponOnIt) {
  MenuScene m;
  OpenShop(m, [](engine::SaveStore& s) {
    s.SetString(keys::WeaponOwned(1), keys::kWordTrue);
    // The first start equipped the manual gun. It has to be cleared when the barrel gun is set, or
    // the save would equip two weapons at once.
    s.SetInt(keys::kManualGun, 0);
    s.SetInt(keys::kBarrelGun, 1);
  });
  ASSERT_TRUE(m.Press("CombatNext"));
  // The equipped weapon belongs to the player rather than to a truck, so the next truck gets its
  // own barrel gun model switched on and its default gun switched off.
  EXPECT_TRUE(m.menu->combatPlayerPro[1].barrelGun->activeSelf());
  EXPECT_FALSE(m.menu->combatPlayerPro[1].AutomaticGun->activeSelf());
  EXPECT_TRUE(m.menu->combatPlayerPro[1].playerObject->activeInHierarchy());
  EXPECT_FALSE(m.menu->combatPlayerPro[0].playerObject->activeSelf());
}

class MenuWeaponHint : public testing::TestWithParam<int> {};  // "language"

TEST_P(MenuWeaponHint, TheHintLineGoesThroughTheRightToLeftShaperExactlyInArabic) {
  const int language = GetParam();
  MenuScene m;
  OpenShop(m, [&](engine::SaveStore& s) { s.SetInt(keys::kLanguage, language); });
  m.menu->reFresh_Localization_weapon();
  engine::GameObject& hint = m.Widget("weapon_Alert");
  auto* shaper = hint.GetComponent<engine::RtlText>();
  ASSERT_NE(shaper, nullptr);
  EXPECT_EQ(shaper->enabled(), language == 1);
  const std::string& wanted = m.menu->weapon_Alert_Localization_extraAmmo[std::size_t(language)];
  // In Arabic the Text component holds the shaped form, so the original line is read back from the
  // shaper. In the other languages the shaper is off and the Text holds the line itself.
  if (language == 1) EXPECT_EQ(shaper->sourceText(), wanted);
  else EXPECT_EQ(hint.GetComponent<engine::Text>()->text, wanted);
}

INSTANTIATE_TEST_SUITE_P(Languages, MenuWeaponHint, testing::Values(0, 1, 2));

TEST(MenuWeapons, ThePerWeaponPreviewShowsThePlainNameAndLeavesAnOwnedWeaponForTheSelectButton) {
  MenuScene m;
  OpenShop(m, [](engine::SaveStore& s) {
    s.SetString(keys::WeaponOwned(2), keys::kWordTrue);
    s.SetInt(keys::kLanguage, 2);
  });
  // Previews weapon 2 as a touch on its button would, but stops short of equipping it even though
  // it is owned. The select button has to finish the job.
  m.menu->AutoGunSelection();
  // The saved language is 2 here, and the label must still show the name exactly as the
  // specification has it.
  EXPECT_EQ(Label(m, "WeaponStats[4]"), m.menu->weaponspecification[2].Name);
  EXPECT_EQ(EquippedBySave(m), 0) << "not equipped by the preview";
  EXPECT_TRUE(m.Shown("weaponselectbtn"));
  EXPECT_TRUE(m.Shown("gunspark"));
  ASSERT_TRUE(m.Press("weaponselectbtn"));
  EXPECT_EQ(EquippedBySave(m), 2);
  // This spark may stay on for longer than the flash on the truck, so the wait is just over two
  // seconds.
  m.fx.RunFor(2.1);
  EXPECT_FALSE(m.Shown("gunspark"));
}

}  // namespace
