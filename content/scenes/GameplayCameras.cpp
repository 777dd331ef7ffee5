#include "content/scenes/GameplayCameras.h"

#include "content/common/BasicObjects.h"
#include "content/scenes/BackViewMount.h"
#include "gameplay/CameraShake.h"
#include "gameplay/GManger.h"
#include "platform/core/Scene.h"
#include "platform/scene/Renderers.h"
#include "platform/scene/SmoothFollow.h"
#include "platform/vehicle/Vehicle.h"
#include "startup/CameraFarScript.h"

namespace mt::content {
namespace {

engine::GameObject& Weather(engine::Scene& scene, engine::Transform& parent, const char* name, engine::ParticleKind kind,
                            glm::vec3 at, glm::vec4 colour) {
  engine::GameObject& obj = scene.CreateObject(name, &parent);
  obj.transform().setLocalPosition(at);
  auto& ps = obj.AddComponent<engine::ParticleSystem>();
  ps.kind = kind;
  ps.color = colour;
  ps.emissionRate = 400.0f;
  ps.lifetime = 2.5f;
  ps.startSize = kind == engine::ParticleKind::Dust ? 2.0f : 0.12f;
  obj.SetActive(false);
  return obj;
}

}  // namespace

void BuildCameras(engine::Scene& scene, GManger& gm) {
  engine::GameObject& rig = scene.CreateObject("DrivingCamera");
  auto& driving = rig.AddComponent<engine::DrivingCamera>();
  gm.Rcam = &driving;
  engine::GameObject& view = MakeCamera(scene, "Camera", &rig.transform());
  view.AddComponent<CameraFarScript>();
  gm.cameraShake = &view.AddComponent<CameraShake>();
  // Off until the start lights are done: the intro camera shows the scene till then.
  view.GetComponent<engine::Camera>()->setEnabled(false);

  // Weather falls round the view wherever the truck goes (the rain is moved onto the camera
  // itself when it starts).
  gm.snowobj = &Weather(scene, rig.transform(), "snowobj", engine::ParticleKind::Snow, {0, 8, 10}, {1, 1, 1, 0.9f});
  gm.Dust = &Weather(scene, rig.transform(), "Dust", engine::ParticleKind::Dust, {0, 1, 12}, {0.85f, 0.72f, 0.5f, 0.35f});
  gm.Rainobj = &Weather(scene, rig.transform(), "Rainobj", engine::ParticleKind::Rain, {0, 10, 8}, {0.7f, 0.75f, 0.85f, 0.6f});
  engine::GameObject& speed = Weather(scene, view.transform(), "SpeedEffect", engine::ParticleKind::Dust, {0, 0, 6},
                                      {1, 1, 1, 0.25f});
  gm.SpeedEffect = &speed;

  // The back view: a small picture at the top of the screen, drawn over the driving view.
  engine::GameObject& back = MakeCamera(scene, "backViewcam", &rig.transform());
  auto& mirror = *back.GetComponent<engine::Camera>();
  mirror.viewport = {0.36f, 0.8f, 0.28f, 0.18f};
  mirror.depth = 1;
  mirror.farClipPlane = 150.0f;
  back.AddComponent<BackViewMount>().follow = &driving;
  back.SetActive(false);
  gm.backViewcam = &back;

  engine::GameObject& intro = MakeCamera(scene, "animcam");
  intro.AddComponent<engine::SmoothFollow>();
  gm.animcam = &intro;
}

}  // namespace mt::content
