// The player truck's nitro: the burn of one charge and the nitro pickups.
#include <optional>

#include "platform/audio/Audio.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/vehicle/Vehicle.h"
#include "race/PlayerRace_Manager.h"
#include "race/RaceEvents.h"
#include "race/RaceHud.h"
#include "startup/DeviceTier.h"

namespace mt {
namespace {

constexpr float kNitroTorque = 1000.0f;
constexpr float kNitroTopSpeed = 60.0f;
// A charge drains from the gauge in steps of a hundredth, one step per 0.03 s: about 3 s.
constexpr double kBurnStepSeconds = 0.03;
constexpr float kBurnStep = 0.01f;
// The last race levels a new player meets get the nitro hint hand with a pickup.
constexpr int kLastLevelWithNitroHint = 3;

void SetEffect(const engine::Ref<engine::GameObject>& effect, bool shown) {
  if (effect) effect->SetActive(shown);
}

/// A burn goes on while the gauge shows more than the charges left.
bool BurnGoesOn(const engine::Ref<RaceEvents>& gm, int charges) {
  if (!gm) return false;
  const std::optional<float> gauge = gm->hud().NitroGauge();
  return gauge && *gauge > static_cast<float>(charges);
}

}  // namespace

engine::Sequence PlayerRace_Manager::CheckNitro() {
  if (!gm || !Rc_Controller) {
    engine::log::Warn("PlayerRace_Manager: no scene manager or car controller for a nitro burn");
    co_return;
  }
  // Overlapping burns would stack the boost, and a burn without a charge would never end.
  if (!NitroReady()) co_return;
  nitroBurning_ = true;
  --nos;
  if (nitroSource) {
    nitroSource->clip = nossound;
    nitroSource->Play();
  }
  gm->hud().NitroBurnStarts(nitroSource ? nullptr : nossound);
  SetNitroPower(+1.0f);
  if (!nitro) engine::log::Warn("PlayerRace_Manager: the nitro flame 'nitro' is not set");
  while (BurnGoesOn(gm, nos)) {
    co_await engine::WaitSeconds(kBurnStepSeconds);
    if (gm) BurnNitroStep();
  }
  EndNitroBurn();
}

void PlayerRace_Manager::BurnNitroStep() {
  RaceHud& hud = gm->hud();
  if (const std::optional<float> gauge = hud.NitroGauge()) hud.SetNitroGauge(*gauge - kBurnStep);
  const bool speedLines = engine().systemMemoryMb() > kFarPlaneMemoryMb;
  if (speedLines) SetEffect(nitro, true);
  hud.NitroBurnStep(speedLines);
}

void PlayerRace_Manager::EndNitroBurn() {
  nitroBurning_ = false;
  SetNitroPower(-1.0f);
  SetEffect(nitro, false);
  if (gm) gm->hud().NitroBurnEnds(nos > 0);
}

void PlayerRace_Manager::SetNitroPower(float sign) {
  if (!Rc_Controller) return;
  Rc_Controller->setEngineTorque(Rc_Controller->engineTorque() + sign * kNitroTorque);
  Rc_Controller->setMaxSpeed(Rc_Controller->maxSpeed() + sign * kNitroTopSpeed);
}

void PlayerRace_Manager::PickUpNitro(engine::GameObject& pickup) {
  nos = kNitroCharges;
  StartSequence(gm->unHide_weapon(&pickup));
  RaceHud& hud = gm->hud();
  hud.EnableNitroButton(true);
  pickup.SetActive(false);
  hud.SetNitroGauge(static_cast<float>(kNitroCharges));
  hud.ShowNitroSign(true);
  if (gm->XtremeEvent()) hud.ShowNitroHint(false);
  else if (gm->RaceLevelIndex() <= kLastLevelWithNitroHint) hud.ShowNitroHint(true);
}

}  // namespace mt
