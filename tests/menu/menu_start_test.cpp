// The menu's start-up: the first-run defaults and markers, the saved look put onto the shared
// truck materials, and the opening panel after an xtreme event.
#include <gtest/gtest.h>

#include "content/trucks/TruckLooks.h"
#include "platform/services/Advertising.h"
#include "startup/SaveKeys.h"
#include "tests/menu/menu_scene.h"

namespace {

using mt::test::MenuScene;
namespace keys = mt::keys;

TEST(MenuStart, AFreshStoreGivesExactlyTheFirstRunState) {
  MenuScene m;
  m.Open();
  auto& s = m.store();
  EXPECT_EQ(s.GetInt(keys::kCash), 500);
  EXPECT_EQ(s.GetString(keys::RaceCarOwned(0)), "unlock");
  EXPECT_EQ(s.GetString(keys::CombatCarOwned(0)), "unlock");
  // Ownership is the presence of the key with its word, so a truck that is not owned has no key
  // rather than some "locked" value.
  EXPECT_FALSE(s.HasKey(keys::RaceCarOwned(1)));
  for (int i = 0; i <= 5; ++i) EXPECT_EQ(s.GetString(keys::LocationOpen(i)), "true") << "location " << i;
  EXPECT_EQ(s.GetInt(keys::kSelectedRaceCar), 0);
  EXPECT_EQ(s.GetInt(keys::kSelectedCombatCar), 0);
  // HasKey tells a stored 0 from no key at all: the first run really writes the selection.
  EXPECT_TRUE(s.HasKey(keys::kSelectedRaceCar));
  for (auto marker : {keys::kFirstTimeRaceTyre, keys::kFirstTimeCombatTyre, keys::kFirstTimeRaceColor,
                      keys::kFirstTimeCombatColor})
    EXPECT_EQ(s.GetInt(marker), 1) << marker;
  // This word marks the first run as done. The test for later starts seeds the same word to skip
  // the defaults, so the two have to stay the same.
  EXPECT_EQ(s.GetString(keys::kFirstTimeGamePlay), "poi");
  // Each race truck starts with items 0, 1 and 2 of its tyres, colours and decals. The missing key
  // for tyre 3 pins the upper end of that range.
  for (int t = 0; t < int(m.menu->playerDetails.size()); ++t)
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(s.GetString(keys::RaceTyreOwned(t, k)), "true");
      EXPECT_EQ(s.GetString(keys::RaceColorOwned(t, k)), "true");
      EXPECT_EQ(s.GetString(keys::RaceDecalOwned(t, k)), "true");
      EXPECT_FALSE(s.HasKey(keys::RaceTyreOwned(t, 3)));
    }
  for (int t = 0; t < int(m.menu->combatPlayerPro.size()); ++t)
    for (int k = 0; k < 3; ++k) EXPECT_EQ(s.GetString(keys::CombatTyreOwned(t, k)), "true");
  // Truck 0 of each list is the one on the ramp.
  EXPECT_TRUE(m.menu->playerDetails[0].playerObject->activeSelf());
  EXPECT_FALSE(m.menu->playerDetails[1].playerObject->activeSelf());
  EXPECT_TRUE(m.menu->combatPlayerPro[0].playerObject->activeSelf());
  EXPECT_EQ(m.Widget("storeCash").GetComponent<engine::Text>()->text, "500");
  EXPECT_TRUE(m.Shown("OpeningPanel"));
}

TEST(MenuStart, TheAdvertHookKnowsTheMenu) {
  MenuScene m;
  m.Open();
  auto* adverts = m.fx.scene().FindObjectOfType<engine::Advertising>();
  ASSERT_NE(adverts, nullptr);
  // The advertising component keeps a pointer back to the menu, and the start-up has to set it.
  EXPECT_EQ(adverts->backReference(), m.menu);
}

TEST(MenuStart, CashWithoutTheFirstRunMarkerGetsTheStartingMoneyOnTop) {
  MenuScene m;
  m.store().SetInt(keys::kCash, 1200);
  m.Open();
  // The starting money is added to the stored cash, not written over it: 1200 + 500 = 1700. What
  // decides on a first run is the marker, not whether cash is already there.
  EXPECT_EQ(m.store().GetInt(keys::kCash), 1700);
}

TEST(MenuStart, LaterStartsKeepTheCashAndWriteNoDefaults) {
  MenuScene m;
  m.store().SetString(keys::kFirstTimeGamePlay, "poi");
  m.store().SetInt(keys::kCash, 1200);
  m.Open();
  EXPECT_EQ(m.store().GetInt(keys::kCash), 1200);
  // Truck 0 would be marked as owned by the first-run defaults, so its missing key shows that the
  // whole block was passed over.
  EXPECT_FALSE(m.store().HasKey(keys::RaceCarOwned(0)));
  // Locations 1 to 5 are opened at every start; 0 only on the first.
  EXPECT_EQ(m.store().GetString(keys::LocationOpen(3)), "true");
  EXPECT_FALSE(m.store().HasKey(keys::LocationOpen(0)));
}

