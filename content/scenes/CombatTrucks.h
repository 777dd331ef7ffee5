#pragma once
// The truck templates of armed events: the player's combat trucks and the enemy trucks, from
// their tuning files and the combat roster, and the wreck a destroyed truck can leave. Each is
// a builder that makes a fresh, fully wired truck with its weapons, shield bubble, fire,
// explosion, health bar and target marker.
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/core/Scene.h"

namespace engine {
struct AudioClip;
}

namespace mt::content {

struct CombatTruckTemplates {
  std::vector<engine::ObjectTemplate> player;   // in the order of the saved "selectedCombatCar"
  std::vector<engine::ObjectTemplate> enemies;  // by enemy slot
};

/// Reads data/vehicles: the combat roster and each armed truck's tuning; a bad file is a
/// ContentError naming it.
CombatTruckTemplates BuildCombatTruckTemplates(const std::filesystem::path& vehiclesDir,
                                               std::shared_ptr<engine::AudioClip> nitroSound);

/// A burnt-out truck that bangs and burns as it appears and is gone 8 seconds later.
engine::ObjectTemplate WreckTemplate();

}  // namespace mt::content
