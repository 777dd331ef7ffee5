/*
 * Turns each race truck style into a template that spawns a stunt truck, and appends it to the
 * manager's list. Tuning is loaded once per style while the list is filled. Because entries are
 * appended, list positions match the style order only if the list starts empty.
 */
#include "content/scenes/StuntTrucks.h"

#include "content/common/Layers.h"
#include "content/scenes/GameplayTrucks.h"
#include "content/trucks/TruckMaterials.h"
#include "content/trucks/TruckModel.h"
#include "content/trucks/TruckStyle.h"
#include "platform/vehicle/Vehicle.h"
#include "stunt/StuntPlayer.h"
#include "stunt/Stunt_gManager.h"

namespace mt::content {
namespace {

void SetLayerDeep(engine::GameObject& obj, int layer) {
  obj.setLayer(layer);
  for (engine::Transform* child : obj.transform().children()) SetLayerDeep(child->gameObject(), layer);
}

engine::ObjectTemplate StuntTruck(const TruckStyle& style, engine::TruckTuning tuning) {
  // Captures copies of both, because the template runs after this function's parameters are gone.
  return [style, tuning](engine::Scene& scene) -> engine::GameObject& {
    engine::GameObject& truck = scene.CreateObject("StuntTruck_" + style.file);
    truck.setTag("Player");
    // The controller wakes first: it brings the rigid body the stunt rules then take.
    auto& car = truck.AddComponent<engine::CarController>();
    car.tuning = tuning;
    car.wheelRayMask = layers::kDrivableMask;
    AttachTruckLook(scene, truck, style, tuning);
    truck.AddComponent<StuntPlayer>().sparkEffect = SparkEffectTemplate();
    AddEngineSound(scene, truck);
    // Comes after the look and sound are attached, since the walk reaches only children that exist
    // by then.
    SetLayerDeep(truck, layers::kPlayerTruck);
    return truck;
  };
}

}  // namespace

void BuildStuntTruckTemplates(Stunt_gManager& gm, const std::filesystem::path& vehiclesDir) {
  for (const TruckStyle& style : RaceTruckStyles())
    gm.raceCars.push_back(StuntTruck(style, LoadTruckTuning(vehiclesDir, style.file)));
}

}  // namespace mt::content
