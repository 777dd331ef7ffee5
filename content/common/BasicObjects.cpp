/*
 * Creates one scene object per call, adds the components it needs and returns a reference, so the
 * caller can adjust it further or use it as a parent. The scene makes the object; the caller gets
 * no ownership.
 */
#include "content/common/BasicObjects.h"

#include "platform/core/Scene.h"
#include "platform/scene/Renderers.h"
#include "platform/ui/Widgets.h"

namespace mt::content {

// The name is taken by value and moved on, so a temporary string is not copied again.
engine::GameObject& MakeCamera(engine::Scene& scene, std::string name, engine::Transform* parent) {
  engine::GameObject& obj = scene.CreateObject(std::move(name), parent);
  obj.AddComponent<engine::Camera>();
  return obj;
}

engine::GameObject& MakeUiPanel(engine::Scene& scene, std::string name, engine::Transform* parent, glm::vec2 anchor,
                                glm::vec2 offset, glm::vec2 size, const glm::vec4& colour) {
  engine::GameObject& obj = scene.CreateObject(std::move(name), parent);
  auto& rect = obj.AddComponent<engine::UIRect>();
  rect.anchor = anchor;
  rect.offset = offset;
  rect.size = size;
  // Only the colour is set; the image's other settings keep their defaults.
  obj.AddComponent<engine::Image>().color = colour;
  return obj;
}

engine::GameObject& MakeUiText(engine::Scene& scene, std::string name, engine::Transform* parent, glm::vec2 anchor,
                               glm::vec2 size, std::string text, float fontSize) {
  engine::GameObject& obj = scene.CreateObject(std::move(name), parent);
  // Offset is not a parameter here, so it keeps the UIRect default, as does the text colour;
  // callers wanting others set them on the returned object.
  auto& rect = obj.AddComponent<engine::UIRect>();
  rect.anchor = anchor;
  rect.size = size;
  auto& label = obj.AddComponent<engine::Text>();
  label.text = std::move(text);
  label.fontSize = fontSize;
  return obj;
}

}  // namespace mt::content
