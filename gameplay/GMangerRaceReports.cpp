// GManger: what the race and combat actors read of the event, and the driving HUD as their
// reports change it (the lap and checkpoint labels, the finish sign, the nitro controls).
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "combat/Damageable.h"
#include "gameplay/GManger.h"
#include "gameplay/GMangerShared.h"
#include "startup/HudWidgets.h"
#include "gameplay/LevelData.h"
#include "platform/audio/Audio.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/text/RtlText.h"
#include "platform/ui/Widgets.h"
#include "race/LapTimeManager.h"

namespace mt {
namespace {

/// The burn effects switch every step; a missing one was reported when the burn started.
void SetEffect(const engine::Ref<engine::GameObject>& effect, bool shown) {
  if (effect) effect->SetActive(shown);
}

}  // namespace

// --- The event -------------------------------------------------------------------------------

int GManger::RaceLevelIndex() const { return currentlevel; }

bool GManger::XtremeEvent() const { return ModeOf(*this) == EventMode::Xtreme; }

std::optional<RaceLevel> GManger::CurrentRaceLevel() const {
  const LevelData* level = CurrentLevelData();
  if (!level) return std::nullopt;
  return RaceLevel{level->laps, level->checkpoints, level->playerposSystem};
}

LapTimeManager* GManger::Clocks() const { return lapTime_manager.get(); }

std::shared_ptr<engine::Texture> GManger::CarMud() const { return carMud; }

std::shared_ptr<engine::Texture> GManger::TireMud() const { return tireMud; }

void GManger::SetOffMine(engine::Component& truck, engine::GameObject& mine) { mt::SetOffMine(truck, this, mine); }

// --- The driving HUD -------------------------------------------------------------------------

std::string GManger::FillCaption(std::string caption, int n, int of) const {
  for (const auto& [slot, value] : {std::pair{"{n}", n}, std::pair{"{of}", of}})
    if (const std::size_t at = caption.find(slot); at != std::string::npos)
      caption.replace(at, std::string_view(slot).size(), std::to_string(value));
  return rightToLeft ? engine::ShapeRightToLeft(caption) : caption;
}

void GManger::ShowLaps(int lap, int laps) { SetLabel(Laps, FillCaption(lapsCaption, lap, laps), "Laps"); }

void GManger::ShowCheckpoints(int passed, int count) {
  SetLabel(checkpoints, FillCaption(checkpointsCaption, passed, count), "checkpoints");
}

void GManger::ShowStartCheckpoints(int passed, int count) {
  SetLabel(checkpoints, FillCaption(startCheckpointsCaption, passed, count), "checkpoints");
}

void GManger::ShowFinishSign() { ShowObject(finishimg, true, "finishimg"); }

std::optional<float> GManger::NitroGauge() const {
  if (!carNos) return std::nullopt;
  return carNos->value();
}

void GManger::SetNitroGauge(float charges) {
  if (carNos) carNos->SetValue(charges);
}

void GManger::EnableNitroButton(bool usable) {
  if (Nos) Nos->interactable = usable;
}

void GManger::ShowNitroSign(bool shown) { ShowObject(Nostexttag, shown, "Nostexttag"); }

void GManger::ShowNitroHint(bool shown) {
  // The hint points at the on-screen nitro button, which keys and pads do without.
  const bool onScreen = engine::VehicleSettings::Get().controlType == engine::ControlType::OnScreen;
  ShowObject(nosHand, shown && onScreen, "nosHand");
}

void GManger::NitroBurnStarts(std::shared_ptr<engine::AudioClip> sound) {
  Noson = true;  // the driving camera eases out while it is set
  if (playermissileSound) {
    playermissileSound->clip = std::move(sound);
    playermissileSound->Play();
  }
  if (!SpeedEffect || !nosEffect) engine::log::Warn("GManger: a nitro effect ('SpeedEffect', 'nosEffect') is not set");
}

void GManger::NitroBurnStep(bool speedLines) {
  if (speedLines) SetEffect(SpeedEffect, true);
  SetEffect(nosEffect, true);
  EnableNitroButton(false);
}

void GManger::NitroBurnEnds(bool chargesLeft) {
  Noson = false;
  if (playermissileSound) playermissileSound->Stop();
  SetEffect(SpeedEffect, false);
  SetEffect(nosEffect, false);
  if (chargesLeft) {
    EnableNitroButton(true);
  } else {
    ShowNitroSign(false);
    ShowNitroHint(false);
  }
}

}  // namespace mt
