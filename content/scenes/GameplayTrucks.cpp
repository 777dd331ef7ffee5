/*
 * Makes the builders that spawn the player's race trucks and the opponents, with the engine sound,
 * spark and tuning helpers beside them. BuildTruckTemplates loads the tuning of each style first
 * and passes it to RaceTruck or Opponent, which return a lambda holding its own copies. A bad
 * tuning file therefore shows while the templates are built, not when a truck is spawned.
 */
#include "content/scenes/GameplayTrucks.h"

#include "content/common/ContentError.h"
#include "content/common/Layers.h"
#include "content/scenes/TruckParts.h"
#include "content/trucks/TruckMaterials.h"
#include "content/trucks/TruckModel.h"
#include "content/trucks/TruckStyle.h"
#include "content/trucks/WheelVisuals.h"
#include "gameplay/GManger.h"
#include "platform/audio/Audio.h"
#include "platform/audio/ClipSynth.h"
#include "platform/scene/Renderers.h"
#include "platform/vehicle/Vehicle.h"
#include "race/CarPositioning.h"
#include "race/EnemyRace_Manager.h"
#include "race/PlayerRace_Manager.h"

namespace mt::content {
namespace {

// Opponent engine choices against the truck's own tuning: the later levels pick the stronger ones.
constexpr float kTorqueSteps[5] = {0.8f, 0.9f, 1.0f, 1.1f, 1.2f};
// Opponent multiplies these by the truck's own maxSpeed: 40 gives 34, 37.2 and 40, so no opponent
// is offered more than its tuning.
constexpr float kTopSpeedSteps[3] = {0.85f, 0.93f, 1.0f};

// The lambda captures by value because it runs after this function has returned. The sound is a
// shared pointer, so the trucks of one template use the same clip.
engine::ObjectTemplate RaceTruck(const TruckStyle& style, engine::TruckTuning tuning,
                                 std::shared_ptr<engine::AudioClip> nitroSound) {
  return [style, tuning, nitroSound](engine::Scene& scene) -> engine::GameObject& {
    engine::GameObject& truck = BaseTruck(scene, "RaceTruck_" + style.file, style, tuning, "Player");
    auto& manager = truck.AddComponent<PlayerRace_Manager>();
    // Half the chassis length plus 0.3 puts the flame just beyond the chassis on the negative z
    // side: a length of 5 gives z = -2.8.
    manager.nitro = &Particles(scene, truck, "NitroFlame", {0, 1.6f, -tuning.chassisSize.z * 0.5f - 0.3f},
                               engine::ParticleKind::NitroFlame);
    manager.watersplash = &Particles(scene, truck, "WaterSplash", {0, 0.3f, 0}, engine::ParticleKind::WaterSplash);
    // The intro camera turns round this pivot at the truck's middle.
    manager.Rotator = &Child(scene, truck, "Rotator", {0, 1.5f, 0});
    manager.sparkEffect = SparkEffectTemplate();
    manager.nossound = nitroSound;
    manager.TireMat = SharedTruckMaterials(style).tyre;
    AddEngineSound(scene, truck);
    // Comes last so that the child objects added above are there to take the layer too.
    SetLayerDeep(truck, layers::kPlayerTruck);
    return truck;
  };
}

// slot is the truck's index in OpponentStyles and selects the layer it is put on.
engine::ObjectTemplate Opponent(const TruckStyle& style, engine::TruckTuning tuning, int slot) {
  return [style, tuning, slot](engine::Scene& scene) -> engine::GameObject& {
    engine::GameObject& truck = BaseTruck(scene, "Opponent_" + style.file, style, tuning, "Enemy");
    truck.AddComponent<engine::AIDriver>();
    auto& manager = truck.AddComponent<EnemyRace_Manager>();
    // The order of the steps is kept, weakest first, so index 2 of torqueSpeed is the tuning's own
    // torque.
    for (float k : kTorqueSteps) manager.torqueSpeed.push_back(tuning.engineTorque * k);
    for (float k : kTopSpeedSteps) manager.TopSpeed.push_back(tuning.maxSpeed * k);
    manager.watersplash = &Particles(scene, truck, "WaterSplash", {0, 0.3f, 0}, engine::ParticleKind::WaterSplash);
    const TruckMaterials& mats = SharedTruckMaterials(style);
    manager.carMat = mats.body;
    manager.TireMat = mats.tyre;
    SetLayerDeep(truck, layers::OpponentTruck(slot));
    return truck;
  };
}

}  // namespace

void AddEngineSound(engine::Scene& scene, engine::GameObject& truck) {
  auto& hum = Child(scene, truck, "EngineSound", {0, 1.0f, 1.0f}).AddComponent<engine::AudioSource>();
  hum.clip = engine::SharedGameClips().engineHum;
  hum.loop = true;
  hum.playOnAwake = true;
  hum.setVolume(0.45f);
}

engine::TruckTuning LoadTruckTuning(const std::filesystem::path& vehiclesDir, const std::string& file) {
  const std::filesystem::path path = vehiclesDir / (file + ".toml");
  // Checked ahead of the load so that the message can say which template needs the file.
  if (!std::filesystem::exists(path)) throw ContentError(path, "is missing (the truck template '" + file + "' needs it)");
  try {
    return engine::TruckTuning::Load(path);
  } catch (const engine::TuningError& e) {
    // Gives callers a single error type that carries the path, whether the file is missing or its
    // content is bad.
    throw ContentError(path, e.what());
  }
}

engine::ObjectTemplate SparkEffectTemplate() {
  return [](engine::Scene& scene) -> engine::GameObject& {
    engine::GameObject& sparks = scene.CreateObject("Sparks");
    sparks.setLayer(layers::kEffects);
    auto& ps = sparks.AddComponent<engine::ParticleSystem>();
    ps.kind = engine::ParticleKind::Sparks;
    ps.loop = false;
    ps.duration = 0.3f;
    ps.lifetime = 0.4f;
    ps.emissionRate = 120.0f;
    return sparks;
  };
}

// Appends in the order of the style lists, so indexes in raceCars and enemyRaceCars match those
// lists only if both start empty. A second call on the same gm would add every template again.
void BuildTruckTemplates(GManger& gm, const std::filesystem::path& vehiclesDir,
                         std::shared_ptr<engine::AudioClip> nitroSound) {
  for (const TruckStyle& style : RaceTruckStyles())
    gm.raceCars.push_back(RaceTruck(style, LoadTruckTuning(vehiclesDir, style.file), nitroSound));
  const auto& opponents = OpponentStyles();
  for (std::size_t slot = 0; slot < opponents.size(); ++slot)
    gm.enemyRaceCars.push_back(
        Opponent(opponents[slot], LoadTruckTuning(vehiclesDir, opponents[slot].file), int(slot)));
}

}  // namespace mt::content
