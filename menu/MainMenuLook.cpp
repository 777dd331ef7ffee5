// MainMenuManager: the shown truck's saved colour, decal and tyre put onto its materials, and
// the tyre buttons' locks and tick. The materials are the truck's shared ones, so the next
// event shows the same look.
#include "menu/MainMenuManager.h"
#include "menu/MenuWidgets.h"
#include "platform/store/SaveStore.h"
#include "startup/SaveKeys.h"

namespace mt {
namespace {

/// The decal list entry `k` onto the decal material, tinted: the plain look (0) by the sample
/// colour, every other decal by the decal colour.
void ApplyDecal(const std::shared_ptr<engine::Material>& decal, const std::vector<std::shared_ptr<engine::Texture>>& stickers,
                int k, const std::vector<glm::vec4>& samplecolor, const std::shared_ptr<engine::Material>& decalcolor) {
  if (!decal) return;
  if (auto entry = menu::SavedIndex(k, stickers.size(), "saved decal")) decal->setMainTexture(stickers[*entry]);
  if (k <= 0) {
    if (!samplecolor.empty()) decal->setColor(samplecolor[0]);
  } else if (decalcolor) {
    decal->setColor(decalcolor->color());
  }
}

/// The lock icons, the buy button and the one tick of a garage's tyre buttons, and the saved
/// tyre texture onto the truck's tyre material.
struct TyreButtons {
  const std::vector<engine::Ref<engine::GameObject>>& locks;
  const std::vector<engine::Ref<engine::GameObject>>& ticks;
  const engine::Ref<engine::GameObject>& buyButton;
};

template <class OwnedKey>
void RefreshTyres(engine::SaveStore& store, const TyreButtons& ui, OwnedKey owned, int saved,
                  const std::vector<std::shared_ptr<engine::Texture>>& textures,
                  const std::shared_ptr<engine::Material>& tyre) {
  for (std::size_t k = 0; k < ui.locks.size(); ++k) {
    const bool isOwned = store.HasKey(owned(int(k)));  // presence only: any word counts
    menu::Show(ui.locks[k], !isOwned, "tyre lock");
    if (isOwned) menu::Show(ui.buyButton, false, "tyre buy button");
  }
  for (std::size_t k = 0; k < textures.size(); ++k) menu::ShowEntry(ui.ticks, k, false, "tyre tick");
  auto s = menu::SavedIndex(saved, textures.size(), "saved tyre");
  if (!s) return;
  menu::ShowEntry(ui.ticks, *s, true, "tyre tick");
  if (tyre) tyre->setMainTexture(textures[*s]);
}

}  // namespace

void MainMenuManager::ApplyRaceColour() {
  auto t = menu::SavedIndex(raceCar, playerDetails.size(), "shown race truck");
  if (!t || bodypaint.empty()) return;
  bodypaint[0] = playerDetails[*t].defaultcolor;
  const auto k = menu::SavedIndex(store().GetInt(keys::RaceLastColor(raceCar)), bodypaint.size(), "saved colour");
  if (k && playerDetails[*t].Truck) playerDetails[*t].Truck->setColor(bodypaint[*k]);
}

void MainMenuManager::ApplyCombatColour() {
  auto t = menu::SavedIndex(combatCar, combatPlayerPro.size(), "shown combat truck");
  if (!t || bodypaint.empty()) return;
  bodypaint[0] = combatPlayerPro[*t].defaultcolor;
  const auto k = menu::SavedIndex(store().GetInt(keys::CombatLastColor(combatCar)), bodypaint.size(), "saved colour");
  if (k && combatPlayerPro[*t].truckmat) combatPlayerPro[*t].truckmat->setColor(bodypaint[*k]);
}

void MainMenuManager::Set_Selected_RaceCarColor() {
  if (auto t = menu::SavedIndex(raceCar, playerDetails.size(), "shown race truck"); t && firstcolor)
    firstcolor->color = playerDetails[*t].defaultcolor;
  ApplyRaceColour();
}

void MainMenuManager::Set_Selected_combatColor() {
  if (auto t = menu::SavedIndex(combatCar, combatPlayerPro.size(), "shown combat truck"); t && combatfirstcolor)
    combatfirstcolor->color = combatPlayerPro[*t].defaultcolor;
  ApplyCombatColour();
}

void MainMenuManager::Set_Selected_RaceDecal() {
  auto t = menu::SavedIndex(raceCar, playerDetails.size(), "shown race truck");
  if (!t) return;
  const PlayerPro& truck = playerDetails[*t];
  ApplyDecal(truck.TruckstickerMat, truck.truckstickers, store().GetInt(keys::RaceLastDecal(raceCar)), samplecolor,
             decalcolor);
}

void MainMenuManager::Set_Selected_combatDecal() {
  auto t = menu::SavedIndex(combatCar, combatPlayerPro.size(), "shown combat truck");
  if (!t) return;
  const CombatPlayerPro& truck = combatPlayerPro[*t];
  ApplyDecal(truck.TruckstickerMat, truck.truckstickers, store().GetInt(keys::CombatLastDecal(combatCar)), samplecolor,
             decalcolor);
}

void MainMenuManager::lockerStatusCheck() {
  auto t = menu::SavedIndex(raceCar, playerDetails.size(), "shown race truck");
  if (!t) return;
  RefreshTyres(store(), {TyreLock, TyreSelectedTic, TyreUnlockBtn}, [this](int k) { return keys::RaceTyreOwned(raceCar, k); },
               store().GetInt(keys::RaceLastTyre(raceCar)), RaceModeTyreTex, playerDetails[*t].tyre);
}

void MainMenuManager::locker_CombatTyrCheck() {
  auto t = menu::SavedIndex(combatCar, combatPlayerPro.size(), "shown combat truck");
  if (!t) return;
  RefreshTyres(store(), {combat_TyreLock, combat_TyreSelectedTic, combat_TyreUnlockBtn},
               [this](int k) { return keys::CombatTyreOwned(combatCar, k); },
               store().GetInt(keys::CombatLastTyre(combatCar)), RaceModeTyreTex, combatPlayerPro[*t].Mat);
}

}  // namespace mt
