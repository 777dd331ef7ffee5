/*
 * Creates the scene objects that carry the truck effects and sets their numbers; the components
 * find the trucks themselves once the scene runs. Spray, nitro smoke and desert dust are the same
 * TruckTrails component with different settings, while the skid marks have their own component and
 * a see-through dark material. A headless run gets no effect components, just the empty dust
 * object.
 */
#include "content/locations/TruckEffects.h"

#include "content/locations/SkidMarks.h"
#include "content/locations/TruckTrails.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "startup/RunWide.h"

namespace mt::content {
namespace {

TruckTrails& Trails(engine::Scene& scene, const char* name, engine::ParticleKind kind, const glm::vec4& colour) {
  auto& trails = scene.CreateObject(name).AddComponent<TruckTrails>();
  trails.kind = kind;
  trails.colour = colour;
  return trails;
}

void BuildWheelSpray(engine::Scene& scene, const LocationTable& locations) {
  const int env = RunWide().env;
  // An environment number outside the table falls back to autumn, which keeps the index in range.
  const LocationStyle& style = locations.byEnv[std::size_t(env >= 0 && env < kLocationCount ? env : kAutumn)];
  TruckTrails& spray = Trails(scene, "WheelSpray", engine::ParticleKind::Dust, WheelSprayColour(style));
  spray.size = 0.45f;
  spray.lifetime = 0.7f;
  spray.speed = 2.5f;
  // At 72 km/h, or 20 m/s, this comes to 6 particles per second for a truck.
  spray.perMetre = 0.3f;
  spray.minSpeedKmh = 15.0f;
}

void BuildNitroSmoke(engine::Scene& scene) {
  TruckTrails& smoke = Trails(scene, "NitroSmoke", engine::ParticleKind::Smoke, {0.55f, 0.55f, 0.58f, 0.8f});
  smoke.source = TruckTrails::Source::Exhaust;
  smoke.size = 0.7f;
  smoke.lifetime = 1.4f;
  smoke.speed = 3.0f;
  // With a lifetime of 1.4 s, a steady burn keeps about 63 particles alive per truck.
  smoke.perMetre = 45.0f;  // per second of burn
  smoke.followsWheelSwitch = false;
}

void BuildSkidMarks(engine::Scene& scene) {
  engine::GameObject& obj = scene.CreateObject("SkidMarks");
  auto material = engine::Material::Make("skid_marks", {0.05f, 0.05f, 0.05f, 0.55f});
  material->setTransparent(true);
  obj.AddComponent<SkidMarks>().material = std::move(material);
}

}  // namespace

glm::vec4 WheelSprayColour(const LocationStyle& style) {
  if (style.groundKind == "snow") return {0.96f, 0.97f, 1.0f, 0.7f};
  if (style.groundKind == "grass") return {0.36f, 0.28f, 0.19f, 0.55f};
  // Other kinds of ground take their own light colour, a tenth darker, so the spray follows the
  // location's palette; the ground's alpha is dropped for 0.45.
  return glm::vec4(glm::vec3(style.groundLight) * 0.9f, 0.45f);
}

void BuildTruckEffects(engine::Scene& scene, const LocationTable& locations) {
  if (scene.engine().headless()) return;
  BuildWheelSpray(scene, locations);
  BuildNitroSmoke(scene);
  BuildSkidMarks(scene);
}

engine::GameObject& BuildDesertDust(engine::Scene& scene) {
  engine::GameObject& dust = scene.CreateObject("Dust");
  // The object is switched off before the headless check, so the caller gets the same inactive
  // switch in both kinds of run.
  dust.SetActive(false);
  if (scene.engine().headless()) return dust;
  // The desert's dust rises behind every truck, high and slow to settle, but never in front of
  // the view at the start: a truck standing still raises none.
  auto& plumes = dust.AddComponent<TruckTrails>();
  // Kind, source and least speed keep their defaults: dust from the rear wheels, from 8 km/h
  // upwards.
  plumes.colour = {0.86f, 0.74f, 0.55f, 0.3f};
  plumes.size = 1.4f;
  plumes.lifetime = 2.6f;
  plumes.speed = 2.0f;
  plumes.perMetre = 0.3f;
  plumes.followsWheelSwitch = false;  // the device tier hides the whole object instead
  return dust;
}

}  // namespace mt::content
