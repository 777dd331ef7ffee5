// MainMenuManager: the garage camera's moves between its views (main, tyres, paint, each
// weapon), the switch to the orbit camera, the ramp's turn, and the menu's per-frame routine.
#include <glm/glm.hpp>

#include "menu/MainMenuManager.h"
#include "menu/MenuWidgets.h"
#include "menu/RampRotation.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace mt {
namespace {

/// Each frame the camera covers this fraction per second of what is left of the way.
constexpr float kEasePerSecond = 5.0f;
// Camera targets besides the weapon views 0..4.
constexpr int kMainViewThenOrbit = 11;
constexpr int kTyreView = 22;
constexpr int kPaintView = 23;

/// One step of the camera towards `target`: linear, by 5 x the frame time, so it slows near it.
void StepTowards(engine::GameObject* camera, const engine::GameObject* target, float fraction) {
  if (!camera || !target) return;
  engine::Transform& t = camera->transform();
  t.setPosition(glm::mix(t.position(), target->transform().position(), fraction));
}

}  // namespace

void MainMenuManager::Update() {
  if (CamMove) CamAnim(camAnim);
  if (pendingBinding_) TakeBinding();
}

void MainMenuManager::Animindex(int target) {
  camAnim = target;
  CamMove = true;
}

void MainMenuManager::CamAnim(int target) {
  const float fraction = kEasePerSecond * time().deltaTime();
  if (target >= 0 && target < 5) {
    if (const auto k = menu::SavedIndex(target, Campos_weapon.size(), "weapon camera view"))
      StepTowards(Camera.get(), Campos_weapon[*k].get(), fraction);
    return;
  }
  switch (target) {
    case kMainViewThenOrbit:
      StepTowards(Camera.get(), CamMainPos.get(), fraction);
      menu::Show(Camera, false, "Camera");
      menu::Show(CamTouchRotateRef, true, "CamTouchRotateRef");
      break;
    case kTyreView:
    case kPaintView:
      menu::Show(CamTouchRotateRef, false, "CamTouchRotateRef");
      menu::Show(Camera, true, "Camera");
      StepTowards(Camera.get(), (target == kTyreView ? TyrePos : paint).get(), fraction);
      if (target == kPaintView && paint && Camera) Camera->transform().setLocalRotation(paint->transform().localRotation());
      break;
    default: break;  // no view of that number
  }
}

void MainMenuManager::CamPos() {
  CamMove = false;
  StepTowards(Camera.get(), CamMainPos.get(), kEasePerSecond * time().deltaTime());
}

void MainMenuManager::GarageCam_TouchOn() {
  menu::Show(CamTouchRotateRef, true, "CamTouchRotateRef");
  menu::Show(Camera, false, "Camera");
}

void MainMenuManager::StopRampRot() {
  if (RampRotation* turn = rampRot ? rampRot->GetComponent<RampRotation>() : nullptr) turn->setEnabled(false);
}

void MainMenuManager::StartRampRot() {
  if (RampRotation* turn = rampRot ? rampRot->GetComponent<RampRotation>() : nullptr) turn->setEnabled(true);
}

}  // namespace mt
