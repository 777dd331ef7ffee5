// MainMenuManager: the tyre buttons of both garages: a press previews the tyre on the shown
// truck and plays the tyre sound; an owned tyre becomes the truck's choice, a locked one shows
// its buy button. Both garages share the tyre textures and prices but keep their own keys.
#include "audio/AudioManager.h"
#include "menu/MainMenuManager.h"
#include "menu/MenuWidgets.h"
#include "platform/store/SaveStore.h"
#include "startup/SaveKeys.h"

namespace mt {
namespace {

/// One garage's tyre buttons and the shown truck's tyre material and keys.
struct TyreSide {
  int truck;
  std::shared_ptr<engine::Material> tyre;  // null when the shown index is outside its list
  std::string (*owned)(int t, int k);
  std::string (*last)(int t);
  engine::Ref<engine::Text>& priceLabel;
  engine::Ref<engine::GameObject>& buyButton;
  const std::vector<engine::Ref<engine::GameObject>>& locks;
  const std::vector<engine::Ref<engine::GameObject>>& ticks;
};

TyreSide RaceTyres(MainMenuManager& m) {
  auto t = menu::SavedIndex(m.raceCar, m.playerDetails.size(), "shown race truck");
  return {m.raceCar,         t ? m.playerDetails[*t].tyre : nullptr, keys::RaceTyreOwned, keys::RaceLastTyre,
          m.price,           m.TyreUnlockBtn,                         m.TyreLock,           m.TyreSelectedTic};
}

TyreSide CombatTyres(MainMenuManager& m) {
  auto t = menu::SavedIndex(m.combatCar, m.combatPlayerPro.size(), "shown combat truck");
  return {m.combatCar, t ? m.combatPlayerPro[*t].Mat : nullptr, keys::CombatTyreOwned, keys::CombatLastTyre,
          m.tyreprice, m.combat_TyreUnlockBtn,                    m.combat_TyreLock,     m.combat_TyreSelectedTic};
}

void TickOnly(const TyreSide& side, std::size_t textures, std::size_t k) {
  for (std::size_t i = 0; i < textures; ++i) menu::ShowEntry(side.ticks, i, false, "tyre tick");
  menu::ShowEntry(side.ticks, k, true, "tyre tick");
}

void PlayTyreSound(const engine::Ref<AudioManager>& manager) {
  // The tyre sound plays whatever the click switch says.
  AudioManager* audio = manager.get();
  if (!audio || !audio->audioplay || audio->Aclip.size() <= std::size_t(AudioManager::kTyreChangeClip)) return;
  audio->audioplay->clip = audio->Aclip[AudioManager::kTyreChangeClip];
  audio->audioplay->Play();
}

void ChooseTyre(MainMenuManager& m, engine::SaveStore& store, const TyreSide& side, int k) {
  const auto entry = menu::SavedIndex(k, m.RaceModeTyreTex.size(), "tyre");
  if (!side.tyre || !entry) return;
  side.tyre->setMainTexture(m.RaceModeTyreTex[*entry]);
  const auto priced = menu::SavedIndex(k, m.TyrePrice.size(), "tyre price");
  menu::SetLabel(side.priceLabel, priced ? std::to_string(m.TyrePrice[*priced]) : "", "tyre price");
  PlayTyreSound(m.AManager);
  if (!store.HasKey(side.owned(side.truck, k))) {  // presence only: any word counts
    menu::Show(side.buyButton, true, "tyre buy button");
    m.Raceselected_lockTyre = k;
    return;
  }
  menu::Show(side.buyButton, false, "tyre buy button");
  TickOnly(side, m.RaceModeTyreTex.size(), *entry);
  m.Raceselectedtyre = k;
  store.SetInt(side.last(side.truck), k);
}

void BuyTyre(MainMenuManager& m, engine::SaveStore& store, const TyreSide& side, bool paid) {
  if (!paid) return;
  const int s = m.Raceselected_lockTyre;
  store.SetString(side.owned(side.truck, s), keys::kWordTrue);
  store.SetInt(side.last(side.truck), s);
  menu::ShowEntry(side.locks, std::size_t(s), false, "tyre lock");
  menu::Show(side.buyButton, false, "tyre buy button");
  TickOnly(side, m.RaceModeTyreTex.size(), std::size_t(s));
}

}  // namespace

void MainMenuManager::ChangeTyreMat(int k) { ChooseTyre(*this, store(), RaceTyres(*this), k); }
void MainMenuManager::Change_Combat_TyreMat(int k) { ChooseTyre(*this, store(), CombatTyres(*this), k); }

void MainMenuManager::UnLockRaceTyre() {
  const auto s = menu::SavedIndex(Raceselected_lockTyre, TyrePrice.size(), "tyre price");
  if (!s) return;
  const engine::SaveBatch purchase(store());
  BuyTyre(*this, store(), RaceTyres(*this), PayCashKeepingAlert(TyrePrice[*s]));
}

void MainMenuManager::UnLockcombatTyre() {
  const auto s = menu::SavedIndex(Raceselected_lockTyre, TyrePrice.size(), "tyre price");
  if (!s) return;
  const engine::SaveBatch purchase(store());
  BuyTyre(*this, store(), CombatTyres(*this), PayCashKeepingAlert(TyrePrice[*s]));
}

void MainMenuManager::Set_Selected_RaceTyre_tex() {
  const bool combat = store().GetString(keys::kRace) == keys::kModeCombat;
  const TyreSide side = combat ? CombatTyres(*this) : RaceTyres(*this);
  const auto s = menu::SavedIndex(store().GetInt(side.last(side.truck)), RaceModeTyreTex.size(), "saved tyre");
  if (side.tyre && s) side.tyre->setMainTexture(RaceModeTyreTex[*s]);
}

}  // namespace mt
