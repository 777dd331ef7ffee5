#include "content/scenes/GameplayCameras.h"

#include "content/common/BasicObjects.h"
#include "content/common/Layers.h"
#include "content/locations/SettleOnGround.h"
#include "content/scenes/BackViewMount.h"
#include "gameplay/CameraShake.h"
#include "gameplay/GManger.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/scene/Renderers.h"
#include "platform/scene/SmoothFollow.h"
#include "platform/store/SaveStore.h"
#include "platform/vehicle/Vehicle.h"
#include "startup/CameraFarScript.h"
#include "startup/SaveKeys.h"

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
  ps.startSize = 0.12f;
  obj.SetActive(false);
  return obj;
}

/// The intro camera circles the player's truck from above the grid: high and wide enough that
/// its circle clears the trucks standing round it, low enough to pass under the arches.
constexpr float kIntroDistance = 14.0f, kIntroHeight = 5.5f;

constexpr float kSplashesPerSecond = 700.0f;  // the rain's drops bursting on the road, at full quality

}  // namespace

float RainSplashShareForTier(int tier) {
  switch (tier) {
    case 1: return 0.2f;
    case 3: return 0.55f;
    default: return 1.0f;
  }
}

engine::DrivingCamera& MakeChaseCamera(engine::Scene& scene) {
  engine::GameObject& rig = scene.CreateObject("DrivingCamera");
  auto& chase = rig.AddComponent<engine::DrivingCamera>();
  chase.extraDistance = 2.5f;
  chase.height = 4.6f;
  chase.lookHeight = 1.4f;
  chase.lookAhead = 3.0f;
  chase.followSmoothing = 4.0f;
  chase.heightSmoothing = 3.0f;
  chase.obstacles = engine::LayerBit(layers::kGround) | engine::LayerBit(layers::kScenery);
  MakeCamera(scene, "Camera", &rig.transform()).AddComponent<CameraFarScript>();
  return chase;
}

engine::GameObject& MakeRain(engine::Scene& scene, engine::DrivingCamera& rig) {
  // Dense, long and bright enough to read as rain in front of the lens, not as dust.
  engine::GameObject& rain =
      Weather(scene, rig.transform(), "Rainobj", engine::ParticleKind::Rain, {0, 10, 8}, {0.78f, 0.82f, 0.92f, 0.8f});
  auto& ps = *rain.GetComponent<engine::ParticleSystem>();
  ps.emissionRate = 2600.0f;
  ps.startSize = 0.3f;
  ps.startSpeed = 5.0f;
  if (scene.engine().headless()) return rain;
  // Drops bursting on the road round the view.
  engine::GameObject& splashes = scene.CreateObject("RainSplashes", &rain.transform());
  auto& burst = splashes.AddComponent<engine::ParticleSystem>();
  burst.kind = engine::ParticleKind::RainSplash;
  burst.color = {0.8f, 0.85f, 0.95f, 0.7f};
  burst.emissionRate = kSplashesPerSecond * RainSplashShareForTier(scene.engine().store().GetInt(keys::kLowerDvc));
  burst.lifetime = 0.3f;
  burst.startSize = 0.35f;
  splashes.AddComponent<SettleOnGround>().ground = engine::LayerBit(layers::kGround);
  return rain;
}

void BuildCameras(engine::Scene& scene, GManger& gm) {
  engine::DrivingCamera& driving = MakeChaseCamera(scene);
  gm.Rcam = &driving;
  engine::Transform& rig = driving.transform();
  gm.cameraShake = &driving.camera()->gameObject().AddComponent<CameraShake>();
  // Off until the start lights are done: the intro camera shows the scene till then.
  driving.camera()->setEnabled(false);

  // Weather falls round the view wherever the truck goes (the rain is moved onto the camera
  // itself when it starts).
  gm.snowobj = &Weather(scene, rig, "snowobj", engine::ParticleKind::Snow, {0, 8, 10}, {1, 1, 1, 0.95f});
  auto& flakes = *gm.snowobj->GetComponent<engine::ParticleSystem>();
  flakes.emissionRate = 1100.0f;  // thick enough to read as falling snow from the chase view
  flakes.startSize = 0.24f;
  gm.Rainobj = &MakeRain(scene, driving);
  engine::GameObject& view = driving.camera()->gameObject();
  engine::GameObject& speed = Weather(scene, view.transform(), "SpeedEffect", engine::ParticleKind::Dust, {0, 0, 6},
                                      {1, 1, 1, 0.25f});
  gm.SpeedEffect = &speed;

  // The back view: a small picture at the top of the screen, drawn over the driving view.
  engine::GameObject& back = MakeCamera(scene, "backViewcam", &rig);
  auto& mirror = *back.GetComponent<engine::Camera>();
  mirror.viewport = {0.36f, 0.8f, 0.28f, 0.18f};
  mirror.depth = 1;
  mirror.farClipPlane = 150.0f;
  back.AddComponent<BackViewMount>().follow = &driving;
  back.SetActive(false);
  gm.backViewcam = &back;

  engine::GameObject& intro = MakeCamera(scene, "animcam");
  auto& circle = intro.AddComponent<engine::SmoothFollow>();
  circle.distance = kIntroDistance;
  circle.height = kIntroHeight;
  gm.animcam = &intro;
}

}  // namespace mt::content
