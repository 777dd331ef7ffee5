#include "gameplay/GManger.h"

namespace mt {

GManger::GManger() {
  DefineRoutine("DefaultControllerSet", &GManger::DefaultControllerSet);
  DefineRoutine("enemyDestroypannel", &GManger::enemyDestroypannel);
  DefineHudAndFinishRoutines();
}

void GManger::Update() {
  // The intro turn runs before the camera easing, so the frame that ends the turn already
  // eases from the pose the turn left.
  if (Startcam) SetCam();
  UpdateNitroCameraDistance();  // the driving HUD's nitro camera (GMangerHud.cpp)
  ApplyControlType();           // and its on-screen controls (GMangerHud.cpp)
}

void GManger::LateUpdate() {
  // Late in the frame, so every truck has crossed this frame's markers before it is ranked.
  if (calculatePositions) UpdatePositions();  // the ranking (GMangerFinish.cpp)
}

}  // namespace mt
