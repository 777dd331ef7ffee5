/*
 * Places rectangles on the reference canvas and holds the state behind the widgets. Toggles and
 * sliders store a change first and then call a copy of the listener list, so a listener sees the
 * new state and may alter the list. Text is cut and erased by whole UTF-8 characters.
 */
#include "platform/ui/Widgets.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"

namespace engine {

glm::vec4 UIRect::CanvasRect() const {
  glm::vec4 parentRect(0, 0, kReferenceCanvas.x, kReferenceCanvas.y);
  // Ancestors without a UIRect are skipped; the nearest one that has it works out its own place
  // the same way.
  for (Transform* t = transform().parent(); t; t = t->parent())
    if (const UIRect* p = t->gameObject().GetComponent<UIRect>()) {
      parentRect = p->CanvasRect();
      break;
    }
  if (stretch) return parentRect;
  const glm::vec2 anchorPoint = glm::vec2(parentRect.x, parentRect.y) + anchor * glm::vec2(parentRect.z, parentRect.w);
  // On the bare canvas, anchor and pivot (1, 1), offset (-10, -10) and size 100x40 give the corner
  // (1170, 670).
  const glm::vec2 corner = anchorPoint + offset - pivot * size;
  return {corner.x, corner.y, size.x, size.y};
}

void UIRect::OnEnable() { Registry<UIRect>::Join(*this); }
void UIRect::OnDisable() { Registry<UIRect>::Leave(*this); }

bool Button::Press() {
  if (!interactable || !isActiveAndEnabled()) return false;
  auto handlers = onClick;  // a handler may rewire the button
  for (auto& h : handlers)
    if (h) h();
  return true;
}

bool Button::Calls(const std::string& routine, const std::string& argument) const {
  return std::find(calls.begin(), calls.end(), ButtonCall{routine, argument}) != calls.end();
}

void Toggle::SetOn(bool on) {
  if (isOn_ == on) return;
  isOn_ = on;
  auto handlers = onValueChanged;
  for (auto& h : handlers)
    if (h) h(on);
}

// std::clamp needs an upper bound no lower than the lower one; with maxValue under minValue the
// value is pinned to minValue.
void Slider::SetValueWithoutNotify(float v) { value_ = std::clamp(v, minValue, std::max(minValue, maxValue)); }

void Slider::SetValue(float v) {
  const float before = value_;
  SetValueWithoutNotify(v);
  // Compared after clamping: pushing a slider past the end it already stands at tells no one.
  if (value_ == before) return;
  auto handlers = onValueChanged;
  for (auto& h : handlers)
    if (h) h(value_);
}

std::size_t Utf8Length(const std::string& s) {
  return std::size_t(std::count_if(s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

namespace {
// Cuts a UTF-8 string after `limit` characters, never inside one.
std::string CutToCharacters(const std::string& s, std::size_t limit) {
  std::size_t chars = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
      // Cuts at the first byte of the character after the last one allowed, so that last one keeps
      // its continuation bytes.
      if (chars == limit) return s.substr(0, i);
      ++chars;
    }
  }
  return s;
}
}  // namespace

void InputField::SetText(std::string text) {
  text_ = characterLimit > 0 ? CutToCharacters(text, std::size_t(characterLimit)) : std::move(text);
}

void InputField::Type(const std::string& utf8) {
  if (!interactable) return;
  SetText(text_ + utf8);
}

void InputField::Backspace() {
  if (text_.empty()) return;
  // Steps back over continuation bytes (10xxxxxx) to the lead byte, so a two-byte letter goes
  // whole.
  std::size_t i = text_.size() - 1;
  while (i > 0 && (static_cast<unsigned char>(text_[i]) & 0xC0) == 0x80) --i;
  text_.erase(i);
}

void InputField::Submit() {
  auto handlers = onEndEdit;
  for (auto& h : handlers)
    if (h) h(text_);
}

}  // namespace engine
