// The garage: stepping through the trucks, their details, buying with cash and choosing.
#include <gtest/gtest.h>

#include "startup/SaveKeys.h"
#include "tests/menu/menu_scene.h"

namespace {

using mt::test::MenuScene;
namespace keys = mt::keys;

// Works the garage through its buttons and the menu object's own methods, then reads back labels,
// widget visibility and the save store. Saved looks and ownership are written before the menu is
// opened for the steps under test, while cash is written afterwards, because a purchase goes by
// what the store holds at the press. OpenGarage brings most tests to the same starting point, and
// Price reads the label that shows whether the details were redrawn.
std::string Price(MenuScene& m) { return m.Widget("pricetxt").GetComponent<engine::Text>()->text; }

/// The menu opened on its garage with truck 0 shown.
void OpenGarage(MenuScene& m) {
  m.Open();
  m.screens->OpenScreen("Garage");
  // This route skips the level buttons that lead to the garage in play, so the details are filled
  // by a direct call.
  m.menu->RaceCarDetails();
}

TEST(MenuGarage, StepsStopAtBothEndsOfTheListAndLeaveTheDetailsAlone) {
  MenuScene m;
  OpenGarage(m);
  // A marker text: if a press at the end of the list redrew the details, the label would change to
  // a price or to nothing.
  m.Widget("pricetxt").GetComponent<engine::Text>()->text = "untouched";
  ASSERT_TRUE(m.Press("PrevTruck"));
  EXPECT_EQ(m.menu->raceCar, 0);
  EXPECT_EQ(Price(m), "untouched");
  const int last = int(m.menu->playerDetails.size()) - 1;
  // Two presses more than needed. With last at 3, five are made: three reach the end and two must
  // leave the index there.
  for (int i = 0; i < last + 2; ++i) m.Press("NextTruck");
  EXPECT_EQ(m.menu->raceCar, last);
  // Stepping forward has overwritten the marker, so it is set again for the far end.
  m.Widget("pricetxt").GetComponent<engine::Text>()->text = "untouched";
  m.Press("NextTruck");
  EXPECT_EQ(m.menu->raceCar, last);
  EXPECT_EQ(Price(m), "untouched");
}

TEST(MenuGarage, BrowsingAwayAndBackRestoresTheTrucksOwnLookAndShowsOnlyIt) {
  MenuScene m;
  m.Open();
  m.store().SetInt(keys::RaceLastColor(0), 3);
  m.store().SetInt(keys::RaceLastTyre(0), 2);
  m.store().SetInt(keys::RaceLastDecal(0), 1);
  // Opened again so that the menu starts with the saved colour 3, tyre 2 and decal 1; the checks
  // below use the same indices.
  m.Open();
  mt::PlayerPro& first = m.menu->playerDetails[0];
  first.Truck->setColor({0, 0, 0, 1});  // a preview the player did not keep
  m.menu->SelectNextCar();
  m.menu->SelectNextCar();
  EXPECT_TRUE(m.menu->playerDetails[2].playerObject->activeSelf());
  m.menu->SelectBackCar();
  m.menu->SelectBackCar();
  EXPECT_EQ(first.Truck->color(), m.menu->bodypaint[3]);
  EXPECT_EQ(first.tyre->mainTexture(), m.menu->RaceModeTyreTex[2]);
  EXPECT_EQ(first.TruckstickerMat->mainTexture(), first.truckstickers[1]);
  for (std::size_t t = 0; t < m.menu->playerDetails.size(); ++t)
    EXPECT_EQ(m.menu->playerDetails[t].playerObject->activeSelf(), t == 0) << "truck " << t;
}

TEST(MenuGarage, AnOwnedTruckShowsItsPlayButtonAndALockedOneItsPriceAndBuyButton) {
  MenuScene m;
  OpenGarage(m);
  EXPECT_TRUE(m.Shown("raceplayBtn"));
  EXPECT_FALSE(m.Shown("raceBuyBtn"));
  EXPECT_FALSE(m.Shown("raceCarPriceimg"));
  // An owned truck has an empty price label, not a zero.
  EXPECT_EQ(Price(m), "");
  EXPECT_TRUE(m.Shown("raceRaceSelect_unlockBtn[0]"));
  m.Press("NextTruck");
  EXPECT_FALSE(m.Shown("raceplayBtn"));
  EXPECT_TRUE(m.Shown("raceBuyBtn"));
  EXPECT_TRUE(m.Shown("raceCarPriceimg"));
  EXPECT_FALSE(m.Shown("TyreUpgrade_Btn"));
  EXPECT_TRUE(m.Shown("raceRaceSelect_unlockBtn[1]"));
  EXPECT_EQ(Price(m), std::to_string(m.menu->playerDetails[1].price));
  // The stats go to the bars unscaled as fill amounts: entry 0 to topSpeed and entry 3 to Braking.
  EXPECT_FLOAT_EQ(m.Widget("topSpeed").GetComponent<engine::Image>()->fillAmount,
                  m.menu->playerDetails[1].PlayerValue[0]);
  EXPECT_FLOAT_EQ(m.Widget("Braking").GetComponent<engine::Image>()->fillAmount,
                  m.menu->playerDetails[1].PlayerValue[3]);
}

struct PurchaseCase {
  int cashBelowPrice;  // 0: exactly the price
  bool bought;
};

class MenuGaragePurchase : public testing::TestWithParam<PurchaseCase> {};

TEST_P(MenuGaragePurchase, ATruckIsBoughtWithExactlyItsPriceAndNotWithOneLess) {
  MenuScene m;
  OpenGarage(m);
  m.Press("NextTruck");
  const int price = m.menu->playerDetails[1].price;
  // For a price of 5000 the two cases hold 5000 and 4999, the values on either side of the limit.
  const int cash = price - GetParam().cashBelowPrice;
  m.store().SetInt(keys::kCash, cash);
  ASSERT_TRUE(m.Press("raceBuyBtn"));
  EXPECT_EQ(m.store().GetInt(keys::kCash), GetParam().bought ? 0 : cash);
  EXPECT_EQ(m.store().GetString(keys::RaceCarOwned(1)) == "unlock", GetParam().bought);
  EXPECT_EQ(m.Shown("raceplayBtn"), GetParam().bought);
  EXPECT_EQ(m.Shown("cashAlert"), !GetParam().bought);
  // Buying does not choose the truck.
  EXPECT_EQ(m.store().GetInt(keys::kSelectedRaceCar), 0);
  // After a refusal the label is expected at 500 whatever the price, so it does not follow cash
  // written straight into the store; a sale does redraw it.
  EXPECT_EQ(m.Widget("storeCash").GetComponent<engine::Text>()->text, std::to_string(GetParam().bought ? 0 : 500));
}

INSTANTIATE_TEST_SUITE_P(Cash, MenuGaragePurchase, testing::Values(PurchaseCase{0, true}, PurchaseCase{1, false}));

TEST(MenuGarage, TheCashAlertHidesItselfTwoSecondsLater) {
  MenuScene m;
  OpenGarage(m);
  m.Press("NextTruck");
  m.store().SetInt(keys::kCash, 10);
  m.Press("raceBuyBtn");
  // 1.9 and then 2.1 seconds in total put the two checks just before and just after the moment of
  // hiding.
  m.fx.RunFor(1.9);
  EXPECT_TRUE(m.Shown("cashAlert"));
  m.fx.RunFor(0.2);
  EXPECT_FALSE(m.Shown("cashAlert"));
  EXPECT_EQ(m.store().GetInt(keys::kCash), 10);
}

TEST(MenuGarage, OnlyThePlayButtonChoosesTheTruck) {
  MenuScene m;
  m.Open();
  // OpenGarage opens the menu again, so ownership written here is in the store by then.
  m.store().SetString(keys::RaceCarOwned(2), "unlock");
  OpenGarage(m);
  m.Press("NextTruck");
  m.Press("NextTruck");
  EXPECT_EQ(m.store().GetInt(keys::kSelectedRaceCar), 0);  // browsing alone chooses nothing
  m.Press("PrevTruck");
  EXPECT_FALSE(m.Press("raceplayBtn"));  // truck 1 is not owned: its play button is not there
  EXPECT_EQ(m.store().GetInt(keys::kSelectedRaceCar), 0);
  m.Press("NextTruck");
  EXPECT_TRUE(m.Press("raceplayBtn"));
  EXPECT_EQ(m.store().GetInt(keys::kSelectedRaceCar), 2);
  EXPECT_TRUE(m.Shown("LocationPanel"));
}

TEST(MenuGarage, TheUpgradeButtonTogglesItsPanel) {
  MenuScene m;
  OpenGarage(m);
  m.Press("TyreUpgrade_Btn");
  EXPECT_TRUE(m.Shown("upGrade"));
  m.Press("TyreUpgrade_Btn");
  EXPECT_FALSE(m.Shown("upGrade"));
}

TEST(MenuGarage, ShowingAnOwnedCombatTruckHidesALeftoverCashAlertButAnOwnedRaceTruckDoesNot) {
  MenuScene m;
  OpenGarage(m);
  // Switched on by hand, and no frame runs in this test, so a timer cannot be what hides it.
  m.menu->cashAlert->SetActive(true);
  m.menu->RaceCarDetails();
  EXPECT_TRUE(m.menu->cashAlert->activeSelf());
  m.menu->CombatCarDetails();
  EXPECT_FALSE(m.menu->cashAlert->activeSelf());
}

}  // namespace
