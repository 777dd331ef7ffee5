/*
 * Registers the scene's main camera and the ramp with the menu manager, then builds the camera
 * views around them. The views are empty objects under one parent whose position and rotation
 * serve as move targets. The orbit camera is a separate object that copies the main camera's pose
 * and picture settings and turns about a pivot of its own. The main camera and the ramp must exist
 * before the build runs, because they are looked up by name and their absence is a ContentError.
 */
#include "content/menu/GarageCameras.h"

#include "content/common/BasicObjects.h"
#include "content/common/ContentError.h"
#include "menu/MainMenuManager.h"
#include "menu/RG_RotateAround.h"
#include "platform/core/Scene.h"
#include "platform/scene/Renderers.h"
#include "startup/CameraFarScript.h"

namespace mt::content {
namespace {

/// Where the main view looks: the truck sits left of it, clear of the menu's cards.
constexpr glm::vec3 kMainLook{3.0f, 1.7f, 0.0f};
/// The truck on the ramp, which the close views look at.
constexpr glm::vec3 kTruck{0.0f, 1.6f, 0.0f};

// The position has to be set before LookAt, since the rotation towards the truck is worked out
// from where the target stands.
engine::GameObject& Target(engine::Scene& scene, engine::Transform& parent, const char* name, glm::vec3 at) {
  engine::GameObject& target = scene.CreateObject(name, &parent);
  target.transform().setPosition(at);
  target.transform().LookAt(kTruck);
  return target;
}

}  // namespace

void BuildGarageCameras(engine::Scene& scene, MainMenuManager& menu) {
  engine::GameObject* camera = scene.Find("Main Camera", true);
  engine::GameObject* ramp = scene.Find("GarageRamp", true);
  if (!camera || !ramp) throw ContentError("the garage", "has no \"Main Camera\" or \"GarageRamp\" for its camera views");
  menu.Camera = camera;
  menu.rampRot = ramp;

  engine::GameObject& views = scene.CreateObject("GarageCameraViews");
  menu.CamMainPos = &Target(scene, views.transform(), "CamMainPos", camera->transform().position());
  menu.TyrePos = &Target(scene, views.transform(), "TyrePos", {-4.2f, 1.4f, -5.6f});
  menu.paint = &Target(scene, views.transform(), "paint", {-6.0f, 3.4f, -8.5f});
  // The list is filled in this order, so an index into Campos_weapon is an index into this array.
  const glm::vec3 weaponViews[] = {{-3.0f, 4.2f, -6.0f}, {3.0f, 4.2f, -6.0f}, {-4.5f, 3.6f, -4.0f}, {4.5f, 3.6f, -4.0f}, {0.0f, 5.0f, -7.0f}};
  for (const glm::vec3& at : weaponViews)
    menu.Campos_weapon.push_back(&Target(scene, views.transform(), "Campos_weapon", at));

  // The orbit camera starts exactly where the main view stands, looking at the same point.
  engine::GameObject& orbit = MakeCamera(scene, "CamTouchRotate");
  orbit.AddComponent<CameraFarScript>();
  orbit.transform().setPositionAndRotation(camera->transform().position(), camera->transform().rotation());
  // The "Main Camera" object must carry a Camera component, as its lens and clear settings are
  // copied here. A setting changed on the main camera later does not reach the orbit camera.
  const engine::Camera& main = *camera->GetComponent<engine::Camera>();
  engine::Camera& view = *orbit.GetComponent<engine::Camera>();
  view.fieldOfView = main.fieldOfView;
  view.clearToSky = main.clearToSky;
  view.clearColor = main.clearColor;
  engine::GameObject& pivot = scene.CreateObject("CamTouchRotateTarget", &views.transform());
  pivot.transform().setPosition(kMainLook);
  auto& turn = orbit.AddComponent<RG_RotateAround>();
  turn.target = &pivot;
  // The orbit radius is the main camera's present distance from the pivot, which keeps the view
  // from jumping in or out when the orbit takes over.
  turn.distance = glm::length(camera->transform().position() - kMainLook);
  turn.xSpeed = 120.0f;
  turn.ySpeed = 60.0f;
  turn.yMinLimit = 2.0f;
  turn.yMaxLimit = 40.0f;
  // Left inactive at the end of the build; the manager gets the reference and can switch it on.
  orbit.SetActive(false);
  menu.CamTouchRotateRef = &orbit;
}

}  // namespace mt::content
