#pragma once
// The retained UI: rectangles anchored in a 1280x720 reference canvas, and the widgets the game
// sets and reads. The desktop front end lays them out to the window and draws them; presses
// reach the game through Button::Press, Toggle::SetOn, Slider::SetValue, InputField::Submit.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/scene/Texture.h"

namespace engine {

/// Width and height of the canvas all UI rectangles are laid out in; the front end scales it.
inline constexpr glm::vec2 kReferenceCanvas{1280.0f, 720.0f};

/// Where a widget sits: an anchor point in its parent rectangle (0..1, origin bottom-left), an
/// offset from it in canvas units, a size, and the widget's own pivot (0..1).
class UIRect : public Component {
 public:
  glm::vec2 anchor{0.5f, 0.5f};
  glm::vec2 offset{0.0f};
  glm::vec2 size{100.0f, 40.0f};
  glm::vec2 pivot{0.5f, 0.5f};
  /// Fills its parent (the canvas at the top) at any size; anchor, offset, size and pivot are
  /// then ignored. Groups stretch, so what they hold stays anchored to the window's edges.
  bool stretch = false;
  /// Higher draws on top among siblings.
  int order = 0;

  /// The rectangle (x, y of the bottom-left corner, width, height) in canvas units, found by
  /// walking the UIRects of the parents; a rect with no UIRect parent is placed on the canvas.
  glm::vec4 CanvasRect() const;

  // Laid out while switched on: the front end finds the UI through the scene's Registry.
  void OnEnable() override;
  void OnDisable() override;
};

enum class TextAlign { Left, Center, Right };

class Text : public Component {
 public:
  std::string text;
  glm::vec4 color{1.0f};
  float fontSize = 24.0f;  // canvas units
  TextAlign align = TextAlign::Center;
  bool bold = false;
  /// Text already in visual order (set by the right-to-left shaper): drawn as it stands,
  /// right-aligned runs stay right-aligned.
  bool rightToLeft = false;
};

enum class ImageFill { None, Horizontal, Vertical, Radial };

class Image : public Component {
 public:
  std::shared_ptr<Sprite> sprite;  // none: a plain colour panel
  glm::vec4 color{1.0f};
  ImageFill fill = ImageFill::None;
  float fillAmount = 1.0f;  // 0..1, for filled images (health bars, gauges)
  bool preserveAspect = false;
};

/// One routine a button's click calls, as the code that wired the button named it; the
/// argument is its text ("3", "Gameplay"), empty for a routine without one. A description
/// only: the handlers do the calling.
struct ButtonCall {
  std::string routine;
  std::string argument;

  friend bool operator==(const ButtonCall&, const ButtonCall&) = default;
};

class Button : public Component {
 public:
  /// A greyed-out button ignores presses.
  bool interactable = true;
  std::vector<std::function<void()>> onClick;
  /// What the handlers call, in their order, so tools and scripted play can find a button by
  /// what it does; empty when whoever wired the button did not say.
  std::vector<ButtonCall> calls;

  void AddListener(std::function<void()> handler) { onClick.push_back(std::move(handler)); }
  /// Whether one of `calls` is that routine with that argument text (empty: none).
  bool Calls(const std::string& routine, const std::string& argument) const;
  /// What a mouse click, a tap or the pad's A does: the handlers run when the button is
  /// interactable and active. True when they ran.
  bool Press();
};

class Toggle : public Component {
 public:
  bool interactable = true;
  std::vector<std::function<void(bool)>> onValueChanged;

  bool isOn() const { return isOn_; }
  /// Sets the state and tells the listeners when it changed.
  void SetOn(bool on);
  /// Sets the state without telling anyone (scene start applying saved settings).
  void SetOnWithoutNotify(bool on) { isOn_ = on; }
  void AddListener(std::function<void(bool)> handler) { onValueChanged.push_back(std::move(handler)); }

 private:
  bool isOn_ = true;
};

class Slider : public Component {
 public:
  bool interactable = true;
  float minValue = 0.0f;
  float maxValue = 1.0f;
  std::vector<std::function<void(float)>> onValueChanged;

  float value() const { return value_; }
  /// Sets the value clamped to the range and tells the listeners when it changed.
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  void AddListener(std::function<void(float)> handler) { onValueChanged.push_back(std::move(handler)); }

 private:
  float value_ = 0.0f;
};

class InputField : public Component {
 public:
  bool interactable = true;
  int characterLimit = 0;  // 0: no limit (counted in characters, not bytes)
  std::string placeholder;
  std::vector<std::function<void(const std::string&)>> onEndEdit;

  const std::string& text() const { return text_; }
  /// Sets the text, cut to the character limit.
  void SetText(std::string text);
  /// Typed text arriving from the front end.
  void Type(const std::string& utf8);
  void Backspace();
  /// Enter pressed or focus left: the listeners get the text.
  void Submit();

 private:
  std::string text_;
};

/// Number of characters (code points) in a UTF-8 string.
std::size_t Utf8Length(const std::string& s);

}  // namespace engine
