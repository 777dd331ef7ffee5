/*
 * Searches a level depth first for tagged objects, and drives a truck by setting its transform and
 * then running one engine frame, over and over, so that triggers see each step.
 */
#include "tests/support/FixtureMoves.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace mt::test {
namespace {

void Collect(engine::GameObject& object, const std::string& tag, std::vector<engine::GameObject*>& out) {
  if (object.CompareTag(tag)) out.push_back(&object);
  for (engine::Transform* child : object.transform().children()) Collect(child->gameObject(), tag, out);
}

}  // namespace

std::vector<engine::GameObject*> Tagged(engine::GameObject& root, const std::string& tag) {
  std::vector<engine::GameObject*> found;
  Collect(root, tag, found);
  return found;
}

void DriveInLine(EngineFixture& fx, engine::GameObject& truck, const glm::vec3& to, float metresPerSecond,
                 const std::function<bool(const glm::vec3& at)>& stop) {
  // The speed must be above zero, or the loop below never gets nearer and never ends.
  const float step = metresPerSecond * fx.time().fixedDeltaTime();
  glm::vec3 at = truck.transform().position();
  while (glm::length(to - at) > 1e-4f) {
    const glm::vec3 left = to - at;
    // The last step is shortened to land exactly on the target: 1.2 m at 0.5 m a step goes 0.5,
    // 0.5, 0.2.
    at += glm::length(left) <= step ? left : glm::normalize(left) * step;
    truck.transform().setPosition(at);
    fx.RunFrames(1);
    if (stop && stop(at)) return;
  }
}

}  // namespace mt::test
