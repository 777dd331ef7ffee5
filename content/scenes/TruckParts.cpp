/*
 * Assembles the body that trucks share: controller with tuning, model, wheel visuals and a
 * floating label tied to the position tracker. The child and particle helpers hang further parts
 * on a truck, a gun or a missile. Building a truck sets no layer, so the layer walk has to follow
 * once the last part is attached.
 */
#include "content/scenes/TruckParts.h"

#include "content/common/Layers.h"
#include "content/trucks/TruckMaterials.h"
#include "content/trucks/TruckModel.h"
#include "content/trucks/WheelVisuals.h"
#include "platform/vehicle/Vehicle.h"
#include "race/CarPositioning.h"

namespace mt::content {

// Overwrites whatever layer a descendant had; children added later are not covered.
void SetLayerDeep(engine::GameObject& obj, int layer) {
  obj.setLayer(layer);
  for (engine::Transform* child : obj.transform().children()) SetLayerDeep(child->gameObject(), layer);
}

engine::GameObject& Child(engine::Scene& scene, engine::GameObject& truck, const std::string& name, glm::vec3 at) {
  engine::GameObject& obj = scene.CreateObject(name, &truck.transform());
  obj.transform().setLocalPosition(at);
  return obj;
}

engine::GameObject& Particles(engine::Scene& scene, engine::GameObject& truck, const std::string& name, glm::vec3 at,
                              engine::ParticleKind kind) {
  engine::GameObject& obj = Child(scene, truck, name, at);
  auto& ps = obj.AddComponent<engine::ParticleSystem>();
  ps.kind = kind;
  ps.worldSpace = kind != engine::ParticleKind::NitroFlame;  // the flame stays on the exhaust
  // Callers can still adjust the particle settings while the object is inactive, as Tracers does.
  obj.SetActive(false);
  return obj;
}

engine::GameObject& BaseTruck(engine::Scene& scene, const std::string& name, const TruckStyle& style,
                              const engine::TruckTuning& tuning, const std::string& tag) {
  engine::GameObject& truck = scene.CreateObject(name);
  truck.setTag(tag);
  // The controller wakes first: it brings the rigid body and chassis the managers then take.
  auto& car = truck.AddComponent<engine::CarController>();
  car.tuning = tuning;
  car.wheelRayMask = layers::kDrivableMask;
  const TruckMaterials& mats = SharedTruckMaterials(style);
  const auto wheels = BuildTruckModel(scene, truck, style, mats, tuning);
  auto& visuals = truck.AddComponent<WheelVisuals>();
  // Keeps the model's wheel order, and the visuals need a slot for each wheel returned.
  for (std::size_t i = 0; i < wheels.size(); ++i) visuals.wheels[i] = wheels[i];

  // Height follows the wheels: a radius of 0.5 puts the label at 2 * 0.5 + 2.4 = 3.4 above the
  // truck's origin.
  engine::GameObject& label = Child(scene, truck, "PositionLabel", {0, 2.0f * tuning.wheelRadius + 2.4f, 0});
  auto& text = label.AddComponent<engine::TextLabel3D>();
  text.characterSize = 0.8f;
  text.color = {1.0f, 0.95f, 0.3f, 1.0f};
  truck.AddComponent<CarPositioning>().postionText = &text;
  return truck;
}

}  // namespace mt::content
