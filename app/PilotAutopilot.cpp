#include "app/PilotAutopilot.h"

#include "gameplay/AutoGunner.h"
#include "gameplay/Autopilot.h"
#include "gameplay/GManger.h"
#include "gameplay/LevelData.h"
#include "platform/core/Engine.h"
#include "startup/RunWide.h"

namespace mt::app {

namespace {

GManger* RunningEvent(engine::Engine& engine) {
  engine::Scene* scene = engine.activeScene();
  return scene ? scene->FindObjectOfType<GManger>() : nullptr;
}

/// The computer driver takes the event's truck; false, with the reason, when the level has no
/// route for it.
bool TakeOver(GManger& event, engine::GameObject& truck, std::string& why) {
  const LevelData* level = event.CurrentLevelData();
  if (level && Autopilot::TakeOver(truck, *level)) return true;
  why = level ? "the level has no route for the computer driver" : "the event has no level";
  return false;
}

}  // namespace

bool SwitchAutopilot(engine::Engine& engine, bool on, std::string& why) {
  RunWide().autopilot = on;
  GManger* event = RunningEvent(engine);
  engine::GameObject* truck = event ? event->currentvehicle.get() : nullptr;
  if (!truck) return true;  // no truck yet: the next event's spawn reads the switch
  if (!on) {
    Autopilot::Release(*truck);
    return true;
  }
  return TakeOver(*event, *truck, why);
}

bool AutopilotDrivesOnly(engine::Engine& engine, std::string& why) {
  GManger* event = RunningEvent(engine);
  engine::GameObject* truck = event ? event->currentvehicle.get() : nullptr;
  if (!truck) {
    why = "no event with a truck is running";
    return false;
  }
  if (!TakeOver(*event, *truck, why)) return false;
  if (auto* gunner = truck->GetComponent<AutoGunner>()) gunner->setEnabled(false);
  return true;
}

}  // namespace mt::app