TEST(MenuStart, DeletingOnlyTheRaceColourMarkerRemarksColoursAndDecals) {
  MenuScene m;
  m.Open();
  auto& s = m.store();
  // Each value changed from here on differs from what a first run writes, so the second start
  // shows exactly which of them it resets and which it leaves alone.
  s.SetInt(keys::kCash, 800);
  s.SetString(keys::RaceCarOwned(1), "unlock");
  s.SetInt(keys::RaceLastColor(2), 5);
  s.SetInt(keys::RaceLastDecal(2), 3);
  s.DeleteKey(keys::RaceColorOwned(1, 1));
  s.SetInt(keys::CombatLastColor(0), 4);
  // Each marker guards its own set of defaults. With this one gone, the next start marks the first
  // colours as owned again and puts the last colour and last decal of the race trucks back to 0.
  // Cash, owned trucks and the combat trucks' colours hang on other markers and stay.
  s.DeleteKey(keys::kFirstTimeRaceColor);
  m.Open();
  EXPECT_EQ(s.GetInt(keys::kFirstTimeRaceColor), 1);
  EXPECT_EQ(s.GetString(keys::RaceColorOwned(1, 1)), "true");
  EXPECT_EQ(s.GetInt(keys::RaceLastColor(2)), 0);
  EXPECT_EQ(s.GetInt(keys::RaceLastDecal(2)), 0);
  EXPECT_EQ(s.GetInt(keys::kCash), 800);
  EXPECT_EQ(s.GetString(keys::RaceCarOwned(1)), "unlock");
  EXPECT_EQ(s.GetInt(keys::CombatLastColor(0)), 4);
}

TEST(MenuStart, TheSavedTyreOfTheChosenTruckIsOnItsMaterialWithTheOnlyTick) {
  MenuScene m;
  m.Open();
  // The first start writes the defaults, truck 0 as the selection among them. The edits therefore
  // have to come after it, and a second start has to pick them up. Other tests here open the menu
  // twice for the same reason.
  m.store().SetInt(keys::kSelectedRaceCar, 2);
  m.store().SetInt(keys::RaceLastTyre(2), 4);
  m.Open();
  EXPECT_EQ(m.menu->raceCar, 2);
  // The saved number indexes the shared tyre texture list directly, so 4 means its fifth texture.
  EXPECT_EQ(m.menu->playerDetails[2].tyre->mainTexture(), mt::content::TyreTextures()[4]);
  for (std::size_t k = 0; k < m.menu->TyreSelectedTic.size(); ++k)
    EXPECT_EQ(m.menu->TyreSelectedTic[k]->activeSelf(), k == 4) << "tick " << k;
  EXPECT_TRUE(m.menu->playerDetails[2].playerObject->activeSelf());
  EXPECT_FALSE(m.menu->playerDetails[0].playerObject->activeSelf());
  // Tyres 0..2 are owned, so their locks are off; tyre 4 is not.
  EXPECT_FALSE(m.menu->TyreLock[1]->activeSelf());
  // Wearing and owning are separate: tyre 4 is on the truck because it was saved as the last one,
  // yet its lock still shows because no ownership key was written.
  EXPECT_TRUE(m.menu->TyreLock[4]->activeSelf());
}

// A saved decal index and whether the decal colour, rather than the first sample colour, is
// expected to tint it.
struct DecalCase {
  int decal;
  bool tintedByDecalColour;
};

class MenuStartDecal : public testing::TestWithParam<DecalCase> {};

TEST_P(MenuStartDecal, ThePlainDecalTakesTheSampleColourAndTheOthersTheDecalColour) {
  MenuScene m;
  m.Open();
  m.store().SetInt(keys::kSelectedRaceCar, 1);
  m.store().SetInt(keys::RaceLastDecal(1), GetParam().decal);
  m.Open();
  const mt::PlayerPro& truck = m.menu->playerDetails[1];
  EXPECT_EQ(truck.TruckstickerMat->mainTexture(), truck.truckstickers[std::size_t(GetParam().decal)]);
  // Decal 0 is the plain one and takes samplecolor[0]; 1 and 3 take the decal colour. For decal 3
  // the material must therefore hold truckstickers[3] and decalcolor's colour. The colours are
  // copied, not computed, so an exact comparison works.
  const glm::vec4 tint = GetParam().tintedByDecalColour ? m.menu->decalcolor->color() : m.menu->samplecolor[0];
  EXPECT_EQ(truck.TruckstickerMat->color(), tint);
  EXPECT_NE(m.menu->decalcolor->color(), m.menu->samplecolor[0]);  // the two tints tell apart
}

