/*
 * Forwards each call unchanged to a private phase of the Scene or to the contact hooks of a
 * GameObject. It does not check the order of the phases, so its callers have to keep it.
 */
#include "platform/core/SceneRunner.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace engine {

void SceneRunner::RunStarts() { scene_.RunStarts(); }
void SceneRunner::RunFixedStep(float dt) { scene_.RunFixedStep(dt); }
void SceneRunner::RunUpdate() { scene_.RunUpdate(); }
void SceneRunner::RunTimers() { scene_.RunTimers(); }
void SceneRunner::RunLateUpdate() { scene_.RunLateUpdate(); }
void SceneRunner::ApplyDestroys() { scene_.ApplyDestroys(); }

void SceneRunner::SendTrigger(GameObject& object, std::uint32_t hook, Collider& other) {
  object.SendTrigger(hook, other);
}

void SceneRunner::SendCollision(GameObject& object, std::uint32_t hook, const Collision& collision) {
  object.SendCollision(hook, collision);
}

}  // namespace engine
