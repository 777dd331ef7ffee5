// The paint shop: palette colours, decals and tyres for the shown truck, previewed on its shared
// materials, bought with cash and chosen; race and combat trucks keep their keys apart.
#include <gtest/gtest.h>

#include "platform/ui/ColourPicker.h"
#include "startup/SaveKeys.h"
#include "tests/menu/menu_scene.h"

namespace {

using mt::test::MenuScene;
namespace keys = mt::keys;

/// The menu opened on its garage's paint card with race truck 0 shown.
void OpenPaint(MenuScene& m) {
  m.Open();
  m.screens->OpenScreen("Garage");
  // A failing ASSERT returns from this helper only, not from the calling test, which then runs on
  // and reports its own failures too.
  ASSERT_TRUE(m.Press("PaintBtn"));
}

TEST(MenuPaint, SwatchZeroAfterPointingThePickerAtTheBodyIsTheShownTrucksOwnColour) {
  MenuScene m;
  OpenPaint(m);
  // The combat garage applied its truck's colour last: entry 0 of the shared palette is its.
  m.menu->combatCar = 1;
  m.menu->Set_Selected_combatColor();
  // Guards the premise: if entry 0 already held the race truck's colour, the checks below would
  // pass without Truckpaintmat having done anything.
  ASSERT_NE(m.menu->bodypaint[0], m.menu->playerDetails[0].defaultcolor);
  // The mark and a saved colour of 2 are seeded so that swatch 0 has something to undo: the mark
  // must fall to false and the saved colour to 0.
  mt::RunWide().carmodified_check = true;
  m.store().SetInt(keys::RaceLastColor(0), 2);
  // Has to come before the press, because it puts the shown truck's own colour back into entry 0
  // of the palette; otherwise the swatch would paint the combat truck's colour.
  m.menu->Truckpaintmat();
  ASSERT_TRUE(m.Press("firstcolor"));
  EXPECT_EQ(m.menu->playerDetails[0].Truck->color(), m.menu->playerDetails[0].defaultcolor);
  EXPECT_EQ(m.store().GetInt(keys::RaceLastColor(0)), 0);
  EXPECT_FALSE(mt::RunWide().carmodified_check);
  EXPECT_EQ(m.Widget("firstcolor").GetComponent<engine::Image>()->color, m.menu->playerDetails[0].defaultcolor);
}

TEST(MenuPaint, ALockedSwatchPaintsTheTruckWritesNothingAndBrowsingAwayAndBackRestoresTheSavedColour) {
  MenuScene m;
  OpenPaint(m);
  const auto saved = m.menu->playerDetails[0].Truck->color();
  ASSERT_TRUE(m.Press("RaceSwatch5"));
  EXPECT_EQ(m.menu->playerDetails[0].Truck->color(), m.menu->bodypaint[5]);
  EXPECT_TRUE(m.Shown("ColorBuyBtn_RaceMode"));
  EXPECT_FALSE(m.store().HasKey(keys::RaceColorOwned(0, 5)));
  // The preview lives on the material alone. The saved colour is still 0, which is what lets the
  // two calls below bring the old look back.
  EXPECT_EQ(m.store().GetInt(keys::RaceLastColor(0)), 0);
  m.menu->SelectNextCar();
  m.menu->SelectBackCar();
  EXPECT_EQ(m.menu->playerDetails[0].Truck->color(), saved);
}

TEST(MenuPaint, AnOwnedSwatchAboveZeroIsChosenAndMarksTheTruckCustomised) {
  MenuScene m;
  OpenPaint(m);
  ASSERT_TRUE(m.Press("RaceSwatch2"));
  EXPECT_EQ(m.store().GetInt(keys::RaceLastColor(0)), 2);
  EXPECT_TRUE(mt::RunWide().carmodified_check);
  EXPECT_FALSE(m.Shown("ColorBuyBtn_RaceMode"));
  // The price text is filled in for an owned swatch too, even though the buy button is hidden.
  EXPECT_EQ(m.Widget("colorPriceText").GetComponent<engine::Text>()->text, std::to_string(m.menu->colorPrice));
}

// One purchase to try. The function pointers let colours and decals share a test body: price reads
// the menu, owned builds the key for truck t and item k, and chosen builds the key holding the
// truck's current item.
struct Purchase {
  const char* what;
  const char* item;      // the button of the locked item
  const char* buy;       // its buy button
  int (*price)(const mt::MainMenuManager&);
  std::string (*owned)(int t, int k);
  std::string (*chosen)(int t);
  int k;
  int cashBelowPrice;  // 0: exactly the price
};

class MenuPaintPurchase : public testing::TestWithParam<Purchase> {};

TEST_P(MenuPaintPurchase, IsMadeWithExactlyThePriceAndWithOneLessOnlyShowsTheAlert) {
  const Purchase& p = GetParam();
  MenuScene m;
  OpenPaint(m);
  // Pressed for the colour rows as well; the swatches can still be pressed afterwards, so one path
  // serves both kinds.
  m.Press("DecalsBtn");
  // Set only after the menu is built, because the price is read from it. A cashBelowPrice of 1
  // leaves one less than the price, the largest amount that must be refused.
  m.store().SetInt(keys::kCash, p.price(*m.menu) - p.cashBelowPrice);
  ASSERT_TRUE(m.Press(p.item));
  ASSERT_TRUE(m.Shown(p.buy));
  // Cleared after the item was previewed, so that what is read later comes from the buy button
  // alone.
  mt::RunWide().carmodified_check = false;
  ASSERT_TRUE(m.Press(p.buy));
  const bool bought = p.cashBelowPrice == 0;
  EXPECT_EQ(m.store().GetInt(keys::kCash), bought ? 0 : p.price(*m.menu) - p.cashBelowPrice);
  // Both sides are booleans: the key must hold the word for true after a purchase and must not
  // after a refusal, so one line covers both kinds of row.
  EXPECT_EQ(m.store().GetString(p.owned(0, p.k)) == keys::kWordTrue, bought);
  EXPECT_EQ(m.store().GetInt(p.chosen(0)), bought ? p.k : 0);
  EXPECT_EQ(mt::RunWide().carmodified_check, bought);
  EXPECT_EQ(m.Shown("cashAlert"), !bought);
  // A bought item no longer offers its button, while a refused one keeps it for another try.
  EXPECT_EQ(m.Shown(p.buy), !bought);
  m.fx.RunFor(3.0);
  EXPECT_EQ(m.Shown("cashAlert"), !bought) << "the paint shop's alert stays up";
}

// Plain functions rather than fixed numbers, so the rows follow the menu's prices when those
// change.
int ColourPrice(const mt::MainMenuManager& menu) { return menu.colorPrice; }
int DecalPrice(const mt::MainMenuManager& menu) { return menu.stickerprice; }

// The lambda names each case from its item and its cash, such as colourExactCash for 0 and
// decalOneShort for 1. GoogleTest wants these names unique and without spaces or punctuation, so a
// new row needs a pair of what and cash not used yet.
INSTANTIATE_TEST_SUITE_P(
    Cash, MenuPaintPurchase,
    testing::Values(Purchase{"colour", "RaceSwatch7", "ColorBuyBtn_RaceMode", ColourPrice, keys::RaceColorOwned, keys::RaceLastColor, 7, 0},
                    Purchase{"colour", "RaceSwatch7", "ColorBuyBtn_RaceMode", ColourPrice, keys::RaceColorOwned, keys::RaceLastColor, 7, 1},
                    Purchase{"decal", "RaceDecal3", "StickerBuyBtn", DecalPrice, keys::RaceDecalOwned, keys::RaceLastDecal, 3, 0},
                    Purchase{"decal", "RaceDecal3", "StickerBuyBtn", DecalPrice, keys::RaceDecalOwned, keys::RaceLastDecal, 3, 1}),
    [](const auto& info) { return std::string(info.param.what) + (info.param.cashBelowPrice ? "OneShort" : "ExactCash"); });

TEST(MenuPaint, DecalZeroHidesThePickerButtonShowsContinueAndTintsThePlainLookWithTheSampleColour) {
  MenuScene m;
  OpenPaint(m);
  m.Press("DecalsBtn");
  ASSERT_TRUE(m.Press("RaceDecal2"));
  EXPECT_TRUE(m.Shown("colorbtn"));
  EXPECT_FALSE(m.Shown("decalNextBtn[0]"));
  const mt::PlayerPro& truck = m.menu->playerDetails[0];
  // A real decal is tinted with the colour of the decalcolor material, whereas decal 0 below takes
  // samplecolor[0]. Pressing decal 2 first makes sure that the switch is seen in both directions.
  EXPECT_EQ(truck.TruckstickerMat->color(), m.menu->decalcolor->color());
  EXPECT_EQ(truck.TruckstickerMat->mainTexture(), truck.truckstickers[2]);
  ASSERT_TRUE(m.Press("RaceDecal0"));
  EXPECT_FALSE(m.Shown("colorbtn"));
  EXPECT_TRUE(m.Shown("decalNextBtn[0]"));
  EXPECT_EQ(truck.TruckstickerMat->color(), m.menu->samplecolor[0]);
  EXPECT_EQ(m.store().GetInt(keys::RaceLastDecal(0)), 0);
  EXPECT_FALSE(mt::RunWide().carmodified_check);
}

TEST(MenuPaint, BuyingTyreFiveOnRaceTruckTwoChoosesItAndLeavesOnlyItsTick) {
  MenuScene m;
  // The truck must be owned before the start-up runs, or the garage would offer truck 2 itself for
  // sale instead of letting its tyres be bought.
  m.store().SetString(keys::RaceCarOwned(2), keys::kWordUnlock);
  m.Open();
  m.screens->OpenScreen("Garage");
  m.Press("NextTruck");
  m.Press("NextTruck");
  ASSERT_EQ(m.menu->raceCar, 2);
  m.Press("TyreUpgrade_Btn");
  m.store().SetInt(keys::kCash, m.menu->TyrePrice[5]);
  ASSERT_TRUE(m.Press("TyreSwatch5"));
  // Checked before buying: the preview already changes the material of truck 2, the shown one, and
  // not that of truck 0.
  EXPECT_EQ(m.menu->playerDetails[2].tyre->mainTexture(), m.menu->RaceModeTyreTex[5]) << "previewed";
  EXPECT_EQ(m.Widget("price").GetComponent<engine::Text>()->text, std::to_string(m.menu->TyrePrice[5]));
  ASSERT_TRUE(m.Press("TyreUnlockBtn"));
  EXPECT_EQ(m.store().GetString(keys::RaceTyreOwned(2, 5)), keys::kWordTrue);
  EXPECT_EQ(m.store().GetInt(keys::RaceLastTyre(2)), 5);
  EXPECT_EQ(m.store().GetInt(keys::kCash), 0);
  EXPECT_FALSE(m.Shown("TyreLock[5]"));
  // Walks the six ticks so that one left over from the previously chosen tyre fails as well as a
  // missing one.
  for (int k = 0; k < 6; ++k) EXPECT_EQ(m.Shown("TyreSelectedTic[" + std::to_string(k) + "]"), k == 5) << "tick " << k;
}

TEST(MenuPaint, RaceAndCombatGaragesKeepTheirOwnKeysForTheSameTyreAndColour) {
  MenuScene m;
  m.Open();
  m.store().SetInt(keys::kCash, 100000);
  // The unlock methods take no item: they buy the one previewed last. ChangeTyreMat(4) therefore
  // has to come right before UnLockRaceTyre, and truckpaint(6) before UnLockColor.
  m.menu->ChangeTyreMat(4);
  m.menu->UnLockRaceTyre();
  m.menu->truckpaint(6);
  m.menu->UnLockColor();
  ASSERT_TRUE(m.store().HasKey(keys::RaceTyreOwned(0, 4)));
  ASSERT_EQ(m.store().GetString(keys::RaceColorOwned(0, 6)), keys::kWordTrue);
  EXPECT_FALSE(m.store().HasKey(keys::CombatTyreOwned(0, 4)));
  EXPECT_FALSE(m.store().HasKey(keys::CombatColorOwned(0, 6)));
  m.menu->Change_Combat_TyreMat(4);
  // Asks for the button's own flag instead of using Shown, because the combat garage is not open
  // here and a hidden parent would make Shown false whatever the button's state.
  EXPECT_TRUE(m.Widget("combat_TyreUnlockBtn").activeSelf()) << "the combat truck still has to buy it";
  EXPECT_EQ(m.store().GetInt(keys::CombatLastTyre(0)), 0);
  m.menu->Combattruckpaint(6);
  EXPECT_TRUE(m.Widget("ColorBuyBtn_combatMode").activeSelf());
  EXPECT_EQ(m.store().GetInt(keys::CombatLastColor(0)), 0);
}

TEST(MenuPaint, BuyingACombatColourLeavesTheCustomisedMarkAsItWas) {
  MenuScene m;
  m.Open();
  m.store().SetInt(keys::kCash, 100000);
  mt::RunWide().carmodified_check = false;
  m.menu->Combattruckpaint(6);
  m.menu->UnLock_combatColor();
  EXPECT_EQ(m.store().GetString(keys::CombatColorOwned(0, 6)), keys::kWordTrue);
  EXPECT_EQ(m.store().GetInt(keys::CombatLastColor(0)), 6);
  // The race purchases in MenuPaintPurchase set this mark; the combat one must not, which is why
  // it was cleared above.
  EXPECT_FALSE(mt::RunWide().carmodified_check);
}

TEST(MenuPaint, RestoringTheSavedTyreUndoesAPreviewOnTheTruckOfTheModeBeingPlayed) {
  for (const bool combat : {false, true}) {
    SCOPED_TRACE(combat ? "combat" : "race");
    MenuScene m;
    m.Open();
    m.store().SetString(keys::kRace, combat ? keys::kModeCombat : keys::kModeRace);
    // Both trucks get tyre 3 as a preview whatever the mode, so the one call below can be seen to
    // restore one truck and leave the other alone.
    m.menu->ChangeTyreMat(3);
    m.menu->Change_Combat_TyreMat(3);
    m.menu->Set_Selected_RaceTyre_tex();
    const auto& race = m.menu->playerDetails[0].tyre->mainTexture();
    const auto& armed = m.menu->combatPlayerPro[0].Mat->mainTexture();
    // With nothing bought, the saved tyre is 0. In race mode the race truck must be back at
    // texture 0 while the combat truck still differs; in combat mode it is the other way round.
    EXPECT_EQ(race == m.menu->RaceModeTyreTex[0], !combat);
    EXPECT_EQ(armed == m.menu->RaceModeTyreTex[0], combat);
  }
}

TEST(MenuPaint, ThePickerPaintsTheBodyOrTheDecalItWasPointedAtAndStartsFromItsColour) {
  MenuScene m;
  OpenPaint(m);
  const mt::PlayerPro& truck = m.menu->playerDetails[0];
  ASSERT_TRUE(m.Press("BodyColourBtn"));
  ASSERT_TRUE(m.Shown("colorpicker"));
  // The picker needs a frame after being shown or pointed elsewhere before its colour is read,
  // here and at both later switches.
  m.fx.RunFrames(1);
  auto* picker = m.Widget("colorpicker").GetComponent<engine::ColourPicker>();
  ASSERT_NE(picker, nullptr);
  EXPECT_NEAR(glm::distance(picker->colour(), truck.Truck->color()), 0.0f, 1e-4f) << "starts from the body's colour";
  const glm::vec4 decalBefore = truck.TruckstickerMat->color();
  // Hue 1/3 is green; at full saturation and a brightness of 0.5 that makes (0, 0.5, 0). The
  // sliders are moved one by one, so only the colour after the last move is checked.
  picker->hue->SetValue(1.0f / 3.0f);
  picker->saturation->SetValue(1.0f);
  picker->brightness->SetValue(0.5f);
  EXPECT_NEAR(glm::distance(truck.Truck->color(), glm::vec4(0, 0.5f, 0, 1)), 0.0f, 1e-4f);
  EXPECT_EQ(truck.TruckstickerMat->color(), decalBefore);
  EXPECT_EQ(m.Widget("PickerSwatch").GetComponent<engine::Image>()->color, truck.Truck->color());
  ASSERT_TRUE(m.Press("colorbtnOff"));
  EXPECT_FALSE(m.Shown("colorpicker"));
  // Decal 1 is owned: its picker button points the picker at the decal.
  m.Press("DecalsBtn");
  m.Press("RaceDecal1");
  ASSERT_TRUE(m.Press("colorbtn"));
  m.fx.RunFrames(1);
  // Remembered before the sliders move, to prove that painting the decal red leaves the body
  // green.
  const glm::vec4 body = truck.Truck->color();
  picker->saturation->SetValue(1.0f);
  picker->brightness->SetValue(1.0f);
  picker->hue->SetValue(0.0f);
  EXPECT_NEAR(glm::distance(truck.TruckstickerMat->color(), glm::vec4(1, 0, 0, 1)), 0.0f, 1e-4f);
  EXPECT_EQ(truck.Truck->color(), body);
  // Pointed back at the body while it is open, the picker takes up the body's colour.
  ASSERT_TRUE(m.Press("BodyColourBtn"));
  m.fx.RunFrames(1);
  EXPECT_NEAR(glm::distance(picker->colour(), body), 0.0f, 1e-4f);
  // Only the brightness moves. Hue 1/3 and full saturation must have come from the body, so green
  // drops from 0.5 to 0.25; had the decal's red been kept, green would be 0.
  picker->brightness->SetValue(0.25f);
  EXPECT_NEAR(truck.Truck->color().g, 0.25f, 1e-4f) << "the green body, darker";
  EXPECT_NEAR(glm::distance(truck.TruckstickerMat->color(), glm::vec4(1, 0, 0, 1)), 0.0f, 1e-4f);
}

struct HsvCase {
  glm::vec3 hsv, rgb;
};

class ColourPickerMath : public testing::TestWithParam<HsvCase> {};

TEST_P(ColourPickerMath, HueSaturationAndValueTurnIntoRgbAndBack) {
  const auto [hsv, rgb] = GetParam();
  EXPECT_NEAR(glm::distance(engine::HsvToRgb(hsv), rgb), 0.0f, 1e-5f);
  const glm::vec3 back = engine::RgbToHsv(rgb);
  // The way back is compared as RGB and not as HSV, since several HSV values give the same grey or
  // black: {0.25, 0, 0.7} may well return with another hue.
  EXPECT_NEAR(glm::distance(engine::HsvToRgb(back), rgb), 0.0f, 1e-5f);
  // Hue means something only when there is both saturation and brightness. Taking off the floor
  // wraps it into 0 up to but not including 1, so a row with hue 1 would expect 0.
  if (hsv.y > 0.0f && hsv.z > 0.0f) {
    EXPECT_NEAR(back.x, hsv.x - std::floor(hsv.x), 1e-5f);
  }
}

// The row with saturation 0.5 shows the mixing: at value 1 the lowest channel is 1 * (1 - 0.5) =
// 0.5, so cyan becomes (0.5, 1, 1).
INSTANTIATE_TEST_SUITE_P(Table, ColourPickerMath,
                         testing::Values(HsvCase{{0, 1, 1}, {1, 0, 0}}, HsvCase{{1.0f / 6, 1, 1}, {1, 1, 0}},
                                         HsvCase{{1.0f / 3, 1, 0.5f}, {0, 0.5f, 0}}, HsvCase{{0.5f, 0.5f, 1}, {0.5f, 1, 1}},
                                         HsvCase{{2.0f / 3, 1, 1}, {0, 0, 1}}, HsvCase{{5.0f / 6, 1, 1}, {1, 0, 1}},
                                         HsvCase{{0.25f, 0, 0.7f}, {0.7f, 0.7f, 0.7f}}, HsvCase{{0, 0, 0}, {0, 0, 0}}));

}  // namespace
