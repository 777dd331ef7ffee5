#pragma once
// Small builders every scene uses: cameras, UI panels and labels.
#include <string>

#include <glm/glm.hpp>

#include "platform/core/GameObject.h"

namespace engine {
class Scene;
}

namespace mt::content {

/// A camera object with an engine::Camera.
engine::GameObject& MakeCamera(engine::Scene& scene, std::string name, engine::Transform* parent = nullptr);
/// A UI rectangle with a plain colour image.
engine::GameObject& MakeUiPanel(engine::Scene& scene, std::string name, engine::Transform* parent, glm::vec2 anchor,
                                glm::vec2 offset, glm::vec2 size, const glm::vec4& colour);
/// A UI rectangle with a text label.
engine::GameObject& MakeUiText(engine::Scene& scene, std::string name, engine::Transform* parent, glm::vec2 anchor,
                               glm::vec2 size, std::string text, float fontSize);

}  // namespace mt::content
