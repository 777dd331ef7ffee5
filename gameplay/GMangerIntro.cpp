// The intro camera turn and the start lights.
#include "audio/AudioManager.h"
#include "gameplay/GManger.h"
#include "startup/HudWidgets.h"
#include "gameplay/LevelData.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/scene/Renderers.h"
#include "platform/scene/SmoothFollow.h"
#include "race/PlayerRace_Manager.h"
#include "startup/RunWide.h"

namespace mt {
namespace {

// Both turns last 9 seconds: a quarter turn normally, a full turn to show off a new paint job.
constexpr float kIntroDegreesPerSecond = 10.0f;
constexpr float kRepaintDegreesPerSecond = 40.0f;

/// Puts start-light image `k` (first, second, "go") on the level's start light.
void ShowStartLight(const GManger& gm, std::size_t k) {
  // A level without a light, a material or enough images only logs a warning, so the start
  // sequence still runs on to the hand-over.
  const LevelData* level = gm.CurrentLevelData();
  auto* renderer = level && level->RedLight ? level->RedLight->GetComponent<engine::MeshRenderer>() : nullptr;
  if (!renderer || !renderer->material() || k >= level->Greenlights.size()) {
    engine::log::Warn("GManger: the level's start light 'RedLight' or its image ", k, " is not set");
    return;
  }
  renderer->material()->setMainTexture(level->Greenlights[k]);
}

void PlayStartSignal(const GManger& gm, int clip) {
  if (gm.AManager) gm.AManager->PlaySignal(clip);
  else engine::log::Warn("GManger: no AudioManager for the start signal");
}

}  // namespace

// Advances the turn by one frame's share, so it has to be called once per frame until the angle
// runs down to zero; that last call starts the lights.
void GManger::SetCam() {
  const float dt = time().deltaTime();
  // Only the chosen counter is reduced: at 40 degrees per second a 0.02 s frame takes off 0.8.
  const float angle = RunWide().carmodified_check ? (modifiedrotator -= kRepaintDegreesPerSecond * dt)
                                                         : (rotator -= kIntroDegreesPerSecond * dt);
  // Without a pivot nothing turns, but the angle still counts down, so the event starts all the
  // same.
  if (engine::GameObject* pivot = racemanager ? racemanager->Rotator.get() : nullptr) {
    const glm::vec3 own = transform().localEulerAngles();
    pivot->transform().setEulerAngles({own.x, angle, own.z});
  }
  if (angle > 0.0f) return;

  if (auto* follow = animcam ? animcam->GetComponent<engine::SmoothFollow>() : nullptr) follow->setEnabled(false);
  PlaceIntroCamera();
  // Cleared only now because every frame of the turn reads it to pick its counter and speed.
  RunWide().carmodified_check = false;
  Startcam = false;
  StartSequence(waitandrun());
}

// Control comes 4 seconds after the first light (1.5 + 1.5 + 1), a second after green.
engine::Sequence GManger::waitandrun() {
  engine::log::Info("start lights: first light");
  PlayStartSignal(*this, AudioManager::kStartLightClip);
  ShowStartLight(*this, 0);
  co_await engine::WaitSeconds(1.5);

  engine::log::Info("start lights: second light");
  PlayStartSignal(*this, AudioManager::kStartLightClip);
  ShowStartLight(*this, 1);
  ShowObject(canvasBtn, true, "canvasBtn");
  co_await engine::WaitSeconds(1.5);

  engine::log::Info("start lights: green, go");
  PlayStartSignal(*this, AudioManager::kGreenLightClip);
  ShowStartLight(*this, 2);
  ShowObject(go, true, "go");
  co_await engine::WaitSeconds(1.0);

  ShowObject(go, false, "go");
  SetTrucksControl(true);
  EnemyWeaponsOn();
  // Left until the trucks can drive, since this switches on the event's clocks and swaps the intro
  // camera for the driving one.
  checkleveltype();
}

}  // namespace mt
