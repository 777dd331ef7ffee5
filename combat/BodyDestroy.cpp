/*
 * Starts a wreck's sound and explosion when it is enabled and schedules its removal.
 */
#include "combat/BodyDestroy.h"

#include "platform/audio/Audio.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace mt {
namespace {

constexpr float kWreckStaysSeconds = 8.0f;

}  // namespace

// Invoke in OnEnable looks the routine up by this string, so the two must match.
void BodyDestroy::Awake() { DefineRoutine("Destroybody", &BodyDestroy::Destroybody); }

void BodyDestroy::OnEnable() {
  Invoke("Destroybody", kWreckStaysSeconds);
  if (destroySound) destroySound->Play();
  if (explosion) explosion->SetActive(true);
}

void BodyDestroy::Destroybody() { scene().Destroy(gameObject()); }

}  // namespace mt
