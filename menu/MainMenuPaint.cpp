// MainMenuManager: palette colours and decals for the shown truck, their purchase, and where the
// colour picker paints. Everything goes straight onto the truck's shared materials: a locked
// item is a preview that lasts until the saved look is applied again.
#include "menu/MainMenuManager.h"
#include "menu/MenuWidgets.h"
#include "platform/core/Log.h"
#include "platform/store/SaveStore.h"
#include "startup/RunWide.h"
#include "startup/SaveKeys.h"

namespace mt {
namespace {

/// One garage's side of the paint shop: the shown truck's materials, its keys and its widgets.
/// The race and combat garages run the same steps on their own sides.
struct PaintSide {
  // Goes into the save keys unchecked. ChooseColour and ChooseDecal return on a null material
  // pointer before they build a key, so an index outside the list never reaches the store there.
  int truck;
  // Two levels can be null: the outer pointer when there is no such truck, the shared_ptr it
  // points to when the truck has no material set. Both need a test.
  const std::shared_ptr<engine::Material>* body;  // null when the shown index is outside its list
  const std::shared_ptr<engine::Material>* decal;
  // Null exactly when `decal` is, so a test of `decal` covers it.
  const std::vector<std::shared_ptr<engine::Texture>>* stickers;
  glm::vec4 defaultcolor;
  // This and the other references are bound to the manager's own members, so a side is built
  // afresh for each press and not kept.
  engine::Ref<engine::Image>& firstSwatch;
  // These four build save keys; they are what keeps the race and combat garages' purchases apart.
  std::string (*colorOwned)(int t, int k);
  std::string (*lastColor)(int t);
  std::string (*decalOwned)(int t, int k);
  std::string (*lastDecal)(int t);
  engine::Ref<engine::Text>& colourPrice;
  engine::Ref<engine::GameObject>& colourBuy;
  engine::Ref<engine::Text>& decalPrice;
  engine::Ref<engine::GameObject>& decalBuy;
  engine::Ref<engine::GameObject>& pickerOn;
  engine::Ref<engine::GameObject>& pickerOff;
  engine::Ref<engine::GameObject>& decalPanel;
  // 0 for the race garage, 1 for the combat garage.
  std::size_t continueEntry;  // of decalNextBtn
  bool race;                  // the race garage marks purchases as a customised truck
};

// The material pointers lead into playerDetails itself, so they hold only while that list is not
// resized.
PaintSide RaceSide(MainMenuManager& m) {
  auto t = menu::SavedIndex(m.raceCar, m.playerDetails.size(), "shown race truck");
  PlayerPro* p = t ? &m.playerDetails[*t] : nullptr;
  return {m.raceCar, p ? &p->Truck : nullptr, p ? &p->TruckstickerMat : nullptr, p ? &p->truckstickers : nullptr,
          p ? p->defaultcolor : glm::vec4(1.0f), m.firstcolor, keys::RaceColorOwned, keys::RaceLastColor,
          keys::RaceDecalOwned, keys::RaceLastDecal, m.colorPriceText, m.ColorBuyBtn_RaceMode, m.stickeropriceText,
          m.StickerBuyBtn, m.colorbtn, m.colorbtnOff, m.Decalpanel, 0, true};
}

// Same order of fields as RaceSide. The initialiser is positional, so a new field in PaintSide
// must be added at the same place in both.
PaintSide CombatSide(MainMenuManager& m) {
  auto t = menu::SavedIndex(m.combatCar, m.combatPlayerPro.size(), "shown combat truck");
  CombatPlayerPro* p = t ? &m.combatPlayerPro[*t] : nullptr;
  return {m.combatCar, p ? &p->truckmat : nullptr, p ? &p->TruckstickerMat : nullptr, p ? &p->truckstickers : nullptr,
          p ? p->defaultcolor : glm::vec4(1.0f), m.combatfirstcolor, keys::CombatColorOwned, keys::CombatLastColor,
          keys::CombatDecalOwned, keys::CombatLastDecal, m.combatcolorPriceText, m.ColorBuyBtn_combatMode,
          m.combatstickeropriceText, m.StickerBuyBtn_combat, m.combatcolorBtn, m.combatcolorBtnOff, m.DecalpanelCombat,
          1, false};
}

void SetColour(const std::shared_ptr<engine::Material>* material, const glm::vec4& colour) {
  if (material && *material) (*material)->setColor(colour);
}

// Paints first and asks about ownership after. Only an owned swatch is stored as the truck's last
// colour; a locked one just brings up the buy button.
void ChooseColour(MainMenuManager& m, engine::SaveStore& store, const PaintSide& side, int k) {
  const auto entry = menu::SavedIndex(k, m.bodypaint.size(), "palette swatch");
  if (!side.body || !entry) return;
  SetColour(side.body, m.bodypaint[*entry]);  // a preview, owned or not
  menu::SetLabel(side.colourPrice, std::to_string(m.colorPrice), "colour price");
  // Set before the ownership test because the unlock methods buy whatever selectedcolor holds,
  // which is the last swatch pressed.
  m.selectedcolor = k;
  // Only the exact word counts as owned; a missing key or any other text means locked.
  if (store.GetString(side.colorOwned(side.truck, k)) != keys::kWordTrue) {
    menu::Show(side.colourBuy, true, "colour buy button");
    return;
  }
  store.SetInt(side.lastColor(side.truck), k);
  menu::Show(side.colourBuy, false, "colour buy button");
  // The truck's own colour is no customisation.
  RunWide().carmodified_check = k > 0;
}

// Puts the decal and its tint on the truck, then splits three ways: a locked decal offers the
// purchase, an owned one offers the colour picker, and the owned plain look (k of 0 or less)
// offers the continue button.
void ChooseDecal(MainMenuManager& m, engine::SaveStore& store, const PaintSide& side, int k) {
  if (!side.decal || !*side.decal) return;
  m.selectedsticker = k;
  // Hidden for every press; only the owned plain look brings it back at the end.
  menu::ShowEntry(m.decalNextBtn, side.continueEntry, false, "decal continue button");
  menu::SetLabel(side.decalPrice, std::to_string(m.stickerprice), "decal price");
  engine::Material& decal = **side.decal;
  if (auto entry = menu::SavedIndex(k, side.stickers->size(), "decal")) decal.setMainTexture((*side.stickers)[*entry]);
  if (m.decalcolor) decal.setColor(m.decalcolor->color());
  if (store.GetString(side.decalOwned(side.truck, k)) != keys::kWordTrue) {
    menu::Show(side.decalBuy, true, "decal buy button");
    // A locked decal cannot be tinted; buying it shows the picker button again.
    menu::Show(side.pickerOn, false, "colour picker button");
    return;
  }
  store.SetInt(side.lastDecal(side.truck), k);
  menu::Show(side.pickerOn, true, "colour picker button");
  menu::Show(side.decalBuy, false, "decal buy button");
  RunWide().carmodified_check = true;
  // Only the race garage also clears an open picker's cross and close button here.
  if (side.race) {
    menu::Show(m.colorcross, false, "colorcross");
    menu::Show(side.pickerOff, false, "colour picker close button");
  }
  if (k > 0) return;
  // The plain look cannot be tinted.
  menu::ShowEntry(m.decalNextBtn, side.continueEntry, true, "decal continue button");
  // Takes back the mark set a few lines up for owned decals in general.
  RunWide().carmodified_check = false;
  menu::Show(side.pickerOn, false, "colour picker button");
  // Replaces the decalcolor tint applied earlier in this same call.
  if (!m.samplecolor.empty()) decal.setColor(m.samplecolor[0]);
}

/// The colour picker paints `target` from now on.
void PointPicker(MainMenuManager& m, const std::shared_ptr<engine::Material>* target) {
  // With no truck or no material the picker keeps its former target.
  if (!target || !*target) return;
  // The indicator is handed the truck's own material, not a copy made here, so painting through it
  // shows on the truck.
  if (engine::MeshRenderer* indicator = m.colorindicator.get()) indicator->setMaterial(*target);
  else engine::log::Warn("menu: colorindicator is not set on the scene");
}

// Both garages share bodypaint, and its entry 0 stands for the shown truck's own colour. It must
// be refreshed for each truck, or swatch 0 would paint the colour of the one before.
void RepaintFirstSwatch(MainMenuManager& m, const PaintSide& side) {
  if (!side.body) return;
  if (engine::Image* swatch = side.firstSwatch.get()) swatch->color = side.defaultcolor;
  if (!m.bodypaint.empty()) m.bodypaint[0] = side.defaultcolor;
}

// Closing leads back to entry 6 of UI_panels and does not bring the picker button back; opening
// hides that button.
void ShowPicker(MainMenuManager& m, const PaintSide& side, bool on) {
  menu::Show(m.colorpicker, on, "colorpicker");
  menu::Show(side.decalPanel, false, "decal panel");
  menu::Show(side.pickerOff, on, "colour picker close button");
  if (on) menu::Show(side.pickerOn, false, "colour picker button");
  else menu::ShowEntry(m.UI_panels, 6, true, "UI_panels");
}

}  // namespace

void MainMenuManager::truckpaint(int k) { ChooseColour(*this, store(), RaceSide(*this), k); }
void MainMenuManager::Combattruckpaint(int k) { ChooseColour(*this, store(), CombatSide(*this), k); }

void MainMenuManager::UnLockColor() {
  // A named local, so the batch spans the payment and the ownership writes up to the end of the
  // method.
  const engine::SaveBatch purchase(store());
  // When cash is short nothing is marked owned, and the preview stays on the truck.
  if (!PayCashKeepingAlert(colorPrice)) return;
  store().SetString(keys::RaceColorOwned(raceCar, selectedcolor), keys::kWordTrue);
  store().SetInt(keys::RaceLastColor(raceCar), selectedcolor);
  RunWide().carmodified_check = true;
  menu::Show(ColorBuyBtn_RaceMode, false, "ColorBuyBtn_RaceMode");
}

// Unlike UnLockColor, this leaves carmodified_check alone.
void MainMenuManager::UnLock_combatColor() {
  const engine::SaveBatch purchase(store());
  if (!PayCashKeepingAlert(colorPrice)) return;
  store().SetString(keys::CombatColorOwned(combatCar, selectedcolor), keys::kWordTrue);
  store().SetInt(keys::CombatLastColor(combatCar), selectedcolor);
  menu::Show(ColorBuyBtn_combatMode, false, "ColorBuyBtn_combatMode");
}

void MainMenuManager::Truckpaintmat() {
  const PaintSide side = RaceSide(*this);
  RepaintFirstSwatch(*this, side);
  // The picker paints the body until Truckdecalmat turns it to the decal.
  PointPicker(*this, side.body);
}

void MainMenuManager::CombatTruckpaintmat() {
  const PaintSide side = CombatSide(*this);
  RepaintFirstSwatch(*this, side);
  PointPicker(*this, side.body);
}

void MainMenuManager::truckdecal(int k) { ChooseDecal(*this, store(), RaceSide(*this), k); }
void MainMenuManager::Combattruckdecal(int k) { ChooseDecal(*this, store(), CombatSide(*this), k); }

void MainMenuManager::UnLockDecal() {
  const engine::SaveBatch purchase(store());
  if (!PayCashKeepingAlert(stickerprice)) return;
  store().SetString(keys::RaceDecalOwned(raceCar, selectedsticker), keys::kWordTrue);
  store().SetInt(keys::RaceLastDecal(raceCar), selectedsticker);
  RunWide().carmodified_check = true;
  menu::Show(StickerBuyBtn, false, "StickerBuyBtn");
  // Undoes the hiding ChooseDecal did while the decal was locked.
  menu::Show(colorbtn, true, "colorbtn");
}

void MainMenuManager::UnLock_combatdecal() {
  const engine::SaveBatch purchase(store());
  if (!PayCashKeepingAlert(stickerprice)) return;
  store().SetString(keys::CombatDecalOwned(combatCar, selectedsticker), keys::kWordTrue);
  store().SetInt(keys::CombatLastDecal(combatCar), selectedsticker);
  menu::Show(StickerBuyBtn_combat, false, "StickerBuyBtn_combat");
  menu::Show(combatcolorBtn, true, "combatcolorBtn");
}

// The side is a temporary, but its decal pointer leads into the truck list and so stays valid for
// the call.
void MainMenuManager::Truckdecalmat() { PointPicker(*this, RaceSide(*this).decal); }
void MainMenuManager::CombatTruckdecalmat() { PointPicker(*this, CombatSide(*this).decal); }

void MainMenuManager::RaceColorpickerON() { ShowPicker(*this, RaceSide(*this), true); }
void MainMenuManager::RaceColorpickerOff() { ShowPicker(*this, RaceSide(*this), false); }
void MainMenuManager::CombatsRaceColorpickerON() { ShowPicker(*this, CombatSide(*this), true); }

void MainMenuManager::CombatsRaceColorpickerOff() {
  ShowPicker(*this, CombatSide(*this), false);
  // The combat garage hides its picker button on closing too; the race garage does not.
  menu::Show(combatcolorBtn, false, "combatcolorBtn");
}

// Callers must check the result before they record a purchase. Exact cash is enough: 500 held
// against a cost of 500 leaves 0, while 499 shows the alert and takes nothing.
bool MainMenuManager::PayCashKeepingAlert(int cost) {
  if (store().GetInt(keys::kCash) < cost) {
    menu::Show(cashAlert, true, "cashAlert");
    return false;
  }
  store().SetInt(keys::kCash, store().GetInt(keys::kCash) - cost);
  ShowCash();
  return true;
}

}  // namespace mt
