#pragma once
// The truck templates of the gameplay scene: the player's race trucks and the race opponents.
// Each is a builder that makes a fresh, fully wired truck; trucks of one template share their
// materials (and with the garage, through SharedTruckMaterials).
#include <filesystem>
#include <memory>

#include "platform/core/Scene.h"
#include "platform/vehicle/TruckTuning.h"

namespace engine {
struct AudioClip;
}
namespace mt {
class GManger;
}

namespace mt::content {

/// Reads data/vehicles/<file>.toml; a bad or missing file is a ContentError naming it.
engine::TruckTuning LoadTruckTuning(const std::filesystem::path& vehiclesDir, const std::string& file);

/// The engine's hum: a looping source on the truck, whose pitch the mixer raises with its speed.
void AddEngineSound(engine::Scene& scene, engine::GameObject& truck);

/// The spark burst a truck throws on a hard contact.
engine::ObjectTemplate SparkEffectTemplate();

/// Fills gm.raceCars and gm.enemyRaceCars.
void BuildTruckTemplates(GManger& gm, const std::filesystem::path& vehiclesDir,
                         std::shared_ptr<engine::AudioClip> nitroSound);

}  // namespace mt::content
