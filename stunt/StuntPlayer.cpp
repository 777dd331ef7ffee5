/*
 * Turns the truck's physics contacts into calls on the stunt manager held in StuntMG. A trigger
 * contact can only end the course, while solid collisions are sorted by the other object's tag
 * into sparks, damage, a reset or a counted touch. Impact damage depends on the car controller's
 * speed at the moment of contact. SpawnTrucks sets StuntMG right after creating the truck; without
 * it, collisions can still throw sparks but cost nothing.
 */
#include "stunt/StuntPlayer.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/store/SaveStore.h"
#include "platform/vehicle/Vehicle.h"
#include "startup/SaveKeys.h"
#include "stunt/Stunt_gManager.h"

namespace mt {
namespace {

constexpr float kSparkSeconds = 0.5f;

/// The rotation that turns the world's up axis onto `normal`.
glm::quat UpOnto(const glm::vec3& normal) {
  const glm::vec3 up(0.0f, 1.0f, 0.0f);
  // A zero-length normal would divide by zero, so it is replaced by up, which gives no rotation.
  const float length = glm::length(normal);
  return glm::quat(up, length > 0.0f ? normal / length : up);
}

}  // namespace

std::optional<int> ImpactDamage(float speed) {
  // Every bound is strict: 30 and the band from 40 to 45 cost nothing.
  if (speed > 20.0f && speed < 30.0f) return 90;
  if (speed > 30.0f && speed < 40.0f) return 130;
  if (speed > 45.0f) return 180;
  // Speeds of 20 and below end here too, so a truck without a controller, which CheckImpact reads
  // as speed 0, takes no damage.
  return std::nullopt;
}

void StuntPlayer::Start() {
  // Read once: the finish and DriverName use this copy, not the saved key.
  playerName = store().GetString(keys::kPlayerName);
  if (!Rc_Controller) Rc_Controller = gameObject().GetComponent<engine::CarController>();
  if (!Rb) Rb = gameObject().GetComponent<engine::Rigidbody>();
  if (!Rc_Controller) engine::log::Warn("StuntPlayer: the truck has no car controller");
}

void StuntPlayer::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject& line = other.gameObject();
  if (!line.CompareTag(stunt_tags::kFinish)) return;
  Finish = true;
  // Control goes at the line itself, because FinishRace waits a second before it shows the result.
  if (Rc_Controller) Rc_Controller->canControl = false;
  // The finish runs on the truck, so it ends with the truck if the truck goes first.
  if (StuntMG) StartSequence(StuntMG->FinishRace(playerName));
  else engine::log::Warn("StuntPlayer: crossed the finish line without a stunt manager");
  line.SetActive(false);  // the finish fires once
}

void StuntPlayer::OnCollisionEnter(const engine::Collision& collision) {
  engine::GameObject* other = collision.gameObject;
  if (!other) return;
  // Sparks come before the manager check because they need no manager. An object tagged kFence
  // gets both sparks and damage, kEnemy only sparks, and kCourseFence only damage.
  if (other->CompareTag(stunt_tags::kEnemy) || other->CompareTag(stunt_tags::kFence)) ThrowSparks(collision);
  if (!StuntMG) return;
  if (other->CompareTag(stunt_tags::kCourseFence) || other->CompareTag(stunt_tags::kFence)) {
    CheckImpact();
  } else if (other->CompareTag(stunt_tags::kCatchFence)) {
    // The damage is worked out from the current speed, so it has to come before the reset.
    CheckImpact();
    StuntMG->CarRest();
  } else if (other->CompareTag(stunt_tags::kStuntObject)) {
    TouchStuntObject(*other);
  }
}

void StuntPlayer::ThrowSparks(const engine::Collision& collision) {
  if (!sparkEffect || collision.contacts.empty()) return;
  const engine::ContactPoint& contact = collision.contacts.front();
  engine::GameObject& sparks = scene().Instantiate(sparkEffect, contact.point, UpOnto(contact.normal));
  scene().Destroy(sparks, kSparkSeconds);
}

// Relies on OnCollisionEnter having returned early when StuntMG is unset; the same holds for
// TouchStuntObject.
void StuntPlayer::CheckImpact() {
  const float speed = Rc_Controller ? Rc_Controller->speed() : 0.0f;
  if (const auto amount = ImpactDamage(speed)) StuntMG->Damage_Set(*amount);
}

void StuntPlayer::TouchStuntObject(engine::GameObject& object) {
  StuntMG->Damage_Set(kStuntObjectDamage);
  StuntMG->Hitcheck(1);
  // Without its tag the object no longer matches in OnCollisionEnter, so bumping it twice within
  // the three seconds costs 180 and one touch, not double.
  object.setTag(stunt_tags::kUntagged);
  StartSequence(Retag(&object));
}

engine::Sequence StuntPlayer::Retag(engine::Ref<engine::GameObject> stuntObject) {
  // Unscaled time: the object comes back after three real seconds, paused or not.
  double counter = 0.0;
  while (counter < kRetagSeconds) {
    // A zero wait yields for a frame, whose length is then added. The total can overshoot: frames
    // of 0.4 s give the tag back after eight of them, at 3.2 s.
    co_await engine::WaitUnscaledSeconds(0.0);
    counter += time().unscaledDeltaTime();
  }
  // The object may have been destroyed during the wait, so the reference is tested again.
  if (stuntObject) stuntObject->setTag(stunt_tags::kStuntObject);
}

}  // namespace mt
