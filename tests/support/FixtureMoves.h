#pragma once
// What the scene fixtures share: finding the parts of a built level by tag, and moving a truck
// through them frame by frame.
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "tests/support/EngineFixture.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace mt::test {

/// Every object at or under `root` with that tag, parents before children, in creation order.
std::vector<engine::GameObject*> Tagged(engine::GameObject& root, const std::string& tag);

/// Moves `truck` in a straight line to `to` at `metresPerSecond`, one engine frame at a time: a
/// kinematic body follows its transform, so the triggers it passes fire on the way. After each
/// frame `stop` (given the point the truck was put at) may end the drive early.
void DriveInLine(EngineFixture& fx, engine::GameObject& truck, const glm::vec3& to, float metresPerSecond,
                 const std::function<bool(const glm::vec3& at)>& stop = {});

}  // namespace mt::test
