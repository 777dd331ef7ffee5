#pragma once
// The parts GameplayFixture puts together: the HUD, the scenery, the levels and the truck
// templates. Internal to the fixture.
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/core/Scene.h"
#include "tests/support/GameplayFixture.h"

namespace engine {
class Text;
}

namespace mt::test {

/// A plain object under `parent`, switched on or off.
engine::GameObject& MakeObject(engine::Scene& s, const std::string& name, engine::GameObject* parent,
                               bool active = true);
/// A text label under `parent`.
engine::Text& MakeText(engine::Scene& s, const std::string& name, engine::GameObject* parent, bool active = true);
/// A trigger box tagged `tag`, centred at `position` under `parent`.
engine::GameObject& MakeTrigger(engine::Scene& s, const std::string& tag, engine::GameObject& parent,
                                const glm::vec3& position, const glm::vec3& size);

/// Every HUD widget, clock text and sound source of the manager's object.
void BuildHud(engine::Scene& s, GManger& gm, LapTimeManager& clocks, AudioManager& audio);
/// The shared scenery of every location, the ground, the cameras.
void BuildScenery(engine::Scene& s, GManger& gm);
/// Levels 0..options.raceLevel and xtreme levels 0..options.xtremeLevel; `played` is the
/// entry of its list that gets the whole layout (race list unless `xtreme`).
void BuildLevels(engine::Scene& s, GManger& gm, const GameplayOptions& options, int played, bool xtreme);
/// Player truck templates 0 and 1 and one opponent template per slot.
void BuildTruckTemplates(GManger& gm, const GameplayFixture& fixture);

}  // namespace mt::test
