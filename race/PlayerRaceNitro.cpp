// The player truck's nitro: the burn of one charge and the nitro pickups.
#include "gameplay/GManger.h"
#include "gameplay/HudWidgets.h"
#include "gameplay/LevelGroups.h"
#include "platform/audio/Audio.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/Widgets.h"
#include "platform/vehicle/Vehicle.h"
#include "race/PlayerRace_Manager.h"
#include "startup/DeviceTier.h"
#include "startup/SaveKeys.h"

namespace mt {
namespace {

constexpr float kNitroTorque = 1000.0f;
constexpr float kNitroTopSpeed = 60.0f;
// A charge drains from the slider in steps of a hundredth, one step per 0.03 s: about 3 s.
constexpr double kBurnStepSeconds = 0.03;
constexpr float kBurnStep = 0.01f;
// The last race levels a new player meets get the nitro hint hand with a pickup.
constexpr int kLastLevelWithNitroHint = 3;

void SetEffect(const engine::Ref<engine::GameObject>& effect, bool shown) {
  if (effect) effect->SetActive(shown);
}

}  // namespace

engine::Sequence PlayerRace_Manager::CheckNitro() {
  if (!gm || !Rc_Controller) {
    engine::log::Warn("PlayerRace_Manager: no scene manager or car controller for a nitro burn");
    co_return;
  }
  // Overlapping burns would stack the boost, and a burn without a charge would never end.
  if (nitroBurning_ || nos <= 0) co_return;
  nitroBurning_ = true;
  --nos;
  if (gm->playermissileSound) {
    gm->playermissileSound->clip = nossound;
    gm->playermissileSound->Play();
  }
  SetNitroPower(+1.0f);
  if (!nitro || !gm->SpeedEffect || !gm->nosEffect)
    engine::log::Warn("PlayerRace_Manager: a nitro effect ('nitro', 'SpeedEffect', 'nosEffect') is not set");
  while (gm && gm->carNos && gm->carNos->value() > static_cast<float>(nos)) {
    gm->Noson = true;
    co_await engine::WaitSeconds(kBurnStepSeconds);
    if (gm) BurnNitroStep();
  }
  EndNitroBurn();
}

void PlayerRace_Manager::BurnNitroStep() {
  gm->carNos->SetValue(gm->carNos->value() - kBurnStep);
  if (engine().systemMemoryMb() > kFarPlaneMemoryMb) {
    SetEffect(nitro, true);
    SetEffect(gm->SpeedEffect, true);
  }
  SetEffect(gm->nosEffect, true);
  if (gm->Nos) gm->Nos->interactable = false;
}

void PlayerRace_Manager::EndNitroBurn() {
  nitroBurning_ = false;
  SetNitroPower(-1.0f);
  SetEffect(nitro, false);
  if (!gm) return;
  gm->Noson = false;
  if (gm->playermissileSound) gm->playermissileSound->Stop();
  SetEffect(gm->SpeedEffect, false);
  SetEffect(gm->nosEffect, false);
  if (nos > 0) {
    if (gm->Nos) gm->Nos->interactable = true;
  } else {
    ShowObject(gm->Nostexttag, false, "Nostexttag");
    ShowObject(gm->nosHand, false, "nosHand");
  }
}

void PlayerRace_Manager::SetNitroPower(float sign) {
  if (!Rc_Controller) return;
  Rc_Controller->setEngineTorque(Rc_Controller->engineTorque() + sign * kNitroTorque);
  Rc_Controller->setMaxSpeed(Rc_Controller->maxSpeed() + sign * kNitroTopSpeed);
}

void PlayerRace_Manager::PickUpNitro(engine::GameObject& pickup) {
  nos = kNitroCharges;
  StartSequence(gm->unHide_weapon(&pickup));
  if (gm->Nos) gm->Nos->interactable = true;
  pickup.SetActive(false);
  if (gm->carNos) gm->carNos->SetValue(static_cast<float>(kNitroCharges));
  ShowObject(gm->Nostexttag, true, "Nostexttag");
  if (EventModeOf(store().GetString(keys::kRace)) == EventMode::Xtreme) ShowObject(gm->nosHand, false, "nosHand");
  else if (gm->currentlevel <= kLastLevelWithNitroHint) ShowObject(gm->nosHand, true, "nosHand");
}

}  // namespace mt
