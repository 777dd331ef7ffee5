#include "app/PilotAutopilot.h"

#include "gameplay/Autopilot.h"
#include "gameplay/GManger.h"
#include "gameplay/LevelData.h"
#include "platform/core/Engine.h"
#include "startup/RunWide.h"

namespace mt::app {

bool SwitchAutopilot(engine::Engine& engine, bool on, std::string& why) {
  RunWide().autopilot = on;
  engine::Scene* scene = engine.activeScene();
  GManger* event = scene ? scene->FindObjectOfType<GManger>() : nullptr;
  engine::GameObject* truck = event ? event->currentvehicle.get() : nullptr;
  if (!truck) return true;  // no truck yet: the next event's spawn reads the switch
  if (!on) {
    Autopilot::Release(*truck);
    return true;
  }
  const LevelData* level = event->CurrentLevelData();
  if (level && Autopilot::TakeOver(*truck, *level)) return true;
  why = level ? "the level has no route for the computer driver" : "the event has no level";
  return false;
}

}  // namespace mt::app
