/*
 * Sets a truck's drag, splash and mud when its trigger handlers call in. No state is kept here:
 * the functions work only on the body, materials and splash object handed to them.
 */
#include "race/Water.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Material.h"

namespace mt {
namespace {

constexpr float kSplashSpeed = 15.0f;
constexpr float kWaterDrag = 0.7f, kWaterAngularDrag = 0.05f;
constexpr float kRoadDrag = 0.01f, kRoadAngularDrag = 0.5f;

void SetSplash(const engine::Ref<engine::GameObject>& splash, bool shown) {
  if (splash) splash->SetActive(shown);
}

void SetDrag(engine::Rigidbody* body, float drag, float angularDrag) {
  if (!body) return;
  body->setDrag(drag);
  body->setAngularDrag(angularDrag);
}

}  // namespace

void StayInWater(engine::Rigidbody* body, float speed, const engine::Ref<engine::GameObject>& splash,
                 std::initializer_list<MudCoat> coats) {
  // Water drag goes on at whatever speed; the speed decides only about mud and splash.
  SetDrag(body, kWaterDrag, kWaterAngularDrag);
  if (speed > kSplashSpeed) {
    for (const MudCoat& coat : coats)
      if (coat.material) coat.material->SetTexture(engine::kDecalTex, coat.mud);
    SetSplash(splash, true);
  } else if (speed < kSplashSpeed) {
    SetSplash(splash, false);
  }
}

void LeaveWater(engine::Rigidbody* body, const engine::Ref<engine::GameObject>& splash) {
  SetSplash(splash, false);
  // These are fixed road values, not the ones the body had before it entered the water.
  SetDrag(body, kRoadDrag, kRoadAngularDrag);
}

}  // namespace mt