INSTANTIATE_TEST_SUITE_P(Decals, MenuStartDecal,
                         testing::Values(DecalCase{0, false}, DecalCase{1, true}, DecalCase{3, true}));

TEST(MenuStart, PaletteEntryZeroIsTheOwnColourOfTheTruckPaintedLast) {
  MenuScene m;
  m.Open();
  m.store().SetInt(keys::kSelectedRaceCar, 2);
  m.store().SetInt(keys::RaceLastColor(3), 0);
  m.Open();
  // The combat truck's colour is applied after the race truck's at start.
  EXPECT_EQ(m.menu->bodypaint[0], m.menu->combatPlayerPro[0].defaultcolor);
  // Steps from race truck 2 to 3. That truck's saved colour is 0, so entry 0 is refilled with its
  // default colour and then used as its paint.
  m.menu->SelectNextCar();
  EXPECT_EQ(m.menu->bodypaint[0], m.menu->playerDetails[3].defaultcolor);
  EXPECT_EQ(m.menu->playerDetails[3].Truck->color(), m.menu->playerDetails[3].defaultcolor);
  m.store().SetInt(keys::kSelectedRaceCar, 3);
  // Colour 2 is an ordinary palette entry, so the truck takes bodypaint[2] whatever entry 0 holds
  // at that moment.
  m.store().SetInt(keys::RaceLastColor(3), 2);
  m.Open();
  EXPECT_EQ(m.menu->playerDetails[3].Truck->color(), m.menu->bodypaint[2]);
}

TEST(MenuStart, AHandEditedTruckIndexFallsBackToTheFirstTruck) {
  MenuScene m;
  m.Open();
  m.store().SetInt(keys::kSelectedRaceCar, 99);
  // The bad tyre belongs to truck 0, the one the fallback picks, so the same start meets both
  // out-of-range values. Just the truck is checked; which tyre ends up on it is left open.
  m.store().SetInt(keys::RaceLastTyre(0), -7);
  m.Open();
  EXPECT_EQ(m.menu->raceCar, 0);
  EXPECT_TRUE(m.menu->playerDetails[0].playerObject->activeSelf());
}

TEST(MenuStart, AfterAnXtremeEventTheMenuOpensOnTheXtremePanelForTheRestOfTheRun) {
  MenuScene m;
  mt::RunWide().xtrememode = 1;
  // The second pass shows that a start reads the mode without using it up: the menu lands on the
  // xtreme panel again.
  for (int start = 0; start < 2; ++start) {
    m.Open();
    EXPECT_FALSE(m.menu->UI_panels[0]->activeSelf());
    EXPECT_TRUE(m.menu->UI_panels[1]->activeSelf());
    EXPECT_FALSE(m.menu->UI_panels[2]->activeSelf());
    EXPECT_TRUE(m.Shown("XtremePanel"));
  }
}

TEST(MenuStart, WithoutAnXtremeEventTheOpeningPanelShows) {
  MenuScene m;
  m.Open();
  EXPECT_TRUE(m.menu->UI_panels[0]->activeSelf());
  EXPECT_FALSE(m.menu->UI_panels[1]->activeSelf());
}

// The memory size reported to the engine, in megabytes, and the quality preset the menu should
// choose from it.
struct QualityCase {
  int memoryMb;
  int preset;
};

class MenuStartQuality : public testing::TestWithParam<QualityCase> {};

TEST_P(MenuStartQuality, MemoryOutsideOneTo3072TakesPresetOne) {
  engine::EngineConfig config = mt::test::EngineFixture::DefaultConfig();
  // The override has to be in the configuration before the scene is built, because the engine is
  // created from it.
  config.memoryMbOverride = GetParam().memoryMb;
  MenuScene m(config);
  m.Open();
  EXPECT_EQ(m.fx.engine().qualityLevel(), GetParam().preset);
}

// Both ends of the range with their outer neighbours: 1 and 3072 still give preset 0, while 0 and
// 3073 fall outside and give preset 1. Moving either limit by one breaks a case.
INSTANTIATE_TEST_SUITE_P(Memory, MenuStartQuality,
                         testing::Values(QualityCase{0, 1}, QualityCase{1, 0}, QualityCase{3072, 0},
                                         QualityCase{3073, 1}));

TEST(MenuStart, TheStartUpRunsAtFullSpeedWithKeyboardControls) {
  MenuScene m;
  // The time scale and the control type are both set wrong first, so the checks prove that the
  // start-up writes them and does not merely find them right.
  m.fx.time().setTimeScale(0.0f);
  engine::VehicleSettings::Get().controlType = engine::ControlType::OnScreen;
  m.Open();
  EXPECT_EQ(m.fx.time().timeScale(), 1.0f);
  EXPECT_EQ(engine::VehicleSettings::Get().controlType, engine::ControlType::Keyboard);
}

}  // namespace
